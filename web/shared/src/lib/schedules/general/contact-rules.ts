// The taxpayer's contact block, for every form: the two mobile numbers and
// their country codes, the landline with its STD code, and the question
// whether the secondary address is the primary one. The form gives its ids,
// how it words each fault and the true differences.
import type { FieldElement } from '../../engine/types';
import { str, type FormRuleContext, type RuleOverrides } from '../../form-kit/rule-kit';
import { FOREIGN_MOBILE, landlineTooLong, mobileFault, type MobileFault } from './contact';
import type { Say } from './say';
import { readers } from '../../form-kit/check-kit';

export type LandlineFault = 'stdZero' | 'tooLong' | 'phoneZero';

export interface MobileSpec {
  number: string;
  countryCode: string;
  say: Say<MobileFault>;
  /** Held to ten digits whatever its country code. */
  alwaysIndian?: boolean;
  /** A foreign number is held only to its pattern, not to the bounds of one. */
  anyForeignLength?: boolean;
}

export interface ContactSpec {
  primary: MobileSpec;
  secondary: MobileSpec;
  /** The primary address's country. */
  addressCountry: string;
  /** A number is Indian by its own country code, or by the primary address's country. */
  indianBy: 'ownCode' | 'address';
  /** The numbers' checks run before their patterns'. */
  checksFirst?: boolean;
  /** The country codes take 91 from an Indian address, the secondary one while its number is given
   *  and the primary code (or the address) is Indian; without it they are left as typed. */
  codesFollow?: 'primaryCode' | 'address';
  /** The landline: each of STD code and number asks for the other, neither begins with 0, together at most 12 digits. */
  landline?: {
    std: string;
    phone: string;
    say: Say<LandlineFault>;
    /** Whether a missing STD code or number is asked for. */
    eachAsksOther?: boolean;
    /** An STD code of 0 alone is no code, not one beginning with 0. */
    zeroStdIsNone?: boolean;
    /** The STD code's check runs before its pattern's. */
    stdFirst?: boolean;
  };
  /** The group told on save while the secondary-address question is unanswered, and the question. */
  secondaryQuestion: { group: string; flag: string; say: Say<'unanswered'> };
}

export function contactRules(ctx: FormRuleContext, spec: ContactSpec): Record<string, RuleOverrides> {
  const { n, s } = readers(ctx);
  const mobile = (m: MobileSpec) => (e: FieldElement) => {
    const indian = m.alwaysIndian || (spec.indianBy === 'ownCode' ? n(m.countryCode) === 91 : s(spec.addressCountry) === '91');
    const fault = mobileFault(e.value, { indian, ...(m.anyForeignLength ? {} : { foreignRange: FOREIGN_MOBILE }) });
    return fault ? m.say.error(e.name, fault) : undefined;
  };
  const checks = (m: MobileSpec): RuleOverrides => (spec.checksFirst ? { checksFirst: mobile(m) } : { checks: mobile(m) });
  const { primary: p, secondary: q } = spec;
  const secondaryGiven = () => n(q.number) > 0;
  const out: Record<string, RuleOverrides> = {
    [p.number]: checks(p),
    [q.number]: checks(q),
    [q.countryCode]: { isMandatory: secondaryGiven },
    [spec.secondaryQuestion.group]: {
      saveValidation: () => (s(spec.secondaryQuestion.flag) === '' ? spec.secondaryQuestion.say.saveError(spec.secondaryQuestion.group, 'unanswered') : ''),
    },
  };
  if (spec.codesFollow) {
    const indianAddress = () => s(spec.addressCountry) === '91';
    const follows = spec.codesFollow === 'primaryCode' ? () => n(p.countryCode) === 91 : indianAddress;
    out[p.countryCode] = { Formula: () => (indianAddress() ? 91 : undefined) };
    out[q.countryCode] = { ...out[q.countryCode], Formula: () => (secondaryGiven() && follows() ? 91 : undefined) };
  }
  const l = spec.landline;
  if (l) {
    const tooLong = (phone: unknown) => landlineTooLong(ctx.getData(l.std), phone);
    const stdZero = (e: FieldElement) => str(e.value).startsWith('0') && !(l.zeroStdIsNone && str(e.value) === '0') ? l.say.error(e.name, 'stdZero') : undefined;
    out[l.std] = {
      ...(l.eachAsksOther ? { isMandatory: () => s(l.phone) !== '' } : {}),
      ...(l.stdFirst ? { checksFirst: stdZero } : { checks: stdZero }),
    };
    out[l.phone] = {
      ...(l.eachAsksOther ? { isMandatory: () => n(l.std) !== 0 } : {}),
      // A later fault's text replaces an earlier one's.
      checks: (e) => (str(e.value).startsWith('0') ? l.say.error(e.name, 'phoneZero') : undefined) ?? (tooLong(e.value) ? l.say.error(e.name, 'tooLong') : undefined),
      saveValidation: (e) => (tooLong(e.value) ? l.say.saveError(e.name, 'tooLong') : ''),
    };
  }
  return out;
}
