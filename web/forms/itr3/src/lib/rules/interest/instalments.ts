// Item 8c: interest under 234C. The year's tax is rebuilt for the income
// accrued by each advance-tax date (gains and dividends by their accrual
// tables, presumptive profit only from the fourth date, the special-rate
// taxes by window) and compared with the advance tax paid by then.
import type { Readers } from 'orvane-shared/lib/form-kit/check-kit';
import { incomeByWindow, instalmentInterest, paidByInstalmentWindow, taxDueByWindow } from 'orvane-shared/lib/tax/instalments';
import {
  addedByWindow, specialTaxFromReturn, specialTaxReads, windowAmounts, type SpecialRateSources,
} from 'orvane-shared/lib/tax/quarterly-special-sources';
import { pos } from 'orvane-shared/lib/tax/rounding';
import { basicExemption, slabScheduleFor } from 'orvane-shared/lib/tax/slabs';
import { AY_2026_27 } from 'orvane-shared/lib/tax/year';
import { PERIODS } from '../../definition/sections/cg-words';
import { ITR3_ACCRUAL_CELLS } from '../other-sources.cells';
import { LAND_BUILD_EXCESS_TAX } from '../surcharge/surcharge';
import { INCOME, PAID_TAX, SI, TAX } from '../tax-line-ids';
import { residentSenior, slabAgeOf, slabRegimeOf, TAXPAYER_READS } from '../taxpayer-class';
import { INTEREST_THRESHOLD, NET_READS, netAfterCredits, PAYMENT_READS, paymentsOf } from './common';
import { BUSINESS_INCOME } from './walk';

const VIA_TOTAL = 'ScheduleVIA.DeductUndChapVIA.TotalChapVIADeductions';
const PRESUMPTIVE = ['ProfitLossUs44AD', 'ProfitLossUs44ADA'].map((f) => `ITR3ScheduleBP.BusinessIncOthThanSpec.ProfitLossInclRefrdSec.${f}`);

const CG = 'ScheduleCGFor23.AccruOrRecOfCG';
const cg = (kind: string) => PERIODS.map(([p]) => `${CG}.${kind}.DateRange.${p}`);
const os = (table: Parameters<typeof ITR3_ACCRUAL_CELLS>[0]) => ITR3_ACCRUAL_CELLS(table).map((c) => `ScheduleOS.${table}.DateRange.${c}`);
const SPECIAL: SpecialRateSources = {
  accruals: {
    stcg20: cg('ShortTermUnder20Per'),
    stcg30: cg('ShortTermUnder30Per'),
    stcgNormal: cg('ShortTermUnderAppRate'),
    stcgTreaty: cg('ShortTermUnderDTAARate'),
    ltcg12_5: cg('LongTermUnder12_5Per'),
    ltcgTreaty: cg('LongTermUnderDTAARate'),
    dividend10: [os('DividendIncUs115AC'), os('DividendIncUs115ACA')],
    dividend20: [os('DividendIncUs115A1ai'), os('DividendIncUs115AD1i')],
    dividendTreaty: os('DividendDTAA'),
    lottery: os('IncFrmLottery'),
  },
  si: { rows: SI.rows, adjustedColumn: 'ScheduleSI_TE2', income: SI.income, tax: SI.tax },
  totalIncome: INCOME.total,
  landBuildingExcessTax: LAND_BUILD_EXCESS_TAX,
};
/** Accruals taxed at normal rates. */
const NORMAL_ACCRUALS = [os('DividendIncUs115BBDA'), os('DividendIncUs115BBDAaiii'), os('NOT89A'), SPECIAL.accruals.stcgNormal];

/** Special-rate tax accrued by each window. */
function specialTaxes(r: Readers): number[] {
  const regime = slabRegimeOf(r);
  return specialTaxFromReturn(r, SPECIAL, regime ? basicExemption(regime, slabAgeOf(r)) : 0);
}

/** The tax due by each window, net of prepaid taxes, the minimum-tax credit and reliefs. */
export function taxByWindow(r: Readers): number[] {
  const normalAccruals = addedByWindow(...NORMAL_ACCRUALS.map((cells) => windowAmounts(r, cells)));
  const incomes = incomeByWindow(r.n(INCOME.aggregate), normalAccruals, r.n(VIA_TOTAL), undefined, {
    fromFourthWindow: PRESUMPTIVE.reduce((s, id) => s + r.n(id), 0),
    floorAtZero: true,
  });
  const regime = slabRegimeOf(r);
  return taxDueByWindow(incomes, specialTaxes(r), regime ? slabScheduleFor(regime, slabAgeOf(r)) : [], {
    afterRebate: r.n(TAX.afterRebate),
    surcharge: r.n(TAX.surcharge),
    agriculturalRebate: r.n(TAX.agriRebate),
    rebate87A: r.n(TAX.rebate87A),
    credits: r.n(PAID_TAX.tds) + r.n(PAID_TAX.tcs) + r.n(TAX.credit115JD) + r.n(TAX.reliefTotal),
  });
}

/** Nothing for a resident senior without business income, or below 10000 of tax after TDS and TCS. */
export function computed234C(r: Readers): number {
  if (residentSenior(r) && r.n(BUSINESS_INCOME) === 0) return 0;
  if (pos(netAfterCredits(r)) < INTEREST_THRESHOLD) return 0;
  const paid = paidByInstalmentWindow(paymentsOf(r), AY_2026_27.instalmentWindows);
  // An overpayment by the fourth date counts against the fifth window once it is a whole hundred.
  return instalmentInterest(taxByWindow(r), paid, { fifthWindowCarry: 'wholeStep' }).total;
}

export const INSTALMENT_READS: readonly string[] = [
  ...NET_READS, ...TAXPAYER_READS, ...PAYMENT_READS, ...specialTaxReads(SPECIAL), ...NORMAL_ACCRUALS.flat(), ...PRESUMPTIVE,
  INCOME.aggregate, VIA_TOTAL, BUSINESS_INCOME,
  TAX.afterRebate, TAX.surcharge, TAX.agriRebate, TAX.rebate87A, TAX.credit115JD, TAX.reliefTotal,
];
