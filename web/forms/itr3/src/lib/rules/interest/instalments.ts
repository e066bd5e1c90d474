// Item 8c: interest under 234C. The year's tax is rebuilt for the income
// accrued by each advance-tax date (gains and dividends by their accrual
// tables, presumptive profit only from the fourth date, the special-rate
// taxes by window) and compared with the advance tax paid by then.
import type { Readers } from '../../../../../../shared/src/lib/form-kit/check-kit';
import { rowNum, rowText } from '../../../../../../shared/src/lib/form-kit/values';
import { incomeByWindow, instalmentInterest, paidByInstalmentWindow } from '../../../../../../shared/src/lib/tax/instalments';
import { landBuildingRelief, specialTaxByWindow } from '../../../../../../shared/src/lib/tax/quarterly-special-tax';
import { pos, roundToRupee } from '../../../../../../shared/src/lib/tax/rounding';
import { basicExemption, slabScheduleFor, slabTax } from '../../../../../../shared/src/lib/tax/slabs';
import { AY_2026_27 } from '../../../../../../shared/src/lib/tax/year';
import { PERIODS } from '../../definition/sections/cg-blocks';
import { ITR3_ACCRUAL_CELLS } from '../other-sources.cells';
import { LAND_BUILD_EXCESS_TAX } from '../surcharge/surcharge';
import { INCOME, PAID_TAX, SI, siCell, TAX } from '../tax-line-ids';
import { residentSenior, slabAgeOf, slabRegimeOf, TAXPAYER_READS } from '../taxpayer-class';
import { INTEREST_THRESHOLD, NET_READS, netAfterCredits, PAYMENT_READS, paymentsOf } from './common';
import { BUSINESS_INCOME } from './walk';

const CESS = 1.04;
const EXEMPT_112A = 125000;
const VIA_TOTAL = 'ScheduleVIA.DeductUndChapVIA.TotalChapVIADeductions';
const PRESUMPTIVE = ['ProfitLossUs44AD', 'ProfitLossUs44ADA'].map((f) => `ITR3ScheduleBP.BusinessIncOthThanSpec.ProfitLossInclRefrdSec.${f}`);

const CG = 'ScheduleCGFor23.AccruOrRecOfCG';
const cg = (kind: string) => PERIODS.map(([p]) => `${CG}.${kind}.DateRange.${p}`);
const os = (table: Parameters<typeof ITR3_ACCRUAL_CELLS>[0]) => ITR3_ACCRUAL_CELLS(table).map((c) => `ScheduleOS.${table}.DateRange.${c}`);
const ACCRUALS = {
  stcg20: cg('ShortTermUnder20Per'),
  stcg30: cg('ShortTermUnder30Per'),
  stcgNormal: cg('ShortTermUnderAppRate'),
  stcgTreaty: cg('ShortTermUnderDTAARate'),
  ltcg12_5: cg('LongTermUnder12_5Per'),
  ltcgTreaty: cg('LongTermUnderDTAARate'),
  div115BBDA: os('DividendIncUs115BBDA'),
  divAiii: os('DividendIncUs115BBDAaiii'),
  income89A: os('NOT89A'),
  div10: [os('DividendIncUs115AC'), os('DividendIncUs115ACA')],
  div20: [os('DividendIncUs115A1ai'), os('DividendIncUs115AD1i')],
  divTreaty: os('DividendDTAA'),
  lottery: os('IncFrmLottery'),
};
const SI_READS = [SI.rows, siCell('SecCode'), siCell('ScheduleSI_TE2'), siCell('SplRateIncTax'), SI.income, SI.tax];

const amounts = (r: Readers, ids: readonly string[]) => ids.map((id) => r.n(id));
const added = (...lists: number[][]) => lists[0].map((_, q) => lists.reduce((s, l) => s + (l[q] ?? 0), 0));
const siRows = (r: Readers, codes: readonly string[]) => r.rows(SI.rows).filter((x) => codes.includes(rowText(x, 'SecCode')));
const adjustedOf = (r: Readers, codes: readonly string[]) => siRows(r, codes).reduce((s, x) => s + pos(rowNum(x, 'ScheduleSI_TE2')), 0);
const taxOf = (r: Readers, codes: readonly string[]) => siRows(r, codes).reduce((s, x) => s + pos(rowNum(x, 'SplRateIncTax')), 0);

/** Special-rate tax accrued by each window. */
function specialTaxes(r: Readers): number[] {
  const regime = slabRegimeOf(r);
  const normalIncome = pos(r.n(INCOME.total) - r.n(SI.income));
  const exemption = regime ? basicExemption(regime, slabAgeOf(r)) : 0;
  return specialTaxByWindow({
    unusedExemption: pos(exemption - normalIncome),
    stcg20: amounts(r, ACCRUALS.stcg20),
    stcg30: amounts(r, ACCRUALS.stcg30),
    stcgNormal: amounts(r, ACCRUALS.stcgNormal),
    ltcg12_5: amounts(r, ACCRUALS.ltcg12_5),
    dividend10: added(...ACCRUALS.div10.map((w) => amounts(r, w))),
    dividend20: added(...ACCRUALS.div20.map((w) => amounts(r, w))),
    lottery: amounts(r, ACCRUALS.lottery),
    treaty: [
      { tax: taxOf(r, ['DTAASTCG']), accruals: amounts(r, ACCRUALS.stcgTreaty) },
      { tax: taxOf(r, ['DTAALTCG']), accruals: amounts(r, ACCRUALS.ltcgTreaty) },
      { tax: taxOf(r, ['DTAAOS']), accruals: amounts(r, ACCRUALS.divTreaty) },
    ],
    exempt12_5: Math.min(adjustedOf(r, ['2A', 'PTI_LTCG12_5P112A']), EXEMPT_112A) + Math.min(adjustedOf(r, ['5ADiiiP']), EXEMPT_112A),
    landBuildingRelief: landBuildingRelief(adjustedOf(r, ['21']), pos(r.n(LAND_BUILD_EXCESS_TAX))),
    specialTaxTotal: pos(r.n(SI.tax)),
  });
}

/** The tax due by each window, net of prepaid taxes, the minimum-tax credit and reliefs. */
export function taxByWindow(r: Readers): number[] {
  const special = specialTaxes(r);
  const normalAccruals = added(amounts(r, ACCRUALS.div115BBDA), amounts(r, ACCRUALS.divAiii), amounts(r, ACCRUALS.income89A), amounts(r, ACCRUALS.stcgNormal));
  const incomes = incomeByWindow(r.n(INCOME.aggregate), normalAccruals, r.n(VIA_TOTAL), undefined, {
    fromFourthWindow: PRESUMPTIVE.reduce((s, id) => s + r.n(id), 0),
    floorAtZero: true,
  });
  const regime = slabRegimeOf(r);
  const schedule = regime ? slabScheduleFor(regime, slabAgeOf(r)) : [];
  const afterRebate = r.n(TAX.afterRebate);
  const surchargeRatio = afterRebate > 0 ? r.n(TAX.surcharge) / afterRebate : 0;
  const credits = r.n(PAID_TAX.tds) + r.n(PAID_TAX.tcs) + r.n(TAX.credit115JD) + r.n(TAX.reliefTotal);
  return incomes.map((inc, q) => {
    const tax = slabTax(inc, schedule).tax + special[q] - r.n(TAX.agriRebate);
    return roundToRupee(pos(tax * (1 + surchargeRatio) - r.n(TAX.rebate87A)) * CESS) - credits;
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
  ...NET_READS, ...TAXPAYER_READS, ...PAYMENT_READS, ...Object.values(ACCRUALS).flat(2), ...SI_READS, ...PRESUMPTIVE,
  LAND_BUILD_EXCESS_TAX, INCOME.total, INCOME.aggregate, VIA_TOTAL, BUSINESS_INCOME,
  TAX.afterRebate, TAX.surcharge, TAX.agriRebate, TAX.rebate87A, TAX.credit115JD, TAX.reliefTotal,
];
