// Change and save checks of Schedule OS.
import type { FieldElement } from '../../../../../../shared/src/lib/engine/types';
import { messagesOf, rowIndex } from '../../../../../../shared/src/lib/form-kit/check-kit';
import { num, str, type FormRuleContext, type RuleOverrides } from '../../../../../../shared/src/lib/form-kit/rule-kit';
import {
  deductionUs57iia,
  interestClaimLimit,
  table10Balanced,
  table10Expected,
  TABLE10_BUCKETS,
  TABLE10_CATEGORIES,
  treatyRowExceeds,
} from '../../../../../../shared/src/lib/schedules/heads/other-sources';
import { OS_TEXTS as T, TABLE10_TEXTS } from '../../definition/messages-os';
import { BUY_BACK_TOTALS, DED, f, GEN, isNonResident, isOldRegime, OS, ROWS_2D, ROWS_2E, ROWS_89A, sourceRows, table10Inputs, TREATY, treatyLimits, treatyRows, type Reader } from './ids';

/** Whether an earlier row of `table` holds the same code as this cell (a repeat, as an imported return may have). */
function repeatsEarlierRow(r: Reader, table: string, cell: string, e: FieldElement): boolean {
  const i = rowIndex(e.name, table);
  const v = str(e.value);
  return i > 0 && v !== '' && r.rows(table).slice(0, i).some((row) => str(row[cell]) === v);
}

/** A treaty row holds anything a resident should claim elsewhere. */
function treatyRowFilled(r: Reader, e: FieldElement): boolean {
  const i = rowIndex(e.name, TREATY);
  const row = r.rows(TREATY)[i] ?? {};
  const own = e.name.slice(e.name.lastIndexOf('.') + 1);
  const cell = (k: string) => (k === own ? e.value : row[k]);
  return (
    ['NatureOfIncome', 'CountryCodeExcludingIndia', 'DTAAarticle', 'ItemNoincl', 'TaxRescertifiedFlag'].some((k) => str(cell(k)) !== '') ||
    ['DTAAamt', 'RateAsPerTreaty', 'RateAsPerITAct'].some((k) => num(cell(k)) > 0)
  );
}

export function scheduleOSChecks(ctx: FormRuleContext, r: Reader): Record<string, RuleOverrides> {
  const m = messagesOf(ctx);
  const residentWarning = (e: FieldElement) => (!isNonResident(r) && treatyRowFilled(r, e) ? m.warning(e.name, T.residentTreaty) : undefined);
  const noteAbove0 = (e: FieldElement) => (num(e.value) > 0 ? m.warning(e.name, T.table10Note) : undefined);
  const noteBornAfter = (date: string) => (e: FieldElement) =>
    num(e.value) > 0 && r.s(GEN.dob) > date ? m.warning(e.name, T.table10Note) : undefined;

  const table10: Record<string, RuleOverrides> = {};
  for (const c of TABLE10_CATEGORIES) {
    const buckets = TABLE10_BUCKETS.map((b) => `${OS}.${c}.DateRange.${b}`);
    const save = (e: FieldElement) => {
      const ok = table10Balanced(table10Expected(c, table10Inputs(r)), buckets.map((b) => r.n(b)));
      return ok ? '' : m.saveError(e.name, TABLE10_TEXTS[c]);
    };
    for (const id of [`${OS}.${c}`, ...buckets]) table10[id] = { saveValidation: save };
  }

  return {
    [`${DED}.UsrIntExp57`]: {
      checks: (e) =>
        num(e.value) > interestClaimLimit(r.n(f('DividendOthThan22e')), r.n(f('Dividend22e'))) ? m.error(e.name, T.interestClaim) : undefined,
    },
    [`${DED}.DeductionUs57iia`]: {
      checks: (e) =>
        num(e.value) > deductionUs57iia(r.n(f('FamilyPension')), isOldRegime(r)) ? m.error(e.name, T.familyPension) : undefined,
    },
    [f('Increliefus89AOS')]: {
      checks: (e) => (num(e.value) > r.n(f('IncomeNotified89AOS')) ? m.error(e.name, T.relief89A) : undefined),
    },
    [`${TREATY}.DTAAamt`]: {
      checks: (e) => {
        const i = rowIndex(e.name, TREATY);
        const rows = treatyRows(r).map((row, k) => (k === i ? { ...row, amount: num(e.value) } : row));
        const own = rows[i];
        if (own && treatyRowExceeds(own, rows, treatyLimits(r), sourceRows(r, ROWS_2D), sourceRows(r, ROWS_2E))) {
          return m.error(e.name, T.treatyAmount);
        }
        return residentWarning(e);
      },
    },
    [`${TREATY}.NatureOfIncome`]: { checks: residentWarning },
    [f('LtryPzzlChrgblUs115BB')]: { checks: noteBornAfter('1964-04-01') },
    [f('DividendOthThan22e')]: { checks: noteBornAfter('1965-04-01') },
    [f('Dividend22f')]: {
      checks: noteBornAfter('1965-04-01'),
      // The buy-back loss is set off only against such a dividend.
      isMandatory: () => BUY_BACK_TOTALS.some((id) => r.n(id) < 0),
    },
    [f('IncChrgblUs115BBJ')]: { checks: noteAbove0 },
    [`${ROWS_89A}.NOT89AAmount`]: {
      checks: (e) => (num(e.value) > 0 ? m.warning(e.name, T.table10Note.slice(0, -1)) : undefined),
    },
    [`${ROWS_2D}.SourceDescription`]: {
      checks: (e) => (repeatsEarlierRow(r, ROWS_2D, 'SourceDescription', e) ? m.error(e.name, T.repeated2d) : undefined),
    },
    [`${ROWS_89A}.NOT89ACountrycode`]: {
      checks: (e) => (repeatsEarlierRow(r, ROWS_89A, 'NOT89ACountrycode', e) ? m.error(e.name, T.repeated89A) : undefined),
    },
    [`${OS}.IncChargeable`]: {
      // Every row of the buy-back totals and of items 2d and 2e counts, not only the first.
      saveValidation: (e) => {
        const loss = BUY_BACK_TOTALS.some((id) => r.n(id) < 0);
        const offered =
          r.n(f('Dividend22f')) > 0 ||
          sourceRows(r, ROWS_2D).some((x) => x.amount > 0) ||
          sourceRows(r, ROWS_2E).some((x) => x.amount > 0);
        return loss && !offered ? m.saveError(e.name, T.buyBack) : '';
      },
    },
    ...table10,
  };
}
