// The year's presumptive-income limits, as one record a form passes to every function here.
// Rates and shares are whole percentages so that floors are compared in exact integer arithmetic.

export interface PresumptiveLimits {
  /** Section 44AD: turnover up to `turnover`, or `turnoverLowCash` while receipts outside the bank
   *  modes are at most `cashSharePct` % of it; deemed profit at least `bankPct` % of the bank-mode
   *  receipts and `otherPct` % of the rest. */
  ad: { turnover: number; turnoverLowCash: number; cashSharePct: number; bankPct: number; otherPct: number };
  /** Section 44ADA: receipts up to `receipts`, or `receiptsLowCash` on the same share test; deemed
   *  profit at least `floorPct` % of them. */
  ada: { receipts: number; receiptsLowCash: number; cashSharePct: number; floorPct: number };
  /** Section 44AE: `perMonth` a carriage and month, or `perTonMonth` a ton and month for a carriage
   *  above `heavyAboveTons`; at most `maxVehicles` carriages, or `maxMonths` carriage-months in all
   *  where a form counts months instead. */
  ae: { perMonth: number; perTonMonth: number; heavyAboveTons: number; maxVehicles: number; maxMonths: number };
}

export const PRESUMPTIVE_2026_27: PresumptiveLimits = {
  ad: { turnover: 20000000, turnoverLowCash: 30000000, cashSharePct: 5, bankPct: 6, otherPct: 8 },
  ada: { receipts: 5000000, receiptsLowCash: 7500000, cashSharePct: 5, floorPct: 50 },
  ae: { perMonth: 7500, perTonMonth: 1000, heavyAboveTons: 12, maxVehicles: 10, maxMonths: 120 },
};
