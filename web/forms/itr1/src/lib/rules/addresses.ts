// ITR-1's primary and secondary address on the shared address rules: the
// country follows the state, a ZIP code makes the address foreign, and the
// secondary address copies the primary one while "same as primary" is "Y".
import { FORMULA_DELETE } from '../engine-api';
import { addressReads, addressRules, tidyAddress, type AddressSpec } from 'orvane-shared/lib/form-kit/address-rules';
import { messagesOf } from 'orvane-shared/lib/form-kit/check-kit';
import { stored, str, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import type { SectionReads } from 'orvane-shared/lib/form-kit/reads';

const AD = 'Personal_Information.Contact.AddressDetails.';
const SAME = `${AD}SecondaryAdd`;
const REQUIRED = ['ResidenceNo', 'LocalityOrArea', 'CityOrTownOrDistrict', 'StateCode', 'CountryCode'] as const;
const INDIAN_STATE_ABROAD = 'Country cannot be other than India as you have selected an Indian state';
const texts = (indiaWithForeignState: string) => ({
  indiaWithForeignStateOnChange: indiaWithForeignState,
  indianStateAbroadOnChange: INDIAN_STATE_ABROAD,
  indianStateAbroad: 'Please select state as "Foreign" if country is selected other than India.',
});

export const PRIMARY_ADDRESS: AddressSpec = {
  base: `${AD}Address.`,
  texts: texts('Country cannot be India since state is Foreign'),
  required: { always: REQUIRED },
  countryFollowsState: true,
  stateFromZip: true,
};

export const SECONDARY_ADDRESS: AddressSpec = {
  base: `${AD}AlternateAddress.`,
  texts: texts('State cannot be outside India, as you have selected country – India'),
  copyOf: { from: PRIMARY_ADDRESS, flag: SAME },
  required: { always: REQUIRED },
  countryFollowsState: true,
  stateFromZip: true,
};

/** Where ITR-1 differs from the shared block, for both addresses. */
function differences(ctx: FormRuleContext, spec: AddressSpec): Record<string, RuleOverrides> {
  const m = messagesOf(ctx);
  const s = (f: string) => str(ctx.getData(`${spec.base}${f}`));
  const copying = () => !!spec.copyOf && str(ctx.getData(SAME)) === 'Y';
  const out: Record<string, RuleOverrides> = {
    // An Indian state beside a foreign country is told on the state too.
    [`${spec.base}StateCode`]: {
      checks: (e) => {
        const c = s('CountryCode');
        return str(e.value) !== '99' && c !== '' && c !== '91' ? m.error(e.name, INDIAN_STATE_ABROAD) : undefined;
      },
    },
    // No state, no country yet; India is taken back once the state is Foreign.
    [`${spec.base}CountryCode`]: {
      Formula: (e) => {
        if (copying()) {
          const from = `${PRIMARY_ADDRESS.base}CountryCode`;
          if (stored(ctx, from)) return ctx.getData(from);
          return stored(ctx, e.name) ? FORMULA_DELETE : undefined;
        }
        const st = s('StateCode');
        if (st !== '' && st !== '99') return '91';
        return st === '99' && str(e.value) === '91' ? FORMULA_DELETE : undefined;
      },
    },
  };
  // The secondary address is required only while it is its own.
  if (spec.copyOf) for (const f of REQUIRED) out[`${spec.base}${f}`] = { ...out[`${spec.base}${f}`], isMandatory: () => !copying() };
  return out;
}

export function addressBlockRules(ctx: FormRuleContext): Record<string, RuleOverrides>[] {
  return [PRIMARY_ADDRESS, SECONDARY_ADDRESS].flatMap((spec) => [addressRules(ctx, spec), differences(ctx, spec)]);
}

/** A foreign address keeps its ZIP code, an Indian one its PIN code. */
export function tidyAddresses(ctx: FormRuleContext): void {
  tidyAddress(ctx, PRIMARY_ADDRESS);
  tidyAddress(ctx, SECONDARY_ADDRESS);
}

export const ADDRESS_READS: SectionReads[] = [addressReads(PRIMARY_ADDRESS), addressReads(SECONDARY_ADDRESS)];
