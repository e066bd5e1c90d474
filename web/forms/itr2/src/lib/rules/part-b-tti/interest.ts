// Line 13 of Part B-TTI: interest under 234A, 234B and 234C and the fees
// under 234F and 234I, adapters to the shared walk, instalments and fee
// tables. 13a, 13b, 13c and 13da may be typed over until their computed
// amount changes; 13d is recomputed every time.
import { TABLE10_BUCKETS } from 'orvane-shared/lib/schedules/heads/other-sources';
import { rowNum, rowText } from 'orvane-shared/lib/form-kit/values';
import {
  FEE_234F_BY_ORIGINAL_TABLE, feeFromTable, lateFeeByDefault, revisedReturnFee, waiveFeeBelowExemption,
} from 'orvane-shared/lib/tax/fees';
import { incomeByWindow, instalmentInterest, paidByInstalmentWindow, taxDueByWindow } from 'orvane-shared/lib/tax/instalments';
import { lateWalkMonths } from 'orvane-shared/lib/tax/interest-walk';
import { overriddenAmount, overrideKeys, type OverrideLife } from 'orvane-shared/lib/tax/override';
import {
  addedByWindow, specialTaxFromReturn, specialTaxReads, windowAmounts, type SpecialRateSources,
} from 'orvane-shared/lib/tax/quarterly-special-sources';
import { pos, roundToRupee } from 'orvane-shared/lib/tax/rounding';
import { charges234B, INTEREST_THRESHOLD, type AdvanceTaxPosition } from 'orvane-shared/lib/tax-lines/charges';
import { partBTTIWalk } from 'orvane-shared/lib/tax-lines/schema-walk';
import { basicExemption, slabScheduleFor } from 'orvane-shared/lib/tax/slabs';
import { AY_2026_27 } from 'orvane-shared/lib/tax/year';
import { LINES as TI, taxpayerClass, TAXPAYER_READS } from '../part-b-ti/computations';
import { TAXPAYER } from '../part-b-ti/ids';
import { B1_EXCESS } from '../schedule-cg/ids';
import { TTI, type Computed, type Globals, type Reader } from './computations';
import { LIABILITY as L } from './liability';

export const INTEREST: Record<'i234A' | 'i234B' | 'i234C' | 'f234F' | 'f234I', string> = { i234A: L.int234A, i234B: L.int234B, i234C: L.int234C, f234F: L.fee234F, f234I: L.fee234I };
const I = INTEREST;
const FS = 'PartA_GEN1.FilingStatus';
const FILING = { section: `${FS}.ReturnFileSec`, original: `${FS}.OrigRetFiledDate`, seventhProviso: `${FS}.SeventhProvisio139` };
const PAYMENTS = 'ScheduleIT.TaxPayment';
const PAYMENT_READS = [PAYMENTS, `${PAYMENTS}.DateDep`, `${PAYMENTS}.Amt`];
const VIA_TOTAL = 'ScheduleVIA.DeductUndChapVIA.TotalChapVIADeductions';
const SI = { rows: 'ScheduleSI.SplCodeRateTax', income: 'ScheduleSI.TotSplRateInc', tax: 'ScheduleSI.TotSplRateIncTax' };

export { INTEREST_THRESHOLD };

/** Typed 13a, 13b, 13c and 13da stand until the computed amount changes. */
export const INTEREST_LIFE: OverrideLife = 'untilComputedChanges';
export const INTEREST_KEYS = {
  [I.i234A]: overrideKeys('234A'),
  [I.i234B]: overrideKeys('234B'),
  [I.i234C]: overrideKeys('234C'),
  [I.f234I]: overrideKeys('234I'),
};

// ---- accruals by window ----
const CG_ACCRUALS = 'ScheduleCGFor23.AccruOrRecOfCG';
const windows = (group: string) => TABLE10_BUCKETS.map((b) => `${group}.DateRange.${b}`);
const SPECIAL: SpecialRateSources = {
  accruals: {
    stcg20: windows(`${CG_ACCRUALS}.ShortTermUnder20Per`),
    stcg30: windows(`${CG_ACCRUALS}.ShortTermUnder30Per`),
    stcgNormal: windows(`${CG_ACCRUALS}.ShortTermUnderAppRate`),
    stcgTreaty: windows(`${CG_ACCRUALS}.ShortTermUnderDTAARate`),
    ltcg12_5: windows(`${CG_ACCRUALS}.LongTermUnder12_5Per`),
    ltcgTreaty: windows(`${CG_ACCRUALS}.LongTermUnderDTAARate`),
    dividend10: ['DividendIncUs115AC', 'DividendIncUs115ACA', 'DividendIncUs115A1aA'].map((t) => windows(`ScheduleOS.${t}`)),
    dividend20: ['DividendIncUs115A1ai', 'DividendIncUs115AD1i'].map((t) => windows(`ScheduleOS.${t}`)),
    dividendTreaty: windows('ScheduleOS.DividendDTAA'),
    lottery: windows('ScheduleOS.IncFrmLottery'),
  },
  si: { rows: SI.rows, adjustedColumn: 'ScheduleSI_TE9', income: SI.income, tax: SI.tax },
  totalIncome: TI.l12,
  landBuildingExcessTax: B1_EXCESS,
};
/** Accruals taxed at normal rates. */
const NORMAL_ACCRUALS = [...['DividendIncUs115BBDA', 'DividendIncUs115BBDAaiii', 'NOT89A'].map((t) => windows(`ScheduleOS.${t}`)), SPECIAL.accruals.stcgNormal];

// ---- common values ----
const section = (r: Reader) => Number(r.s(FILING.section)) || 0;
const filingDate = (g: Globals) => String(g.get('systemDate') ?? '');
/** Net tax liability less TDS and TCS. */
const netAfterCredits = (r: Reader) => r.n(L.net) - r.n(L.tds) - r.n(L.tcs);
/** An individual resident in India born on or before the senior cut-off. */
export const residentSenior = (r: Reader) =>
  r.s(TAXPAYER.status) === 'I' && r.s(TAXPAYER.residence) === 'RES' && /^\d{4}-\d{2}-\d{2}$/.test(r.s(TAXPAYER.dob)) && r.s(TAXPAYER.dob) <= AY_2026_27.seniorBornBy;
const payments = (r: Reader) => r.rows(PAYMENTS).map((x) => ({ date: rowText(x, 'DateDep'), amount: rowNum(x, 'Amt') }));

/** A resident senior owes no advance tax. */
const advancePosition = (r: Reader): AdvanceTaxPosition => ({ net: netAfterCredits(r), advance: r.n(L.advance), bound: !residentSenior(r) });

function walk(r: Reader, g: Globals, rule: '234A' | '234B') {
  const sec = section(r);
  const today = filingDate(g);
  const useOriginal = sec === 17 || (rule === '234B' && sec === 19);
  const late = lateWalkMonths(useOriginal ? r.s(FILING.original) : today);
  return partBTTIWalk({
    rule,
    filingDate: today,
    position: advancePosition(r),
    late,
    int234C: r.n(I.i234C),
    fee234F: r.n(I.f234F),
    revisedFee: sec === 17 ? r.n(I.f234I) : undefined,
    payments: payments(r),
    accrue234B: !residentSenior(r),
  });
}

export function computed234A(r: Reader, g: Globals): number {
  return roundToRupee(walk(r, g, '234A').interest234A);
}

export function computed234B(r: Reader, g: Globals): number {
  if (filingDate(g) <= AY_2026_27.fyEnd || !charges234B(advancePosition(r))) return 0;
  return roundToRupee(walk(r, g, '234B').interest234B);
}

export function computed234C(r: Reader): number {
  if (residentSenior(r) || pos(netAfterCredits(r)) < INTEREST_THRESHOLD) return 0;
  const { regime, age } = taxpayerClass(r);
  const special = specialTaxFromReturn(r, SPECIAL, basicExemption(regime, age));
  const normalAccruals = addedByWindow(...NORMAL_ACCRUALS.map((cells) => windowAmounts(r, cells)));
  const incomes = incomeByWindow(r.n(TI.l15), normalAccruals, r.n(VIA_TOTAL));
  const taxes = taxDueByWindow(incomes, special, slabScheduleFor(regime, age), {
    afterRebate: r.n(TTI.afterRebate),
    surcharge: r.n(TTI.surcharge),
    agriculturalRebate: r.n(TTI.agriRebate),
    rebate87A: r.n(TTI.rebate),
    credits: r.n(L.tds) + r.n(L.tcs) + r.n(L.credit) + r.n(L.reliefTotal),
  });
  return instalmentInterest(taxes, paidByInstalmentWindow(payments(r), AY_2026_27.instalmentWindows)).total;
}

/** The income the fee steps look at: gross total income, or total income where only that stays within 500000. */
const feeIncome = (r: Reader) => (r.n(TI.l9) > 500000 && r.n(TI.l12) <= 500000 ? r.n(TI.l12) : r.n(TI.l9));

export function computed234F(r: Reader, g: Globals): number {
  const sec = section(r);
  const fee = feeFromTable(
    FEE_234F_BY_ORIGINAL_TABLE,
    { section: sec, filingDate: filingDate(g), originalFilingDate: [17, 18, 19].includes(sec) ? r.s(FILING.original) : '', income: feeIncome(r) },
    AY_2026_27,
    lateFeeByDefault(sec),
  );
  const { regime, age } = taxpayerClass(r);
  return waiveFeeBelowExemption(fee, r.n(TI.l9), basicExemption(regime, age), r.s(FILING.seventhProviso));
}

export function computed234I(r: Reader, g: Globals): number {
  return revisedReturnFee({ section: section(r), filingDate: filingDate(g), income: r.n(TI.l12) });
}

const NET_READS = [L.net, L.tds, L.tcs, L.advance, ...TAXPAYER_READS];
const WALK_READS = [...NET_READS, FILING.section, FILING.original, ...PAYMENT_READS, I.i234C, I.f234F, I.f234I];
export const COMPUTED_BY_KEY: Record<string, (r: Reader, g: Globals) => number> = {
  [I.i234A]: computed234A,
  [I.i234B]: computed234B,
  [I.i234C]: (r) => computed234C(r),
  [I.f234I]: computed234I,
};
const typedOver = (id: string): Computed['formula'] => (r, g) => overriddenAmount(g, INTEREST_KEYS[id], INTEREST_LIFE, COMPUTED_BY_KEY[id](r, g));

export const INTEREST_COMPUTED: Computed[] = [
  {
    id: I.i234C,
    reads: [...NET_READS, ...PAYMENT_READS, ...specialTaxReads(SPECIAL), ...NORMAL_ACCRUALS.flat(), TI.l15, VIA_TOTAL,
      TTI.afterRebate, TTI.surcharge, TTI.agriRebate, TTI.rebate, L.credit, L.reliefTotal],
    formula: typedOver(I.i234C),
  },
  { id: I.f234F, reads: [FILING.section, FILING.original, FILING.seventhProviso, TI.l9, TI.l12, ...TAXPAYER_READS], formula: computed234F },
  { id: I.f234I, reads: [FILING.section, TI.l12], formula: typedOver(I.f234I) },
  { id: I.i234B, reads: WALK_READS, formula: typedOver(I.i234B) },
  { id: I.i234A, reads: WALK_READS, formula: typedOver(I.i234A) },
];
