// The record the engine enters the wizard with, the DSC page's record, and the
// route parameters the wizard leaves with.

export interface EVerificationData {
  name?: string;
  assmentYear?: string;
  ackNum?: string;
  dscId?: string;
  loggedInPan?: string;
  verifPan?: string;
  formCd?: string;
  moduleCode?: string;
  selectionFlag?: string;
  optionsRequired?: string[];
  mobNo?: string;
  emailId?: string;
  contactPan?: string;
  foreignEmailId?: string;
  ipAddress?: string;
  role?: string;
  userName?: string;
  returnUrl?: string;
  backButtonUrl?: string;
  [key: string]: unknown;
}

// The wizard's working copy: every field a text, defaults filled in.
export interface WizardRecord {
  name: string;
  assmentYear: string;
  ackNum: string;
  dscId: string;
  loggedInPan: string;
  verifPan: string;
  formCd: string;
  moduleCode: string;
  selectionFlag: string;
  optionsRequired: string[];
  mobNo: string;
  emailId: string;
  contactPan: string;
  foreignEmailId: string;
  ipAddress: string;
  role: string;
  userName: string;
  returnUrl: string;
  backButtonUrl: string;
  taxYear: string;
  actType: 'O' | 'N';
}

const text = (v: unknown): string => (v === undefined || v === null ? '' : String(v));
const orDefault = (v: unknown, d: string): string => text(v) || d;

export function readHandOver(r: EVerificationData | null | undefined): WizardRecord {
  const s = r ?? {};
  const ackNum = text(s.ackNum);
  const taxYear = '';
  return {
    name: text(s.name),
    assmentYear: orDefault(s.assmentYear, '2020').slice(0, 4),
    ackNum,
    dscId: orDefault(s.dscId, ackNum),
    loggedInPan: text(s.loggedInPan),
    verifPan: text(s.verifPan),
    formCd: text(s.formCd),
    moduleCode: orDefault(s.moduleCode, 'NON-ITR'),
    selectionFlag: orDefault(s.selectionFlag, 'N'),
    optionsRequired: Array.isArray(s.optionsRequired) ? s.optionsRequired.map(text) : [],
    mobNo: text(s.mobNo),
    emailId: text(s.emailId),
    contactPan: text(s.contactPan),
    foreignEmailId: text(s.foreignEmailId),
    ipAddress: text(s.ipAddress),
    role: text(s.role),
    userName: text(s.userName),
    returnUrl: text(s.returnUrl),
    backButtonUrl: orDefault(s.backButtonUrl, '/dashboard'),
    taxYear,
    // The act of 1961 unless a tax year (the newer act) is named.
    actType: taxYear ? 'N' : 'O',
  };
}

// The year the header's "Income Tax Act {{year}}" names.
export function actYear(actType: string): string {
  return actType === 'N' ? '2025' : '1961';
}

export type VerifMode = 'OTP' | 'EVC' | 'NET' | 'DSC';

export interface VerificationResultParams {
  ackNum: string;
  transactionId: string;
  assmentYear: string;
  taxYear: string;
  actType: string;
  verifType: string;
  verifMode: VerifMode;
}

export type ResultSource = Pick<WizardRecord, 'assmentYear' | 'taxYear' | 'selectionFlag'> & { actType: string };

export function resultParams(
  w: ResultSource,
  reply: { ackNum?: unknown; transactionNo?: unknown },
  mode: VerifMode,
): VerificationResultParams {
  return {
    ackNum: text(reply.ackNum),
    transactionId: text(reply.transactionNo),
    assmentYear: w.assmentYear,
    taxYear: w.taxYear,
    actType: w.actType,
    verifType: w.selectionFlag,
    verifMode: mode,
  };
}

// What the DSC page works from. It never holds the token password.
export interface DscVerificationData {
  pan: string;
  ackNum: string;
  dscId: string;
  mobNo: string;
  emailId: string;
  name: string;
  formCd: string;
  ipAddress: string;
  contactPan: string;
  foreignEmailId: string;
  role: string;
  userName: string;
  moduleCode: string;
  selectionFlag: string;
  noOfDelay: string;
  delayCd: string;
  delayOthTxt: string;
  assmentYear: string;
  taxYear: string;
  actType: string;
  returnUrl: string;
  returnBackUrl: string;
  verifPan: string;
  verifierPan: string;
  repFlag: string;
}

export function dscHandOver(w: WizardRecord, verifierPan: string, repFlag: string): DscVerificationData {
  return {
    pan: w.loggedInPan,
    ackNum: w.ackNum,
    dscId: w.ackNum,
    mobNo: w.mobNo,
    emailId: w.emailId,
    name: w.name,
    formCd: w.formCd,
    ipAddress: w.ipAddress,
    contactPan: w.contactPan,
    foreignEmailId: w.foreignEmailId,
    role: w.role,
    userName: w.userName,
    moduleCode: w.moduleCode || 'NON-ITR',
    selectionFlag: w.selectionFlag || 'N',
    noOfDelay: '',
    delayCd: '',
    delayOthTxt: '',
    assmentYear: w.assmentYear.slice(0, 4),
    taxYear: w.taxYear,
    actType: w.actType,
    returnUrl: w.returnUrl,
    returnBackUrl: w.backButtonUrl,
    verifPan: w.verifPan,
    verifierPan,
    repFlag,
  };
}
