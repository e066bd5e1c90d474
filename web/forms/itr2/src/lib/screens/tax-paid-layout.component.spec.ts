// ITR-2's Tax Paid page as drawn: its panels, the TDS2 list within its card,
// the TDS3 schedule named once.
import { fullReturn } from 'orvane-shared/lib/screens/testing/page-reading';
import { taxPaidPageSpecs } from 'orvane-shared/lib/screens/testing/tax-paid-page';
import { ITR2_MOUNT } from './itr2-screen-testing';

describe('ITR-2 Tax Paid as drawn', () => taxPaidPageSpecs({ ...ITR2_MOUNT, doc: fullReturn('ITR2') }));
