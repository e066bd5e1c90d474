// Every ITR-4 screen, over a full return, shows a filer's words and figures
// (no fault is known; one found is listed with why until it is mended).
import { fullReturn, pageReadingSpecs } from 'orvane-shared/lib/screens/testing/page-reading';
import { ITR4_VISITED } from './itr4-screen-testing';

describe('ITR-4 pages read as words and figures', () => pageReadingSpecs({ ...ITR4_VISITED, doc: fullReturn('ITR4') }));
