// Interest under 234A, 234B and 234C and the fees under 234F and 234I of the
// forms that keep them in Part B-TTI (ITR-2, ITR-3): the lines with their
// reads over the shared walk, instalments and fee table, and their rules
// (234A, 234B, 234C and 234I typed over until their computed amount changes,
// 234F open to original, belated and modified returns). A form gives the
// ids of its item-2 tax lines, its due dates, when its filer is bound to pay advance tax, its
// accrual cells and the rules its own text words otherwise.
import { checkBasic } from '../engine/messages';
import type { FieldElement } from '../engine/types';
import type { Readers } from '../form-kit/check-kit';
import { num, PASS, str, type FormRuleContext, type RuleOverrides } from '../form-kit/rule-kit';
import { rowNum, rowText, type Globals } from '../form-kit/values';
import {
  FEE_234F_BY_ORIGINAL_TABLE, feeFromTable, LATE_FEE_LIMIT, lateFeeByDefault, revisedReturnFee, SMALL_INCOME_LIMIT, waiveFeeBelowExemption,
} from '../tax/fees';
import { incomeByWindow, instalmentInterest, paidByInstalmentWindow, taxDueByWindow } from '../tax/instalments';
import { overriddenAmount, overrideKeys, recordTypedAmount, type OverrideLife } from '../tax/override';
import {
  addedByWindow, specialTaxFromReturn, specialTaxReads, windowAmounts, type SpecialRateSources,
} from '../tax/quarterly-special-sources';
import { pos, roundToRupee } from '../tax/rounding';
import type { SlabSchedule } from '../tax/slabs';
import { AY_2026_27, type AssessmentYearDates } from '../tax/year';
import { charges234B, INTEREST_THRESHOLD, type AdvanceTaxPosition } from './charges';
import { TI_LINE } from './part-b-ti';
import { TTI_LINE } from './part-b-tti';
import { partBTTIWalk } from './schema-walk';
import { filingDateOf, type WalkRule } from './section-interest';

const FS = 'PartA_GEN1.FilingStatus';
const FILING = { section: `${FS}.ReturnFileSec`, original: `${FS}.OrigRetFiledDate`, seventhProviso: `${FS}.SeventhProvisio139` };
const PAYMENTS = 'ScheduleIT.TaxPayment';
const PAYMENT_READS = [PAYMENTS, `${PAYMENTS}.DateDep`, `${PAYMENTS}.Amt`];
const VIA_TOTAL = 'ScheduleVIA.DeductUndChapVIA.TotalChapVIADeductions';
/** The sections whose late-filing fee may be typed: original, belated and modified returns. */
const FEE_OPEN_SECTIONS = ['11', '12', '19'];
const ORIGINAL_SECTIONS = [17, 18, 19];
const TI = { gross: TI_LINE.gti, total: TI_LINE.total, aggregate: TI_LINE.aggregate };
export const INTEREST_LINE = { i234A: TTI_LINE.int234A, i234B: TTI_LINE.int234B, i234C: TTI_LINE.int234C, f234F: TTI_LINE.fee234F, f234I: TTI_LINE.fee234I };
/** Typed interest and the typed revised-return fee stand until new inputs change the computed amount. */
const INTEREST_LIFE: OverrideLife = 'untilComputedChanges';

export interface Filing {
  section: number;
  /** The date of filing of the original return. */
  original: string;
  /** The date of filing: the day the form was entered. */
  date: string;
}

export interface SchemaInterestForm {
  /** The lines of item 2 of Part B-TTI the 234C tax by window reads (each schema nests them its own way). */
  tax: { afterRebate: string; surcharge: string; agriRebate: string; rebate: string };
  /** The 234A months of the walk for `rule`, by the section of filing, the original's date and the date of filing. */
  lateMonths(filing: Filing, r: Readers, rule: WalkRule): { first: number; last: number };
  /** The year with the return's due date, and a modified return's original due date, for the late-filing fee. */
  feeYear(r: Readers): AssessmentYearDates;
  originalDueDate?(r: Readers): string;
  /** Whether the filer is bound to pay advance tax, in the walk and for the charge of 234B. */
  boundInWalk(r: Readers): boolean;
  boundFor234B(r: Readers): boolean;
  /** Whether 234B accrues in the walk at all. */
  accrue234B(r: Readers): boolean;
  /** No 234C at all (a resident senior). */
  exempt234C(r: Readers): boolean;
  special: SpecialRateSources;
  /** Accruals taxed at normal rates, by window. */
  normalAccruals: ReadonlyArray<readonly string[]>;
  /** Cells of income counted only from the fourth window; and whether a window's income is never below 0. */
  fromFourthWindow?: readonly string[];
  floorAtZero?: boolean;
  /** How an overpayment by the fourth date counts against the fifth window. */
  fifthWindowCarry?: 'wholeStep';
  /** The slabs and basic exemption of the 234C tax by window. */
  slabs(r: Readers): { schedule: SlabSchedule; exemption: number };
  /** The basic exemption below which the late fee is waived. */
  waiverExemption(r: Readers): number;
  /** A typed late fee above its limit stays, with the field's message, until corrected. */
  keepFeeAboveLimit: boolean;
  /** What the form's hooks read beyond the lines: the walk, the 234C and the fee. */
  reads: { walk: readonly string[]; instalments: readonly string[]; fee: readonly string[] };
}

export interface InterestLine {
  id: string;
  reads: readonly string[];
  /** undefined leaves the value as it stands. */
  formula: (r: Readers, g: Globals) => number | undefined;
}

const sectionOf = (r: Readers) => Number(r.s(FILING.section)) || 0;
const paymentsOf = (r: Readers) => r.rows(PAYMENTS).map((x) => ({ date: rowText(x, 'DateDep'), amount: rowNum(x, 'Amt') }));

export function schemaInterest(f: SchemaInterestForm) {
  const I = INTEREST_LINE;
  const T = { ...TTI_LINE, ...f.tax };
  /** Net tax liability less TDS and TCS. */
  const netAfterCredits = (r: Readers) => r.n(T.net) - r.n(T.tds) - r.n(T.tcs);
  const position = (r: Readers, bound: boolean): AdvanceTaxPosition => ({ net: netAfterCredits(r), advance: r.n(T.advance), bound });

  const walk = (r: Readers, g: Globals, rule: WalkRule) =>
    partBTTIWalk({
      rule,
      filingDate: filingDateOf(g),
      position: position(r, f.boundInWalk(r)),
      late: f.lateMonths({ section: sectionOf(r), original: r.s(FILING.original), date: filingDateOf(g) }, r, rule),
      int234C: r.n(I.i234C),
      fee234F: r.n(I.f234F),
      revisedFee: sectionOf(r) === 17 ? r.n(I.f234I) : undefined,
      payments: paymentsOf(r),
      accrue234B: f.accrue234B(r),
    });

  const computed234A = (r: Readers, g: Globals) => roundToRupee(walk(r, g, '234A').interest234A);

  /** No 234B within the previous year, for a filer not bound, or while advance tax sufficed. */
  function computed234B(r: Readers, g: Globals): number {
    if (filingDateOf(g) <= AY_2026_27.fyEnd || !charges234B(position(r, f.boundFor234B(r)))) return 0;
    return roundToRupee(walk(r, g, '234B').interest234B);
  }

  /** The tax due by each window, net of prepaid taxes, the minimum-tax credit and reliefs. */
  function taxByWindow(r: Readers): number[] {
    const { schedule, exemption } = f.slabs(r);
    const special = specialTaxFromReturn(r, f.special, exemption);
    const normal = addedByWindow(...f.normalAccruals.map((cells) => windowAmounts(r, cells)));
    const options = f.fromFourthWindow
      ? { fromFourthWindow: f.fromFourthWindow.reduce((s, id) => s + r.n(id), 0), floorAtZero: f.floorAtZero }
      : undefined;
    const incomes = incomeByWindow(r.n(TI.aggregate), normal, r.n(VIA_TOTAL), undefined, options);
    return taxDueByWindow(incomes, special, schedule, {
      afterRebate: r.n(T.afterRebate),
      surcharge: r.n(T.surcharge),
      agriculturalRebate: r.n(T.agriRebate),
      rebate87A: r.n(T.rebate),
      credits: r.n(T.tds) + r.n(T.tcs) + r.n(T.credit) + r.n(T.reliefTotal),
    });
  }

  /** Nothing for a filer exempt, or below the threshold of tax after TDS and TCS. */
  function computed234C(r: Readers): number {
    if (f.exempt234C(r) || pos(netAfterCredits(r)) < INTEREST_THRESHOLD) return 0;
    const paid = paidByInstalmentWindow(paymentsOf(r), AY_2026_27.instalmentWindows);
    return instalmentInterest(taxByWindow(r), paid, f.fifthWindowCarry ? { fifthWindowCarry: f.fifthWindowCarry } : undefined).total;
  }

  /** Gross total income, or total income where only that stays within the small-income limit. */
  const feeIncome = (r: Readers) =>
    r.n(TI.gross) > SMALL_INCOME_LIMIT && r.n(TI.total) <= SMALL_INCOME_LIMIT ? r.n(TI.total) : r.n(TI.gross);

  function computed234F(r: Readers, g: Globals): number {
    const sec = sectionOf(r);
    const fee = feeFromTable(
      FEE_234F_BY_ORIGINAL_TABLE,
      {
        section: sec,
        filingDate: filingDateOf(g),
        originalFilingDate: ORIGINAL_SECTIONS.includes(sec) ? r.s(FILING.original) : '',
        income: feeIncome(r),
        ...(f.originalDueDate ? { originalDueDate: sec === 19 ? f.originalDueDate(r) : undefined } : {}),
      },
      f.feeYear(r),
      lateFeeByDefault(sec),
    );
    return waiveFeeBelowExemption(fee, r.n(TI.gross), f.waiverExemption(r), r.s(FILING.seventhProviso));
  }

  const computed234I = (r: Readers, g: Globals) => revisedReturnFee({ section: sectionOf(r), filingDate: filingDateOf(g), income: r.n(TI.total) });

  const typed: Record<string, { keys: ReturnType<typeof overrideKeys>; computed: (r: Readers, g: Globals) => number }> = {
    [I.i234A]: { keys: overrideKeys('234A'), computed: computed234A },
    [I.i234B]: { keys: overrideKeys('234B'), computed: computed234B },
    [I.i234C]: { keys: overrideKeys('234C'), computed: (r) => computed234C(r) },
    [I.f234I]: { keys: overrideKeys('234I'), computed: computed234I },
  };
  const typedOver = (id: string) => (r: Readers, g: Globals) => overriddenAmount(g, typed[id].keys, INTEREST_LIFE, typed[id].computed(r, g));

  const netReads = [T.net, T.tds, T.tcs];
  const walkReads = [...netReads, T.advance, ...PAYMENT_READS, FILING.section, FILING.original, I.i234C, I.f234F, I.f234I, ...f.reads.walk];
  const instalmentReads = [
    ...netReads, ...PAYMENT_READS, ...specialTaxReads(f.special), ...f.normalAccruals.flat(), ...(f.fromFourthWindow ?? []),
    TI.aggregate, VIA_TOTAL, T.afterRebate, T.surcharge, T.agriRebate, T.rebate, T.credit, T.reliefTotal, ...f.reads.instalments,
  ];
  const feeReads = [FILING.section, FILING.original, FILING.seventhProviso, TI.gross, TI.total, ...f.reads.fee];
  const fee234F: InterestLine['formula'] = f.keepFeeAboveLimit
    ? (r, g) => (r.n(I.f234F) > LATE_FEE_LIMIT ? undefined : computed234F(r, g))
    : computed234F;

  // In the order they read each other: 234A and 234B walk over 234C, 234F and 234I.
  const lines: InterestLine[] = [
    { id: I.i234C, reads: instalmentReads, formula: typedOver(I.i234C) },
    { id: I.f234F, reads: feeReads, formula: fee234F },
    { id: I.f234I, reads: [FILING.section, TI.total], formula: typedOver(I.f234I) },
    { id: I.i234B, reads: walkReads, formula: typedOver(I.i234B) },
    { id: I.i234A, reads: walkReads, formula: typedOver(I.i234A) },
  ];

  /** The typed lines are editable and record what is typed; 234F is open to the sections of its own. */
  function rules(ctx: FormRuleContext, r: Readers): Record<string, RuleOverrides> {
    const out: Record<string, RuleOverrides> = {};
    for (const [id, t] of Object.entries(typed)) {
      out[id] = {
        isEditable: () => true,
        changeValidation: (e: FieldElement) => {
          const meta = ctx.fields.get(id)!;
          const basic = checkBasic(ctx.fields, e, meta.Pattern, meta.DataType, meta.Min, meta.Max);
          if (basic[0] !== '') return [basic[0], '', basic[1]];
          recordTypedAmount(ctx.globals, t.keys, str(e.value) === '' ? undefined : num(e.value), t.computed(r, ctx.globals));
          return PASS;
        },
      };
    }
    out[I.f234F] = { isEditable: () => FEE_OPEN_SECTIONS.includes(r.s(FILING.section)) };
    return out;
  }

  return { lines, rules, netAfterCredits };
}
