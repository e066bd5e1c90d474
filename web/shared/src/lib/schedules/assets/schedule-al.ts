// Schedule AL: assets and liabilities at the end of the year.

/** Above this total income the schedule must be filled. */
export const AL_TOTAL_INCOME_THRESHOLD = 10000000;

export function alMandatory(totalIncome: number): boolean {
  return totalIncome > AL_TOTAL_INCOME_THRESHOLD;
}

export const AL_MOVABLE_ASSETS = [
  'DepositsInBank',
  'SharesAndSecurities',
  'InsurancePolicies',
  'LoansAndAdvancesGiven',
  'CashInHand',
  'JewelleryBullionEtc',
  'ArchCollDrawPaintSulpArt',
  'VehiclYachtsBoatsAircrafts',
] as const;
