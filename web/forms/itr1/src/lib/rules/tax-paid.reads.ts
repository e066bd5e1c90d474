// What the taxes-paid rules read (see definition/reads.ts).
import { declareReads } from 'orvane-shared/lib/form-kit/reads';

const T = 'Tax_Paid.';
export const TAX_PAID_READS = declareReads('ITR1', {
  formula: {
    [`${T}TDSonSalaries.TotalTDSonSalaries`]: [`${T}TDSonSalaries.TDSonSalary.TotalTDSSal`, `${T}TDSonSalaries.TDSonSalary`],
    [`${T}TDSonOthThanSals.TotalTDSonOthThanSals`]: [
      `${T}TDSonOthThanSals.TDSonOthThanSal.ClaimOutOfTotTDSOnAmtPaid`,
      `${T}TDSonOthThanSals.TDSonOthThanSal`,
    ],
    [`${T}ScheduleTDS3Dtls.TotalTDS3Details`]: [`${T}ScheduleTDS3Dtls.TDS3Details.TDSClaimed`, `${T}ScheduleTDS3Dtls.TDS3Details`],
    [`${T}ScheduleTCS.TotalSchTCS`]: [`${T}ScheduleTCS.TCS.AmtTCSClaimedThisYear`, `${T}ScheduleTCS.TCS`],
    [`${T}TaxPayments.TotalTaxPayments`]: [`${T}TaxPayments.TaxPayment.Amt`, `${T}TaxPayments.TaxPayment`],
    [`${T}Grp3.TotalTaxesPaid`]: [
      `${T}TaxPayments.TotalTaxPayments`,
      `${T}ScheduleTCS.TotalSchTCS`,
      `${T}ScheduleTDS3Dtls.TotalTDS3Details`,
      `${T}TDSonOthThanSals.TotalTDSonOthThanSals`,
      `${T}TDSonSalaries.TotalTDSonSalaries`,
    ],
  },
  checks: {
    [`${T}TDSonSalaries.TDSonSalary.TotalTDSSal`]: [`${T}TDSonSalaries.TDSonSalary.IncChrgSal`],
    [`${T}TDSonSalaries.TDSonSalary.IncChrgSal`]: [
      'Gross_Total_Income.ITR1_IncomeDeductions.Income_From_Salary.GrossSalary',
      'Gross_Total_Income.ITR1_IncomeDeductions.Income_From_OS.OthersIncDtlsOthSrc.OthSrcOthAmount',
      'Gross_Total_Income.ITR1_IncomeDeductions.Income_From_OS.OthersIncDtlsOthSrc.DeductionUs57iia_Dummy1',
      'Gross_Total_Income.ITR1_IncomeDeductions.Exempt_Income.ExemptIncAgriOthUs10Dtls.OthAmount',
    ],
    [`${T}TDSonOthThanSals.TDSonOthThanSal.ClaimOutOfTotTDSOnAmtPaid`]: [`${T}TDSonOthThanSals.TDSonOthThanSal.TotTDSOnAmtPaid`],
    [`${T}ScheduleTDS3Dtls.TDS3Details.TDSClaimed`]: [`${T}ScheduleTDS3Dtls.TDS3Details.TDSDeducted`],
    [`${T}ScheduleTCS.TCS.AmtTCSClaimedThisYear`]: [`${T}ScheduleTCS.TCS.TotalTCS`],
    [`${T}TaxPayments.TaxPayment.DateDep`]: ['Personal_Information.FilingStatus.ReturnFileSec'],
  },
});
