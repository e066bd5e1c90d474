// What the Schedule CG rules read: the formulas' reads come with their table.
import { EARLIER_YEARS_READS } from 'orvane-shared/lib/form-kit/capital-gains/earlier-years';
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { buyerCheckReads, buyerFormulaReads } from 'orvane-shared/lib/form-kit/capital-gains/buyer-rules';
import { COMPUTED } from './computations';
import {
  A1, A2, A8, B1, B11, B2, B6, buyersOf, EXEMPTIONS, GEN, LT, SEC48_ITEMS, TAXPAYER,
} from './ids';

// The buyer check sits on the property's block of buyers here.
const propertyChecks = (p: string, longTerm: boolean) => {
  const b = buyersOf(p);
  return {
    [`${p}.TotalDedn`]: [`${p}.FullConsideration50C`],
    [`${p}.TrnsfImmblPrprty`]: [`${p}.FullConsideration50C`, b, `${b}.NameOfBuyer`],
    [b]: [`${p}.FullConsideration50C`],
    ...buyerCheckReads(p, longTerm),
  };
};

export const SCHEDULE_CG_READS = declareReads('ITR2', {
  formula: {
    ...Object.fromEntries(COMPUTED.map((c) => [c.id, c.reads])),
    ...buyerFormulaReads(A1),
    ...buyerFormulaReads(B1),
  },
  checks: {
    [`${A1}.DateofPurchase`]: [`${A1}.DateofSale`],
    [`${A1}.DateofSale`]: [`${A1}.DateofPurchase`],
    [`${B1}.DateofSale`]: [`${B1}.DateofPurchase`],
    [`${B1}.AquisitCostIndex`]: [`${B1}.DateofPurchase`, `${B1}.DateofSale`, GEN.residence],
    ...propertyChecks(A1, false),
    ...propertyChecks(B1, true),
    ...Object.fromEntries(SEC48_ITEMS.map((i) => [`${i.key}.DeductSec48.TotalDedn`, [`${i.key}.FullConsideration`]])),
    [`${EXEMPTIONS}.ExemptionSecCode`]: [`${B1}.ExemptionOrDednUs54.ExemptionOrDednUs54Dtls`],
    [`${EXEMPTIONS}.ExemptionAmount`]: [`${EXEMPTIONS}.ExemptionSecCode`],
    [`${LT}.NRIOnSec112and115.NRIOnSec112and115Dtls.SectionCode`]: [`${LT}.NRIOnSec112and115.NRIOnSec112and115Dtls`],
    [`${B2}.Proviso112Applicabledtls.DeductionUs54F`]: [B2],
    [`${A2}.MFSectionCode`]: TAXPAYER,
    [`${B6}.BalanceCG`]: [`${B6}.DeductionUs54F`],
    ...EARLIER_YEARS_READS,
    [`${A8}.DTAAamt`]: [GEN.residence],
    [`${B11}.DTAAamt`]: [GEN.residence],
  },
});
