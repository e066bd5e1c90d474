// Schedule CFL's page with "Show Details", for each form: the panel is closed
// when the page opens, "Expand All" shows the year-by-year cells under their
// columns with what is left of a year's loss, "Collapse All" hides them again,
// and the panel's own header opens and closes it as well.
import { afterEach, describe, expect, it } from 'vitest';
import { DynamicTranslateLoader } from '../../root/dynamic-translate-loader';
import { mountTreeScreen, type TreeScreenMount } from '../../screens/testing/mount-tree-screen';
import { CFL_DETAILS_PANEL, cflDetailCells, type CflDetailsForm } from './cfl-details';

export interface CflDetailsPageForm {
  name: string;
  mount: TreeScreenMount;
  details: CflDetailsForm<string>;
  /** A return whose 2024-25 row holds a house-property loss of 40,000 (nothing of it used). */
  returnWithLoss: object;
  /** The labels the panel's header row shows: the year column, then the kinds' columns. */
  headings: readonly string[];
}

export function cflDetailsPageSpecs(f: CflDetailsPageForm): void {
  const cell = cflDetailCells(f.details).find((c) => c.year === '2024-25' && c.kind === 'hp')!.id;

  describe(`${f.name} Schedule CFL page: Show Details`, () => {
    afterEach(() => (DynamicTranslateLoader.ITR = ''));

    it('opens closed; Expand All shows the cells under their columns, Collapse All hides them, the header opens and closes it', () => {
      const page = mountTreeScreen(f.mount, f.returnWithLoss).open('ScheduleCFL');
      const click = (selector: string) => {
        (page.el.querySelector(selector) as HTMLButtonElement).click();
        page.fixture.detectChanges();
      };
      const table = () => page.el.querySelector(`[data-figures="${CFL_DETAILS_PANEL}"]`);
      const header = page.el.querySelector(`[data-panel="${CFL_DETAILS_PANEL}"]`);
      expect(header?.textContent?.trim()).toBe('Show Details');
      expect([table(), page.field(cell)]).toEqual([null, null]);

      click('#expand-all');
      expect(page.shown(cell)).toBe('40000');
      expect([...table()!.querySelectorAll('thead th')].map((th) => th.textContent!.trim())).toEqual(f.headings);

      click('#collapse-all');
      expect([table(), page.field(cell)]).toEqual([null, null]);

      page.togglePanel(CFL_DETAILS_PANEL);
      expect(page.shown(cell)).toBe('40000');
      page.togglePanel(CFL_DETAILS_PANEL);
      expect(page.field(cell)).toBeNull();
    });
  });
}
