// Portal and signing-service requests of the wizard: where each goes, and
// the bodies in the order the services expect their keys.
import { WizardRecord } from './handover';
import { DscVerificationData } from './handover';

export type PortalOperation =
  | 'linkingCheck'
  | 'generateOtp'
  | 'validateOtp'
  | 'modeOfLoginCheck'
  | 'validateNetBanking'
  | 'checkIsDscRegistered'
  | 'checkDscUserType'
  | 'dscSaveEntity'
  | 'validateDsc';

export type SigningLeg = 'ListToken' | 'ListCertificate' | 'PKCSSign';

const EVERIFY_FORM = 'FO-091-EVERI';
const DSC_FORM = 'FO-052-RDSCT';

interface Route {
  withLogin: string;
  withoutLogin: string | null; // null: always made with the login
  preLoginFlag: boolean;
  formName: boolean; // header.formName (with login) or panNumber (without)
}

const ROUTES: Record<PortalOperation, Route> = {
  linkingCheck: { withLogin: '/verificationservices/auth/getEntity', withoutLogin: '/verificationservices/getEntity', preLoginFlag: false, formName: true },
  generateOtp: { withLogin: '/verificationservices/auth/saveEntity', withoutLogin: '/verificationservices/saveEntity', preLoginFlag: false, formName: true },
  validateOtp: { withLogin: '/verificationservices/auth/validateOTP', withoutLogin: '/verificationservices/validateOTP', preLoginFlag: true, formName: true },
  modeOfLoginCheck: { withLogin: '/verificationservices/auth/getEntity', withoutLogin: null, preLoginFlag: false, formName: false },
  validateNetBanking: { withLogin: '/verificationservices/auth/saveEntity', withoutLogin: null, preLoginFlag: true, formName: false },
  checkIsDscRegistered: { withLogin: '/dscservices/auth/saveEntity', withoutLogin: '/dscservices/getEntity', preLoginFlag: false, formName: false },
  checkDscUserType: { withLogin: '/dscservices/auth/saveEntity', withoutLogin: '/dscservices/getEntity', preLoginFlag: false, formName: false },
  dscSaveEntity: { withLogin: '/dscservices/auth/saveEntity', withoutLogin: '/dscservices/saveEntity', preLoginFlag: false, formName: false },
  validateDsc: { withLogin: '/verificationservices/auth/saveEntity', withoutLogin: '/verificationservices/saveEntity', preLoginFlag: true, formName: true },
};

export interface CallContext {
  base: string; // the portal base URL
  loggedIn: boolean;
  loggedInPan: string; // panNumber of calls made without the login
  profile: Record<string, any>; // the portal profile (roleCd, userId)
  loginReply: Record<string, any>; // the login reply (entity)
}

export interface HostRequest {
  url: string;
  body: Record<string, unknown>;
  credentials: 'true' | 'false';
}

const ID_KEYS = ['loggedInUserId', 'userId', 'userid', 'USERID', 'entityNum', 'repPan', 'pan', 'eriUserId'];

// Adds the logged-in user's id to a payload that names nobody. Returns a copy.
export function getPayloadforAuth(
  payload: Record<string, unknown>,
  profile: Record<string, any>,
  loginReply: Record<string, any>,
): Record<string, unknown> {
  const out = { ...payload };
  const role = String(profile?.['roleCd'] ?? '');
  const entity = loginReply?.['entity'];
  if (role === 'ERI' || role === 'ERT') {
    if (!('userId' in out)) out['userId'] = entity;
  } else if (!ID_KEYS.some((k) => k in out)) {
    out['loggedInUserId'] = profile?.['userId'] || entity;
  }
  return out;
}

export function portalRequest(op: PortalOperation, body: Record<string, unknown>, ctx: CallContext): HostRequest {
  const r = ROUTES[op];
  const withLogin = ctx.loggedIn || r.withoutLogin === null;
  const out: Record<string, unknown> = { ...body };
  if (r.preLoginFlag) out['preLoginFlag'] = ctx.loggedIn ? 'N' : 'Y';
  if (r.formName) {
    if (withLogin) out['header'] = { ...((out['header'] as object) ?? {}), formName: EVERIFY_FORM };
    else out['panNumber'] = ctx.loggedInPan;
  }
  return withLogin
    ? { url: ctx.base + r.withLogin, body: getPayloadforAuth(out, ctx.profile, ctx.loginReply), credentials: 'true' }
    : { url: ctx.base + (r.withoutLogin as string), body: out, credentials: 'false' };
}

// A middle leg: the preceding portal reply, unchanged, to the signing service.
export function signingRequest(signingBase: string, leg: SigningLeg, portalReply: unknown): HostRequest {
  return {
    url: signingBase.replace(/\/+$/, '') + '/DSC/' + leg,
    body: portalReply as Record<string, unknown>,
    credentials: 'false',
  };
}

// --- Bodies of the verification services ---

export type AccountKind = 'bank' | 'demat';
export const ACCOUNT_SERVICE: Record<AccountKind, string> = {
  bank: 'generateEvcUsingBankAccount',
  demat: 'generateEvcUsingDematAccount',
};

export const aadhaarBody = () => ({ serviceName: 'verifyOtpUsingAadhar' });
export const loginModeBody = () => ({ serviceName: 'verifyEVCUsingNetBanking' });
export const accountBody = (kind: AccountKind, verifierPan: string, repFlag: string) => ({
  serviceName: ACCOUNT_SERVICE[kind],
  verifierPan,
  repFlag,
});

// The PAN a verification is recorded for.
export const verifyingPan = (w: WizardRecord) => w.verifPan || w.loggedInPan;

export function otpValidationBody(w: WizardRecord, otp: string, source: string, aadhaarTxnId: string | null) {
  return {
    serviceName: 'verifyOtpUsingAadhar',
    verifPan: verifyingPan(w),
    otp,
    assessmntYr: w.assmentYear.slice(0, 4),
    ackNum: w.ackNum,
    moduleCode: w.moduleCode,
    otpGenerationSource: source,
    selectionFlag: w.selectionFlag,
    formCd: w.formCd,
    aadhaarTxnId,
  };
}

// An EVC just generated, or (with its source) one the user already had.
export function evcValidationBody(w: WizardRecord, evc: string, otpGenerationSource?: string) {
  const head = {
    serviceName: 'verifyEVC',
    verifPan: verifyingPan(w),
    otp: evc,
    assessmntYr: w.assmentYear.slice(0, 4),
    ackNum: w.ackNum,
    moduleCode: w.moduleCode,
  };
  const tail = { selectionFlag: w.selectionFlag, formCd: w.formCd, mobNo: w.mobNo };
  return otpGenerationSource === undefined ? { ...head, ...tail } : { ...head, otpGenerationSource, ...tail };
}

export function netBankingBody(w: WizardRecord) {
  return {
    header: { formName: EVERIFY_FORM },
    serviceName: 'verifyEVCUsingNetBanking',
    verifPan: verifyingPan(w),
    assessmntYr: w.assmentYear.slice(0, 4),
    ackNum: w.ackNum,
    moduleCode: w.moduleCode,
    selectionFlag: w.selectionFlag,
    formCd: w.formCd,
    mobNo: w.mobNo,
  };
}

// --- Bodies of the DSC services ---

const dscHeader = () => ({ formName: DSC_FORM });

export const registrationBody = (verifierPan: string, foreignEmailId: string) => ({
  header: dscHeader(),
  userInfo: verifierPan,
  foreignEmailId: foreignEmailId || '',
  serviceName: 'userExistsService',
});

export const expiryBody = (verifierPan: string, foreignEmailId: string) => ({
  header: dscHeader(),
  userInfo: verifierPan,
  foreignEmailId: foreignEmailId || '',
  serviceName: 'dscExpiry',
  requestType: 'dscExpiry',
});

export const signerTypeBody = (loggedInPan: string, isPreLogin: boolean) => ({
  header: dscHeader(),
  loggedInPan,
  serviceName: 'userTypeService',
  isPreLogin,
});

export const tokenListFirst = (isPreLogin: boolean) => ({ header: dscHeader(), serviceName: 'listingTokens', isPreLogin });
export const tokenListLast = (responseData: string, isPreLogin: boolean) => ({
  header: dscHeader(),
  responseData,
  serviceName: 'listingTokens',
  isPreLogin,
});

export const certificateListFirst = (tokenName: string, isPreLogin: boolean) => ({
  header: dscHeader(),
  tokenName,
  serviceName: 'listingCertificates',
  isPreLogin,
});
export const certificateListLast = (responseData: string, isPreLogin: boolean) => ({
  header: dscHeader(),
  responseData,
  serviceName: 'listingCertificates',
  isPreLogin,
});

export interface CertificateEntry {
  certificateName: string;
  certificateId: string;
  commonName: string;
  certClass: string;
}

export interface SignChoice {
  tokenName: string;
  certificate: CertificateEntry;
}

export function signFirst(d: DscVerificationData, c: SignChoice, tokenPass: string, isPreLogin: boolean) {
  return {
    header: dscHeader(),
    serviceName: 'pkcsSignService',
    userInfo: d.verifierPan,
    loggedInUserInfo: d.foreignEmailId,
    tokenName: c.tokenName,
    certificateId: c.certificate.certificateId,
    commonName: c.certificate.commonName,
    certClass: c.certificate.certClass,
    tokenPass,
    isPreLogin,
  };
}

export function signLast(d: DscVerificationData, c: SignChoice, responseData: string, isPreLogin: boolean) {
  return {
    header: dscHeader(),
    responseData,
    serviceName: 'pkcsSignService',
    userInfo: d.verifierPan,
    foreignEmailId: d.foreignEmailId,
    IpAddress: d.ipAddress,
    mobNo: d.mobNo,
    emailId: d.emailId,
    dscId: d.dscId,
    requestType: 'verify',
    rolecode: d.role,
    loggedInPan: d.pan,
    loggedInUserInfo: '',
    userName: d.userName,
    tokenName: c.tokenName,
    certificateId: c.certificate.certificateId,
    commonName: c.certificate.commonName,
    certClass: c.certificate.certClass,
    isPreLogin,
  };
}

export function dscValidationBody(d: DscVerificationData, signedAckNum: string) {
  return {
    serviceName: 'verifyDsc',
    dscId: signedAckNum,
    verifPan: d.verifPan || d.pan,
    assessmntYr: d.assmentYear.slice(0, 4),
    moduleCode: d.moduleCode,
    selectionFlag: d.selectionFlag,
    noOfDelay: d.noOfDelay,
    delayCd: d.delayCd,
    delayOthTxt: d.delayOthTxt,
  };
}
