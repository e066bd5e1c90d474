// What ITR-3's capital-gains rules read: the formulas' reads come with their tables.
import { scripReads } from 'orvane-shared/lib/form-kit/capital-gains/scrip-rules';
import { buyerCheckReads, buyerFormulaReads } from 'orvane-shared/lib/form-kit/capital-gains/buyer-rules';
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { EARLIER_YEARS_READS } from 'orvane-shared/lib/form-kit/capital-gains/earlier-years';
import { tableFReads } from 'orvane-shared/lib/form-kit/capital-gains/table-f';
import { TABLE_F } from './texts';
import { DEDUCTION_SECTIONS } from '../../definition/sections/cg-words';
import { A1, A3, B1, B3, D, dTable, E_EDIT, GEN, TAXPAYER, VDA } from './ids';
import { ITEM_COMPUTED } from './items';
import { SCRIP_FORM, VDA_FORM } from './scrip';
import { VDA_CHECK_READS, vdaComputed } from 'orvane-shared/lib/form-kit/capital-gains/vda-rules';
import { TABLE_COMPUTED, TABLE_E_TYPED, tableE } from './tables';

const scrip = scripReads(SCRIP_FORM);
const buyers = (p: string) => `${p}.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls`;
const B1_CELLS = ['ExemptionOrDednUs54.ExemptionOrDednUs54Dtls', 'ExemptionOrDednUs54.ExemptionOrDednUs54Dtls.ExemptionAmount',
  'ExemptionOrDednUs54.ExemptionOrDednUs54Dtls.ExemptionSecCode'];

export const CAPITAL_GAINS_READS = declareReads('ITR3', {
  formula: {
    ...Object.fromEntries([...ITEM_COMPUTED, ...TABLE_COMPUTED].map((c) => [c.id, c.reads])),
    ...scrip.formula,
    ...Object.fromEntries(vdaComputed(VDA_FORM).map((c) => [c.id, c.reads])),
    ...buyerFormulaReads(A1),
    ...buyerFormulaReads(B1),
  },
  checks: {
    ...scrip.checks,
    [`${A1}.DateofSale`]: [`${A1}.DateofPurchase`],
    [`${A1}.PropertyValuation`]: [`${A1}.FullConsideration`],
    [`${B1}.PropertyValuation`]: [`${B1}.FullConsideration`],
    [`${B1}.DateofSale`]: [`${B1}.DateofPurchase`],
    [`${B1}.AquisitCostIndex`]: [`${B1}.DateofPurchase`, `${B1}.DateofSale`, GEN.residence],
    [buyers(A1)]: [`${A1}.FullConsideration50C`, `${buyers(A1)}.NameOfBuyer`],
    [buyers(B1)]: [`${B1}.FullConsideration50C`, `${buyers(B1)}.NameOfBuyer`],
    ...buyerCheckReads(A1, false),
    ...buyerCheckReads(B1, true),
    [`${A3}.MFSectionCode`]: TAXPAYER,
    [`${B3}.Proviso112Applicabledtls.DeductionUs54F`]: [B3],
    ...Object.fromEntries(DEDUCTION_SECTIONS.map((s) => [dTable(s), [`${dTable(s)}.AmtDeducted`, B1, ...B1_CELLS.map((c) => `${B1}.${c}`), A1, D]])),
    ...Object.fromEntries(TABLE_E_TYPED.map((id) => [id, [...tableE.grossReads, E_EDIT]])),
    ...VDA_CHECK_READS,
    ...tableFReads(TABLE_F),
    ...EARLIER_YEARS_READS,
  },
});
