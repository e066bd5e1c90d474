// Schedule EI item 2: net agricultural income and the land details it calls for.

/** Above this net agricultural income the land table (v) must be filled. */
export const AGRI_LAND_THRESHOLD = 500000;

export const AGRI_LAND_TEXT =
  'In case the net agricultural income for the year exceeds Rs.5 lakh, then please provide details of same in the table.';

/** Item iv: receipts less expenses less the unabsorbed loss of the previous eight years, never below 0. */
export function netAgriculturalIncome(receipts: number, expenses: number, earlierLoss: number): number {
  return Math.max(0, receipts - expenses - earlierLoss);
}

export function agriLandTableRequired(netAgriIncome: number): boolean {
  return netAgriIncome > AGRI_LAND_THRESHOLD;
}

/** The save check: required and no row names a district. */
export function agriLandTableMissing(netAgriIncome: number, districts: readonly string[]): boolean {
  return agriLandTableRequired(netAgriIncome) && !districts.some((d) => d.trim() !== '');
}
