import { AY_2026_27, AssessmentYearDates } from './year';

/** What the fee tables of 234F and 234I look at. */
export interface FeeContext {
  /** Section of filing code (11 original on time, 12 belated, 17 revised, ...). */
  section: number;
  /** Date of filing, ISO text. */
  filingDate: string;
  /** Date the original return was filed (revised returns), ISO text or "". */
  originalFilingDate: string;
  /** Income the 1000/5000 step is tested on. */
  income: number;
  /** Due date the original return is measured against, when not the year's (a modified return's own). */
  originalDueDate?: string;
}

/** One row of a fee table; the first row whose condition holds decides. */
export interface FeeRow {
  sections?: readonly number[];
  when: (ctx: FeeContext, year: AssessmentYearDates) => boolean;
  fee: number;
}

export const SMALL_INCOME_LIMIT = 500000;
/** The largest late-filing fee: a typed fee above it is out of the field's range. */
export const LATE_FEE_LIMIT = 5000;

const late = (c: FeeContext, y: AssessmentYearDates) => c.filingDate > y.dueDate;
const any = () => true;

/** Late-filing fee of an original, belated, revised or updated return. */
export const FEE_234F_TABLE: readonly FeeRow[] = [
  { sections: [14, 16, 20], when: any, fee: 0 },
  { when: (c, y) => !late(c, y), fee: 0 },
  { sections: [11, 12, 13], when: (c) => c.income <= SMALL_INCOME_LIMIT, fee: 1000 },
  { sections: [11, 12, 13], when: any, fee: 5000 },
  { sections: [17, 18], when: (c, y) => c.originalFilingDate !== '' && c.originalFilingDate <= y.dueDate, fee: 0 },
  { sections: [17, 18], when: (c) => c.income <= SMALL_INCOME_LIMIT, fee: 1000 },
  { sections: [17, 18], when: any, fee: 5000 },
  { sections: [21], when: late, fee: 5000 },
];

export function feeFromTable(rows: readonly FeeRow[], ctx: FeeContext, year: AssessmentYearDates = AY_2026_27, none = 0): number {
  for (const row of rows) {
    if (row.sections && !row.sections.includes(ctx.section)) continue;
    if (row.when(ctx, year)) return row.fee;
  }
  return none;
}

/**
 * How a form reads the seventh-proviso answer for the waiver: 'onlyN' waives
 * only on an explicit "N"; 'unlessY' waives on anything but "Y" (an
 * unanswered or hidden question included).
 */
export type ProvisoReading = 'onlyN' | 'unlessY';

/**
 * No late-filing fee for income within the basic exemption unless the
 * return is due for another reason (seventh proviso to 139(1) "Y").
 */
export function waiveFeeBelowExemption(
  fee: number,
  grossIncome: number,
  exemption: number,
  seventhProviso: string,
  reading: ProvisoReading = 'onlyN',
): number {
  const waives = reading === 'unlessY' ? seventhProviso !== 'Y' : seventhProviso === 'N';
  return grossIncome <= exemption && waives ? 0 : fee;
}

/** Fee for a revised return filed late in the year (234I). */
export function revisedReturnFee(
  ctx: Pick<FeeContext, 'section' | 'filingDate' | 'income'>,
  year: AssessmentYearDates = AY_2026_27,
  revisedSections: readonly number[] = [17],
): number {
  if (!revisedSections.includes(ctx.section)) return 0;
  if (!(ctx.filingDate > year.lateRevisedFrom && ctx.filingDate <= year.lateRevisedTo)) return 0;
  return ctx.income > SMALL_INCOME_LIMIT ? 5000 : 1000;
}

/** Filed by 31 December of the assessment year (the day the revised-return window opens). */
const byYearEnd = (c: FeeContext, y: AssessmentYearDates) => c.filingDate <= y.lateRevisedFrom;
const originalLate = (c: FeeContext, y: AssessmentYearDates) => c.originalFilingDate > (c.originalDueDate || y.dueDate);
const small = (c: FeeContext) => c.income <= SMALL_INCOME_LIMIT;

/**
 * Late-filing fee of a return where revised and modified returns look at the
 * date of the original; what no row decides is `lateFeeByDefault`. A loss set
 * off in the year changes nothing: only a revised or rectified return whose
 * original was in time pays no fee.
 */
export const FEE_234F_BY_ORIGINAL_TABLE: readonly FeeRow[] = [
  { sections: [14, 15, 16, 20], when: any, fee: 0 },
  { when: (c, y) => !late(c, y), fee: 0 },
  { sections: [11, 12, 13], when: small, fee: 1000 },
  { sections: [11, 12, 13], when: byYearEnd, fee: 5000 },
  { sections: [17, 18], when: (c, y) => !originalLate(c, y), fee: 0 },
  { sections: [17, 18], when: small, fee: 1000 },
  { sections: [19], when: (c, y) => originalLate(c, y) && small(c), fee: 1000 },
  { sections: [19], when: originalLate, fee: 5000 },
];

/** What the table above leaves undecided: 5000, but nothing for a modified return (section 19). */
export const lateFeeByDefault = (section: number) => (section === 19 ? 0 : 5000);
