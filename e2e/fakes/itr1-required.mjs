// The members the year's ITR-1 schema requires (itr1-required.json), and the
// check the fake portal's validation makes with them: a return lacking one
// is refused, as the real portal refuses it.
import { readFileSync } from 'node:fs';

const TABLE = JSON.parse(readFileSync(new URL('./itr1-required.json', import.meta.url), 'utf8'));

const at = (doc, path) => path.split('.').reduce((o, k) => (o && typeof o === 'object' ? o[k] : undefined), doc);
const parentOf = (p) => p.slice(0, p.lastIndexOf('.'));

/** The required paths missing from a return document ({ITR: {ITR1: ...}}); [] for other forms. */
export function missingRequiredMembers(doc) {
  const itr1 = doc?.ITR?.ITR1;
  if (!itr1) return [];
  return [
    ...TABLE.always.filter((p) => at(itr1, p) === undefined),
    ...TABLE.ifParent.filter((p) => at(itr1, parentOf(p)) !== undefined && at(itr1, p) === undefined),
  ];
}

/** The portal's errors for the missing members of the return text in a validation request body. */
export function requiredMemberErrors(body) {
  let doc;
  try {
    doc = JSON.parse(JSON.parse(body).formData);
  } catch {
    return [];
  }
  return missingRequiredMembers(doc).map((p) => ({ errCd: 'EF00001', errDesc: `Required member missing: ${p}`, errFld: p, errCtg: 'A' }));
}
