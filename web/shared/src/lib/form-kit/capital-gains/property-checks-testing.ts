// The cases each form with Schedule CG runs through its own adapter for the
// property checks both forms share: A1's date of purchase (an empty one waits
// for its mandatory check) and a sale of property that names no buyer.
import { describe, expect, it } from 'vitest';
import type { FormEngine } from '../../engine/engine';
import { elem, ruleOf } from '../engine-testing';
import type { A1PurchaseTexts } from './property-checks';

const A1 = 'ScheduleCGFor23.ShortTermCapGainFor23.SaleofLandBuild.SaleofLandBuildDtls';

export interface PropertyChecksForm {
  name: string;
  texts: A1PurchaseTexts & { buyerMissing: string };
  /** Where the buyer check of a row sits (below the row's id). */
  buyerAt: (row: string) => string;
  computed(inputs: Record<string, unknown>): FormEngine;
  text(key: string): string;
}

const sale = (names: string[]) => ({
  [A1]: [{
    DateofPurchase: '2024-09-01', DateofSale: '2025-06-01', FullConsideration: 900000, PropertyValuation: 950000, AquisitCost: 700000,
    TrnsfImmblPrprty: { TrnsfImmblPrprtyDtls: names.map((n) => ({ NameOfBuyer: n, PercentageShare: 100, StateCode: '15', CountryCode: '91' })) },
  }],
});

export function propertyChecksSpecs(f: PropertyChecksForm): void {
  describe(`${f.name} Schedule CG property checks`, () => {
    const purchase = `${A1}.0.DateofPurchase`;
    it.each([
      ['31 March 2001', '2001-03-31', f.texts.before2001],
      ['1 April 2001', '2001-04-01', ''],
      ['1 April 2026', '2026-04-01', f.texts.afterYear],
    ])('A1 bought on %s', (_, date, text) => {
      const e = f.computed({ [A1]: [{ DateofSale: '2025-06-01' }] });
      expect(f.text(String(ruleOf(e, purchase).changeValidation(elem(purchase, date))[0]))).toBe(text);
    });

    it('an empty date of purchase is not read as one before 1 April 2001 (its mandatory check speaks for it)', () => {
      const e = f.computed({ [A1]: [{ DateofSale: '2025-06-01' }] });
      const [error, warning] = ruleOf(e, purchase).changeValidation(elem(purchase, '')).map((k) => f.text(String(k)));
      expect([error, warning]).not.toContain(f.texts.before2001);
    });

    it.each([
      ['no buyer', [], true],
      ['a buyer named only with blanks', ['   '], true],
      ['a named buyer', ['RAVI'], false],
    ])('a sale of property with %s', (_, names, fails) => {
      const e = f.computed(sale(names as string[]));
      const at = f.buyerAt(`${A1}.0`);
      expect(f.text(ruleOf(e, at).saveValidation(elem(at, '')))).toBe(fails ? f.texts.buyerMissing : '');
    });
  });
}
