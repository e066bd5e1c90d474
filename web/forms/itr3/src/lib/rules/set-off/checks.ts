// Change and save checks of ITR-3's Schedules CYLA, BFLA and CFL. Message
// numbers are those of texts.ts. A checked cell counts with the value being
// entered, the other cells as the schedule holds them.
// Where ITR-2's checks of the same schedules differ, the difference is ITR-3's form:
// - CYLA checks each row's column 5 against its income (ITR-2 checks the set-off cells one by one);
// - a house set-off above the loss is refused as such even above 2,00,000 (ITR-2 names the limit first);
// - BFLA's short-term rows are held to the short-term loss (ITR-2's to it only while a long-term loss is left);
// - CFL asks a year's date once the row holds an amount, not the amounts once it has a date.
import { num, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { currentLossRules } from 'orvane-shared/lib/form-kit/set-off/current-loss-rules';
import { filingDateRules } from 'orvane-shared/lib/form-kit/set-off/filing-date-rules';
import { fail, failOnSave, onChangeAndSave as both } from 'orvane-shared/lib/form-kit/set-off/messages';
import { totalSetOffRules } from 'orvane-shared/lib/form-kit/set-off/total-set-off-rules';
import { capitalLossesUnspent, positive } from 'orvane-shared/lib/schedules/losses';
import {
  BFLA_DEP, BFLA_OUT, BFLA_SET, BFLA_TOTALS, bfla, CFL_YEARS, cflSummary, cflYearId, CYLA_BUS, CYLA_HOUSE, CYLA_OS, CYLA_OUT, CYLA_TOTALS,
  cyla, HEADS, HOUSE_LIMIT, KINDS, LONG_TERM, OS_CHECKED_HEADS, SHORT_TERM, SOURCES, type Head,
} from './ids';
import {
  bflaEditing, bflaView, broughtForwardPools, computedCurrentLosses, cylaView, deemedProfits, headIncomes, type Reader,
} from './view';
import { isTaxedInOld } from 'orvane-shared/lib/return-facts/regime';
import { REGIME } from '../regime';

const sumOf = (heads: readonly Head[], v: (h: Head) => number) => heads.reduce((s, h) => s + v(h), 0);

function cylaChecks(r: Reader): Record<string, RuleOverrides> {
  const out: Record<string, RuleOverrides> = {};
  const cells = (h: Head) => {
    const c = cylaView(r).heads[h];
    return positive(c.house) + positive(c.business) + positive(c.otherSource);
  };
  for (const h of HEADS) out[cyla(h, CYLA_OUT)] = both(() => (cells(h) > headIncomes(r)[h] ? 0 : undefined));

  // The race-horse and treaty rows absorb the other-sources loss before rows ii to xii.
  const firstRows = ['OthSrcRaceHorse', 'IncOSDTAA'] as const;
  const lossLeft = () => {
    const v = cylaView(r);
    const room = sumOf(firstRows, (h) => Math.max(0, v.heads[h].income - positive(v.heads[h].house) - positive(v.heads[h].business)));
    return Math.max(0, positive(r.n(CYLA_TOTALS.otherSourceLoss)) - room);
  };
  const laterSum = (self: Head, value: number) => sumOf(OS_CHECKED_HEADS, (h) => (h === self ? value : r.n(cyla(h, CYLA_OS))));
  for (const h of OS_CHECKED_HEADS) {
    out[cyla(h, CYLA_OS)] = {
      checks: (e) => {
        const v = h === 'Salary' || h === 'SpecifiedInc' ? laterSum(h, num(e.value)) : num(e.value);
        return v > lossLeft() ? fail(e.name, 0) : undefined;
      },
      saveValidation: (e) => (laterSum(h, num(e.value)) > lossLeft() ? failOnSave(e.name, 0) : ''),
    };
  }
  for (const h of firstRows) {
    for (const c of [CYLA_HOUSE, CYLA_BUS]) {
      out[cyla(h, c)] = {
        saveValidation: (e) => {
          const taken = sumOf(firstRows, (x) => r.n(cyla(x, CYLA_OS)));
          const due = Math.min(sumOf(firstRows, (x) => headIncomes(r)[x]), positive(r.n(CYLA_TOTALS.otherSourceLoss)));
          return num(e.value) > 0 && taken < due ? failOnSave(e.name, 0) : '';
        },
      };
    }
  }

  const leftOver = (heads: readonly Head[]) => sumOf(heads, (h) => cylaView(r).heads[h].after) > 0;
  const houseLoss = () => r.n(CYLA_TOTALS.houseLoss);
  const houseAbove = (v: number) => (v > houseLoss() ? 0 : v > HOUSE_LIMIT ? 1 : undefined);
  out[CYLA_TOTALS.houseSetOff] = {
    checks: (e) => {
      const n = houseAbove(num(e.value));
      return n === undefined ? undefined : fail(e.name, n);
    },
    saveValidation: (e) => {
      if (!isTaxedInOld(REGIME, r)) return '';
      const v = num(e.value);
      const n = houseAbove(v) ?? (v < Math.min(HOUSE_LIMIT, houseLoss()) && leftOver(HEADS) ? 2 : undefined);
      return n === undefined ? '' : failOnSave(e.name, n);
    },
  };
  const totalCheck = (loss: string, rows: readonly Head[]) => totalSetOffRules(() => r.n(loss), () => leftOver(rows), { above: 0, notAll: 1 });
  // A business loss cannot be set off against salary: the salary row's income left does not count.
  out[CYLA_TOTALS.businessSetOff] = totalCheck(CYLA_TOTALS.businessLoss, HEADS.filter((h) => h !== 'Salary'));
  out[CYLA_TOTALS.otherSourceSetOff] = totalCheck(CYLA_TOTALS.otherSourceLoss, HEADS);
  return out;
}

const udSum = (r: Reader, cell: string) => r.rows(SOURCES.udRows).reduce((s, row) => s + num(row[cell]), 0);

function bflaChecks(r: Reader): Record<string, RuleOverrides> {
  const out: Record<string, RuleOverrides> = {};
  const view = () => bflaView(r);
  const pools = () => broughtForwardPools(r);
  for (const h of HEADS.filter((x) => x !== 'Salary')) {
    out[bfla(h, BFLA_OUT)] = both(() => {
      const v = view();
      return v.loss[h] + v.depreciation[h] + v.allowance[h] > v.income[h] ? 0 : undefined;
    });
  }
  const loss = (h: Head, self: Head, value: number) => (h === self ? value : view().loss[h]);
  const businessRoom = () => Math.max(0, view().income.BusProfExclSpecProf - deemedProfits(r));
  const businessTotal = () => pools().bus + pools().spec + pools().spfd;
  const businessRows = (self: Head, value: number) =>
    sumOf(['BusProfExclSpecProf', 'SpeculativeInc', 'SpecifiedInc'], (h) => loss(h, self, value));

  out[bfla('BusProfExclSpecProf', BFLA_SET)] = both((e) => {
    const v = num(e.value);
    if (v + view().depreciation.BusProfExclSpecProf > businessRoom()) return 0;
    return v > pools().bus || businessRows('BusProfExclSpecProf', v) > businessTotal() ? 1 : undefined;
  });
  out[bfla('BusProfExclSpecProf', BFLA_DEP)] = both((e) => (num(e.value) + view().loss.BusProfExclSpecProf > businessRoom() ? 0 : undefined));
  for (const [h, own] of [['SpeculativeInc', 'spec'], ['SpecifiedInc', 'spfd']] as const) {
    out[bfla(h, BFLA_SET)] = both((e) => {
      const v = num(e.value);
      const cap = pools()[own] + Math.max(0, pools().bus - view().loss.BusProfExclSpecProf);
      return v > cap || businessRows(h, v) > businessTotal() ? 0 : undefined;
    });
  }
  for (const h of SHORT_TERM) {
    out[bfla(h, BFLA_SET)] = both((e) => (sumOf(SHORT_TERM, (x) => loss(x, h, num(e.value))) > pools().st ? 0 : undefined));
  }
  for (const h of LONG_TERM) {
    out[bfla(h, BFLA_SET)] = both((e) =>
      sumOf([...SHORT_TERM, ...LONG_TERM], (x) => loss(x, h, num(e.value))) > pools().st + pools().lt ? 0 : undefined,
    );
  }

  const rest = (heads: readonly Head[]) => sumOf(heads, (h) => view().after[h]);
  const udCheck = (cell: string, unused: () => boolean): RuleOverrides => ({
    checks: (e) => (num(e.value) > udSum(r, cell) ? fail(e.name, 0) : undefined),
    saveValidation: (e) => {
      const v = num(e.value);
      if (v > udSum(r, cell)) return failOnSave(e.name, 0);
      return v < udSum(r, cell) && unused() ? failOnSave(e.name, 1) : '';
    },
  });
  const dp = () => deemedProfits(r);
  out[BFLA_TOTALS.depreciation] = udCheck('AmtDeprSOCY', () =>
    rest(HEADS.filter((h) => h !== 'Salary' && h !== 'BusProfExclSpecProf')) + Math.max(0, view().after.BusProfExclSpecProf - dp()) > 0,
  );
  out[BFLA_TOTALS.allowance] = udCheck('AmtAllowSOCY', () => view().totals.income - view().after.Salary > 0);

  out[BFLA_TOTALS.loss] = {
    saveValidation: (e) => {
      const v = view();
      const p = pools();
      const l = v.loss;
      const capital = sumOf([...SHORT_TERM, ...LONG_TERM], (h) => l[h]);
      if (bflaEditing(r) && capital + l.BusProfExclSpecProf + l.SpeculativeInc + l.SpecifiedInc > businessTotal() + p.st + p.lt) return failOnSave(e.name, 1);
      const L = sumOf(LONG_TERM, (h) => l[h]);
      const Lr = rest(LONG_TERM);
      const S = sumOf(SHORT_TERM, (h) => l[h]);
      const Sr = rest(SHORT_TERM);
      const Bx = l.BusProfExclSpecProf + Math.max(l.SpeculativeInc - p.spec, 0) + Math.max(l.SpecifiedInc - p.spfd, 0);
      // The capital clauses are those of every return; the business rows' ones are ITR-3's own.
      const unused =
        capitalLossesUnspent({ long: L, short: S, longLeft: Lr > 0, shortLeft: Sr > 0 }, p) ||
        (l.SpeculativeInc < p.spec && v.after.SpeculativeInc > 0) ||
        (l.SpecifiedInc < p.spfd && v.after.SpecifiedInc > 0) ||
        (Bx < p.bus && Math.max(v.after.BusProfExclSpecProf - dp(), 0) > 0) ||
        (v.after.SpeculativeInc > 0 && Bx + l.SpeculativeInc < p.bus + p.spec) ||
        (v.after.SpecifiedInc > 0 && Bx + l.SpecifiedInc < p.bus + p.spfd);
      return unused ? failOnSave(e.name, 0) : '';
    },
  };
  return out;
}

function cflChecks(r: Reader, today: () => string): Record<string, RuleOverrides> {
  const out: Record<string, RuleOverrides> = {};
  for (const y of CFL_YEARS) out[cflYearId(y.row, 'DateOfFiling')] = filingDateRules(y, { n: r.n, today, onSave: true });
  return { ...out, ...currentLossRules(KINDS, (k) => cflSummary('CurrentAYloss', k), () => computedCurrentLosses(r)) };
}

/** The three schedules' checks; `today` is the date a date of filing may not pass. */
export const setOffChecks = (r: Reader, today: () => string): Record<string, RuleOverrides> => ({
  ...cylaChecks(r),
  ...bflaChecks(r),
  ...cflChecks(r, today),
});
