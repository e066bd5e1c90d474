// The provision each schedule question rests on ("Refer" the section of the
// Act, optionally "read with" a rule), and the question's tool tip. The links
// lead to the information site's pages of the Act and of the rules.

export interface Provision {
  /** Shown as the link's text, e.g. "Section 10(13A)". */
  desc: string;
  url: string;
}

export interface QuestionRef {
  section?: Provision;
  rule?: Provision;
  /** Translation key of the tool tip. */
  info?: string;
}

/** "80CCD(2)" -> "80ccd-2": the page name of a provision on the information site. */
const slug = (id: string) => id.toLowerCase().replace(/[^a-z0-9]+/g, '-').replace(/^-|-$/g, '');

type Entry = [section: string, rule?: string, info?: boolean];

// Question keys as the page names them: g<n> general, s<n> salary exemption, d<n> deduction, business_* business.
const ENTRIES: Record<string, Entry> = {
  g1: ['115BAC(6)', '21AG', true],
  g2: ['115BAC(6)', '21AG'],
  g3: ['115BAC(6)', '21AG'],
  g4: ['115BAC(6)', undefined, true],
  g5: ['115BAC(6)', '21AG'],
  g6: ['115BAC(6)', '21AG'],
  s0: ['10(14)(i)', '2BB'],
  s1: ['10(14)(ii)', '2BB'],
  s2: ['10(13A)', '2A', true],
  s3: ['10(5)', '2B', true],
  s4: ['10(14)(i)', '2BB'],
  s5: ['10(14)(ii)', '2BB'],
  s6: ['10(17)'],
  s51: ['10'],
  business_presumptive_business: ['44AD', undefined, true],
  business_presumptive_profession: ['44ADA', undefined, true],
  business_goods_carriage: ['44AE', undefined, true],
  business_35ad: ['35AD', undefined, true],
  d27: ['80G', undefined, true],
  d37: ['80GGC'],
  d38: ['80U', '11A'],
  d39: ['80DD', '11A'],
  d28: ['80GGA'],
  d29: ['80GG', '11B', true],
  d30: ['80C', undefined, true],
  d31: ['80D', undefined, true],
  d32: ['80E'],
  d33: ['80CCD(2)'],
  d34: ['80TTA', undefined, true],
  d35: ['80TTB', undefined, true],
  d40: ['80CCH'],
  d83: ['80C'],
  d84: ['80D'],
};

const trimBase = (base: unknown) => String(base ?? '').replace(/\/+$/, '');

export function questionRef(key: string, infoSite: unknown): QuestionRef | undefined {
  const e = ENTRIES[key];
  if (!e) return undefined;
  const [section, rule, info] = e;
  const base = trimBase(infoSite);
  return {
    section: { desc: `Section ${section}`, url: `${base}/act/section-${slug(section)}` },
    ...(rule ? { rule: { desc: `Rule ${rule}`, url: `${base}/rules/rule-${slug(rule)}` } } : {}),
    ...(info ? { info: `common.master.info_${key}` } : {}),
  };
}

/** Every question key that carries a reference, for the page's tests and texts. */
export const REFERENCED_QUESTIONS = Object.keys(ENTRIES);
