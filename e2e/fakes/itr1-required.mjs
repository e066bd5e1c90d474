// The members the year's ITR-1 to ITR-4 schemas require (itr1-required.json,
// itr2-required.json, itr3-required.json, itr4-required.json), and the check the fake portal's validation makes with
// them: a return lacking one is refused, as the real portal refuses it.
import { readFileSync } from 'node:fs';

const table = (name) => JSON.parse(readFileSync(new URL(name, import.meta.url), 'utf8'));
const TABLES = { ITR1: table('./itr1-required.json'), ITR2: table('./itr2-required.json'), ITR3: table('./itr3-required.json'), ITR4: table('./itr4-required.json') };

const at = (doc, path) => path.split('.').reduce((o, k) => (o && typeof o === 'object' ? o[k] : undefined), doc);
const parentOf = (p) => p.slice(0, p.lastIndexOf('.'));

/** The required paths missing from a return document ({ITR: {ITR1: ...}}); [] for forms without a table. */
export function missingRequiredMembers(doc) {
  const form = Object.keys(TABLES).find((f) => doc?.ITR?.[f]);
  if (!form) return [];
  const ret = doc.ITR[form];
  const t = TABLES[form];
  return [
    ...t.always.filter((p) => at(ret, p) === undefined),
    ...t.ifParent.filter((p) => at(ret, parentOf(p)) !== undefined && at(ret, p) === undefined),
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
