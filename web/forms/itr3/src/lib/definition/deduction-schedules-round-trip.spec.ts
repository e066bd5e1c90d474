// A return with the deduction schedules filled goes out and comes back whole, in the
// same key order; a return that claims none of them carries none.
import type { JsonObject } from 'orvane-shared/lib/engine/record';
import { registerITR3 } from '../rules/engine-testing';

const KEYS = ['Schedule80C', 'Schedule80D', 'Schedule80DD', 'Schedule80U', 'Schedule80E', 'Schedule80EE', 'Schedule80EEA', 'Schedule80EEB'];
const LOAN = { LoanTknFrom: 'B', BankOrInstnName: 'State Bank', LoanAccNoOfBankOrInstnRefNo: 'EL-2001', DateofLoan: '2020-01-01', TotalLoanAmt: 500000, LoanOutstndngAmt: 100000 };
const PART_A = {
  PersonalInfo: { Status: 'I', PAN: 'ABCPR1234K', DOB: '1980-04-15' },
  FilingStatus: { ReturnFileSec: 11, ResidentialStatus: 'RES', IncFrmBusOrProf: 'N', OptOldRegimeCurrAY: 'Y' },
};
const RETURN = {
  ITR: {
    ITR3: {
      PartA_GEN1: PART_A,
      Schedule80C: { Schedule80CDtls: [{ Amount: 60000, IdentificationNo: 'LIC-77' }] },
      Schedule80D: {
        Sec80DSelfFamSrCtznHealth: {
          SeniorCitizenFlag: 'N', ParentsSeniorCitizenFlag: 'Y', PrevHlthChckUpSlfFam: 2000,
          Sec80DSelfFamHIDtls: { Sch80DInsDtls: [{ InsurerName: 'Star Health', PolicyNo: 'SH-1', HealthInsAmt: 18000 }] },
          Sec80DParentsSrCtznHIDtls: { Sch80DInsDtls: [{ InsurerName: 'Care', PolicyNo: 'C-9', HealthInsAmt: 41000 }] },
        },
      },
      Schedule80U: { NatureOfDisability: '1', TypeOfDisability: '2', FormAckNum11A: 'ABC123456789012' },
      Schedule80E: { Schedule80EDtls: [{ ...LOAN, Interest80E: 30000 }] },
    },
  },
};

/** Two whole passes of a full return each. */
const TRIP_MS = 180_000;

const exported = (text: string) => {
  const engine = registerITR3();
  expect(engine.importReturn(text)).toBe('');
  engine.triggerAllFormulae();
  const out = JSON.parse(engine.exportReturn());
  delete out.ITR.ITR3.CreationInfo;
  return out.ITR.ITR3 as Record<string, JsonObject>;
};

describe('ITR-3 deduction schedules: export and import', () => {
  it('keep what was typed and compute the totals', () => {
    const out = exported(JSON.stringify(RETURN));
    expect(out['Schedule80C']).toMatchObject({ TotalAmt: 60000 });
    expect(out['Schedule80D']['Sec80DSelfFamSrCtznHealth']).toMatchObject({
      HealthInsPremSlfFam: 18000, SelfAndFamily: 20000, HlthInsPremParentsSrCtzn: 41000, ParentsSeniorCitizen: 41000,
    });
    expect(out['Schedule80U']).toMatchObject({ NatureOfDisability: '1', TypeOfDisability: '2', FormAckNum11A: 'ABC123456789012' });
    expect(out['Schedule80E']).toMatchObject({ TotalInterest80E: 30000, Schedule80EDtls: [{ ...LOAN, Interest80E: 30000 }] });
    // The allowed column waits for gross total income, which this return does not compute.
    expect(out['ScheduleVIA']['UsrDeductUndChapVIA']).toMatchObject({ Section80C: 60000, Section80E: 30000 });
  }, TRIP_MS);

  it('a second trip changes nothing, key order included', () => {
    const once = exported(JSON.stringify(RETURN));
    const again = exported(JSON.stringify({ ITR: { ITR3: once } }));
    expect(JSON.stringify(KEYS.map((k) => again[k]))).toBe(JSON.stringify(KEYS.map((k) => once[k])));
  }, TRIP_MS);

  it('a return claiming none of them carries none', () => {
    const out = exported(JSON.stringify({ ITR: { ITR3: { PartA_GEN1: PART_A } } }));
    expect(KEYS.filter((k) => k in out)).toEqual([]);
  }, TRIP_MS);
});
