// House-property serial numbers (properties, co-owners, tenants) and the name
// of an owner of type "other".
import type { FieldElement } from '../engine-api';
import { err, str, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { numberPropertyRows, propertySerialRule } from 'orvane-shared/lib/schedules/heads/property-serials';
import { B3 } from './house-property.ids';

/** The longest name of another owner. */
const OWNER_OTHER_MAX = 50;

/** Numbers the properties that have a type 1, 2 in table order; the others lose their number. */
export function numberProperties(ctx: FormRuleContext): void {
  numberPropertyRows(ctx, B3.rows);
}

export function housePropertySerialOverrides(ctx: FormRuleContext): Record<string, RuleOverrides> {
  /** A row's position in its own table, from 1. */
  const position = (e: FieldElement) => {
    const i = /\.(\d+)\.[^.]+$/.exec(e.name)?.[1];
    return i === undefined ? undefined : Number(i) + 1;
  };
  const otherOwner = (e: FieldElement) => {
    const row = new RegExp(`^${B3.rows.replace(/\./g, '\\.')}\\.\\d+`).exec(e.name)?.[0];
    return !!row && str(ctx.getData(`${row}.PropertyOwner`)) === 'OT';
  };
  return {
    [B3.serial]: propertySerialRule(ctx, B3.rows),
    [B3.coOwners + '.CoOwnersSNo']: { isEditable: () => false, Formula: position },
    [B3.tenants + '.TenantSNo']: { isEditable: () => false, Formula: position },
    [B3.ownerOther]: {
      isAvailable: otherOwner,
      isMandatory: otherOwner,
      // Its own text says more than the engine's maximum length.
      checksFirst: (e) => (str(e.value).length > OWNER_OTHER_MAX ? err(e.name, 1) : undefined),
    },
  };
}
