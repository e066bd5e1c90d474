// Change and save checks of Schedules CYLA, BFLA and CFL. Message numbers are
// those of the schedules' texts (definition/messages-losses.ts).
import { isTaxedInOld } from 'orvane-shared/lib/return-facts/regime';
import { REGIME } from '../regime';
import { currentLossRules } from 'orvane-shared/lib/form-kit/set-off/current-loss-rules';
import { filingDateRules } from 'orvane-shared/lib/form-kit/set-off/filing-date-rules';
import { fail, failOnSave } from 'orvane-shared/lib/form-kit/set-off/messages';
import { totalSetOffRules } from 'orvane-shared/lib/form-kit/set-off/total-set-off-rules';
import { num, str, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { capitalLossesUnspent } from 'orvane-shared/lib/schedules/losses';
import { OTHER_SOURCE_INCOME_HEADS } from '../../definition/messages-losses';
import {
  BFLA_SET, BFLA_TOTAL, bfla, CAPITAL_GAIN_HEADS, cflSummary, KINDS, CYLA_HOUSE, CYLA_OS, CYLA_TOTALS, cyla, HEADS, HOUSE_HEADS, LONG_TERM_HEADS,
  OTHER_SOURCE_HEADS, SET_OFF_HEADS, SHORT_TERM_HEADS, type Head,
} from './ids';
import { CFL_YEAR_CELLS } from './computations';
import { bflaView, broughtForwardPools, computedCurrentLosses, cylaView, headIncomes, houseLoss, otherSourceLoss, bflaEditing, type Reader } from './view';

const HOUSE_LIMIT = 200000;

const anyLeft = (r: Reader) => HEADS.some((h) => cylaView(r).heads[h].after > 0);

function cylaChecks(r: Reader): Record<string, RuleOverrides> {
  const out: Record<string, RuleOverrides> = {};
  for (const h of HOUSE_HEADS) {
    const id = cyla(h, CYLA_HOUSE);
    const other = OTHER_SOURCE_HEADS.includes(h) ? cyla(h, CYLA_OS) : undefined;
    out[id] = {
      checks: (e) => {
        const v = num(e.value);
        if (v > 0 && !isTaxedInOld(REGIME, r)) return fail(e.name, 1);
        if (v > houseLoss(r) || v + (other ? r.n(other) : 0) > headIncomes(r)[h]) return fail(e.name, 0);
        return undefined;
      },
    };
    if (OTHER_SOURCE_INCOME_HEADS.includes(h)) {
      out[id].saveValidation = (e) => {
        const income = OTHER_SOURCE_INCOME_HEADS.reduce((s, x) => s + headIncomes(r)[x], 0);
        const taken = OTHER_SOURCE_INCOME_HEADS.reduce((s, x) => s + r.n(cyla(x, CYLA_OS)), 0);
        return num(e.value) > 0 && taken < Math.min(income, otherSourceLoss(r)) ? failOnSave(e.name, 2) : '';
      };
    }
  }
  const laterHeads: readonly Head[] = ['Salary', 'HP', ...CAPITAL_GAIN_HEADS];
  for (const h of OTHER_SOURCE_HEADS) {
    const id = cyla(h, CYLA_OS);
    const house = HOUSE_HEADS.includes(h) ? cyla(h, CYLA_HOUSE) : undefined;
    out[id] = {
      checks: (e) => {
        const v = num(e.value);
        return v > otherSourceLoss(r) || v + (house ? r.n(house) : 0) > headIncomes(r)[h] ? fail(e.name, 0) : undefined;
      },
    };
    if (laterHeads.includes(h)) {
      out[id].saveValidation = (e) => {
        const firstHeads = OTHER_SOURCE_INCOME_HEADS.reduce((s, x) => s + headIncomes(r)[x] - r.n(cyla(x, CYLA_HOUSE)), 0);
        const left = Math.max(0, otherSourceLoss(r) - Math.max(0, firstHeads));
        const later = laterHeads.reduce((s, x) => s + r.n(cyla(x, CYLA_OS)), 0);
        return num(e.value) > 0 && later > left ? failOnSave(e.name, 1) : '';
      };
    }
  }

  const houseCap = (r2: Reader) => Math.min(houseLoss(r2), HOUSE_LIMIT);
  out[CYLA_TOTALS.houseSetOff] = {
    checks: (e) => {
      if (!isTaxedInOld(REGIME, r)) return undefined;
      const v = num(e.value);
      const loss = houseLoss(r);
      if (loss <= HOUSE_LIMIT && v > loss) return fail(e.name, 2);
      if (v > houseCap(r)) return fail(e.name, 4);
      return undefined;
    },
    saveValidation: (e) => (isTaxedInOld(REGIME, r) && num(e.value) < houseCap(r) && anyLeft(r) ? failOnSave(e.name, 5) : ''),
  };
  out[CYLA_TOTALS.otherSourceSetOff] = totalSetOffRules(() => otherSourceLoss(r), () => anyLeft(r), { above: 1, notAll: 3 });
  out[CYLA_TOTALS.houseLeft] = {
    checks: (e) => {
      if (!isTaxedInOld(REGIME, r) || num(e.value) <= 0 || !anyLeft(r)) return undefined;
      return houseLoss(r) <= HOUSE_LIMIT || cylaView(r).totalHouse < HOUSE_LIMIT ? fail(e.name, 2) : undefined;
    },
  };
  out[CYLA_TOTALS.otherSourceLeft] = {
    checks: (e) => (num(e.value) > 0 && anyLeft(r) ? fail(e.name, 1) : undefined),
  };
  return out;
}

function bflaChecks(r: Reader): Record<string, RuleOverrides> {
  const out: Record<string, RuleOverrides> = {};
  const shortTermAbove = (h: Head, v: number) => {
    const { st, lt } = broughtForwardPools(r);
    const total = SHORT_TERM_HEADS.reduce((s, x) => s + (x === h ? v : r.n(bfla(x, BFLA_SET))), 0);
    return lt > 0 && total > st;
  };
  for (const h of SET_OFF_HEADS) {
    const id = bfla(h, BFLA_SET);
    const shortTerm = SHORT_TERM_HEADS.includes(h);
    out[id] = {
      checks: (e) => {
        const v = num(e.value);
        if (v > bflaView(r).income[h]) return fail(e.name, 0);
        if (shortTerm && shortTermAbove(h, v)) return fail(e.name, 1);
        return undefined;
      },
    };
    if (shortTerm) out[id].saveValidation = (e) => (shortTermAbove(h, num(e.value)) ? failOnSave(e.name, 1) : '');
  }
  const sums = () => {
    const view = bflaView(r);
    const { st, lt } = broughtForwardPools(r);
    const setLong = LONG_TERM_HEADS.reduce((s, x) => s + view.setOff[x], 0);
    const setShort = SHORT_TERM_HEADS.reduce((s, x) => s + view.setOff[x], 0);
    const longLeft = LONG_TERM_HEADS.some((x) => view.after[x] > 0);
    const shortLeft = SHORT_TERM_HEADS.some((x) => view.after[x] > 0);
    return { st, lt, setLong, setShort, longLeft, shortLeft };
  };
  out[BFLA_TOTAL] = {
    checks: (e) => {
      if (!bflaEditing(r)) return undefined;
      const s = sums();
      return s.setLong + s.setShort > s.st + s.lt ? fail(e.name, 0) : undefined;
    },
    saveValidation: (e) => {
      const s = sums();
      if (bflaEditing(r) && s.setLong + s.setShort > s.st + s.lt) return failOnSave(e.name, 0);
      const unspent = capitalLossesUnspent({ long: s.setLong, short: s.setShort, longLeft: s.longLeft, shortLeft: s.shortLeft }, s);
      return unspent ? failOnSave(e.name, 2) : '';
    },
  };
  return out;
}

function cflChecks(ctx: FormRuleContext, r: Reader): Record<string, RuleOverrides> {
  const out: Record<string, RuleOverrides> = {};
  for (const y of CFL_YEAR_CELLS) {
    const date = `ScheduleCFL.${y.row}.CarryFwdLossDetail.DateOfFiling`;
    out[date] = filingDateRules(y, { n: r.n, today: () => str(ctx.globals.get('systemDate')), onSave: true });
    for (const c of y.cells) out[c] = { isMandatory: () => r.s(date) !== '' };
  }
  return { ...out, ...currentLossRules(KINDS, (k) => cflSummary('CurrentAYloss', k), () => computedCurrentLosses(r)) };
}

export function lossChecks(ctx: FormRuleContext, r: Reader): Record<string, RuleOverrides> {
  return { ...cylaChecks(r), ...bflaChecks(r), ...cflChecks(ctx, r) };
}
