// Schedule BP's main page: sections A to C as panels, each header with its
// section's own total (the figure line D adds up: A 37, B 42, C 48), section
// A's card with 5A and 38, and section E as its table.
import type { FigureTable, ItemCard } from 'orvane-shared/lib/screens/ui/tree-edit-screen';

const BP = 'ITR3ScheduleBP';
const A = `${BP}.BusinessIncOthThanSpec`;
const E = `${BP}.BusSetoffCurrYr`;

export const BP_PANELS: Readonly<Record<string, { total?: string }>> = {
  [A]: { total: `${A}.NetPLBusOthThanSpec7A7B7C` },
  [`${BP}.SpecBusinessInc`]: { total: `${BP}.SpecBusinessInc.AdjustedPLFrmSpecuBus` },
  [`${BP}.SpecifiedBusinessInc`]: { total: `${BP}.SpecifiedBusinessInc.PLFrmSpecifiedBus` },
};

export const BP_CARDS: Record<string, ItemCard> = {
  [A]: { outputs: [`${A}.IncCredPLNotChargable`, `${A}.BalIncDeemedFrmAgri`], delete: true },
};

const setOff = (kind: string) => ['IncOfCurYrUnderThatHead', 'BusLossSetoff', 'IncOfCurYrAfterSetOff'].map((c) => `${E}.${kind}.${c}`);

/** Section E as the form prints it: rows i to v under the columns (1) to (3). */
export const BP_FIGURE_TABLES: Readonly<Record<string, FigureTable>> = {
  [E]: {
    corner: `${BP}.${BP}_Gr265`,
    columns: ['bp_income_of_year', 'bp_loss_set_off', 'bp_income_remaining'],
    rows: [
      { label: `${BP}.${BP}_Gr267`, cells: [`${E}.LossSetOffOnBusLoss`, '', ''] },
      { label: `${E}.SpeculativeInc`, cells: setOff('SpeculativeInc') },
      { label: `${E}.SpecifiedInc`, cells: setOff('SpecifiedInc') },
      { label: `${BP}.${BP}_Gr287`, cells: ['', `${E}.TotLossSetOffOnBus`, ''] },
      { label: `${BP}.${BP}_Gr291`, cells: [`${E}.LossRemainSetOffOnBus`, '', ''] },
    ],
  },
};
