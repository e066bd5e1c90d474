// House-property serial numbers and the other owner's name through the
// registered ITR-4 rules.
import { describe, expect, it } from 'vitest';
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { HOUSE_PROPERTY_MESSAGES as M } from '../definition/house-property-messages';
import { at, el, incomePass as pass, OLD } from './income-testing';
import { B3 } from './house-property.ids';

const rule = (e: FormEngine, id: string) => e.rules.get(id.replace(/\.\d+\./g, '.'))!;
const cell = (i: number, rel: string) => `${B3.rows}.${i}.${rel}`;
const property = (type: string, more: object = {}) => ({ IfLetOut: type, PropCoOwnedFlg: 'NO', PropertyOwner: 'SE', ...more });

describe('house-property serials and owners', () => {
  it('checking the whole return numbers the typed properties 1, 2 in table order', () => {
    const e = pass({ ...OLD, [B3.rows]: [property(''), property('S'), property('L', { HPSNo: 7 })] });
    rule(e, B3.serial).saveValidation(el(cell(0, 'HPSNo'), ''));
    expect([0, 1, 2].map((i) => Number(at(e, cell(i, 'HPSNo'))) || 'none')).toEqual(['none', 1, 2]);
  });

  it('preparing the return numbers them too', () => {
    const e = pass({ ...OLD, [B3.rows]: [property('L'), property('S')] });
    e.modifyInternalJSON();
    expect([0, 1].map((i) => at(e, cell(i, 'HPSNo')))).toEqual([1, 2]);
  });

  it('co-owners and tenants are numbered by their row from 1', () => {
    const e = pass({
      ...OLD,
      [B3.rows]: [
        property('L', {
          PropCoOwnedFlg: 'YES',
          CoOwners: [{ NameCoOwner: 'A', PercentShareProperty: 10 }, { NameCoOwner: 'B', PercentShareProperty: 10 }],
          TenantDetails: [{ NameofTenant: 'T' }, { NameofTenant: 'U' }, { NameofTenant: 'V' }],
        }),
      ],
    });
    expect([0, 1].map((i) => at(e, `${B3.rows}.0.CoOwners.${i}.CoOwnersSNo`))).toEqual([1, 2]);
    expect([0, 1, 2].map((i) => at(e, `${B3.rows}.0.TenantDetails.${i}.TenantSNo`))).toEqual([1, 2, 3]);
  });

  it("another owner's name is asked for with owner \"OT\" only, and at most 50 characters", () => {
    const e = pass({ ...OLD, [B3.rows]: [property('L', { PropertyOwner: 'OT' }), property('L')] });
    const other = rule(e, B3.ownerOther);
    expect([0, 1].map((i) => other.isAvailable(el(cell(i, 'PropertyOwnerOther'), '')))).toEqual([true, false]);
    expect(other.isMandatory(el(cell(0, 'PropertyOwnerOther'), ''))).toBe(true);
    const key = other.changeValidation(el(cell(0, 'PropertyOwnerOther'), 'A'.repeat(51)))[0];
    expect(M[B3.ownerOther]!.v![Number(/\.validation\.(\d+)$/.exec(key)![1])]).toBe('Description Cannot be more than 50 Characters');
    expect(other.changeValidation(el(cell(0, 'PropertyOwnerOther'), 'A'.repeat(50)))[0]).toBe('');
  });
});
