// Message texts of Schedule CG's items and of Schedules 112A, 115AD and VDA, by field id (see messages.ts).
import { EARLIER_YEARS_TEXT } from 'orvane-shared/lib/form-kit/capital-gains/earlier-years';
import { VDA_EMPTY_TEXTS, VDA_TEXTS } from 'orvane-shared/lib/form-kit/capital-gains/vda-rules';
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import { PROPERTY_EMPTY_TEXTS } from 'orvane-shared/lib/form-kit/capital-gains/property-texts';

const ST = 'ScheduleCGFor23.ShortTermCapGainFor23';
const LT = 'ScheduleCGFor23.LongTermCapGain23';
const A1 = `${ST}.SaleofLandBuild.SaleofLandBuildDtls`;
const B1 = `${LT}.SaleofLandBuild.SaleofLandBuildDtls`;

export const CG_TEXTS = {
  purchaseBefore2001: 'please enter date  of acquisition as 01/04/2001 along with FMV as on 01/04/2001',
  purchaseAfterYear: 'Date of purchase/ acquisition should be between 01/04/2001 to 31/03/2026',
  purchaseAfterToday: 'Date of purchase/ acquisition should not greater than the System Date',
  purchaseAfterSale: 'Date of Acquisition date should be before date of sale',
  saleAfterYear: 'Date of Sale/Transfer cannot be beyond 31.03.2026',
  saleBeforePurchase: 'Date of purchase/ acquisition should not greater than the Date of sale/Transfer',
  saleBeforeYear: 'Please check the correctness of date of sale.',
  purchaseOutside: 'Please enter date from  01/04/2001 to 31/03/2026.',
  deductionNoConsideration: 'Deduction u/s 48 cannot be claimed if Full Value of Consideration at aiii is zero',
  deductionNoConsiderationA: 'Deduction u/s 48 cannot be claimed if Full Value of Consideration at a is zero',
  buyerMissing: 'Please furnish the details of the buyer in case of transfer of immovable property.',
  shares100: 'Total of all Percentage fields should be 100.',
  foreignStateInIndia: 'State cannot be outside India, as you have selected country – India',
  stateNotForeign: "Please select state as 'Foreign' if country is selected other than India.",
  indiaWithForeignState: 'Country cannot be India since state is Foreign.',
  aadhaarZerosOnes: 'Aadhaar Number should not be all Zeros or all ones',
  exemption54Limit: 'Amount against section 54 and 54F shall restricted to 10 crores',
  exemptionTwice: 'A particular drop down cannot be selected twice in deductions claimed in B1 of schedule CG',
  sectionTwiceB5: 'A particular drop down cannot be selected twice  in schedule CG at point B6',
  selectFromList: 'Please select from the dropdown',
  fillSchedule: 'Please Fill the Amount in respective schedule',
  notAbove0: "Value should be less than '0' or '0'",
  earlierYears: EARLIER_YEARS_TEXT,
  limit54F: 'Amount against section 54F can not be more than 10 crores.',
  residentTreaty:
    'Kindly re-check the DTAA benefits claimed by you in the ITR. Same may not be allowed. Residents may claim DTAA benefit under Schedule TR and FSI.',
};

export const SCRIP_TEXTS = {
  deductionsLimit: 'Total deductions cannot be more than 99999999999999',
  ...VDA_TEXTS,
  // Our wording: rows of both scrip schedules (only an imported return gets there).
  bothSchedules112A:
    'Schedule 115AD also holds shares or units. Only one of Schedule 112A and Schedule 115AD can be filled in: delete the rows of one of them before saving.',
  bothSchedules115AD:
    'Schedule 112A also holds shares or units. Only one of Schedule 112A and Schedule 115AD can be filled in: delete the rows of one of them before saving.',
};

const T = CG_TEXTS;
const out: Record<string, FieldMessagesSpec> = {};
const add = (id: string, kind: 'v' | 'w', text: string) => {
  const spec = (out[id] ??= {});
  const list = (spec[kind] ??= []);
  if (!list.includes(text)) list.push(text);
};

add(`${A1}.DateofPurchase`, 'v', T.purchaseBefore2001);
add(`${A1}.DateofPurchase`, 'v', T.purchaseAfterYear);
add(`${A1}.DateofPurchase`, 'v', T.purchaseAfterToday);
add(`${A1}.DateofPurchase`, 'v', T.purchaseAfterSale);
add(`${B1}.DateofPurchase`, 'v', T.purchaseOutside);
for (const p of [A1, B1]) {
  add(`${p}.DateofSale`, 'v', T.saleAfterYear);
  add(`${p}.DateofSale`, 'w', T.saleBeforeYear);
  add(`${p}.TotalDedn`, 'v', T.deductionNoConsideration);
  add(`${p}.TrnsfImmblPrprty`, 'v', T.buyerMissing);
  const buyers = `${p}.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls`;
  add(`${buyers}.PercentageShare`, 'v', T.shares100);
  add(`${buyers}.StateCode`, 'v', T.foreignStateInIndia);
  add(`${buyers}.StateCode`, 'v', T.stateNotForeign);
}
add(`${A1}.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls.AaadhaarOfBuyer`, 'v', T.aadhaarZerosOnes);
add(`${B1}.DateofSale`, 'v', T.saleBeforePurchase);
add(`${B1}.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls.CountryCode`, 'v', T.indiaWithForeignState);
add(`${B1}.ExemptionOrDednUs54.ExemptionOrDednUs54Dtls.ExemptionAmount`, 'v', T.exemption54Limit);
add(`${B1}.ExemptionOrDednUs54.ExemptionOrDednUs54Dtls.ExemptionSecCode`, 'v', T.exemptionTwice);
add(`${LT}.NRIOnSec112and115.NRIOnSec112and115Dtls.SectionCode`, 'v', T.sectionTwiceB5);
add(`${ST}.EquityMFonSTT.MFSectionCode`, 'v', T.selectFromList);
add(`${LT}.NRISaleOfEquityShareUs112A.BalanceCG`, 'v', T.fillSchedule);
add(`${LT}.CapitalLossBuyBackShares.TotalCapitalLossBuyBackShares`, 'v', T.notAbove0);
add(`${ST}.CapitalLossBuyBackShares.CapitalLossBuyBackSharesDtls.Amount`, 'v', T.notAbove0);
add(`${ST}.UnutilizedStcgFlag`, 'v', T.earlierYears);
add(`${LT}.UnutilizedLtcgFlag`, 'v', T.earlierYears);
for (const item of [
  `${ST}.EquityMFonSTT.EquityMFonSTTDtls`, `${ST}.NRISecur115AD`, `${ST}.SaleOnOtherAssets`, `${LT}.Proviso112Applicable.Proviso112Applicabledtls`,
  `${LT}.NRIOnSec112and115.NRIOnSec112and115Dtls`, `${LT}.SaleofAssetNADtls.SaleofAssetNA`,
]) {
  const atA = item.includes('EquityMFonSTT') || item.includes('Proviso112Applicable');
  add(`${item}.DeductSec48.TotalDedn`, 'v', atA ? T.deductionNoConsiderationA : T.deductionNoConsideration);
}
for (const id of [
  `${LT}.Proviso112Applicable.Proviso112Applicabledtls.DeductionUs54F`, `${LT}.SaleOfEquityShareUs112A.DeductionUs54F`,
  `${LT}.NRIProvisoSec48.DeductionUs54F`, `${LT}.NRIOnSec112and115.NRIOnSec112and115Dtls.DeductionUs54F`,
  `${LT}.NRISaleOfEquityShareUs112A.DeductionUs54F`, `${LT}.SaleofAssetNADtls.SaleofAssetNA.DeductionUs54F`,
]) add(id, 'v', T.limit54F);
add(`${ST}.NRICgDTAA.NRIDTAADtls.DTAAamt`, 'w', T.residentTreaty);
add(`${LT}.NRICgDTAA.NRIDTAADtls.DTAAamt`, 'w', T.residentTreaty);

const S = SCRIP_TEXTS;
add('Schedule112A.Schedule112ADtls.TotalDeductions', 'v', S.deductionsLimit);
add('Schedule112A.Schedule112ADtls', 'v', S.bothSchedules112A);
add('Schedule115AD.Schedule115ADDtls', 'v', S.bothSchedules115AD);
add('ScheduleVDA.ScheduleVDADtls.DateofAcquisition', 'v', S.vdaAcquiredAfterYear);
add('ScheduleVDA.ScheduleVDADtls.DateofTransfer', 'v', S.vdaTransferAfterYear);
add('ScheduleVDA.ScheduleVDADtls.DateofTransfer', 'v', S.vdaTransferBeforeAcquisition);

// A property row's and a transfer's empty mandatory cells, worded as ITR-3 words them.
const empty = (id: string, t: string) => (out[id] = { ...out[id], b: { ...out[id]?.b, 0: t } });
for (const [id, t] of Object.entries(PROPERTY_EMPTY_TEXTS)) empty(id, t);
for (const [c, t] of Object.entries(VDA_EMPTY_TEXTS)) empty(`ScheduleVDA.ScheduleVDADtls.${c}`, t);

export const CAPITAL_GAINS_MESSAGES: Record<string, FieldMessagesSpec> = out;
