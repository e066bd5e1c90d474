// What the rules of the financial particulars and GST rows read.
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { B1 } from './business-income.ids';
import { ID } from './personal-information.ids';
import { FP_ASSETS, FP_LIABILITIES, FP_REQUIRED, FPG } from './financial-particulars.ids';

const RECEIPTS = [B1.e1a, B1.e1b, B1.e3, B1.e7, ID.status];

declareReads('ITR4', {
  formula: {
    [FPG.totalLiabilities]: FP_LIABILITIES,
    [FPG.totalAssets]: FP_ASSETS,
    [FPG.gstTotal]: [FPG.gstRows, FPG.gstAmount],
  },
  checks: {
    [FPG.section]: RECEIPTS,
    [FPG.group]: RECEIPTS,
    ...Object.fromEntries(FP_REQUIRED.map((id) => [id, RECEIPTS])),
    [FPG.gstAmount]: [FPG.gstin],
  },
});
