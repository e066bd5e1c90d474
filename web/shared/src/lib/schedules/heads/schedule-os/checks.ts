// Change and save checks of Schedule OS.
import type { FieldElement } from '../../../engine/types';
import { messagesOf, rowIndex } from '../../../form-kit/check-kit';
import { num, str, type FormRuleContext, type RuleOverrides } from '../../../form-kit/rule-kit';
import {
  deductionUs57iia,
  interestClaimLimit,
  table10Balanced,
  table10Expected,
  TABLE10_CATEGORIES,
  treatyRowExceeds,
} from '../other-sources';
import { accrualCellIds } from './computations';
import type { OtherSourcesForm } from './form';
import { returnRegime } from '../../../return-facts/regime';
import { BUY_BACK_TOTALS, DED, f, GEN, isNonResident, OS, ROWS_2D, ROWS_2E, ROWS_89A, sourceRows, table10Inputs, TREATY, treatyLimits, treatyRows, type Reader } from './ids';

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

export function scheduleOSChecks(ctx: FormRuleContext, r: Reader, form: OtherSourcesForm): Record<string, RuleOverrides> {
  const m = messagesOf(ctx);
  const T = form.texts;
  const residentWarning = (e: FieldElement) => (!isNonResident(r) && treatyRowFilled(r, e) ? m.warning(e.name, T.residentTreaty) : undefined);
  const noteAbove0 = (e: FieldElement) => (num(e.value) > 0 ? m.warning(e.name, T.table10Note) : undefined);
  const noteBornAfter = (date: string, text = T.table10Note) => (e: FieldElement) =>
    num(e.value) > 0 && r.s(GEN.dob) > date ? m.warning(e.name, text) : undefined;

  const table10: Record<string, RuleOverrides> = {};
  for (const c of TABLE10_CATEGORIES) {
    const buckets = accrualCellIds(form, c);
    const save = (e: FieldElement) => {
      const ok = table10Balanced(table10Expected(c, table10Inputs(r)), buckets.map((b) => r.n(b)));
      return ok ? '' : m.saveError(e.name, form.accrualText(c, e.name));
    };
    // A form may leave the row object without a check of its own (no text).
    for (const id of [`${OS}.${c}`, ...buckets]) if (form.accrualText(c, id) !== '') table10[id] = { saveValidation: save };
  }

  const claimBase = () => form.interestClaimBase.reduce((t, id) => t + r.n(id), 0);
  const optional: Record<string, RuleOverrides> = {};
  const pensionText = T.familyPension;
  if (pensionText) {
    optional[`${DED}.DeductionUs57iia`] = {
      checks: (e) => (num(e.value) > deductionUs57iia(r.n(f('FamilyPension')), returnRegime(form.regime, r) === 'old') ? m.error(e.name, pensionText) : undefined),
    };
  }
  const repeated2d = T.repeated2d;
  if (repeated2d) {
    optional[`${ROWS_2D}.SourceDescription`] = {
      checks: (e) => (repeatsEarlierRow(r, ROWS_2D, 'SourceDescription', e) ? m.error(e.name, repeated2d) : undefined),
    };
  }
  const repeated89A = T.repeated89A;
  if (repeated89A) {
    optional[`${ROWS_89A}.NOT89ACountrycode`] = {
      checks: (e) => (repeatsEarlierRow(r, ROWS_89A, 'NOT89ACountrycode', e) ? m.error(e.name, repeated89A) : undefined),
    };
  }

  return {
    ...optional,
    [`${DED}.UsrIntExp57`]: {
      // A fifth of the form's dividend base (interestClaimLimit takes a fifth of what it is given).
      checks: (e) => (num(e.value) > interestClaimLimit(claimBase(), 0) ? m.error(e.name, T.interestClaim) : undefined),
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
    [f('DividendOthThan22e')]: { checks: form.dividendNoteAfter ? noteBornAfter(form.dividendNoteAfter) : noteAbove0 },
    [f('Dividend22f')]: {
      checks: noteBornAfter('1965-04-01', T.dividend22fNote ?? T.table10Note),
      // The buy-back loss is set off only against such a dividend.
      isMandatory: () => BUY_BACK_TOTALS.some((id) => r.n(id) < 0),
    },
    [f('IncChrgblUs115BBJ')]: { checks: noteAbove0 },
    [`${ROWS_89A}.NOT89AAmount`]: {
      checks: (e) => (num(e.value) > 0 ? m.warning(e.name, T.table10Note.slice(0, -1)) : undefined),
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
