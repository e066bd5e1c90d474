// The cards of ITR-3's section pages that open a sub-page: what the sub-page
// holds is shown on its card, so the section page reads what was typed.
import type { ItemCard } from 'orvane-shared/lib/screens/ui/tree-edit-screen';
import { personalCards } from 'orvane-shared/lib/screens/personal-cards';

const OS = 'ScheduleOS.IncOthThanOwnRaceHorse.';

export const SECTION_CARDS: Readonly<Record<string, ItemCard>> = {
  // Part A General: the personal information and the contact, each value under its label (identity numbers
  // masked); the contact can be deleted as a whole.
  ...personalCards('PartA_GEN1.PartA_GEN1_Gr7', 'PartA_GEN.PartA_GEN_Gr905'),
  // Schedule OS: each part's total.
  'ScheduleOS.ScheduleOS_Gr5': { outputs: [OS + 'GrossIncChrgblTaxAtAppRate'] },
  'ScheduleOS.ScheduleOS_Gr73': { outputs: [OS + 'IncChargeableSpecialRates'] },
};
