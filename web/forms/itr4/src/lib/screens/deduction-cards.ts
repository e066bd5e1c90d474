// The item cards of the Chapter VI-A section page: each item's claimed and
// eligible amounts (80C also its schedule total, 80G its category amounts),
// a Delete on every item but C18b, and the PRAN list as a panel.
import type { ItemCard } from 'orvane-shared/lib/screens/ui/tree-edit-screen';
import { ITEMS, VIA, VIA_IDS } from '../rules/deductions.ids';
import { CATEGORIES, cardCopy } from '../rules/donations-80g.ids';

/** What a card shows besides its two amounts, by item node. */
const EXTRA: Readonly<Record<string, Partial<ItemCard>>> = {
  [VIA + 'Sec80C']: { outputs: [VIA + 'Sec80C.Schedule80C.TotalAmt'] },
  [VIA + 'Sec80G']: { summary: CATEGORIES.map((c) => cardCopy(c.card)) },
  [VIA + 'Sec80CCH']: { note: VIA + 'Sec80CCH.WarningDummy1' },
};

export const DEDUCTION_CARDS: Readonly<Record<string, ItemCard>> = Object.fromEntries([
  ...ITEMS.map((i) => {
    const extra = EXTRA[i.node] ?? {};
    return [i.node, { ...extra, outputs: [i.claimed, i.eligible, ...(extra.outputs ?? [])], delete: true }];
  }),
  [VIA_IDS.otherNode, { outputs: [VIA_IDS.otherClaimed, VIA_IDS.otherEligible] }],
]);

/** The PRAN list opens on demand. */
export const DEDUCTION_PANELS: readonly string[] = [VIA_IDS.pran + '.PRANNumDtls'];
