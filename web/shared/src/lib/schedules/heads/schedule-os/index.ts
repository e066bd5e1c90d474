// Rules of Schedule OS: thin adapters from its field ids to the shared
// other-sources arithmetic, with the form's own differences as parameters.
import { countryNameOf } from '../../../form-kit/country-name';
import type { FieldElement } from '../../../engine/types';
import { mergeAll, readers, rowPrefix } from '../../../form-kit/check-kit';
import type { FormRuleContext, RuleOverrides } from '../../../form-kit/rule-kit';
import { followFirstBucket, TABLE10_CATEGORIES, table10Expected } from '../other-sources';
import { scheduleOSChecks } from './checks';
import { scheduleOSChoices } from './choices';
import { accrualCellIds, expensesOpen, interestClaimOpen, otherSourcesComputed, reliefOpen, userResetIds } from './computations';
import type { OtherSourcesForm } from './form';
import { DED, f, isHUF, isNonResident, ROWS_89A, table10Inputs, TREATY } from './ids';
import { raceHorseRules } from './race-horses';

const never = () => false;

export function scheduleOSRules(ctx: FormRuleContext, form: OtherSourcesForm): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const computed: Record<string, RuleOverrides> = {};
  const userReset = userResetIds(form);
  for (const c of otherSourcesComputed(form)) {
    computed[c.id] = { Formula: (e: FieldElement) => c.formula(r, e) };
    if (!userReset.has(c.id)) computed[c.id].isEditable = never;
  }
  computed[`${TREATY}.CountryName`].Formula = (e) => {
    const row = rowPrefix(e.name, TREATY);
    return row ? countryNameOf(ctx, `${row}.CountryCodeExcludingIndia`)?.slice(0, 55) : undefined;
  };
  computed[`${DED}.IntExp57`].Formula = () => {
    ctx.globals.set('recomputeOS3c', true);
    return undefined;
  };

  const notHUF = () => !isHUF(r);
  const editable: Record<string, RuleOverrides> = {
    [`${DED}.UsrIntExp57`]: { isEditable: () => interestClaimOpen(form, r) },
    [`${DED}.Depreciation`]: { isEditable: () => r.n(f('RentFromMachPlantBldgs')) > 0 },
    [`${DED}.Expenses`]: { isEditable: () => expensesOpen(r) },
    [f('Increliefus89AOS')]: { isEditable: () => reliefOpen(r) },
    [`${TREATY}.TaxRescertifiedFlag`]: { isEditable: () => isNonResident(r), isMandatory: () => isNonResident(r) },
    [`${ROWS_89A}.NOT89ACountrycode`]: { isEditable: notHUF, isMandatory: () => true },
    [`${ROWS_89A}.NOT89AAmount`]: { isEditable: notHUF, isMandatory: () => true },
    [ROWS_89A]: { isEditable: notHUF },
  };
  if (form.hufClears89A) {
    for (const k of ['IncomeNotifiedOther89AOS', 'IncomeNotifiedPrYr89AOS']) editable[f(k)] = { isEditable: notHUF };
  }
  for (const c of TABLE10_CATEGORIES) {
    const [first, ...later] = accrualCellIds(form, c);
    if (form.firstCell(c)) {
      computed[first].Formula = () => followFirstBucket(ctx.globals, first, table10Expected(c, table10Inputs(r)), later.map((id) => r.n(id)), r.n(first));
    }
    const locks89A = form.hufLocks89ARow && c === 'NOT89A';
    // A computed first cell opens once a later cell holds an amount.
    const open = () => !form.firstCellLocked || !form.firstCell(c) || later.some((id) => r.n(id) !== 0);
    if (form.firstCellLocked && form.firstCell(c)) editable[first] = { isEditable: locks89A ? () => notHUF() && open() : open };
    else if (locks89A) editable[first] = { isEditable: notHUF };
    if (locks89A) for (const id of later) editable[id] = { isEditable: notHUF };
  }
  return mergeAll(computed, editable, raceHorseRules(ctx, r), scheduleOSChoices(ctx, r), scheduleOSChecks(ctx, r, form));
}

export type { OtherSourcesForm, OtherSourcesTexts } from './form';
export { keepsRaceHorses, RACE_HORSE_INPUTS } from './race-horses';
