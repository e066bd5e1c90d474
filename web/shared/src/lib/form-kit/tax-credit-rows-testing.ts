// The cases each form with the TDS2, TDS3 and TCS tables runs through its own
// engine for what a row must hold: an incomplete row is asked on its page and
// listed by the whole-return validation with its own text and a link to the
// row's page; complete rows list nothing; TCS col. 7(i) above what is there is
// refused as it is typed and on save.
import { describe, expect, it } from 'vitest';
import type { FormEngine } from '../engine/engine';
import { elem, ruleOf } from './engine-testing';
import { TCS, TDS2, TDS3 } from './tax-credit-rules';

export interface TaxRowsForm {
  name: string;
  /** Registers, stores the inputs and computes the whole return. */
  computed(inputs: Record<string, unknown>): FormEngine;
  /** The English text of a message key. */
  text(key: string): string;
  /** The text the validation lists for a missing cell (a row id without its indices). */
  missingText(id: string): string;
  /** Where a TCS row holds col. 7(ii) below TCSClaimedThisYearDtls, ending in "." ("" where it is flat). */
  tcsOtherBlock: string;
  /** The text of the col. 7(i) check. */
  tcsClaim: string;
}

const tds2 = { TDSCreditName: 'S', TANOfDeductor: 'DELA12345B', TDSSection: '94A' };
const claimed = { TaxDeductedOwnHands: 5000, TaxClaimedOwnHands: 3000 };
const claim = { ...tds2, TaxDeductCreditDtls: claimed, GrossAmount: 40000 };
const tcs = { TCSCreditOwner: '1', EmployerOrDeductorOrCollectTAN: 'DELA12345B', TCSCurrFYDtls: { TCSAmtCollOwnHand: 5000 } };
const tcsOtherClaim = (block: string) => {
  const other = { TCSAmtCollSpouseOrOthrHand: 2000 };
  return { TCSAmtCollOwnHand: 1000, ...(block ? { [block.replace(/\.$/, '')]: other } : other) };
};
const plain = (id: string) => id.replace(/\.\d+\./g, '.');

const listed = (e: FormEngine, text: (k: string) => string) => {
  e.modifyInternalJSON();
  // The validation hands over its keys with the form's prefix.
  return e.validateJSON((k) => text(k.replace(/^itr\d\./, '')));
};

export function taxRowsSpecs(f: TaxRowsForm): void {
  describe(`${f.name} tax rows ask for every column their credit needs`, () => {
    const cases: Array<[string, string, Record<string, unknown>, string]> = [
      ['a TDS2 claim without its head of income', TDS2, claim, 'HeadOfIncome'],
      ['a TDS3 claim without its head of income', TDS3, { TDSCreditName: 'S', PANOfBuyerTenant: 'AAAPL1234C', TDSSection: '4IA', TaxDeductCreditDtls: claimed, GrossAmount: 40000 }, 'HeadOfIncome'],
      ['TDS brought forward without its year', TDS2, { ...tds2, BroughtFwdTDSAmt: 5000, TaxDeductCreditDtls: { TaxClaimedOwnHands: 0 } }, 'DeductedYr'],
      ['a TDS year without its amount', TDS2, { ...tds2, DeductedYr: 2023, TaxDeductCreditDtls: { TaxClaimedOwnHands: 0 } }, 'BroughtFwdTDSAmt'],
      ['TCS brought forward without its year', TCS, { TCSCreditOwner: '1', EmployerOrDeductorOrCollectTAN: 'DELA12345B', BroughtFwdTDSAmt: 4000 }, 'DeductedYr'],
      ['a TCS year without its amount', TCS, { TCSCreditOwner: '1', EmployerOrDeductorOrCollectTAN: 'DELA12345B', DeductedYr: 2023 }, 'BroughtFwdTDSAmt'],
      ['a TCS claim for another person without the PAN', TCS, { ...tcs, TCSClaimedThisYearDtls: tcsOtherClaim(f.tcsOtherBlock) },
        `TCSClaimedThisYearDtls.${f.tcsOtherBlock}PANOfSpouseOrOthrPrsn`],
    ];
    it.each(cases)('%s is asked on the page and listed by the whole-return validation', (_, table, row, cell) => {
      const e = f.computed({ [table]: [row] });
      const id = `${table}.0.${cell}`;
      expect(ruleOf(e, id).isMandatory(elem(id)), 'asked on the page').toBe(true);
      const found = listed(e, f.text).filter((x) => x.id === id);
      expect(found.map((x) => x.err)).toEqual([f.missingText(plain(id))]);
      // The entry opens the row's own page below Tax Paid.
      expect(found[0]!.path).toBe(`taxpaid/${table.toLowerCase().replace('.', '-')}/${table}.0`);
    });

    it('the complete rows list nothing', () => {
      const e = f.computed({ [TDS2]: [{ ...claim, HeadOfIncome: 'OS' }], [TCS]: [{ ...tcs, TCSClaimedThisYearDtls: { TCSAmtCollOwnHand: 3000 } }] });
      expect(listed(e, f.text).filter((x) => /^Schedule(TDS|TCS)/.test(x.id)).map((x) => `${x.id}: ${x.err}`)).toEqual([]);
    });

    it.each([[6000, true], [5000, false]])('a TCS claim of %i in own hands against 5000 collected is refused as typed and on save: %s', (value, refused) => {
      const e = f.computed({ [TCS]: [{ ...tcs, TCSClaimedThisYearDtls: { TCSAmtCollOwnHand: value } }] });
      const id = `${TCS}.0.TCSClaimedThisYearDtls.TCSAmtCollOwnHand`;
      const want = refused ? f.tcsClaim : '';
      expect(f.text(ruleOf(e, id).changeValidation(elem(id, value))[0])).toBe(want);
      expect(f.text(ruleOf(e, id).saveValidation(elem(id, value)))).toBe(want);
    });
  });
}
