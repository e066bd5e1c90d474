// Checks of Schedule CG's lower tables: Table E in edit mode and its
// remaining losses, Table D's dates, bank details, limits and sums against
// the items, and Table F's quarters against their sources.
import type { FieldElement, RuleVerdict } from 'orvane-shared/lib/engine/types';
import { rowPrefix } from 'orvane-shared/lib/form-kit/check-kit';
import { err, getError, num, str, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { rowNum } from 'orvane-shared/lib/form-kit/values';
import { accountNumberValid, deductionsMatch, ifscValid, typedCellFault } from 'orvane-shared/lib/schedules/capital-gains';
import {
  D_DEPOSIT, D_SECTIONS, D_TABLE, D_TOTAL, FIFTY_LAKH, LAST_DAY_OF_YEAR, LONG_TERM, lossCell, newAssetCost,
  SET_OFF_CELLS, setOffCell, SHORT_TERM, TEN_CRORE, type DSection,
} from './ids';
import { tableFChecks } from 'orvane-shared/lib/form-kit/capital-gains/table-f';
import { TABLE_F } from '../../definition/messages-cg-tables';
import { itemClaims, tableE, tableEEditing, tableEKit, typedCells, type Reader } from './view';

const fail = (id: string, n: number): RuleVerdict => err(id, n + 1);
const failOnSave = (id: string, n: number) => getError(id, n + 1);

function tableEChecks(r: Reader): Record<string, RuleOverrides> {
  const out: Record<string, RuleOverrides> = {};
  for (const [row, col] of SET_OFF_CELLS) {
    const check = (e: FieldElement) => {
      if (!tableEEditing(r)) return undefined;
      const t = tableE(r);
      const fault = typedCellFault(row, col, num(e.value), t.income, t.loss, typedCells(r));
      return fault === 'cell' ? fail(e.name, 0) : fault === 'row' ? fail(e.name, 1) : fault === 'column' ? fail(e.name, 2) : undefined;
    };
    out[setOffCell(row, col)] = { checks: check, saveValidation: (e) => check(e)?.[0] ?? '' };
  }
  for (const c of [...SHORT_TERM, ...LONG_TERM]) {
    out[lossCell('LossRemainSetOff', c)] = { saveValidation: (e) => (tableEKit.lossLeftWithGains(r, c, num(e.value)) ? failOnSave(e.name, 0) : '') };
  }
  return out;
}

function tableDChecks(ctx: FormRuleContext, r: Reader): Record<string, RuleOverrides> {
  const out: Record<string, RuleOverrides> = {};
  const today = () => str(ctx.globals.get('systemDate'));
  const after = (limit: () => string, n: number) => (e: FieldElement) => {
    const d = str(e.value);
    return d !== '' && limit() !== '' && d > limit() ? fail(e.name, n) : undefined;
  };
  const sumOf = (s: DSection, cell: string) => r.rows(D_TABLE[s]).reduce((t, x) => t + rowNum(x, cell), 0);
  const rowOf = (s: DSection, e: FieldElement) => rowPrefix(e.name, D_TABLE[s]) ?? '';
  for (const s of D_SECTIONS) {
    const t = D_TABLE[s];
    const transferAfterYear = after(() => LAST_DAY_OF_YEAR, 0);
    out[`${t}.DateofTransfer`] = { checks: s === '54EC' ? (e) => transferAfterYear(e) ?? after(today, 1)(e) : transferAfterYear };
    const cellOf = (e: FieldElement, c: string) => `${rowOf(s, e)}.${c}`;
    const given = (e: FieldElement, c: string) => str(r.s(cellOf(e, c))) !== '';
    out[`${t}.AmtDeducted`] = {
      isMandatory: (e) => given(e, 'DateofTransfer'),
      ...(s === '54' || s === '54F' || s === '54EC'
        ? { checks: (e: FieldElement) => (sumOf(s, 'AmtDeducted') - r.n(e.name) + num(e.value) > TEN_CRORE ? fail(e.name, 0) : undefined) }
        : {}),
    };
    out[t] = {
      saveValidation: (e) => (r.rows(t).length > 0 || itemClaims(r, s).some((x) => x !== 0)) && !deductionsMatch(r.rows(t).map((x) => rowNum(x, 'AmtDeducted')), itemClaims(r, s))
        ? failOnSave(e.name, 0)
        : '',
    };
    if (D_DEPOSIT.includes(s)) {
      const cost = newAssetCost(s);
      const deposit = ['AmtDeposited', 'DepositDate', 'AccountNo', 'IFSC'];
      const anyDeposit = (e: FieldElement) => deposit.some((c) => given(e, c) && (c !== 'AmtDeposited' || r.n(cellOf(e, c)) !== 0));
      out[`${t}.DateofPurchase`] = { checks: after(today, 0), isMandatory: (e) => given(e, 'DateofTransfer') && !anyDeposit(e) };
      out[`${t}.${cost}`] = { isMandatory: (e) => given(e, 'DateofTransfer') && !anyDeposit(e) };
      out[`${t}.DepositDate`] = { checks: after(today, 0), isMandatory: anyDeposit };
      out[`${t}.IFSC`] = {
        isMandatory: anyDeposit,
        checks: (e) => {
          const v = str(e.value);
          return v !== '' && !(ifscValid(v, new Set()) && ctx.bankOfIfsc(v) !== '') ? fail(e.name, 0) : undefined;
        },
      };
      out[`${t}.AccountNo`] = { isMandatory: anyDeposit, checks: (e) => (str(e.value) !== '' && !accountNumberValid(str(e.value)) ? fail(e.name, 0) : undefined) };
      out[`${t}.AmtDeposited`] = {
        isMandatory: (e) => {
          if (anyDeposit(e)) return true;
          const noCost = r.n(cellOf(e, cost)) === 0;
          const purchase = given(e, 'DateofPurchase');
          return given(e, 'DateofTransfer') && noCost && (s === '54B' ? purchase : !purchase);
        },
      };
    } else {
      out[`${t}.DateofInvestment`] = { checks: after(today, 0) };
    }
    if (s === '54EC') {
      out[`${t}.AmtInvested`] = {
        checks: (e) => (num(e.value) > FIFTY_LAKH || sumOf(s, 'AmtInvested') - r.n(e.name) + num(e.value) > FIFTY_LAKH ? fail(e.name, 0) : undefined),
      };
    }
  }
  // A claim in the items with no table at all: the table is not there to carry the check, so the total does.
  out[D_TOTAL] = {
    saveValidation: () => {
      const s = D_SECTIONS.find((x) => r.rows(D_TABLE[x]).length === 0 && !deductionsMatch([], itemClaims(r, x)));
      return s ? failOnSave(D_TABLE[s], 0) : '';
    },
  };
  return out;
}

export function cgTableChecks(ctx: FormRuleContext, r: Reader): Record<string, RuleOverrides> {
  return { ...tableEChecks(r), ...tableDChecks(ctx, r), ...tableFChecks(ctx, r, TABLE_F) };
}
