// Pre-fill steps that read and write the same names in every form: the
// profile, the verification and statement rows of taxes paid (as copy lines),
// statement rows of house property, donees of the 50 % category, and the
// section of filing.
import { decodeBase64Text, type CopyLine, type PrefillTarget, type Row, type Writer } from './prefill-kit';

const given = (v: unknown) => v !== undefined && v !== null && v !== '';

/** The statement's house property: tenants, let out by its own rent or type, then the last filed type, then the rent. */
export function statementPropertyRow(r: Row, lastFiledType: unknown): void {
  r.rows('TenantDetails', 'tenantDetails', (x) => {
    x.copy('NameofTenant', 'nameOfTenant');
    x.copy('PANTANofTenant', 'panTANofTenant');
    x.copy('PANofTenant', 'panOfTenant');
    x.copy('AadhaarofTenant', 'aadhaarofTenant');
  });
  const rent = Number(r.src['grossRent']);
  const type = r.src['typeOfHP'];
  if (rent > 0 || type === 'L' || type === 'Y') r.fixed('IfLetOut', 'L');
  if (given(lastFiledType)) r.fixed('IfLetOut', lastFiledType);
  r.copy('Rentdetails.AnnualLetableValue', 'grossRent');
}

/** The deductor or collector of a statement row, as copy keys. */
export const DEDUCTOR_KEYS: Readonly<Record<string, string>> = {
  'EmployerOrDeductorOrCollectDetl.EmployerOrDeductorOrCollecterName': 'employerOrDeductorOrCollectDetl.employerOrDeductorOrCollecterName',
  'EmployerOrDeductorOrCollectDetl.TAN': 'employerOrDeductorOrCollectDetl.tan',
};

/** The deductor or collector of a statement row. */
export function deductorRow(r: Row): void {
  for (const [field, key] of Object.entries(DEDUCTOR_KEYS)) r.copy(field, key);
}

/** The statement's tax payments into the table `to`. */
export const taxPaymentLine = (to: string, from = 'form26as.taxPayments.taxPayment'): CopyLine => ({
  to, from, rows: true, packed: true,
  named: { Amt: 'amt', BSRCode: 'bsrCode', DateDep: 'dateDep', SrlNoOfChaln: 'srlNoOfChaln' },
});

/** The statement's salaries with their deductors into the table `to`. */
export const salaryTdsLine = (to: string, from = 'form26as.tdsOnSalaries.tdsOnSalary'): CopyLine => ({
  to, from, rows: true, packed: true, named: DEDUCTOR_KEYS, cased: ['IncChrgSal', 'TotalTDSSal'],
});

/** The verification block. */
export const VERIFICATION_LINES: readonly CopyLine[] = [
  { to: 'Verification', from: 'verification', named: { Capacity: 'capacity' } },
  { to: 'Verification.Declaration', from: 'verification.declaration', cased: ['FatherName', 'AssesseeVerName', 'AssesseeVerPAN'] },
];

/** A donee of the 50 % category needing approval, with its fixed category fields. */
export function donee50YRow(r: Row): void {
  r.fixed('DonationType_Dummy1', '50Y');
  r.fixed('QualifyingLimit_Dummy1', 'Y');
  r.fixed('DonationEntitled_Dummy1', '50');
  r.same('DoneePAN', 'DoneeWithPanName');
  r.copy('GrpAmt.DonationAmtCash', 'DonationAmtCash');
  r.copy('GrpAmt.DonationAmtOtherMode', 'DonationAmtOtherMode');
  for (const f of ['AddrDetail', 'CityOrTownOrDistrict', 'PinCode', 'StateCode']) r.copy(`AddressDetail.${f}`, `AddressDetail.${f}`);
  r.copy('ArnNbr', 'DoneeARN');
}

/**
 * The profile below `profile` ("Personal_Information.Profile."): the decoded
 * Aadhaar number (always written, "" when absent or left out), the working
 * value that locks the profile, date of birth, names and PAN. `accept` may
 * refuse a decoded number, which is then left out as undecodable ones are.
 */
export function copyProfile(t: PrefillTarget, w: Writer, profile: string, accept: (aadhaar: string) => boolean = () => true): void {
  const raw = t.read('personalInfo.aadhaarCardNo');
  let aadhaar = '';
  if (given(raw)) {
    const decoded = decodeBase64Text(raw);
    if (decoded === undefined || !accept(decoded)) w.skip('personalInfo.aadhaarCardNo');
    else aadhaar = decoded;
  }
  t.write(profile + 'AadhaarCardNo', aadhaar);
  if (aadhaar !== '') t.globals.set('PAGAadhaarPrefilled', true);
  w.copy(profile + 'DOB', 'personalInfo.dob');
  for (const f of ['FirstName', 'MiddleName', 'SurNameOrOrgName']) w.copySame(profile + f, 'personalInfo.assesseeName.', f);
  w.copy(profile + 'PAN', 'personalInfo.pan');
}

/**
 * The section of filing: the document's, else by today's date against the due
 * date. An updated return in the document (`updatedSection`, where given) is not taken over.
 */
export function prefillReturnFileSec(t: PrefillTarget, w: Writer, dueDate: string, updatedSection?: number): number {
  const v = t.read('filingStatus.returnFileSec');
  if (given(v)) {
    const n = typeof v === 'number' ? v : /^\s*\d+\s*$/.test(String(v)) ? parseInt(String(v), 10) : NaN;
    if (Number.isInteger(n) && n !== updatedSection) return n;
    w.skip('filingStatus.returnFileSec');
  }
  const today = String(t.globals.get('systemDate') ?? '');
  return today <= dueDate ? 11 : 12;
}

/** The representative named in the document: any of `keys` under "assesseeRep." given. */
export function representativeGiven(t: PrefillTarget, keys: readonly string[]): boolean {
  return keys.some((k) => given(t.read(`assesseeRep.${k}`)));
}

/** A dividend of the statement falls whole in the first window (up to 15 June); the later windows get 0. */
export function dividendInFirstWindow(r: Row): void {
  const q = 'DividendInc.DateRange.';
  r.copy(q + 'Upto15Of6', r.prop('OthSrcOthAmount'));
  for (const f of ['Upto15Of9', 'Up16Of9To15Of12', 'Up16Of12To15Of3', 'Up16Of3To31Of3']) r.fixed(q + f, 0);
}

/**
 * A row of exempt allowances, whose amount is kept as a working value under its nature's code
 * for the salary checks; `keepAbsent` keeps the code even without an amount.
 */
export function exemptAllowanceRow(globals: Map<string, unknown>, keepAbsent: boolean): (r: Row) => void {
  return (r) => {
    r.same('SalNatureDesc', 'SalOthAmount');
    const code = r.value('SalNatureDesc');
    const amount = r.value('SalOthAmount');
    if (typeof code === 'string' && code !== '' && (keepAbsent || amount !== undefined)) globals.set(code, amount);
  };
}
