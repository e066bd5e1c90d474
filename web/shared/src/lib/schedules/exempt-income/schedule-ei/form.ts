// What the Schedule EI rules need of the form that uses them.
import type { SubCategoryTable } from '../categories';
import type { FormRegimeIds } from '../../../return-facts/regime';

export interface ExemptIncomeForm {
  /** The form name the recorded reads are kept under. */
  form: string;
  /** The form's regime answers: the new regime narrows the sub-categories. */
  regime: FormRegimeIds;
  /** The key of item 4's total of the treaty rows. */
  treatyTotal: string;
  /** Where item 2's agricultural portion under rules 7 and 8 comes from; none without it. */
  agriculturalRules7And8?: { field: string; source: string };
  /** The form's own sub-categories by category; the shared table without it. */
  subCategories?: SubCategoryTable;
  /** With `subCategories`: the category only non-residents may use. */
  nonResidentCategory?: string;
  texts: ExemptIncomeTexts;
}

export interface ExemptIncomeTexts {
  /** An item-3 row without an amount. */
  amount: string;
  /** A resident filling a treaty row. */
  residentTreaty: string;
  /** The missing reference of a sub-category that asks for one, by sub-category. */
  descriptions: Readonly<Record<string, string>>;
  /** A sub-category the new regime does not allow; no check without it. */
  barredInNewRegime?: string;
}
