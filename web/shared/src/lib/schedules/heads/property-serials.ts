// A house property's serial number is the program's, never the filer's: the
// properties whose type is chosen are numbered 1, 2 in table order on save,
// and a row without a type has none.
import { str, type FormRuleContext, type RuleOverrides } from '../../form-kit/rule-kit';
import { propertySerials } from './house-property';

/** Numbers the rows of `list` by their type (`typeKey`): 1, 2 in order; the others lose their number. */
export function numberPropertyRows(ctx: FormRuleContext, list: string, typeKey = 'IfLetOut'): void {
  const v = ctx.getData(list);
  const rows = Array.isArray(v) ? (v as Array<Record<string, unknown>>) : [];
  propertySerials(rows.map((r) => str(r?.[typeKey]))).forEach((n, i) => (n === '' ? ctx.deleteData(`${list}.${i}.HPSNo`) : ctx.setData(`${list}.${i}.HPSNo`, n)));
}

/** The rule of the serial field: shown, not typed, set on save. */
export function propertySerialRule(ctx: FormRuleContext, list: string, typeKey = 'IfLetOut'): RuleOverrides {
  return {
    isEditable: () => false,
    saveValidation: () => {
      numberPropertyRows(ctx, list, typeKey);
      return '';
    },
  };
}
