// Every ITR-3 screen, over a full return, shows a filer's words and figures
// (no fault is known; one found is listed with why until it is mended).
import { fullReturn, pageReadingSpecs } from 'orvane-shared/lib/screens/testing/page-reading';
import { ITR3_MOUNT } from './itr3-screen-testing';

describe('ITR-3 pages read as words and figures', () => pageReadingSpecs({ ...ITR3_MOUNT, doc: fullReturn('ITR3') }));
