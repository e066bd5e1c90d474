// The cards of ITR-3's section pages that open a sub-page: what the sub-page
// holds is shown on its card, so the section page reads what was typed.
import type { ItemCard } from 'orvane-shared/lib/screens/ui/tree-edit-screen';

const OS = 'ScheduleOS.IncOthThanOwnRaceHorse.';

export const SECTION_CARDS: Readonly<Record<string, ItemCard>> = {
  // Part A General: the personal information and the contact, each value under its label (identity numbers masked).
  'PartA_GEN1.PartA_GEN1_Gr7': { outputs: [], values: 'all' },
  'PartA_GEN.PartA_GEN_Gr905': { outputs: [], values: 'all' },
  // Schedule OS: each part's total.
  'ScheduleOS.ScheduleOS_Gr5': { outputs: [OS + 'GrossIncChrgblTaxAtAppRate'] },
  'ScheduleOS.ScheduleOS_Gr73': { outputs: [OS + 'IncChargeableSpecialRates'] },
};
