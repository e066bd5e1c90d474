// The representative assessee's block, for every form: shown and required
// while the return says it is filed by one, and the representative's mobile
// number held to ten digits in India. The form gives its ids and its texts.
import type { FieldElement } from '../../engine/types';
import { mergeAll } from '../../form-kit/check-kit';
import { num, str, type FormRuleContext, type RuleOverrides } from '../../form-kit/rule-kit';
import { mobileFault, type MobileFault } from './contact';
import type { Say } from './say';

/** What a field of the block does while a representative files: shown, required, editable. */
export type WhileRepresented = 'shown' | 'required' | 'editable';

export interface RepresentativeSpec {
  /** "Is the return filed by a representative assessee?" ("Y"/"N"). */
  flag: string;
  /** The flag must be answered. */
  flagRequired?: boolean;
  /** The block's groups and fields, each with what it does only while the answer is "Y". */
  fields: ReadonlyArray<readonly [string, ...WhileRepresented[]]>;
  /** The mobile number and its country code; a foreign number's bounds where the form holds it to them. */
  mobile: {
    number: string;
    countryCode: string;
    foreignRange?: readonly [number, number];
    /** A foreign number out of bounds is told before a leading zero. */
    rangeOutranksZero?: boolean;
    /** The number's own checks run before its pattern's: all of them, or a leading zero's only. */
    before?: 'all' | 'leadingZero';
  };
  say: Say<MobileFault>;
}

export function representativeRules(ctx: FormRuleContext, spec: RepresentativeSpec): Record<string, RuleOverrides> {
  const represented = () => str(ctx.getData(spec.flag)) === 'Y';
  const out: Record<string, RuleOverrides> = spec.flagRequired ? { [spec.flag]: { isMandatory: () => true } } : {};
  const rule: Record<WhileRepresented, keyof RuleOverrides> = { shown: 'isAvailable', required: 'isMandatory', editable: 'isEditable' };
  for (const [id, ...what] of spec.fields) out[id] = Object.fromEntries(what.map((w) => [rule[w], represented]));

  const { mobile } = spec;
  const check = (e: FieldElement) => {
    const indian = num(ctx.getData(mobile.countryCode)) === 91;
    const fault = mobileFault(e.value, { indian, foreignRange: mobile.foreignRange, rangeOutranksZero: mobile.rangeOutranksZero });
    return fault ? spec.say.error(e.name, fault) : undefined;
  };
  const checks: RuleOverrides =
    mobile.before === 'all'
      ? { checksFirst: check }
      : mobile.before === 'leadingZero'
        ? { checksFirst: (e) => (str(e.value).startsWith('0') ? check(e) : undefined), checks: check }
        : { checks: check };
  return mergeAll(out, { [mobile.number]: checks });
}
