// Schedule BP's main page: sections A, B and C as panels whose headers show
// their own totals, lines 37, 42 and 48 (which line D adds up), line D, and
// section E as its table of rows i to v.
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { mountITR3, RESIDENT_PART_A } from './itr3-screen-testing';

const BP = 'ITR3ScheduleBP';
const A = `${BP}.BusinessIncOthThanSpec`;
const E = `${BP}.BusSetoffCurrYr`;
const RETURN = {
  ITR: {
    ITR3: {
      PartA_GEN1: { ...RESIDENT_PART_A, FilingStatus: { ...RESIDENT_PART_A.FilingStatus, IncFrmBusOrProf: 'Y', OptOldRegimeCurrAY: 'Y' } },
      ITR3ScheduleBP: {
        SpecBusinessInc: { AdditionUs28to44DA: 5000, DeductUs28to44DA: 0 },
        SpecifiedBusinessInc: { AddSec28to44DA: 0, DedSec28to44DAOTDedSec35AD: 0 },
      },
    },
  },
};

const stored = (id: string) => Number(JSONService.engine.record.getJsonDataByKey(id) ?? 0);
const rupees = (n: number) => `₹ ${n.toLocaleString('en-IN')}`;

describe('ITR-3 Schedule BP main page', () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  it('shows sections A to C as panels with lines 37, 42 and 48 in their headers, line D and the table of section E', () => {
    const { open } = mountITR3(RETURN, { texts: true });
    JSONService.engine.triggerAllFormulae();
    const page = open(BP);
    const panels = [...page.el.querySelectorAll<HTMLElement>('.heading-panel')];
    expect(panels.map((p) => p.getAttribute('data-panel'))).toEqual([A, `${BP}.SpecBusinessInc`, `${BP}.SpecifiedBusinessInc`]);
    expect(stored(`${BP}.SpecBusinessInc.AdjustedPLFrmSpecuBus`)).toBe(stored(`${BP}.SpecBusinessInc.NetPLFrmSpecBus`) + 5000);
    const totals = [`${A}.NetPLBusOthThanSpec7A7B7C`, `${BP}.SpecBusinessInc.AdjustedPLFrmSpecuBus`, `${BP}.SpecifiedBusinessInc.PLFrmSpecifiedBus`];
    panels.forEach((p, i) => {
      expect(p.querySelector('.panel-total')?.getAttribute('data-field')).toBe(totals[i]);
      expect(p.querySelector('.panel-total')?.textContent?.trim()).toBe(rupees(stored(totals[i]!)));
    });
    expect(panels[1]!.textContent).toContain('B. Computation of income from speculative business');
    // Section A's card: 5A and 38, with Edit and Delete.
    const card = page.el.querySelector(`[data-page="${A}"]`)!;
    expect([...card.querySelectorAll('output')].map((o) => o.getAttribute('data-field'))).toEqual([`${A}.IncCredPLNotChargable`, `${A}.BalIncDeemedFrmAgri`]);
    expect(card.querySelector('.edit-page')).not.toBeNull();
    expect(card.querySelector('.delete-page')).not.toBeNull();
    // Line D and the clauses of line 49 in place.
    expect(page.value(`${BP}.IncChrgUnHdProftGain`)).toBe(stored(`${BP}.IncChrgUnHdProftGain`));
    expect(page.el.querySelector(`[data-grid="${BP}.SpecifiedBusinessInc.DedUs35ADSubSec5Dtls"]`)).not.toBeNull();
    // Section E: rows i to v, columns (1) to (3).
    const table = page.el.querySelector(`[data-figures="${E}"] table`)!;
    expect([...table.querySelectorAll('thead th')].map((h) => h.textContent!.trim())).toEqual([
      'Type of Business Income', 'Income of current year (Fill this column only if figure is zero or positive) (1)', 'Business loss set off (2)',
      'Business income remaining after set off (3)',
    ]);
    expect(table.querySelectorAll('tbody tr')).toHaveLength(5);
    expect(page.value(`${E}.SpeculativeInc.IncOfCurYrUnderThatHead`)).toBe(Math.max(0, stored(`${BP}.SpecBusinessInc.AdjustedPLFrmSpecuBus`)));
    expect(page.value(`${E}.LossRemainSetOffOnBus`)).toBe(stored(`${E}.LossRemainSetOffOnBus`));
    expect(page.el.querySelector(`[data-figures="${E}"]`)!.textContent).toContain('Please include the income of the specified persons referred to in Schedule SPI');
  });

  it('closes and opens the panels one by one and all at once', () => {
    const { open } = mountITR3(RETURN, { texts: true });
    const page = open(BP);
    const line40 = `${BP}.SpecBusinessInc.AdditionUs28to44DA`;
    expect(page.field(line40)).not.toBeNull();
    (page.el.querySelector(`[data-panel="${BP}.SpecBusinessInc"]`) as HTMLButtonElement).click();
    page.fixture.detectChanges();
    expect(page.field(line40)).toBeNull();
    expect(page.field(`${BP}.SpecifiedBusinessInc.AddSec28to44DA`)).not.toBeNull();
    (page.el.querySelector('#collapse-all') as HTMLButtonElement).click();
    page.fixture.detectChanges();
    expect(page.field(`${BP}.SpecifiedBusinessInc.AddSec28to44DA`)).toBeNull();
    expect(page.el.querySelector(`[data-page="${A}"]`)).toBeNull();
    expect(page.el.querySelector(`[data-figures="${E}"]`)).not.toBeNull();
    (page.el.querySelector('#expand-all') as HTMLButtonElement).click();
    page.fixture.detectChanges();
    expect(page.field(line40)).not.toBeNull();
    expect(page.el.querySelector(`[data-page="${A}"]`)).not.toBeNull();
  });

  it("a trader's section A header shows the income line D counts for it, not the agricultural balance of line 38", () => {
    const bp = { ...RETURN.ITR.ITR3.ITR3ScheduleBP, BusinessIncOthThanSpec: { DeemIncUs41: 2500000 } };
    const { open } = mountITR3({ ITR: { ITR3: { ...RETURN.ITR.ITR3, ITR3ScheduleBP: bp } } }, { texts: true });
    JSONService.engine.triggerAllFormulae();
    const page = open(BP);
    const header = (section: string) => Number(page.el.querySelector(`[data-panel="${section}"] .panel-total`)!.getAttribute('data-value'));
    expect(stored(`${A}.BalIncDeemedFrmAgri`)).toBe(0);
    expect(header(A)).toBe(2500000);
    // Line D: section A's total, with B's and C's where positive.
    const positive = (n: number) => Math.max(0, n);
    expect(header(A) + positive(header(`${BP}.SpecBusinessInc`)) + positive(header(`${BP}.SpecifiedBusinessInc`))).toBe(stored(`${BP}.IncChrgUnHdProftGain`));
  });
});
