// The two computations the engine itself carries for the schema-path forms:
// the section 57 interest limit and the foreign tax relief summary.

import { FormulaPair } from './formulas';
import { JsonObject, ReturnRecord, toDecimal } from './record';

const INT_EXP57 = 'ScheduleOS.IncOthThanOwnRaceHorse.Deductions.IntExp57';

const num = (rec: ReturnRecord, id: string) => toDecimal(rec.getJsonDataByKey(id));

/** The limit, min(claimed, 20 % of min(dividend base, income)), never below 0. */
export function os3cLimit(claimed: number, dividends: number, bfla: number, income: number): number {
  const base = Math.min(dividends, bfla);
  return Math.max(0, Math.min(claimed, 0.2 * Math.min(base, income)));
}

export function computeOS3c(
  formId: string,
  assessmentYear: string,
  rec: ReturnRecord,
  globals: Map<string, unknown>,
  recompute: (pairs: FormulaPair[]) => void,
): void {
  if (globals.get('recomputeOS3c') !== true) return;
  const dependants = (): FormulaPair[] =>
    (rec.fields.get(INT_EXP57)?.AffectedIDs_Formula ?? []).map((d) => [INT_EXP57, d] as FormulaPair);
  rec.setJsonDataByKey(INT_EXP57, 0);
  recompute(dependants());
  const dividends =
    num(rec, 'ScheduleOS.IncOthThanOwnRaceHorse.DividendOthThan22e') + num(rec, 'ScheduleOS.IncOthThanOwnRaceHorse.Dividend22e');
  const bfla = num(rec, 'ScheduleBFLA.OthSrcExclRaceHorse.IncBFLA.IncOfCurYrAfterSetOffBFLosses');
  const via = formId === 'ITR3' ? 'PartB_TI.DeductionsUndSchVIADtl.TotDeductUndSchVIA' : 'PartB_TI.DeductionsUnderScheduleVIA';
  let income = num(rec, 'PartB_TI.GrossTotalIncome') - num(rec, via);
  if (assessmentYear === '2025' || assessmentYear === '2026') {
    income = Math.max(0, income - num(rec, 'PartB_TI.IncChargeTaxSplRate111A112'));
  }
  const claimed = num(rec, 'ScheduleOS.IncOthThanOwnRaceHorse.Deductions.UsrIntExp57');
  rec.setJsonDataByKey(INT_EXP57, os3cLimit(claimed, dividends, bfla, income));
  recompute(dependants());
  globals.set('recomputeOS3c', false);
}

const isObj = (v: unknown): v is JsonObject => v !== null && typeof v === 'object' && !Array.isArray(v);

/** Groups the FSI rows by (country, tax id) into the relief rows of Schedule TR1. */
export function rebuildTR1Summary(rec: ReturnRecord): void {
  const old = rec.getJsonDataByKey('ScheduleTR1.ScheduleTR');
  const fsi = rec.getJsonDataByKey('ScheduleFSI.ScheduleFSIDtls');
  // No FSI rows left: no relief rows either (rows once built are not kept).
  if (!Array.isArray(fsi)) {
    if (Array.isArray(old) && old.length > 0) rec.setJsonDataByKey('ScheduleTR1.ScheduleTR', []);
    return;
  }
  const oldRows = Array.isArray(old) ? (old as JsonObject[]) : [];
  const groups = new Map<string, JsonObject>();
  for (const r of fsi) {
    if (!isObj(r)) continue;
    const pair = JSON.stringify([r['CountryCodeExcludingIndia'], r['TaxIdentificationNo']]);
    let g = groups.get(pair);
    if (!g) {
      g = {
        CountryCodeExcludingIndia: r['CountryCodeExcludingIndia'],
        TaxReliefOutsideIndia: 0,
        TaxPaidOutsideIndia: 0,
        TaxIdentificationNo: r['TaxIdentificationNo'],
      };
      const prior = oldRows.find(
        (o) => isObj(o) && o['CountryCodeExcludingIndia'] === r['CountryCodeExcludingIndia'] && o['TaxIdentificationNo'] === r['TaxIdentificationNo'],
      );
      if (prior && prior['ReliefClaimedUsSection'] !== undefined) g['ReliefClaimedUsSection'] = prior['ReliefClaimedUsSection'];
      groups.set(pair, g);
    }
    const tot = isObj(r['TotalCountryWise']) ? (r['TotalCountryWise'] as JsonObject) : {};
    g['TaxReliefOutsideIndia'] = toDecimal(g['TaxReliefOutsideIndia']) + toDecimal(tot['TaxReliefinInd']);
    g['TaxPaidOutsideIndia'] = toDecimal(g['TaxPaidOutsideIndia']) + toDecimal(tot['TaxPaidOutsideInd']);
  }
  rec.setJsonDataByKey('ScheduleTR1.ScheduleTR', [...groups.values()]);
}
