// ITR-3's Tax Paid page as drawn: its panels, the TDS2 list within its card,
// the TDS3 schedule named once.
import { fullReturn } from 'orvane-shared/lib/screens/testing/page-reading';
import { taxPaidPageSpecs } from 'orvane-shared/lib/screens/testing/tax-paid-page';
import { ITR3_MOUNT } from './itr3-screen-testing';

describe('ITR-3 Tax Paid as drawn', () => taxPaidPageSpecs({ ...ITR3_MOUNT, doc: fullReturn('ITR3') }));
