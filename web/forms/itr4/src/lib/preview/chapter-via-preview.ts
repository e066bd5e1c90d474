// The Chapter VI-A table of the preview: twenty rows, C1 to C18b, each with the
// field shown in each of the five value columns (undefined: an empty cell),
// and the C19 block below it.
import { ITEMS, VIA_IDS, type DeductionItem } from '../rules/deductions.ids';
import type { DeductionSection } from 'orvane-shared/lib/schedules/deductions/sections';

/** Column headings as keys of the form's `pdf_labels`, with their English text. */
export const CHAPTER_VIA_PREVIEW_LABELS: Record<string, string> = {
  via_sl_no: 'Sl No.',
  via_schedule: 'Deduction under Chapter VI-A',
  via_expenditure: 'Amount of Expenditure',
  via_eligible: 'Amount of Eligble Deduction',
  via_eligible_80ccc: 'Amount eligible for deduction under section 80CCC',
  via_expenditure_80d: 'Amount Of Expenditure',
  via_eligible_80d: 'Amount eligible for deduction under section 80D',
  via_claimed_total: 'Amount of Deductions claimed',
  via_eligible_total: 'Amount of Eligible Deductions',
};
export const CHAPTER_VIA_COLUMNS = ['via_expenditure', 'via_eligible', 'via_eligible_80ccc', 'via_expenditure_80d', 'via_eligible_80d'] as const;

export interface ChapterVIAPreviewRow {
  sl: number;
  /** The item node, whose label heads the row. */
  node: string;
  cells: ReadonlyArray<string | undefined>;
}

/** C2 to C4 show their eligible amount in the third column. */
const THIRD_COLUMN: readonly DeductionSection[] = ['80CCC', '80CCD1', '80CCD1B'];

function cells(i: DeductionItem): Array<string | undefined> {
  if (i.section === '80D') return [undefined, undefined, undefined, i.claimed, i.eligible];
  return THIRD_COLUMN.includes(i.section) ? [i.claimed, undefined, i.eligible, undefined, undefined] : [i.claimed, i.eligible, undefined, undefined, undefined];
}

/** All twenty rows, whatever is stored: C1 to C18a in the form's order, then C18b without values. */
export function chapterVIAPreviewRows(): ChapterVIAPreviewRow[] {
  const rows = ITEMS.map((i, k) => ({ sl: k + 1, node: i.node, cells: cells(i) }));
  return [...rows, { sl: rows.length + 1, node: VIA_IDS.otherNode, cells: [undefined, undefined, undefined, undefined, undefined] }];
}

export const CHAPTER_VIA_TOTALS = { node: 'Total_Deductions.TotChapVIADeduct', claimed: VIA_IDS.claimedTotal, eligible: VIA_IDS.eligibleTotal } as const;
