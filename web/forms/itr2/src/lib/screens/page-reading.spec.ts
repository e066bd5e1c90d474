// Every ITR-2 screen, over a full return, shows a filer's words and figures
// (no fault is known; one found is listed with why until it is mended).
import { fullReturn, pageReadingSpecs } from 'orvane-shared/lib/screens/testing/page-reading';
import { ITR2_MOUNT } from './itr2-screen-testing';

describe('ITR-2 pages read as words and figures', () => pageReadingSpecs({ ...ITR2_MOUNT, doc: fullReturn('ITR2') }));
