// Parts B-TI and B-TTI through export and import: the values and the key
// order come back, and a second trip writes the same text.
import { describe, expect, it } from 'vitest';
import { registerITR3 } from '../engine-testing';

const FS = 'PartA_GEN1.FilingStatus.';
const INPUTS: Record<string, unknown> = {
  'PartA_GEN1.PersonalInfo.Status': 'I', 'PartA_GEN1.PersonalInfo.DOB': '1990-01-01', [`${FS}ResidentialStatus`]: 'RES',
  [`${FS}IncFrmBusOrProf`]: 'N', [`${FS}OptOldRegimeCurrAY`]: 'N',
  'ScheduleOS.IncOthThanOwnRaceHorse.IntrstFrmSavingBank': 1300000,
  'ScheduleIT.TaxPayment': [{ BSRCode: '0510002', DateDep: '2025-09-10', SrlNoOfChaln: 12345, Amt: 50000 }],
  'PartB_TTI.Refund.BankAccountDtls.AddtnlBankDetails': [{ IFSCCode: 'SBIN0001234', BankName: 'STATE BANK OF INDIA', BankAccountNo: '12345678', AccountType: 'SB', UseForRefund: 'true' }],
  'PartB_TTI.AssetOutIndiaFlag': 'NO',
};

const parts = (text: string) => {
  const r = JSON.parse(text).ITR.ITR3;
  return { ti: r['PartB-TI'], tti: r['PartB_TTI'] };
};

describe('ITR-3 Parts B-TI and B-TTI through export and import', () => {
  it('keep their values and key order', () => {
    const first = registerITR3();
    for (const [id, v] of Object.entries(INPUTS)) first.record.setJsonDataByKey(id, structuredClone(v));
    first.triggerAllFormulae();
    const text = first.exportReturn();
    const out = parts(text);
    expect(out.ti.TotalIncome).toBe(1300000);
    // 28,000 of tax left after advance tax, 1,120 under 234B and 886 under 234C, to tens.
    expect(out.tti.TaxPaid.BalTaxPayable).toBe(30010);
    expect(out.tti.Refund.BankAccountDtls.BankDtlsFlag).toBe('Y');
    const second = registerITR3();
    expect(second.importReturn(text)).toBe('');
    second.triggerAllFormulae();
    const again = second.exportReturn();
    expect(JSON.stringify(parts(again))).toBe(JSON.stringify(out));
  });
});
