// The computed lines of Part B-TI, each with what it reads: thin adapters to
// the shared total-income arithmetic.
import type { readers } from 'orvane-shared/lib/form-kit/check-kit';
import { ageClassOf, regimeOfFlag, type AgeClass, type Regime } from 'orvane-shared/lib/tax/age';
import { aggregateIncome, agriIncomeForRate } from 'orvane-shared/lib/tax/aggregate-income';
import { pos, roundToRupee, roundToTens } from 'orvane-shared/lib/tax/rounding';
import { basicExemption } from 'orvane-shared/lib/tax/slabs';
import { cgGain, CFL_PARTS, SOURCES as S, TAXPAYER, ti } from './ids';

type Reader = ReturnType<typeof readers>;

export interface Computed {
  id: string;
  reads: readonly string[];
  formula: (r: Reader) => number;
}

const whole = (x: number) => roundToRupee(pos(x));

/** The regime and the age class the slabs and limits take (age counts only for a resident individual). */
export function taxpayerClass(r: Reader): { regime: Regime; age: AgeClass } {
  const regime = regimeOfFlag(r.s(TAXPAYER.regime)) ?? 'new';
  const individualResident = r.s(TAXPAYER.status) !== 'H' && ['RES', 'NOR'].includes(r.s(TAXPAYER.residence));
  return { regime, age: individualResident ? ageClassOf(r.s(TAXPAYER.dob)) : 'below60' };
}
export const TAXPAYER_READS = Object.values(TAXPAYER);

const ST = ['ShortTerm20Per', 'ShortTerm30Per', 'ShortTermAppRate', 'ShortTermSplRateDTAA'].map((f) => ti(`CapGain.ShortTerm.${f}`));
const ST_ROWS = ['InStcg20Per', 'InStcg30Per', 'InStcgAppRate', 'InStcgDTAARate'];
const LT = ['LongTerm12_5Per', 'LongTermSplRateDTAA'].map((f) => ti(`CapGain.LongTerm.${f}`));
const LT_ROWS = ['InLtcg12_5Per', 'InLtcgDTAARate'];
const OS = ['OtherSrcThanOwnRaceHorse', 'IncChargblSplRate', 'FromOwnRaceHorse'].map((f) => ti(`IncFromOS.${f}`));

const L = {
  salaries: ti('Salaries'),
  hp: ti('IncomeFromHP'),
  stTotal: ti('CapGain.ShortTerm.TotalShortTerm'),
  ltTotal: ti('CapGain.LongTerm.TotalLongTerm'),
  stlt: ti('CapGain.ShortTermLongTermTotal'),
  vda: ti('CapGain.CapGains30Per115BBH'),
  cg: ti('CapGain.TotalCapGains'),
  os: ti('IncFromOS.TotIncFromOS'),
  l5: ti('TotalTI'),
  l6: ti('CurrentYearLoss'),
  l7: ti('BalanceAfterSetoffLosses'),
  l8: ti('BroughtFwdLossesSetoff'),
  l9: ti('GrossTotalIncome'),
  l10: ti('IncChargeTaxSplRate111A112'),
  l11: ti('DeductionsUnderScheduleVIA'),
  l12: ti('TotalIncome'),
  l13: ti('IncChargeableTaxSplRates'),
  l14: ti('NetAgricultureIncomeOrOtherIncomeForRate'),
  l15: ti('AggregateIncome'),
  l16: ti('LossesOfCurrentYearCarriedFwd'),
  l17: ti('DeemedIncomeUs115JC'),
};
export const LINES = L;

const sum = (r: Reader, ids: readonly string[]) => ids.reduce((s, id) => s + r.n(id), 0);

export const COMPUTED: Computed[] = [
  { id: L.salaries, reads: [S.salaries], formula: (r) => r.n(S.salaries) },
  { id: L.hp, reads: [S.houseProperty], formula: (r) => pos(r.n(S.houseProperty)) },
  ...ST.map((id, i) => ({ id, reads: [cgGain(ST_ROWS[i])], formula: (r: Reader) => pos(r.n(cgGain(ST_ROWS[i]))) })),
  { id: L.stTotal, reads: ST, formula: (r) => sum(r, ST) },
  ...LT.map((id, i) => ({ id, reads: [cgGain(LT_ROWS[i])], formula: (r: Reader) => pos(r.n(cgGain(LT_ROWS[i]))) })),
  { id: L.ltTotal, reads: LT, formula: (r) => sum(r, LT) },
  { id: L.stlt, reads: [L.stTotal, L.ltTotal], formula: (r) => pos(r.n(L.stTotal) + r.n(L.ltTotal)) },
  { id: L.vda, reads: [S.vda], formula: (r) => r.n(S.vda) },
  { id: L.cg, reads: [L.stlt, L.vda], formula: (r) => r.n(L.stlt) + r.n(L.vda) },
  { id: OS[0], reads: [S.osBalance], formula: (r) => whole(r.n(S.osBalance)) },
  { id: OS[1], reads: [S.osSpecial], formula: (r) => whole(r.n(S.osSpecial)) },
  { id: OS[2], reads: [S.osHorse], formula: (r) => whole(r.n(S.osHorse)) },
  { id: L.os, reads: OS, formula: (r) => whole(sum(r, OS)) },
  { id: L.l5, reads: [L.salaries, L.hp, L.cg, L.os], formula: (r) => whole(sum(r, [L.salaries, L.hp, L.cg, L.os])) },
  { id: L.l6, reads: [S.cylaHouse, S.cylaOther], formula: (r) => whole(r.n(S.cylaHouse) + r.n(S.cylaOther)) },
  { id: L.l7, reads: [L.l5, L.l6], formula: (r) => whole(r.n(L.l5) - r.n(L.l6)) },
  { id: L.l8, reads: [S.bfla], formula: (r) => whole(r.n(S.bfla)) },
  { id: L.l9, reads: [L.l5, L.l6, L.l8], formula: (r) => whole(r.n(L.l5) - r.n(L.l6) - r.n(L.l8)) },
  { id: L.l10, reads: [S.siIncome], formula: (r) => whole(r.n(S.siIncome)) },
  { id: L.l11, reads: [S.viaAllowed, L.l9, L.l10], formula: (r) => whole(Math.min(r.n(S.viaAllowed), r.n(L.l9) - r.n(L.l10))) },
  { id: L.l12, reads: [L.l9, L.l11], formula: (r) => roundToTens(pos(r.n(L.l9) - r.n(L.l11))) },
  { id: L.l13, reads: [S.siTaxable], formula: (r) => pos(r.n(S.siTaxable)) },
  { id: L.l14, reads: [S.netAgri], formula: (r) => agriIncomeForRate(r.n(S.netAgri)) },
  {
    id: L.l15,
    reads: [L.l12, L.l13, L.l14, ...TAXPAYER_READS],
    formula: (r) => {
      const { regime, age } = taxpayerClass(r);
      return aggregateIncome(r.n(L.l12) - r.n(L.l13), r.n(L.l14), basicExemption(regime, age));
    },
  },
  { id: L.l16, reads: CFL_PARTS, formula: (r) => pos(sum(r, CFL_PARTS)) },
  { id: L.l17, reads: [S.amtDeemed], formula: (r) => pos(r.n(S.amtDeemed)) },
];
