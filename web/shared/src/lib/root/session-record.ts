// Reading PAN and name out of return and pre-fill documents, and the number checks.
type Doc = Record<string, any> | null | undefined;

const joinParts = (parts: unknown[], trailing: boolean): string =>
  parts
    .filter((p) => p !== undefined && p !== null)
    .map((p, i, all) => (trailing || i < all.length - 1 ? `${p} ` : `${p}`))
    .join('');

export function panAndNameFromFormJson(formId: string, doc: Doc): [string, string] {
  const node = doc?.['ITR']?.[formId];
  if (!node) return ['', ''];
  let block: Doc;
  if (formId === 'ITR1' || formId === 'ITR4') block = node['PersonalInfo'];
  else if (formId === 'ITR2' || formId === 'ITR3') block = node['PartA_GEN1']?.['PersonalInfo'];
  else if (formId === 'ITR5' || formId === 'ITR6' || formId === 'ITR7') {
    const org = node['PartA_GEN1']?.['OrgFirmInfo'];
    if (!org) return ['', ''];
    return [org['PAN'] ?? '', org['AssesseeName']?.['SurNameOrOrgName'] ?? ''];
  } else return ['', ''];
  if (!block) return ['', ''];
  const n = block['AssesseeName'] ?? {};
  return [block['PAN'] ?? '', joinParts([n['FirstName'], n['MiddleName'], n['SurNameOrOrgName']], false)];
}

export function panAndNameFromPrefillJson(doc: Doc): [string, string] {
  const info = doc?.['personalInfo'];
  if (!info) return ['', ''];
  const pan = info['pan'] ?? '';
  const a = info['assesseeName'];
  if (a) return [pan, joinParts([a['firstName'], a['middleName'], a['surNameOrOrgName']], true)];
  const org = info['orgFirmInfo'];
  if (info['AssesseeName'] !== undefined && org && org['AssesseeName']) {
    const o = org['AssesseeName'];
    return [pan, joinParts([o['FirstName'], o['MiddleName'], o['SurNameOrOrgName']], true)];
  }
  return [pan, ''];
}

export function validatePAN(text: string): boolean {
  return typeof text === 'string' && text.length === 10 && /^[A-Z]{5}[0-9]{4}[A-Z]$/.test(text.toUpperCase());
}

export function validateAadhar(text: string): boolean {
  return typeof text === 'string' && /^[0-9]{12}$/.test(text);
}

// (r0 mod 10) x 10^10 + r1 from two random 32-bit words: at most eleven digits.
export function traceIdFrom(r0: number, r1: number): string {
  return String((r0 % 10) * 1e10 + r1);
}
