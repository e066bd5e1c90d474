// Change and save checks of Schedule CG's items.
import type { FieldElement } from 'orvane-shared/lib/engine/types';
import { messagesOf } from 'orvane-shared/lib/form-kit/check-kit';
import { num, str, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { deductionsWithoutConsideration, repeatsEarlier } from 'orvane-shared/lib/schedules/capital-gains';
import { earlierYearsChecks } from 'orvane-shared/lib/form-kit/capital-gains/earlier-years';
import {
  a1PurchaseCheck, aadhaarCheck, buyerNamedCheck, buyerSharesCheck, deductionsCheck, siblingOf,
} from 'orvane-shared/lib/form-kit/capital-gains/property-checks';
import { equitySectionCheck, exemptionLimitCheck, limit54FChecks } from 'orvane-shared/lib/form-kit/capital-gains/item-checks';
import { CG_DATES_2026_27 } from 'orvane-shared/lib/schedules/year-2026-27';
import { CG_TEXTS as T } from '../../definition/messages-cg';
import {
  A1, A2, A8, B1, B11, B2, B3, B4, B5, B6, B8, buyersOf, EXEMPTIONS, GEN, isNonResidentSide, LT_BUY_BACK, SEC48_ITEMS,
  ST_BUY_BACK, itemBase, type Reader,
} from './ids';
import { isNonResident } from 'orvane-shared/lib/return-facts/taxpayer';
import { TAXPAYER } from '../part-b-ti/ids';

/** The first and last day of the index table, and of the year of the return. */
export const DATES = CG_DATES_2026_27;

/** The codes of one cell over a table's rows, the element's own cell taking its new value. */
function codesWith(r: Reader, table: string, cell: string, e: FieldElement): { codes: string[]; index: number } {
  const rows = r.rows(table);
  const own = e.name.slice(table.length + 1).split('.')[0];
  const index = Number(own);
  const codes = rows.map((_, i) => (i === index ? str(e.value) : r.s(`${table}.${i}.${cell}`)));
  return { codes, index };
}

const sibling = siblingOf;

export function scheduleCGChecks(ctx: FormRuleContext, r: Reader): Record<string, RuleOverrides> {
  const m = messagesOf(ctx);
  const out: Record<string, RuleOverrides> = {};

  out[`${A1}.DateofPurchase`] = {
    checks: a1PurchaseCheck(ctx, { before2001: T.purchaseBefore2001, afterYear: T.purchaseAfterYear, afterToday: T.purchaseAfterToday }),
    saveValidation: (e) => {
      const d = str(e.value);
      const sale = r.s(sibling(e, 'DateofSale'));
      return d !== '' && sale !== '' && d > sale ? m.saveError(e.name, T.purchaseAfterSale) : '';
    },
  };
  out[`${B1}.DateofPurchase`] = {
    checks: (e) => {
      const d = str(e.value);
      return d !== '' && (d < DATES.indexFrom || d > DATES.yearTo) ? m.error(e.name, T.purchaseOutside) : undefined;
    },
  };
  for (const p of [A1, B1]) {
    out[`${p}.DateofSale`] = {
      checks: (e) => {
        const d = str(e.value);
        if (d === '') return undefined;
        if (d > DATES.yearTo) return m.error(e.name, T.saleAfterYear);
        const purchase = r.s(sibling(e, 'DateofPurchase'));
        if (p === B1 && purchase !== '' && d < purchase) return m.error(e.name, T.saleBeforePurchase);
        if (d < DATES.yearFrom) return m.warning(e.name, T.saleBeforeYear);
        return undefined;
      },
    };
    out[`${p}.TotalDedn`] = deductionsCheck(ctx, r, T.deductionNoConsideration);
    const buyers = buyersOf(p);
    out[`${p}.TrnsfImmblPrprty`] = buyerNamedCheck(ctx, r, p, T.buyerMissing);
    out[`${buyers}.PercentageShare`] = buyerSharesCheck(ctx, r, T.shares100);
  }
  out[`${buyersOf(A1)}.AaadhaarOfBuyer`] = aadhaarCheck(ctx, T.aadhaarZerosOnes);

  // Deductions under section 48 without a consideration.
  for (const item of SEC48_ITEMS) {
    const text = item.key.includes('EquityMFonSTT') || item.key.includes('Proviso112Applicable') ? T.deductionNoConsiderationA : T.deductionNoConsideration;
    out[`${item.key}.DeductSec48.TotalDedn`] = {
      saveValidation: (e) => {
        const base = itemBase(item, e);
        return base !== undefined && deductionsWithoutConsideration(num(e.value), r.n(`${base}.FullConsideration`)) ? m.saveError(e.name, text) : '';
      },
    };
  }

  // Section 54F: at most 10 crore an item; in B2 over its rows too.
  Object.assign(out, limit54FChecks(
    ctx, r, [`${B3}.DeductionUs54F`, `${B4}.DeductionUs54F`, `${B5}.DeductionUs54F`, `${B6}.DeductionUs54F`, `${B8}.DeductionUs54F`],
    { table: B2, cell: 'Proviso112Applicabledtls.DeductionUs54F' }, T.limit54F,
  ));

  // Exemptions of a property: each code once, 54 and 54F within 10 crore.
  out[`${EXEMPTIONS}.ExemptionSecCode`] = {
    checks: (e) => {
      const table = e.name.slice(0, e.name.lastIndexOf('.', e.name.lastIndexOf('.') - 1));
      const { codes, index } = codesWith(r, table, 'ExemptionSecCode', e);
      return repeatsEarlier(codes, index) ? m.error(e.name, T.exemptionTwice) : undefined;
    },
  };
  out[`${EXEMPTIONS}.ExemptionAmount`] = exemptionLimitCheck(ctx, r, T.exemption54Limit);
  out[`${B5}.SectionCode`] = {
    checks: (e) => {
      const { codes, index } = codesWith(r, B5, 'SectionCode', e);
      return repeatsEarlier(codes, index) ? m.error(e.name, T.sectionTwiceB5) : undefined;
    },
  };
  out[`${A2}.MFSectionCode`] = equitySectionCheck(ctx, () => isNonResidentSide(r), T.selectFromList);
  out[`${B6}.BalanceCG`] = {
    saveValidation: (e) => (r.n(`${B6}.DeductionUs54F`) > 0 && num(e.value) === 0 ? m.saveError(e.name, T.fillSchedule) : ''),
  };
  const notAbove0 = { checks: (e: FieldElement) => (num(e.value) > 0 ? m.error(e.name, T.notAbove0) : undefined) };
  out[LT_BUY_BACK] = notAbove0;
  out[`${ST_BUY_BACK}.CapitalLossBuyBackSharesDtls.Amount`] = notAbove0;

  Object.assign(out, earlierYearsChecks(ctx, r));

  // A resident's treaty claims belong in Schedules TR and FSI.
  for (const table of [A8, B11]) {
    out[`${table}.DTAAamt`] = {
      checks: (e) => {
        if (isNonResident(TAXPAYER, r)) return undefined;
        const entered = table === A8 ? num(e.value) > 0 : str(e.value) !== '';
        return entered ? m.warning(e.name, T.residentTreaty) : undefined;
      },
    };
  }
  return out;
}

