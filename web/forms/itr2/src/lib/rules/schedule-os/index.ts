// Rules of Schedule OS: thin adapters from its field ids to the shared
// other-sources arithmetic.
import type { FieldElement } from '../../../../../../shared/src/lib/engine/types';
import { mergeAll, readers, rowPrefix } from '../../../../../../shared/src/lib/form-kit/check-kit';
import type { FormRuleContext, RuleOverrides } from '../../../../../../shared/src/lib/form-kit/rule-kit';
import { TABLE10_BUCKETS, TABLE10_CATEGORIES } from '../../../../../../shared/src/lib/schedules/heads/other-sources';
import { scheduleOSChecks } from './checks';
import { scheduleOSChoices } from './choices';
import { COMPUTED, expensesOpen, interestClaimOpen, reliefOpen, USER_RESET } from './computations';
import { DED, f, isHUF, isNonResident, OS, ROWS_89A, TREATY } from './ids';

const never = () => false;

export function scheduleOSRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const computed: Record<string, RuleOverrides> = {};
  for (const c of COMPUTED) {
    computed[c.id] = { Formula: (e: FieldElement) => c.formula(r, e) };
    if (!USER_RESET.has(c.id)) computed[c.id].isEditable = never;
  }
  computed[`${TREATY}.CountryName`].Formula = (e) => {
    const row = rowPrefix(e.name, TREATY);
    const code = row ? r.s(`${row}.CountryCodeExcludingIndia`) : '';
    const name = ctx.fields.get(`${TREATY}.CountryCodeExcludingIndia`)?.Enum.get(code);
    return code === '' || name === undefined ? undefined : String(name).slice(0, 55);
  };
  computed[`${DED}.IntExp57`].Formula = () => {
    ctx.globals.set('recomputeOS3c', true);
    return undefined;
  };

  const firstBucketOpen = (c: string) => () => TABLE10_BUCKETS.slice(1).some((b) => r.n(`${OS}.${c}.DateRange.${b}`) !== 0);
  const notHUF = () => !isHUF(r);
  const editable: Record<string, RuleOverrides> = {
    [`${DED}.UsrIntExp57`]: { isEditable: () => interestClaimOpen(r) },
    [`${DED}.Depreciation`]: { isEditable: () => r.n(f('RentFromMachPlantBldgs')) > 0 },
    [`${DED}.Expenses`]: { isEditable: () => expensesOpen(r) },
    [f('Increliefus89AOS')]: { isEditable: () => reliefOpen(r) },
    [`${TREATY}.TaxRescertifiedFlag`]: { isEditable: () => isNonResident(r), isMandatory: () => isNonResident(r) },
    [`${ROWS_89A}.NOT89ACountrycode`]: { isEditable: notHUF, isMandatory: () => true },
    [`${ROWS_89A}.NOT89AAmount`]: { isEditable: notHUF, isMandatory: () => true },
    [ROWS_89A]: { isEditable: notHUF },
  };
  for (const c of TABLE10_CATEGORIES) {
    const [first, ...later] = TABLE10_BUCKETS.map((b) => `${OS}.${c}.DateRange.${b}`);
    const open = firstBucketOpen(c);
    editable[first] = { isEditable: c === 'NOT89A' ? () => notHUF() && open() : open };
    if (c === 'NOT89A') for (const id of later) editable[id] = { isEditable: notHUF };
  }
  return mergeAll(computed, editable, scheduleOSChoices(ctx, r), scheduleOSChecks(ctx, r));
}
