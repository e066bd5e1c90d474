// The "Total" lines of the tax-paid lists ITR-1 and ITR-4 print alike: each
// schedule's total under the column it sums. The forms name their TDS2 list
// (and its claimed column) and the group of their tax payments differently.
const TP = 'Tax_Paid.';

export function taxPaidTotals(tds2: { list: string; claimed: string }, payments: string): Record<string, Record<string, string>> {
  return {
    [TP + 'TDSonSalaries.TDSonSalary']: { TotalTDSSal: TP + 'TDSonSalaries.TotalTDSonSalaries' },
    [TP + 'TDSonOthThanSals.' + tds2.list]: { [tds2.claimed]: TP + 'TDSonOthThanSals.TotalTDSonOthThanSals' },
    [TP + 'ScheduleTDS3Dtls.TDS3Details']: { TDSClaimed: TP + 'ScheduleTDS3Dtls.TotalTDS3Details' },
    [TP + 'ScheduleTCS.TCS']: { AmtTCSClaimedThisYear: TP + 'ScheduleTCS.TotalSchTCS' },
    [`${TP}${payments}.TaxPayment`]: { Amt: `${TP}${payments}.TotalTaxPayments` },
  };
}
