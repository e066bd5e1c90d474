// What the income section shows, lets the user type and asks for, by the
// nature of employment, the regime and the choices made in each row.
import { isTaxedInNew } from 'orvane-shared/lib/return-facts/regime';
import { ID, REGIME } from './ids';
import { readers, rowPrefix } from 'orvane-shared/lib/form-kit/check-kit';
import { num, str, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';

const HP = ID.properties + '.';
const OS = ID.otherSources + '.';
const EI = ID.exemptRows + '.';
const LOANS = HP + 'Rentdetails.ScheduleUs24B.ScheduleUs24BDtls.';
const DIVIDEND = ['Upto15Of6', 'Upto15Of9', 'Up16Of9To15Of12', 'Up16Of12To15Of3', 'Up16Of3To31Of3'].map((k) => `${OS}DividendInc.DateRange.${k}`);
// Amounts of a property that is not self-occupied.
const RENT_TYPED = ['AnnualLetableValue', 'RentNotRealized', 'LocalTaxes'].map((k) => `${HP}Rentdetails.${k}`);
const LOAN_CELLS = ['LoanTknFrom', 'BankOrInstnName', 'LoanAccNoOfBankOrInstnRefNo', 'DateofLoan', 'TotalLoanAmt', 'LoanOutstndngAmt', 'InterestUs24B'].map(
  (k) => LOANS + k,
);
const DESCRIBED = ['Incmexmptcircular', 'Incmexmptnotification', 'Receiptnotincme'];
const NO_ENTERTAINMENT = ['PE', 'PESG', 'PEO', 'PEPS', 'OTH', 'NA'];

export const INCOME_AVAILABILITY_READS: Record<string, readonly string[]> = {
  [ID.salary]: [ID.employerCategory],
  [ID.perquisites]: [ID.employerCategory],
  [ID.profits]: [ID.employerCategory],
  [ID.entertainment]: [ID.employerCategory, ID.regime],
  [ID.professionalTax]: [ID.employerCategory, ID.regime],
  [HP + 'PropertyOwnerOther']: [HP + 'PropertyOwner'],
  ...Object.fromEntries(['NameCoOwner', 'PercentShareProperty', 'PAN_CoOwner', 'Aadhaar_CoOwner'].map((k) => [`${HP}CoOwners.${k}`, [HP + 'PropCoOwnedFlg']])),
  ...Object.fromEntries(['NameofTenant', 'PANofTenant', 'AadhaarofTenant', 'PANTANofTenant'].map((k) => [`${HP}TenantDetails.${k}`, [HP + 'IfLetOut']])),
  ...Object.fromEntries(RENT_TYPED.map((k) => [k, [HP + 'IfLetOut']])),
  ...Object.fromEntries(LOAN_CELLS.map((k) => [k, [HP + 'IfLetOut', ID.regime]])),
  [OS + 'OthSrcOthNatOfInc']: [OS + 'OthSrcNatureDesc'],
  [OS + 'DeductionUs57iia_Dummy1']: [OS + 'OthSrcNatureDesc'],
  ...Object.fromEntries(DIVIDEND.map((k) => [k, [OS + 'OthSrcNatureDesc']])),
  [EI + 'Description']: [EI + 'SubCategory'],
  [EI + 'Category']: [EI + 'SubCategory', EI + 'OthAmount'],
  [EI + 'SubCategory']: [EI + 'Category', EI + 'OthAmount'],
  [EI + 'OthAmount']: [EI + 'Category', EI + 'SubCategory'],
  [ID.sale112A]: [ID.cost112A],
  [ID.cost112A]: [ID.sale112A],
  [HP + 'CoOwners.PercentShareProperty']: [HP + 'PropCoOwnedFlg', HP + 'CoOwners.NameCoOwner'],
};

export function incomeAvailability(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const { n, s } = readers(ctx);
  const cell = (e: { id: string; name: string }, table: string, rel: string) => {
    const row = rowPrefix(e.id || e.name, table);
    return row ? str(ctx.getData(`${row}.${rel}`)) : '';
  };
  const out: Record<string, RuleOverrides> = {};
  const salaried = () => s(ID.employerCategory) !== 'NA';
  for (const id of [ID.salary, ID.perquisites, ID.profits]) out[id] = { isEditable: salaried };
  out[ID.entertainment] = { isEditable: () => !isTaxedInNew(REGIME, s) && !NO_ENTERTAINMENT.includes(s(ID.employerCategory)) };
  out[ID.professionalTax] = { isEditable: () => !isTaxedInNew(REGIME, s) && salaried() };

  // House property, by the row's own choices.
  const property = (e: { id: string; name: string }, rel: string) => cell(e, ID.properties, rel);
  const ownerOther = (e: { id: string; name: string }) => property(e, 'PropertyOwner') === 'OT';
  out[HP + 'PropertyOwnerOther'] = { isAvailable: ownerOther, isMandatory: ownerOther };
  const coOwned = (e: { id: string; name: string }) => property(e, 'PropCoOwnedFlg') === 'YES';
  for (const k of ['PAN_CoOwner', 'Aadhaar_CoOwner']) out[`${HP}CoOwners.${k}`] = { isAvailable: coOwned };
  out[HP + 'CoOwners.NameCoOwner'] = { isAvailable: coOwned, isMandatory: coOwned };
  out[HP + 'CoOwners.PercentShareProperty'] = {
    isAvailable: coOwned,
    isMandatory: (e) => coOwned(e) && str(ctx.getData((e.id || e.name).replace(/PercentShareProperty$/, 'NameCoOwner'))) !== '',
  };
  const letOut = (e: { id: string; name: string }) => property(e, 'IfLetOut') === 'L';
  for (const k of ['PANofTenant', 'AadhaarofTenant', 'PANTANofTenant']) out[`${HP}TenantDetails.${k}`] = { isAvailable: letOut };
  out[HP + 'TenantDetails.NameofTenant'] = { isAvailable: letOut, isMandatory: letOut };
  for (const k of RENT_TYPED) out[k] = { isAvailable: (e) => property(e, 'IfLetOut') !== 'S' };
  // No loan table for a self-occupied home under the new regime: its interest is not allowed.
  for (const k of LOAN_CELLS) {
    const asked = (e: { id: string; name: string }) => !(isTaxedInNew(REGIME, s) && property(e, 'IfLetOut') === 'S');
    out[k] = { isAvailable: asked, isMandatory: asked };
  }

  // Other sources, by the row's nature.
  const nature = (e: { id: string; name: string }) => cell(e, ID.otherSources, 'OthSrcNatureDesc');
  out[OS + 'OthSrcOthNatOfInc'] = { isAvailable: (e) => nature(e) === 'OTH', isMandatory: (e) => nature(e) === 'OTH' };
  out[OS + 'DeductionUs57iia_Dummy1'] = { isAvailable: (e) => nature(e) === 'FAP', isMandatory: (e) => nature(e) === 'FAP' };
  for (const k of DIVIDEND) out[k] = { isAvailable: (e) => nature(e) === 'DIV', isMandatory: (e) => nature(e) === 'DIV' };

  // Exempt income: a row once begun is completed; three sub-categories need a description.
  const exempt = (e: { id: string; name: string }, rel: string) => cell(e, ID.exemptRows, rel);
  out[EI + 'Description'] = { isAvailable: (e) => DESCRIBED.includes(exempt(e, 'SubCategory')), isMandatory: (e) => DESCRIBED.includes(exempt(e, 'SubCategory')) };
  out[EI + 'Category'] = { isMandatory: (e) => exempt(e, 'SubCategory') !== '' || exempt(e, 'OthAmount') !== '' };
  out[EI + 'SubCategory'] = { isMandatory: (e) => exempt(e, 'Category') !== '' || exempt(e, 'OthAmount') !== '' };
  out[EI + 'OthAmount'] = { isMandatory: (e) => exempt(e, 'Category') !== '' || exempt(e, 'SubCategory') !== '' };

  out[ID.sale112A] = { isMandatory: () => n(ID.cost112A) > 0 };
  out[ID.cost112A] = { isMandatory: () => num(ctx.getData(ID.sale112A)) > 0 };
  return out;
}
