// The notes printed with the income, business and taxes-paid lines of the
// form (a second line under a label, a hint under a field), by field id.
import { messageFieldKey } from 'orvane-shared/lib/engine/messages';

const GTI = 'Gross_Total_Income.';
const SAL = `${GTI}Income_From_Salary.`;
const HP = `${GTI}Income_From_HP.`;
const PROPERTY = `${HP}PropertyDetails.`;
const BP = `${GTI}Income_From_BP.`;

/** Where the business codes come from (the list is published with the form's instructions). */
const BUSINESS_CODES =
  "The business codes are listed in the instructions published with the notified form; the list can be downloaded from the tax portal's downloads page.";

export const INCOME_NOTES_BY_ID: Record<string, string> = {
  [`${SAL}AllwncExemptUs10Dtls.SalNatureDesc`]: 'You cannot claim deduction u/s 10(13A) & 80GG for the same period',
  [`${SAL}ScheduleEA10_13A.Placeofwork`]:
    "Please select 'Metro' only in case of Mumbai, Kolkata, Delhi or Chennai. In case of all other cities, please select 'Non-Metro'.",
  [`${SAL}ScheduleEA10_13A.DtlsSalUsSec171`]: 'Please provide the salary considered for exemption under Section 10(13A)',
  [`${SAL}IncomeFromSal`]: '(NOTE- Ensure to Fill “Sch TDS1” )',
  [`${SAL}GrossSalary`]:
    "Since Nature of employment selected is 'Not Applicable', Schedule 'Salary' is greyed off. If you have Salary income, kindly select correct dropdown in Nature of employment in General Information.",
  [`${PROPERTY}Rentdetails.IntOnBorwCap`]:
    'In case type of House Property is Self Occupied and new tax regime is selected, deduction for interest payable on borrowed capital is not allowed',
  [`${PROPERTY}Rentdetails.ScheduleUs24B.ScheduleUs24BDtls.LoanOutstndngAmt`]:
    "Loan outstanding as on last date of financial year can't be less than 0 in schedule 24(b). You may please enter as 0 if it become negative as result of excess payment.",
  [`${HP}TotalIncomeChargeableUnHP`]:
    'Note:-Maximum loss from house property that can be set-off is INR 2, 00,000. To avail the benefit of carry forward and set of loss, please use ITR -3/5.\n' +
    "For old tax regime-when type of housed property is other than 'self occupied'-Maximum loss from House Property that can be set-off is INR 2, 00,000.To avail the benefit of carry forward and set of loss, please use ITR -2\n" +
    "For New tax regime:-'Set off of loss under the house property is not allowed in the new(default) tax regime'",
  [`${GTI}Grp0.GrossTotIncomeIncLTCG112A`]: "Note: 'To avail the benefit of carry forward and set off of loss, please use ITR-3 or ITR-5'",
  [`${BP}P44ADObject.NatOfBus44AD.CodeAD`]: BUSINESS_CODES,
  [`${BP}P44ADAObject.NatOfBus44ADA.CodeADA`]: BUSINESS_CODES,
  [`${BP}P44AEObject.NatOfBus44AE.CodeAE`]: BUSINESS_CODES,
  [`${BP}P44AEObject.PersumptiveInc44AE.TotPersumInc44AE`]:
    'NOTE—If the profits are lower than prescribed under Section 44AE or the number of Vehicles owned at any time exceed 10 then the other ITR, as applicable, has to be filed',
  'Disclosure_Exempt_Income.FinanclPartclrOfBusiness': 'Note-For E11 to E25 furnish the information as on 31st day of March, 2026',
  'Disclosure_Exempt_Income.TurnoverGrsRcptForGSTINObj.TurnoverGrsRcptForGSTIN': 'Note – Please furnish the information below for each GSTIN No. separately',
  'Tax_Paid.ScheduleTCS.TCS': '[As per Form 27D issued by the Collector(s)]',
  'Tax_Paid.ScheduleIT.TaxPayment.SrlNoOfChaln': 'Challan Serial No. 12345',
};

/** The notes under their translation keys (below "itr4.form.notes."). */
export const INCOME_NOTES: Record<string, string> = Object.fromEntries(
  Object.entries(INCOME_NOTES_BY_ID).map(([id, text]) => [messageFieldKey(id), text]),
);
