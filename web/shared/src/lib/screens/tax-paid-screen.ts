// The Tax Paid page as ITR-2 and ITR-3 draw it: the TDS2 table's filtered view
// switched on there, and its five schedules (TDS1, TDS2, TDS3, TCS, advance and
// self-assessment tax) as panels that open and close, each header with the
// schedule's own total, so a long page can be folded to what the filer works on.
import type { HeadingPanel, TreeScreenForm } from './ui/tree-edit-screen';

/** The page's id: its route data names it, and its tables' filtered views start off when it opens. */
export const TAX_PAID_PAGE = 'TaxPaid';

/** Each schedule of the page and the total its header shows, in page order. */
export const TAX_PAID_SECTIONS: Readonly<Record<string, string>> = {
  ScheduleTDS1: 'ScheduleTDS1.TotalTDSonSalaries',
  ScheduleTDS2: 'ScheduleTDS2.TotalTDSonOthThanSals',
  ScheduleTDS3: 'ScheduleTDS3.TotalTDS3OnOthThanSal',
  ScheduleTCS: 'ScheduleTCS.TotalSchTCS',
  ScheduleIT: 'ScheduleIT.TotalTaxPayments',
};

const PANELS: Readonly<Record<string, HeadingPanel>> = Object.fromEntries(
  Object.entries(TAX_PAID_SECTIONS).map(([section, total]) => [section, { total }]),
);

/** What a form with the Tax Paid page gives its edit screens (its other panels added beside these). */
export const TAX_PAID_SCREEN: Required<Pick<TreeScreenForm, 'smartTables' | 'headingPanels'>> = {
  smartTables: TAX_PAID_PAGE,
  headingPanels: PANELS,
};
