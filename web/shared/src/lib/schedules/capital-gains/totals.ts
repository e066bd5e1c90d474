// The totals of the item lists (short-term A9, long-term B12): every item's
// result added, the treaty amounts not chargeable in India taken out. The
// treaty-rate part stays inside; the rate classes separate it.
import { figure } from '../amounts';

export function itemListTotal(items: readonly number[], notChargeableTreaty: number): number {
  return items.reduce((s, x) => s + figure(x), 0) - figure(notChargeableTreaty);
}
