// The e-verification methods, which of them a wizard offers, and who verifies.

export const METHODS = [
  'verifyUsingNewOTP',
  'verifyUsingDSC',
  'verifyUsingNetBanking',
  'verifyUsingBankAccount',
  'verifyUsingDematAccount',
  'alreadyEVCGenerated',
  'alreadyOTPGenerated',
] as const;
export type VerifyMethod = (typeof METHODS)[number];

// Radio groups of the options step, in display order.
export const METHOD_GROUPS: { heading: string; methods: VerifyMethod[]; separated: boolean }[] = [
  { heading: '', methods: ['verifyUsingNewOTP', 'verifyUsingDSC'], separated: false },
  {
    heading: 'orvaneVerify.labels.generate_EVC',
    methods: ['verifyUsingNetBanking', 'verifyUsingBankAccount', 'verifyUsingDematAccount'],
    separated: false,
  },
  { heading: '', methods: ['alreadyEVCGenerated', 'alreadyOTPGenerated'], separated: true },
];

export const METHOD_LABELS: Record<VerifyMethod, string> = {
  verifyUsingNewOTP: 'orvaneVerify.labels.verifyUsingNewOTP',
  verifyUsingDSC: 'orvaneVerify.labels.verifyUsingDSC',
  verifyUsingNetBanking: 'orvaneVerify.labels.verifyUsingNetBanking',
  verifyUsingBankAccount: 'orvaneVerify.labels.verifyUsingBankAccount',
  verifyUsingDematAccount: 'orvaneVerify.labels.verifyUsingDematAccount',
  alreadyEVCGenerated: 'orvaneVerify.labels.alreadyEVCGenerated',
  alreadyOTPGenerated: 'orvaneVerify.labels.alreadyOTPGenerated',
};

// The requested methods the wizard shows, in its own order. Net banking needs
// a portal login of an individual; once a net-banking login is found it is
// the only method.
export function offeredMethods(
  requested: readonly string[],
  loggedIn: boolean,
  role: string,
  netBankingLogin = false,
): VerifyMethod[] {
  const asked = new Set(requested);
  const list = METHODS.filter((m) => asked.has(m)).filter(
    (m) => m !== 'verifyUsingNetBanking' || (loggedIn && role === 'IND'),
  );
  if (netBankingLogin && list.includes('verifyUsingNetBanking')) return ['verifyUsingNetBanking'];
  return list;
}

export interface Verifier {
  verifierPan: string;
  repFlag: 'Y' | 'N';
}

// Who signs the verification, and whether it is a representative.
export function computeVerifier(
  loggedIn: boolean,
  role: string,
  record: { loggedInPan: string; verifPan: string; contactPan: string },
): Verifier {
  if (loggedIn) {
    return role === 'IND' || role === 'IN'
      ? { verifierPan: record.loggedInPan, repFlag: 'N' }
      : { verifierPan: record.contactPan, repFlag: 'Y' };
  }
  if (record.verifPan.length === 10) {
    return { verifierPan: record.verifPan, repFlag: record.verifPan !== record.loggedInPan ? 'Y' : 'N' };
  }
  return { verifierPan: record.loggedInPan, repFlag: 'N' };
}

// Roles whose header shows a user id rather than a PAN.
const USER_ID_ROLES = new Set(['CA', 'ERI', 'ERT', 'EXA', 'NRO', 'NRW', 'TDS', 'TIN']);
export function idLabel(role: string): string {
  return USER_ID_ROLES.has(role) ? 'orvaneVerify.labels.user_id' : 'orvaneVerify.labels.pan';
}

// The signer as the DSC messages name it.
export function signerRole(loggedIn: boolean, role: string, repFlag: string): 'IND' | 'HUF' | 'REP' {
  if (loggedIn && (role === 'IND' || role === 'IN')) return 'IND';
  if (loggedIn && role === 'HUF') return 'HUF';
  return repFlag === 'Y' ? 'REP' : 'IND';
}

// An acknowledgement number must begin with digits that are not all zero.
export function ackNumberValid(ackNum: string): boolean {
  const m = /^\d+/.exec(ackNum ?? '');
  return !!m && Number(m[0]) !== 0;
}

// How long a wrong OTP or EVC leaves to retry or to verify later.
export function retryDays(today: Date): number {
  // 1 August 2022, 00:00 in India (UTC+05:30).
  return today.getTime() < Date.UTC(2022, 6, 31, 18, 30) ? 120 : 30;
}
