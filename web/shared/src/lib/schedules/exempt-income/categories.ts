// Schedule EI item 3: the category and sub-category choices, by regime and
// residential status.

const BASE_CATEGORIES = ['AGRI', 'GOVC', 'ISI', 'SSRA', 'SRSC', 'SRST', 'SRPC', 'OTH'] as const;
const NON_RESIDENT_CATEGORY = 'OTHN';

/** Categories may repeat across rows; "OTHN" is for non-residents only. */
export function eiCategories(residentialStatus: string): string[] {
  return residentialStatus === 'NRI' ? [...BASE_CATEGORIES, NON_RESIDENT_CATEGORY] : [...BASE_CATEGORIES];
}

const SUB_CATEGORIES: Readonly<Record<string, readonly string[]>> = {
  AGRI: ['10(37)', '10(30)', '10(31)'],
  GOVC: ['10(10BB)', '10(10BC)', '10(17A)'],
  ISI: ['10(12AB)', '10(15)', '10(23FBB)', '10(23FD)', '10(35)', '10(35A)', '10(23FBC)', '10(33)', '10(4B)', '10(4C)', '10(4E)', '10(36)', '10(37A)'],
  SSRA: ['10(12C)', '10(18)', '10(19)', 'DMD'],
  SRSC: ['10(32)', '10(43)'],
  SRST: ['10(19A)', '10(26)', '10(26AAA)'],
  SRPC: ['10(10D)', '10(11)', '10(11A)', '10(12)', '10(12A)', '10(12AA)', '10(12B)', '10(12BA)', '10(13)'],
  OTH: ['10(2)', '10(16)', '10(4)(ii)', '10(8)', '10(8A)', '10(8B)', '10(9)', 'Receiptnotincme', 'Incmexmptnotification', 'Incmexmptcircular'],
  OTHN: ['10(4)(i)', '10(4F)', '10(4G)', '10(6B)', '10(6D)'],
};

const NON_RESIDENT_ONLY = ['10(8A)', ...SUB_CATEGORIES['OTHN']];
/** Allowed in the old regime only. */
const OLD_REGIME_ONLY = ['10(32)'];
/** Named for the new regime without a category though no code list holds them yet. */
const NEW_REGIME_EXTRA = ['10(2A)'];
const NEW_REGIME_EXTRA_NON_RESIDENT = ['10(4H)', '10(6BB)', '10(23FF)'];

/** Sub-categories that may be chosen on more than one row. */
export const EI_REPEATABLE_SUB_CATEGORIES = ['Receiptnotincme', 'Incmexmptnotification', 'Incmexmptcircular'] as const;

/** Sub-categories whose row needs a description, with the text asked for when it is missing. */
export const EI_DESCRIPTION_TEXTS: Readonly<Record<string, string>> = {
  Incmexmptcircular:
    'Please enter the relevant Circular No. for other exempt income for sub-category “Income exempt as per QMVX Circular” in Schedule EI',
  Receiptnotincme:
    'Please enter the relevant Act/Section reference for other exempt income for sub-category “Receipts not in the nature of income” in Schedule EI',
  Incmexmptnotification:
    'Please enter the relevant Notification No. for other exempt income for sub-category “Income exempt as per QMVX Notification” in Schedule EI',
};

export const EI_SUB_CATEGORY_WARNINGS: Readonly<Record<string, string>> = {
  '10(12C)': 'Exemption u/s 10(12C) can only be claimed by nominees of Agniveer or Disabled Agniveer under the Agnipath Scheme',
  '10(32)':
    'Exemption is allowed to the extent such income does not exceed one thousand five hundred rupees in respect of each minor child whose income is so includible',
  '10(26)': 'The exemption under 10(26) is available only to certain categories of tax payers in NER and Ladakh',
  '10(12A)':
    'Exemption allowed to the extent it does not exceed sixty per cent of the total amount payable at the time of such closure or opting out of the scheme',
  '10(12AA)': 'Exemption allowed to the extent that it does not exceed sixty per cent. of the individual corpus',
  '10(12B)': 'Exemption allowed to the extent it does not exceed twenty-five per cent of the amount of contributions made by him',
  '10(12BA)': 'Exemption allowed to the extent it does not exceed twenty-five per cent of the amount of contributions made by him',
  '10(26AAA)': 'The exemption under 10(26AAA) is available only to certain categories of Sikkimese tax payers',
};

export interface SubCategoryQuery {
  category: string;
  newRegime: boolean;
  residentialStatus: string;
  /** Every code the form's field accepts, in its order: only these are offered. */
  knownCodes: readonly string[];
  /** This row's own sub-category, always kept. */
  own: string;
  /** The sub-categories chosen in the other rows. */
  others: readonly string[];
  /** The form's own sub-categories by category (ITR-4's); without it, ITR-2's. */
  table?: SubCategoryTable;
  /** With `table`: the category only non-residents may use, which the new regime also keeps from others without a category. */
  nonResidentCategory?: string;
}

/** Sub-categories by category; without a category the form offers every code it knows. */
export type SubCategoryTable = Readonly<Record<string, readonly string[]>>;

/** The sub-categories the row's drop-down offers, before other rows' choices are taken out. */
export function eiSubCategoryList(
  category: string,
  newRegime: boolean,
  residentialStatus: string,
  knownCodes: readonly string[],
  table?: SubCategoryTable,
  nonResidentCategory?: string,
): string[] {
  const nri = residentialStatus === 'NRI';
  let codes: string[];
  if (table) {
    const nonResidentCodes = nonResidentCategory && !nri ? table[nonResidentCategory] ?? [] : [];
    if (category === '') {
      if (!newRegime || !nonResidentCategory) return [...knownCodes];
      return knownCodes.filter((c) => !OLD_REGIME_ONLY.includes(c) && !nonResidentCodes.includes(c));
    }
    if (category === nonResidentCategory && !nri) return [];
    codes = [...(table[category] ?? [])];
    if (newRegime) codes = codes.filter((c) => !OLD_REGIME_ONLY.includes(c));
  } else if (category === '') {
    if (!newRegime) return [...knownCodes];
    codes = Object.values(SUB_CATEGORIES)
      .flat()
      .filter((c) => !OLD_REGIME_ONLY.includes(c) && (nri || !NON_RESIDENT_ONLY.includes(c)));
    codes.push(...NEW_REGIME_EXTRA, ...(nri ? NEW_REGIME_EXTRA_NON_RESIDENT : []));
  } else {
    codes = [...(SUB_CATEGORIES[category] ?? [])];
    if (category === 'SRSC' && newRegime) codes = codes.filter((c) => !OLD_REGIME_ONLY.includes(c));
    if (category === 'OTH' && !nri) codes = codes.filter((c) => c !== '10(8A)');
    if (category === 'OTHN' && !nri) codes = [];
  }
  // Only codes the field's own list holds can pass its code check.
  const wanted = new Set(codes);
  return knownCodes.filter((c) => wanted.has(c));
}

/** The row's drop-down: the list less codes other rows hold, except those that may repeat; the row's own code stays. */
export function eiSubCategoryChoices(q: SubCategoryQuery): string[] {
  const taken = new Set(q.others.filter((c) => !(EI_REPEATABLE_SUB_CATEGORIES as readonly string[]).includes(c)));
  return eiSubCategoryList(q.category, q.newRegime, q.residentialStatus, q.knownCodes, q.table, q.nonResidentCategory).filter((c) => c === q.own || !taken.has(c));
}

/** Whether a sub-category is repeated from an earlier row where it may not be. */
export function eiSubCategoryRepeated(code: string, earlierRows: readonly string[]): boolean {
  return code !== '' && !(EI_REPEATABLE_SUB_CATEGORIES as readonly string[]).includes(code) && earlierRows.includes(code);
}

/** A sub-category the regime does not allow (10(32) in the new regime). */
export const eiSubCategoryBarred = (subCategory: string, newRegime: boolean): boolean => newRegime && OLD_REGIME_ONLY.includes(subCategory);

export function eiDescriptionShown(subCategory: string): boolean {
  return subCategory in EI_DESCRIPTION_TEXTS;
}

/** Which cells of an item-3 row are required, given what the row holds. */
export function eiOtherRowRequired(row: { category: string; subCategory: string; amount: number }): {
  category: boolean;
  subCategory: boolean;
  amount: boolean;
} {
  const hasAmount = row.amount !== 0;
  return {
    category: hasAmount || row.subCategory !== '',
    subCategory: hasAmount || row.category !== '',
    amount: row.category !== '' || row.subCategory !== '',
  };
}
