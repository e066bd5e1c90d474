// What the shared tax-credit rules read (tax-credit-rules.ts); each form
// declares these under its own id, beside its own rules' reads.
import type { SectionReads } from './reads';
import { IT, TCS, TCS_OTHER_FLAT, TDS1, TDS2, TDS3 } from './tax-credit-rules';

const D = 'TaxDeductCreditDtls.';
const PAN = 'PartA_GEN1.PersonalInfo.PAN';
/**
 * Fresh lists each call: a form may add its own entries. `approach` (the
 * approach field and its purpose boxes) is what the TDS2 owner is derived from.
 */
export function taxCreditReads(tcsOther = TCS_OTHER_FLAT, approach: readonly string[] = []): SectionReads {
  const formula: Record<string, string[]> = {
    'ScheduleTDS1.TotalTDSonSalaries': [`${TDS1}.TotalTDSSal`],
    'ScheduleTCS.TotalSchTCS': [`${TCS}.TCSClaimedThisYearDtls.TCSAmtCollOwnHand`],
    'ScheduleIT.TotalTaxPayments': [`${IT}.Amt`],
    'PartB_TTI.TaxPaid.TaxesPaid.AdvanceTax': [`${IT}.Amt`, `${IT}.DateDep`],
    'PartB_TTI.TaxPaid.TaxesPaid.SelfAssessmentTax': [`${IT}.Amt`, `${IT}.DateDep`],
    [`${TCS}.AmtCarriedFwd`]: ['BroughtFwdTDSAmt', 'TCSCurrFYDtls.TCSAmtCollOwnHand', 'TCSCurrFYDtls.TCSAmtCollSpouseOrOthrHand',
      'TCSClaimedThisYearDtls.TCSAmtCollOwnHand', `${tcsOther}TCSAmtCollSpouseOrOthrHand`].map((c) => `${TCS}.${c}`),
    [`${TCS}.TCSCurrFYDtls.TCSAmtCollOwnHand`]: [`${TCS}.TCSCreditOwner`, `${TCS}.BroughtFwdTDSAmt`, `${TCS}.DeductedYr`],
    [`${TCS}.TCSCurrFYDtls.TCSAmtCollSpouseOrOthrHand`]: [`${TCS}.TCSCreditOwner`, `${TCS}.BroughtFwdTDSAmt`, `${TCS}.DeductedYr`],
    [`${TCS}.${tcsOther}TCSAmtCollSpouseOrOthrHand`]: [`${TCS}.TCSCreditOwner`],
    [`${TCS}.${tcsOther}PANOfSpouseOrOthrPrsn`]: [`${TCS}.TCSCreditOwner`],
    [`${TCS}.PANOfSpouseOrOthrPrsn`]: [`${TCS}.TCSCreditOwner`],
  };
  const checks: Record<string, string[]> = {
    [`${TDS1}.TotalTDSSal`]: [`${TDS1}.IncChrgSal`],
    [`${TDS1}.IncChrgSal`]: ['ScheduleS.TotalGrossSalary', 'ScheduleEI.OthersInc.OthersIncDtls.OthAmount', 'ScheduleEI.OthersInc.OthersIncDtls.SubCategory'],
    [`${TDS1}.EmployerOrDeductorOrCollectDetl.TAN`]: ['ScheduleS.Salaries.TANofEmployer'],
    [`${IT}.DateDep`]: ['PartA_GEN1.FilingStatus.ReturnFileSec'],
    [`${TCS}.PANOfSpouseOrOthrPrsn`]: [PAN],
    [`${TCS}.${tcsOther}PANOfSpouseOrOthrPrsn`]: [PAN],
  };
  for (const T of [TDS2, TDS3]) {
    const c = (x: string) => `${T}.${x}`;
    formula[`ScheduleTDS${T === TDS2 ? 2 : 3}.${T === TDS2 ? 'TotalTDSonOthThanSals' : 'TotalTDS3OnOthThanSal'}`] = [c(`${D}TaxClaimedOwnHands`)];
    formula[c('AmtCarriedFwd')] = ['BroughtFwdTDSAmt', `${D}TaxDeductedOwnHands`, `${D}TaxDeductedTDS`, `${D}TaxClaimedOwnHands`, `${D}TaxClaimedTDS`].map(c);
    formula[c(`${D}TaxDeductedOwnHands`)] = [c('TDSCreditName'), c('BroughtFwdTDSAmt'), c('DeductedYr')];
    formula[c(`${D}TaxDeductedIncome`)] = [c('TDSCreditName'), c('BroughtFwdTDSAmt'), c('DeductedYr')];
    formula[c(`${D}TaxDeductedTDS`)] = [c('TDSCreditName'), c('BroughtFwdTDSAmt'), c('DeductedYr')];
    for (const x of ['PANofOtherPerson', 'AadhaarOfOtherPerson', `${D}TaxClaimedIncome`, `${D}TaxClaimedTDS`, `${D}TaxClaimedSpouseOthPrsnPAN`, `${D}SpouseOthPrsnAadhaar`]) {
      formula[c(x)] = [c('TDSCreditName')];
    }
    formula[c('HeadOfIncome')] = [c(`${D}TaxClaimedOwnHands`)];
    formula[c('GrossAmount')] = [c(`${D}TaxClaimedOwnHands`)];
    checks[c('PANofOtherPerson')] = [PAN, c('TDSCreditName')];
    checks[c('HeadOfIncome')] = [c(`${D}TaxClaimedOwnHands`)];
    checks[c('GrossAmount')] = [c(`${D}TaxClaimedOwnHands`), c('HeadOfIncome')];
    checks[c(`${D}TaxDeductedTDS`)] = [c('BroughtFwdTDSAmt')];
    checks[c(`${D}TaxDeductedIncome`)] = [c('BroughtFwdTDSAmt')];
    checks[c(`${D}TaxClaimedOwnHands`)] = [c('BroughtFwdTDSAmt'), c(`${D}TaxDeductedOwnHands`), c(`${D}TaxDeductedTDS`), c('TDSCreditName')];
  }
  checks[`${TDS3}.PANOfBuyerTenant`] = [`${TDS3}.PANofOtherPerson`];

  formula[`${TDS2}.TDSCreditName`] = [...approach];
  return { formula, checks };
}
