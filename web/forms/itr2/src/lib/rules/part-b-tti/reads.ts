// What the Part B-TTI rules read: the formulas' reads come with their tables.
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { TAXPAYER_READS } from '../part-b-ti/computations';
import { ASSETS_ABROAD, BANK } from './answers';
import { COMPUTED, SI_TAX_READS, TTI } from './computations';
import { LIABILITY as L, LIABILITY_COMPUTED } from './liability';
import { DEEMED_COMPUTED } from './deemed';
import { INTEREST_COMPUTED } from './interest';
import { SURCHARGE_COMPUTED } from './surcharge';

const REBATE_READS = COMPUTED.find((c) => c.id === TTI.rebate)!.reads;

export const PART_B_TTI_READS = declareReads('ITR2', {
  formula: {
    ...Object.fromEntries([...DEEMED_COMPUTED, ...COMPUTED, ...SURCHARGE_COMPUTED, ...INTEREST_COMPUTED, ...LIABILITY_COMPUTED].map((c) => [c.id, c.reads])),
    [BANK.flag]: TAXPAYER_READS,
    [ASSETS_ABROAD]: TAXPAYER_READS,
    [`${BANK.indian}.BankName`]: [BANK.indian, `${BANK.indian}.IFSCCode`],
  },
  checks: {
    ...Object.fromEntries(INTEREST_COMPUTED.map((c) => [c.id, c.reads])),
    [TTI.rebate]: [...REBATE_READS, TTI.onTotal],
    [TTI.cess]: SI_TAX_READS,
    [L.relief89]: [TTI.gross],
    [L.relief90]: [TTI.gross],
    [L.relief91]: [TTI.gross],
    [L.payable]: [L.aggregate],
    [`${BANK.indian}.UseForRefund`]: [BANK.indian, `${BANK.indian}.AccountType`],
    [BANK.indian]: [`${BANK.indian}.UseForRefund`],
  },
});
