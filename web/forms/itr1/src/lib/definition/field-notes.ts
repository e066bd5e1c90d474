// Help texts shown with a field (below its label) and under the options of a
// radio-like choice, by field id; the translation files carry them under
// itr1.form.notes and itr1.form.radio_notes.
import { CASH_80G_NOTE, CASH_80GGC_NOTE, limitNote } from 'orvane-shared/lib/schedules/deductions/notes';

const GTI = 'Gross_Total_Income.ITR1_IncomeDeductions.';
const SAL = GTI + 'Income_From_Salary.';
const HP = GTI + 'Income_From_HP.';
const V = 'Total_Deductions.ScheduleVIA.';
const FS = 'Personal_Information.FilingStatus.';

const max = limitNote;
const LOAN_OUTSTANDING = 'Enter the principal of the loan still outstanding on 31st March 2026';

export const FIELD_NOTES: Record<string, string> = {
  Personal_Information: 'Details of personal information, contact details, and bank account details',
  'Personal_Information.Contact': 'Please keep your mobile number and e-mail address up to date: messages about this return are sent there',
  Gross_Total_Income: 'Please verify your income sources as collected from various sources and proceed',
  Total_Deductions: 'Please verify your deduction details and proceed further',
  Tax_Paid: 'Please verify details of taxes paid by you in the last financial year and proceed further',
  Total_Tax_Liability: 'Please verify your tax liability details and proceed further',
  TaxSummaryDetails: 'Please view your tax summary details and proceed further',
  [FS + 'OptOutNewTaxRegime']: [
    'The option to opt out of the new tax regime u/s 115BAC(6) can be exercised only in a return furnished u/s 139(1).',
    'Under the new tax regime (the default), the following are not allowed:',
    '1. Set-off of loss from house property against any other head;',
    '2. Certain exemptions u/s 10 (such as house rent and leave travel allowances) and the deductions u/s 16 other than the standard deduction;',
    '3. Interest on borrowed capital for a self-occupied house property;',
    '4. Deductions under Chapter VI-A other than u/s 80CCD(2) and 80CCH.',
  ].join('\n'),
  [FS + 'SeventhProvisio139']: 'Select Yes if you are filing only because a condition of the seventh proviso to section 139(1) applies to you',
  // What the new regime sets aside is said beside it, whichever regime is chosen.
  [SAL + 'ScheduleEA10_13A']: 'Exemption u/s 10(13A) for house rent allowance is not allowed under the new tax regime.',
  [SAL + 'ScheduleEA10_13A.Placeofwork']: 'Metro cities are Delhi, Mumbai, Kolkata and Chennai',
  [SAL + 'ScheduleEA10_13A.DtlsSalUsSec171']: 'Basic salary plus dearness allowance, where it forms part of retirement benefits',
  [HP + 'TotalIncomeChargeableUnHP']: 'Note: if loss from house property is more than Rs. 2 lakh, please use ITR-2',
  [HP + 'PropertyDetails.Rentdetails.IncomeOfHP']: 'Annual value less 30% of it and interest on borrowed capital',
  [HP + 'PropertyDetails.Rentdetails.IntOnBorwCap']:
    'For a self-occupied property the interest allowed cannot exceed Rs 2,00,000\n' +
    'In case type of House Property is Self Occupied and new tax regime is selected, deduction for interest payable on borrowed capital is not allowed',
  [HP + 'PropertyDetails.Rentdetails.ScheduleUs24B.ScheduleUs24BDtls.LoanOutstndngAmt']: LOAN_OUTSTANDING,
  [GTI + 'LTCG112A.LongCap112A']: 'In ITR 1, the maximum gains as per Section 112A can be INR 1,25,000/',
  [GTI + 'Group.GrossTotIncome']: 'To avail the benefit of carry forward and set of loss, please use ITR -2',
  [V + 'Sec80C.SysSection80C']: max('150,000'),
  [V + 'Sec80CCC.SysSection80CCC']: max('150,000'),
  [V + 'Sec80CCD1.SysSection80CCDEmployeeOrSE']: 'Deduction u/s 80CCD(1) is limited to 10% of salary and, together with 80C and 80CCC, to Rs 150,000',
  [V + 'Sec80CCD1B.SysSection80CCD1B']: max('50,000'),
  [V + 'Sec80CCD2.SysSection80CCDEmployer']: "Employer's contribution is allowed up to 14% of salary under the new tax regime and 10% (14% for Government employers) under the old",
  [V + 'Sec80EE.SysSection80EE']: max('50,000'),
  [V + 'Sec80EEA.SysSection80EEA']: max('150,000'),
  [V + 'Sec80EEB.SysSection80EEB']: max('150,000'),
  [V + 'Sec80GG.SysSection80GG']: max('60,000'),
  [V + 'Sec80TTA.SysSection80TTA']: max('10,000'),
  [V + 'Sec80TTB.SysSection80TTB']: max('50,000'),
  [V + 'Sec80CCH']: "Note: 80CCH is not allowed for employment category other than 'Central Government'",
  [V + 'Sec80CCH.SysSection80CCH']: "80CCH is not allowed for employment category other than 'Central Government'",
  [V + 'Sec80CCH.UsrSection80CCH']: 'Contribution to the Agniveer Corpus Fund',
  [V + 'Sec80DD.UsrSection80DD']: 'Rs 75,000 for a dependent with disability, Rs 1,25,000 for severe disability',
  [V + 'Sec80DD.Schedule80DD.DeductionAmount']: 'Rs 75,000 for a dependent with disability, Rs 1,25,000 for severe disability',
  [V + 'Sec80U.Schedule80U.DeductionAmount']: 'Rs 75,000 for a person with disability, Rs 1,25,000 for severe disability',
  [V + 'Sec80G']: CASH_80G_NOTE,
  [V + 'Sec80GG']: 'Please submit form 10BA to claim deduction',
  [V + 'Sec80GGA']: 'If Donation in cash is more than Rs. 2000, 80GGA Deduction is not allowed',
  [V + 'Sec80CCC.Schedule80CCC.PensionContribution80CCC.TypeofIdentifier']: 'Select PRAN if the pension fund gave you a Permanent Retirement Account Number',
  [V + 'Sec80CCC.Schedule80CCC.PensionContribution80CCC.NameofIdentifier']: 'Enter the PRAN or the other identification number of the pension fund',
  [V + 'PRANNum.PRANNumDtls.PRANNum']: 'PRAN no. shall be mandatory if deduction u/s 80CCD(1) or 80CCD(1B) is claimed',
  [V + 'Sec80E.Schedule80E.Schedule80EDtls.LoanOutstndngAmt']: LOAN_OUTSTANDING,
  [V + 'Sec80EE.Schedule80EE.Schedule80EEDtls.LoanOutstndngAmt']: LOAN_OUTSTANDING,
  [V + 'Sec80EEA.Schedule80EEA.Schedule80EEADtls.LoanOutstndngAmt']: LOAN_OUTSTANDING,
  [V + 'Sec80EEB.Schedule80EEB.Schedule80EEBDtls.LoanOutstndngAmt']: LOAN_OUTSTANDING,
  [V + 'Sec80EEA.Schedule80EEA.Schedule80EEADtls.DateofLoan']: 'The loan must have been sanctioned between 01/04/2019 and 31/03/2022',
  [V + 'Sec80G.Schedule80GAllinOne.DoneeWithPan.DoneePAN']: 'Enter the PAN of the donee as given on the donation receipt',
  [V + 'Sec80G.Schedule80GAllinOne.DoneeWithPan.GrpAmt.DonationAmtCash']: CASH_80G_NOTE,
  [V + 'Sec80GGA.Schedule80GGACust.Schedule80GGATable.DonationDtlsSciRsrchRuralDev.Grp2.DonationAmtCash']: 'If Donation in cash is more than Rs. 2000, 80GGA Deduction is not allowed',
  [V + 'Sec80GGC.Schedule80GGC.Schedule80GGCDetails.PoliticalPartyPAN']: 'Enter the PAN of the political party as given on the receipt',
  [V + 'Sec80GGC.Schedule80GGC.Schedule80GGCDetails.ContributionAmountGrp.DonationAmtCash']: CASH_80GGC_NOTE,
  'Total_Tax_Liability.Computatin_of_Tax.Section89':
    'If the return is being filed u/s 139(8A), then relief u/s 89, credit for which has not been claimed in earlier return needs to be disclosed after Schedule IT-2. Please be noted that credit will be provided only once.',
  'Tax_Paid.TDSonSalaries.TDSonSalary': '[As per Form 16 issued by Employer(s)]',
  'Tax_Paid.TDSonOthThanSals.TDSonOthThanSal': '[As per Form 16A issued by Deductor(s)]',
  'Tax_Paid.ScheduleTDS3Dtls.TDS3Details': '[As per Form 16C furnished by Payer(s)]',
  'Tax_Paid.ScheduleTCS.TCS': '[As per Form 27D issued by the Collector(s)]',
};

/** Notes under the options of a choice, by field id and code. */
export const RADIO_NOTES: Record<string, Record<string, string>> = {
  [FS + 'OptOutNewTaxRegime']: {
    N: "By selecting this option your income and tax computation shall be as per 'NEW TAX REGIME'",
    Y: "By selecting this option your income and tax computation shall be as per 'OLD TAX REGIME'",
  },
};

/** Why a field is shown but cannot be filled, while it cannot, by field id. */
export const LOCKED_NOTES: Record<string, string> = {
  [SAL + 'ProfessionalTaxUs16iii']: 'Professional tax u/s 16(iii) is allowed only to a salaried filer under the old tax regime.',
};
