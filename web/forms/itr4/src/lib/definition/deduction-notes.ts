// The notes beside the Chapter VI-A fields that explain a limit or a condition (an info
// beside the label), by field id, in the words of this form's pages.
import { messageFieldKey } from 'orvane-shared/lib/engine/messages';
import { CASH_80G_NOTE, CASH_80GGC_NOTE, DD_LIMITS_NOTE, DDB_LIMITS_NOTE, limitNote } from 'orvane-shared/lib/schedules/deductions/notes';
import { DONEE_PAN_NOTE } from 'orvane-shared/lib/schedules/donations/notes';
import { itemOf, VIA } from '../rules/deductions.ids';
import { DD, loanRows, PRAN_ROWS, U, type LoanSection } from '../rules/deduction-checks.ids';
import { G80 } from '../rules/donations-80g.ids';

const CCC_ROWS = `${VIA}Sec80CCC.Schedule80CCC.PensionContribution80CCC.`;
const GGC_ROWS = `${VIA}Sec80GGC.Schedule80GGC.Schedule80GGCDetails.`;
const eligible = (s: Parameters<typeof itemOf>[0]) => itemOf(s).eligible;

const PRAN_MEANS = 'PRAN (Permanent Retirement Account Number) is a unique 12\u2011digit number allotted to every subscriber of the National Pension System (NPS)';
const CCH = "80CCH is not allowed for employment category other than 'Central Government' Age of assessee shall be between 17 years to 22 years as on date of joining of armed forces";

/** The loan outstanding's note of each loan schedule, each in its own wording. */
const OUTSTANDING: Record<LoanSection, string> = {
  '80E': "'Loan outstanding as on last date of financial year' can't be less than 0 in schedule 80E. You may please enter as 0 if it become negative as result of excess payment",
  '80EE': "'Loan outstanding as on last date of financial year' can't be less than 0 in schedule 80EE. You may please enter as 0 if it become negative as result of excess payment",
  '80EEA': "''Loan outstanding as on last date of financial year'' can't be less than 0 in schedule 80EE. You may please enter as 0 if it become negative as result of excess payment.",
  '80EEB': "Loan outstanding as on last date of financial year can't be less than 0 in schedule 80EEB. You may please enter as 0 if it become negative as result of excess payment.",
};

export const DEDUCTION_NOTES_BY_ID: Record<string, string> = {
  [eligible('80C')]: limitNote('150,000'),
  [eligible('80CCC')]: limitNote('150,000'),
  [`${CCC_ROWS}TypeofIdentifier`]:
    "Select the type of identifier PRAN  or 'Other than PRAN' . Other than PRAN can be  document identification no. reference no. etc. or any other identifier which can be used as an unique identity of any document. \n " +
    PRAN_MEANS + '.',
  [`${CCC_ROWS}NameofIdentifier`]: 'In Identifier No. enter the unique number assigned to such identifier.',
  [eligible('80CCD1')]:
    "Maximum amount of deduction in this field cannot exceed 10% of Salary if nature of employment is selected as 'PSU', 'State Govt.' 'Central Govt.', or 'Others'.\n" +
    "In case Nature of employment is CG - Pensioners SG - Pensioners, PSU - Pensioners, others - Pensioners  or 'not applicable' then maximum amount of deduction cannot exceed 20% GTI",
  [eligible('80CCD1B')]: limitNote('50,000'),
  [`${PRAN_ROWS}.PRANNum`]: PRAN_MEANS,
  [eligible('80CCD2')]:
    "Old Tax Regime:-Maximum amount of deduction in case of old tax regime for  this field cannot exceed 10% of Salary if nature of employment is selected as 'PSU', '  or 'Others'. In case Nature of employment is 'Central Govt.' or 'State Govt' then maximum amount of deduction cannot exceed 14% of Salary in case of Old Tax Regime.\n" +
    "New Tax Regime:-Maximum amount of deduction in case of new tax regime cannot exceed 14% of Salary if nature of employment is selected as 'PSU', ' , 'Others', 'Central Govt.' or 'State Govt'.",
  [`${DD}DeductionAmount`]: DD_LIMITS_NOTE,
  [eligible('80DDB')]: DDB_LIMITS_NOTE,
  ...Object.fromEntries((Object.keys(OUTSTANDING) as LoanSection[]).map((s) => [`${loanRows(s)}.LoanOutstndngAmt`, OUTSTANDING[s]])),
  [eligible('80EE')]: limitNote('50,000'),
  [eligible('80EEA')]: limitNote('150,000'),
  [eligible('80EEB')]: limitNote('150,000'),
  [`${loanRows('80EEA')}.DateofLoan`]: 'The assessee should not own any residential house property on the date of sanction of loan.',
  [G80.pan]: DONEE_PAN_NOTE,
  [G80.cash]: CASH_80G_NOTE,
  [`${VIA}Sec80GG`]: '(Please furnish form 10BA to claim the deduction)',
  [eligible('80GG')]: limitNote('60,000.') + '\nPlease submit form 10BA to claim deduction. In case of failure, deduction will not be allowed',
  [`${GGC_ROWS}ContributionAmountGrp.DonationAmtCash`]: CASH_80GGC_NOTE,
  [`${GGC_ROWS}PoliticalPartyPAN`]: 'Enter the PAN of the political party to whom the donation is made.',
  [eligible('80TTA')]: "This field should be  lower of \n a)Interest on saving bank A/c  offered in 'Income from OS'\n b) Rs. 10,000/-",
  [eligible('80TTB')]: 'Deduction u/s 80TTB shall be allowed from Income from Other Sources',
  [`${U}DeductionAmount`]: '1. Self with disability = Maximum limit Rs. 75,000\n2. Self with severe disability = Maximum limit Rs. 1,25,000',
  [eligible('80CCH')]: CCH,
};

/** The notes under their translation keys (below "itr4.form.notes."). */
export const DEDUCTION_NOTES: Record<string, string> = Object.fromEntries(
  Object.entries(DEDUCTION_NOTES_BY_ID).map(([id, text]) => [messageFieldKey(id), text]),
);
