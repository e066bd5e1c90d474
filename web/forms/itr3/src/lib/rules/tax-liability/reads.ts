// What the Part B-TTI rules read: the formulas' reads come with their lines.
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { TAXPAYER } from '../total-income/ids';
import { REGIME_READS } from '../regime';
import { SI_ROW_READS, TTI } from './ids';
import { LIABILITY_LINES } from './liability';
import { PAID_LINES } from './paid';
import { TAX_LINES } from './tax';

const REBATE_READS = TAX_LINES.find((l) => l.id === TTI.rebate)!.reads;
const IN = TTI.indianBanks;

export const PART_B_TTI_READS = declareReads('ITR3', {
  formula: {
    ...Object.fromEntries([...TAX_LINES, ...LIABILITY_LINES, ...PAID_LINES].map((l) => [l.id, l.reads])),
    [TTI.bankFlag]: [TAXPAYER.residence],
    [TTI.assetsAbroad]: [TAXPAYER.residence],
    [`${IN}.BankName`]: [IN, `${IN}.IFSCCode`],
  },
  checks: {
    [TTI.rebate]: [...REBATE_READS, ...REGIME_READS],
    [TTI.cess]: [...SI_ROW_READS, TTI.afterRebate, TTI.surcharge],
    [TTI.relief89]: [TTI.gross],
    [`${IN}.UseForRefund`]: [IN, `${IN}.AccountType`],
    [IN]: [`${IN}.UseForRefund`],
  },
});
