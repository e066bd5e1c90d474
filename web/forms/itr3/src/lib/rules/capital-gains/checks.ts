// Change and save checks of ITR-3's Schedule CG.
import type { FieldElement } from 'orvane-shared/lib/engine/types';
import { messagesOf, rowPrefix } from 'orvane-shared/lib/form-kit/check-kit';
import { E_COLUMN, E_ROW, SET_OFF_CELLS } from 'orvane-shared/lib/form-kit/capital-gains/table-e';
import { num, str, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { rowNum, rowText } from 'orvane-shared/lib/form-kit/values';
import {
  CG_RATE_CLASSES, deductionsMatch, deductionsWithoutConsideration, exceedsLimit, ifscValid, SECTION_54F_LIMIT, typedCellRules,
} from 'orvane-shared/lib/schedules/capital-gains';
import { DEDUCTION_SECTIONS } from '../../definition/sections/cg-words';
import {
  A1, A3, A5, A6, A9, B1, B12, B2, B3, B4, B5, B6, B7, B8, B9, dTable, E, exemptionRows, GEN, isNonResidentSide, itemBase, SEC48_ITEMS,
  type Reader,
} from './ids';
import { tableE } from './tables';
import {
  a1PurchaseCheck, aadhaarCheck, buyerNamedCheck, buyerSharesCheck, deductionsCheck, siblingOf,
} from 'orvane-shared/lib/form-kit/capital-gains/property-checks';
import { equitySectionCheck, exemptionLimitCheck, limit54FChecks } from 'orvane-shared/lib/form-kit/capital-gains/item-checks';
import { CG_DATES_2026_27 } from 'orvane-shared/lib/schedules/year-2026-27';
import { CG_TEXTS as T } from './texts';
import { isNonResident } from 'orvane-shared/lib/return-facts/taxpayer';
import { TAXPAYER } from '../total-income/ids';

export const DATES = CG_DATES_2026_27;
/** The last transfer of an original foreign exchange asset block D's 115F table takes. */
const DATE_115F_LAST = '2025-03-31';
const FIFTY_LAKH = 5_000_000;

const sibling = siblingOf;
/** The other rows' values of a cell of the element's table. */
const othersOf = (r: Reader, e: FieldElement, table: string, cell: string) => {
  const own = rowPrefix(e.name, table);
  return r.rows(table).map((_, i) => `${table}.${i}`).filter((row) => row !== own).map((row) => r.n(`${row}.${cell}`));
};

/** What the items claim under each section of block D. */
const exemptionClaims = (r: Reader, item: string, code: string) =>
  r.rows(exemptionRows(item)).filter((x) => rowText(x, 'ExemptionSecCode') === code).map((x) => rowNum(x, 'ExemptionAmount'));
const ofRows = (r: Reader, table: string, f: (row: string) => number[]) => r.rows(table).flatMap((_, i) => f(`${table}.${i}`));

export function itemClaims(r: Reader, section: string): number[] {
  const b1 = ofRows(r, B1, (row) => exemptionClaims(r, row, section));
  const a1 = ofRows(r, A1, (row) => exemptionClaims(r, row, section));
  const nr = isNonResidentSide(r);
  switch (section) {
    case '54': return b1;
    case '54B': return [...b1, ...a1];
    case '54D': return [...b1, ...exemptionClaims(r, B9, '54D')];
    case '54EC': return [...b1, ...exemptionClaims(r, B2, '54EC')];
    case '54F': return [
      ...b1, ...exemptionClaims(r, B2, '54F'), ...exemptionClaims(r, B9, '54F'),
      ...ofRows(r, B3, (row) => [r.n(`${row}.Proviso112Applicabledtls.DeductionUs54F`)]), r.n(`${B4}.DeductionUs54F`),
      ...(nr ? [r.n(`${B5}.DeductionUs54F`), ...ofRows(r, B6, (row) => [r.n(`${row}.DeductionUs54F`)]), r.n(`${B7}.DeductionUs54F`)] : []),
    ];
    case '54G':
    case '54GA': return [...b1, ...a1, ...exemptionClaims(r, A6, section), ...exemptionClaims(r, B9, section)];
    case '115F': return nr ? [r.n(`${B8}.DednSpecAssetus115`)] : [];
    default: return [];
  }
}

export function scheduleCGChecks(ctx: FormRuleContext, r: Reader): Record<string, RuleOverrides> {
  const m = messagesOf(ctx);
  const today = () => str(ctx.globals.get('systemDate'));
  const out: Record<string, RuleOverrides> = {};

  out[`${A1}.DateofPurchase`] = {
    checks: a1PurchaseCheck(ctx, { before2001: T.a1PurchaseBefore2001, afterYear: T.a1PurchaseAfterYear, afterToday: T.a1PurchaseAfterToday }),
  };
  const saleCheck = (beforePurchase: string, outside: (d: string) => boolean) => (e: FieldElement) => {
    const d = str(e.value);
    const bought = r.s(sibling(e, 'DateofPurchase'));
    if (bought !== '' && d < bought) return m.error(e.name, beforePurchase);
    if (outside(d)) return m.error(e.name, T.a1SaleAfterYear);
    return d < DATES.yearFrom ? m.warning(e.name, T.saleEarly) : undefined;
  };
  out[`${A1}.DateofSale`] = { checks: saleCheck(T.a1SaleBeforePurchase, (d) => d > DATES.yearTo) };
  out[`${B1}.DateofPurchase`] = {
    checks: (e) => {
      const d = str(e.value);
      if (d > DATES.yearTo) return m.error(e.name, T.b1PurchaseAfterYear);
      return d < DATES.indexFrom ? m.error(e.name, T.b1PurchaseBefore2001) : undefined;
    },
  };
  out[`${B1}.DateofSale`] = { checks: saleCheck(T.b1SaleBeforePurchase, (d) => d > DATES.yearTo || d < DATES.indexFrom) };

  for (const p of [A1, B1]) {
    const buyers = `${p}.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls`;
    out[`${p}.TotalDedn`] = deductionsCheck(ctx, r, T.dedn48At);
    // A stamp value of 0 against a consideration is no valuation (an empty one has its own text).
    out[`${p}.PropertyValuation`] = {
      saveValidation: (e) => (str(e.value) !== '' && num(e.value) === 0 && r.n(sibling(e, 'FullConsideration')) > 0 ? m.saveError(e.name, T.stampValueZero) : ''),
    };
    out[buyers] = buyerNamedCheck(ctx, r, p, T.noBuyer);
    out[`${buyers}.PercentageShare`] = buyerSharesCheck(ctx, r, T.percent100);
  }
  out[`${B1}.TotalDednForEiB`] = {
    saveValidation: (e) => (num(e.value) > 0 && r.n(sibling(e, 'FullConsideration50C')) === 0 ? m.saveError(e.name, T.dednEiB) : ''),
  };
  out[`${exemptionRows(B1)}.ExemptionAmount`] = exemptionLimitCheck(ctx, r, T.exemption10Crore);
  // The slump sale's deductions need a consideration: each row as it is typed, their total on save.
  const slumpWithout = (v: unknown) => deductionsWithoutConsideration(num(v), r.n(`${B2}.FullConsideration`));
  out[`${exemptionRows(B2)}.ExemptionAmount`] = { checks: (e) => (slumpWithout(e.value) ? m.error(e.name, T.dedn48) : undefined) };
  out[`${B2}.ExemptionOrDednUs54.ExemptionGrandTotal`] = { saveValidation: (e) => (slumpWithout(e.value) ? m.saveError(e.name, T.dedn48) : '') };
  for (const item of SEC48_ITEMS) {
    const text = item.key.startsWith(A3) ? T.dedn48 : T.dedn48At;
    const failing = (e: FieldElement) => {
      const base = itemBase(item, e);
      return base !== undefined && deductionsWithoutConsideration(num(e.value), r.n(`${base}.FullConsideration`));
    };
    const onSave = item.key === A5 || item.key === A6 || item.key.startsWith(A3);
    out[`${item.key}.DeductSec48.TotalDedn`] = onSave
      ? { saveValidation: (e) => (failing(e) ? m.saveError(e.name, text) : '') }
      : { checks: (e) => (failing(e) ? m.error(e.name, text) : undefined) };
  }
  out[`${A3}.MFSectionCode`] = equitySectionCheck(ctx, () => isNonResidentSide(r), T.mfSection);
  // Section 54F: 10 crore a claim; B3's rows together too.
  Object.assign(out, limit54FChecks(
    ctx, r, [B4, B5, B6, B7].map((id) => `${id}.DeductionUs54F`), { table: B3, cell: 'Proviso112Applicabledtls.DeductionUs54F' }, T.limit54F,
  ));
  out[`${B8}.DednSpecAssetus115`] = {
    checks: (e) => {
      // The first 115F row of block D caps B8; block D's own check matches all its rows with it.
      const cap = rowNum(r.rows(dTable('115F'))[0] ?? {}, 'AmtDeducted');
      return num(e.value) > cap ? m.error(e.name, T.b8Cap) : undefined;
    },
  };
  out[`${A9}.DTAAamt`] = { checks: (e) => (!isNonResident(TAXPAYER, r) ? m.warning(e.name, T.a9Resident) : undefined) };
  out[`${B12}.DTAAamt`] = { checks: (e) => (num(e.value) > 0 && !isNonResident(TAXPAYER, r) ? m.warning(e.name, T.b12Resident) : undefined) };

  // Block D: each table against the items, its dates, caps and bank details.
  for (const s of DEDUCTION_SECTIONS) {
    const t = dTable(s);
    out[t] = {
      saveValidation: (e) => {
        const deducted = r.rows(t).map((_, i) => r.n(`${t}.${i}.AmtDeducted`));
        return deductionsMatch(deducted, itemClaims(r, s)) ? '' : m.saveError(e.name, T.match(s));
      },
    };
    // Every table refuses a transfer after the year; the 115F table one after the year before.
    const [last, late] = s === '115F' ? [DATE_115F_LAST, T.dateAfter115F] : [DATES.yearTo, T.dateAfterYear];
    if (s !== '54D') out[`${t}.DateofTransfer`] = { checks: (e) => (str(e.value) > last ? m.error(e.name, late) : undefined) };
    if (s !== '54EC' && s !== '115F') {
      out[`${t}.DepositDate`] = { checks: (e) => (today() !== '' && str(e.value) > today() ? m.error(e.name, T.depositAfterToday) : undefined) };
      out[`${t}.IFSC`] = {
        checks: (e) => (ifscValid(str(e.value), new Set()) && ctx.bankOfIfsc(e.value) === '' ? m.error(e.name, T.ifscUnknown) : undefined),
      };
    }
  }
  out[`${dTable('54B')}.DateofPurchase`] = { checks: (e) => (today() !== '' && str(e.value) > today() ? m.error(e.name, T.dateAfterToday) : undefined) };
  for (const [s, text] of [['54', T.max54], ['54B', T.max54B]] as const) {
    out[`${dTable(s)}.AmtDeducted`] = {
      checks: (e) => (exceedsLimit([num(e.value), ...othersOf(r, e, dTable(s), 'AmtDeducted')]) ? m.error(e.name, text) : undefined),
    };
  }
  out[`${dTable('54F')}.AmtDeducted`] = { checks: (e) => (num(e.value) > SECTION_54F_LIMIT ? m.error(e.name, T.max54F) : undefined) };
  out[`${dTable('54EC')}.AmtInvested`] = { checks: (e) => (num(e.value) > FIFTY_LAKH ? m.error(e.name, T.max54EC) : undefined) };
  // A1's buyer Aadhaar pattern takes any 12 digits.
  out[`${A1}.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls.AaadhaarOfBuyer`] = aadhaarCheck(ctx, T.aadhaarZerosOnes);

  // Table E: a typed cell within what is available; losses left while gains remain.
  for (const [row, col] of SET_OFF_CELLS) {
    out[`${E}.${E_ROW[row]}.${E_COLUMN[col]}`] = {
      checks: (e) => {
        if (!tableE.editing(r)) return undefined;
        const t = tableE.tableE(r);
        // Tested alone, by column, by row: the last that fails is shown.
        const f = typedCellRules(row, col, num(e.value), t.income, t.loss, tableE.typedCells(r));
        if (f.row) return m.error(e.name, T.rowAbove);
        if (f.column) return m.error(e.name, T.columnAbove);
        return f.cell ? m.error(e.name, T.cellAbove) : undefined;
      },
    };
  }
  for (const c of CG_RATE_CLASSES) {
    out[`${E}.LossRemainSetOff.${E_COLUMN[c]}`] = {
      saveValidation: (e) => (tableE.lossLeftWithGains(r, c, num(e.value)) ? m.saveError(e.name, c === 'lt12_5' ? T.ltLossLeft : T.lossLeft) : ''),
    };
  }
  return out;
}
