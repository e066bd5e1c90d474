// Part A - P & L in the page: the summary's cards and in-place tables, figures
// entered on the sub-pages and a refused value that keeps its page from being
// saved while the other pages keep theirs.
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { PT } from '../rules/accounts/presumptive-texts';
import { mountITR3, RESIDENT_PART_A } from './itr3-screen-testing';

const PL = 'PARTA_PL';
const AD = `${PL}.PersumptiveInc44AD`;
const RETURN = {
  ITR: {
    ITR3: {
      PartA_GEN1: RESIDENT_PART_A,
    },
  },
};

const mountApp = () => mountITR3(RETURN, { texts: true });

const stored = (id: string) => JSONService.engine.record.getJsonDataByKey(id);

describe('ITR-3 Part A - P & L screens', () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  it('the summary shows its sub-pages as cards, three of them with a Delete', () => {
    const { open } = mountApp();
    const summary = open(PL);
    const cards = [...summary.el.querySelectorAll('[data-page]')].map((c) => c.getAttribute('data-page'));
    expect(cards).toEqual([
      `${PL}.CreditsToPL`, `${PL}.DebitsToPL`, `${PL}.PARTA_PL_Gr269`, `${PL}.PARTA_PL_Gr293`, `${PL}.PARTA_PL_Gr309`, `${PL}.NoBooksOfAccPL`,
    ]);
    // A resident's return has no non-resident sections.
    expect(summary.el.querySelector(`[data-grid="${PL}.NonResidentPLDetails"]`)).toBeNull();
    expect(summary.el.querySelectorAll('[data-page] .delete-page')).toHaveLength(3);
  });

  it('a 44AD income below 6 % stays with its message and keeps the page from being saved; the credits page keeps its figures', () => {
    const { open } = mountApp();
    const credits = open(`${PL}.CreditsToPL`);
    credits.type(`${PL}.CreditsToPL.OthIncome.RentInc`, '300000');
    credits.confirm();
    expect(stored(`${PL}.CreditsToPL.TotCreditsToPL`)).toBe(300000);

    const ad = open(`${PL}.PARTA_PL_Gr269`);
    ad.type(`${AD}.GrsTrnOverBank`, '1000000');
    ad.type(`${AD}.PersumptiveInc44AD6Per`, '59999');
    expect(ad.error(`${AD}.PersumptiveInc44AD6Per`)).toBe(PT.bankIncomeBelow);
    ad.confirm();
    // The refused amount keeps its figure and has the focus, shown plain for editing.
    expect(document.activeElement).toBe(ad.field(`${AD}.PersumptiveInc44AD6Per`));
    expect(ad.field(`${AD}.PersumptiveInc44AD6Per`).value).toBe('59999');
    expect(ad.error(`${AD}.PersumptiveInc44AD6Per`)).toBe(PT.bankIncomeBelow);
    // Not saved: the record keeps no 44AD figures yet, and the credits keep theirs.
    expect(stored(`${AD}.GrsTrnOverBank`)).toBe(0);
    expect(stored(`${PL}.CreditsToPL.OthIncome.RentInc`)).toBe(300000);
    ad.type(`${AD}.PersumptiveInc44AD6Per`, '60000');
    expect(ad.error(`${AD}.PersumptiveInc44AD6Per`)).toBe('');
    ad.confirm();
    expect([stored(`${AD}.GrsTrnOverBank`), stored(`${AD}.TotPersumptiveInc44AD`)]).toEqual([1000000, 60000]);
  });
});
