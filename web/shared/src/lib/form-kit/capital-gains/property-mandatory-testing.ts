// The cases each form with Schedule CG runs through its own engine for what a
// property row must hold: a land sale with only a price and a buyer's name is
// listed by the whole-return validation member by member, each entry leading
// to the row's page; a complete sale lists nothing of the row.
import { describe, expect, it } from 'vitest';
import type { FormEngine } from '../../engine/engine';
import { getMapKey } from '../../engine/paths';
import { CG_ITEMS } from './ids';
import { PROPERTY_EMPTY_TEXTS } from './property-texts';

export interface PropertyMandatoryForm {
  name: string;
  /** Registers, stores the inputs and computes the whole return. */
  computed(inputs: Record<string, unknown>): FormEngine;
  /** The English text of a message key. */
  text(key: string): string;
}

const ITEMS = [['A1', CG_ITEMS.shortProperty], ['B1', CG_ITEMS.longProperty]] as const;
const BUYERS = 'TrnsfImmblPrprty.TrnsfImmblPrprtyDtls';

/** Each cell a sale with only its price and a buyer's name leaves out. */
export const MISSING_OF_BARE_SALE = [
  'DateofPurchase', 'DateofSale', 'PropertyValuation',
  ...['PercentageShare', 'Amount', 'AddressOfProperty', 'StateCode'].map((c) => `${BUYERS}.0.${c}`),
];

const bare = { FullConsideration: 5000000, TrnsfImmblPrprty: { TrnsfImmblPrprtyDtls: [{ NameOfBuyer: 'RAVI KUMAR' }] } };
const complete = (longTerm: boolean) => ({
  DateofPurchase: longTerm ? '2015-06-10' : '2024-09-01', DateofSale: '2025-08-01', FullConsideration: 5000000, PropertyValuation: 5200000,
  AquisitCost: 3000000, ...(longTerm ? {} : { ImproveCost: 0 }), ExpOnTrans: 50000,
  TrnsfImmblPrprty: { TrnsfImmblPrprtyDtls: [{ NameOfBuyer: 'RAVI KUMAR', PercentageShare: 100, Amount: 5000000, AddressOfProperty: '12 MG ROAD, BENGALURU', StateCode: '15', CountryCode: '91', PinCode: 560001 }] },
});

const listed = (e: FormEngine, row: string, text: (k: string) => string) => {
  e.modifyInternalJSON();
  // The validation hands over its keys with the form's prefix.
  return e.validateJSON((k) => text(k.replace(/^itr\d\./, ''))).filter((x) => x.id.startsWith(`${row}.`));
};

export function propertyMandatorySpecs(f: PropertyMandatoryForm): void {
  describe(`${f.name} Schedule CG: what a property row must hold`, () => {
    it.each(ITEMS)('%s: a sale with only a price and a buyer is listed member by member, each leading to the row', (_, item) => {
      const row = `${item}.0`;
      const found = listed(f.computed({ [item]: [bare] }), row, f.text);
      expect(found.map((x) => x.id.slice(row.length + 1)).sort()).toEqual(expect.arrayContaining([...MISSING_OF_BARE_SALE].sort()));
      for (const x of found) expect(x.path, x.id).toMatch(new RegExp(`/${row.replace(/\./g, '\\.')}$`));
      // Each missing member is named by its own text.
      for (const c of MISSING_OF_BARE_SALE) {
        const id = `${row}.${c}`;
        expect(found.find((x) => x.id === id)?.err, id).toBe(PROPERTY_EMPTY_TEXTS[getMapKey(id)]);
      }
    });

    it.each(ITEMS)('%s: the return keeps no stand-in for what the filer did not give', (_, item) => {
      const e = f.computed({ [item]: [bare] });
      e.modifyInternalJSON();
      for (const c of ['DateofPurchase', 'DateofSale', 'PropertyValuation', `${BUYERS}.0.PercentageShare`, `${BUYERS}.0.AddressOfProperty`]) {
        expect(e.record.getRawDataByKey(`${item}.0.${c}`), c).toBeNull();
      }
    });

    it.each(ITEMS)('%s: a complete sale lists nothing of its row, and its costs are written', (name, item) => {
      const e = f.computed({ [item]: [complete(name === 'B1')] });
      expect(listed(e, `${item}.0`, f.text).map((x) => `${x.id}: ${x.err}`)).toEqual([]);
      expect(e.record.getRawDataByKey(`${item}.0.ExpOnTrans`)).toBe(50000);
    });
  });
}

/** What a form's page test hands over of a property's open row page. */
export interface PropertyPage {
  el: HTMLElement;
  fixture: { detectChanges(): void };
  type(name: string, value: string): void;
  confirm(): void;
}

/**
 * On the row page of property `item` (row 0, English texts loaded): a price and a buyer's name only, then
 * Confirm. Each missing member is named under its field by its own text, nothing is stored, what was typed stays.
 */
export function bareSaleOnConfirm(page: PropertyPage, item: string, stored: (id: string) => unknown): void {
  const row = `${item}.0`;
  page.type(`${row}.FullConsideration`, '5000000');
  (page.el.querySelector(`[id="${item}.${BUYERS}_add_another"]`) as HTMLButtonElement).click();
  page.fixture.detectChanges();
  page.type(`${row}.${BUYERS}.0.NameOfBuyer`, 'RAVI');
  page.confirm();
  for (const c of MISSING_OF_BARE_SALE) {
    const id = `${row}.${c}`;
    expect(page.el.querySelector(`[id="${id}_err"]`)?.textContent?.trim(), id).toBe(PROPERTY_EMPTY_TEXTS[getMapKey(id)]);
  }
  expect(stored(item)).toBeNull();
  expect((page.el.querySelector(`[name="${row}.${BUYERS}.0.NameOfBuyer"]`) as HTMLInputElement).value).toBe('RAVI');
}
