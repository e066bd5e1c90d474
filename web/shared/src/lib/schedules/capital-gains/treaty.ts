// Treaty rows of the capital-gains schedules: which rows count, their rate,
// and the totals not chargeable and chargeable at the treaty rate.
import { figure } from '../amounts';
import { applicableTreatyRate, treatyRowCounts } from '../heads/other-sources';

export { applicableTreatyRate, treatyRowCounts };

export interface CgTreatyRow {
  amount: number;
  /** The tax-residency certificate flag ("Y" / "N" / ""). */
  trc: string;
  rateTreaty: number;
  rateAct: number;
}

/** A row's applicable rate: the lower rate when it counts, else 0. */
export function treatyRowRate(row: CgTreatyRow, residentialStatus: string): number {
  return applicableTreatyRate(figure(row.rateTreaty), figure(row.rateAct), treatyRowCounts(residentialStatus, row.trc));
}

/** The counted rows' amounts: not chargeable (rate 0) and chargeable at the treaty rate. */
export function treatyTotals(rows: readonly CgTreatyRow[], residentialStatus: string): { notChargeable: number; chargeable: number } {
  let notChargeable = 0;
  let chargeable = 0;
  for (const r of rows) {
    if (!treatyRowCounts(residentialStatus, r.trc)) continue;
    if (treatyRowRate(r, residentialStatus) === 0) notChargeable += figure(r.amount);
    else chargeable += figure(r.amount);
  }
  return { notChargeable, chargeable };
}
