import { TOP_LEVEL_ORDER } from 'orvane-shared/lib/engine/form-constants';
import type { JsonObject } from 'orvane-shared/lib/engine/record';
import { registerITR3 } from '../rules/engine-testing';

const FS = 'PartA_GEN1.FilingStatus';
// A return as the portal's schema spells it: renamed elements, a row table, display values and an element this form does not know.
const RETURN = {
  ITR: {
    ITR3: {
      Verification: { Declaration: { AssesseeVerName: 'ASHA RAO', FatherName: 'RAMA RAO', AssesseeVerPAN: 'ABCPR1234K' }, Capacity: 'S', Place: 'DELHI' },
      ScheduleIT: { TaxPayment: [{ BSRCode: '0510308', DateDep: '2026-03-15', SrlNoOfChaln: 12, Amt: 5000 }], TotalTaxPayments: 5000 },
      PartA_GEN2: {
        AuditInfo: { LiableSec44AAflg: 'Y', LiableSec44ABflg: 'Y', Cndnfor44AB: 'bii', BiiDetails: { '44AD': 'N', '44ADA': 'Y' } },
        NatOfBus: { NatureOfBusiness: [{ Code: '01001', TradeName1: 'ASHA TEAS' }] },
      },
      PartA_GEN1: {
        PersonalInfo: { Status: 'I', PAN: 'ABCPR1234K', AssesseeName: { SurNameOrOrgName: 'RAO' } },
        FilingStatus: {
          ReturnFileSec: 11, SeventhProvisio139: 'Y', clauseiv7provisio139i: 'Y',
          clauseiv7provisio139iDtls: [{ clauseiv7provisio139iNature: '3', clauseiv7provisio139iAmount: 30000 }],
        },
      },
      ScheduleTDS2: { ScheduleTDS2_TE66: 'M', TDSOthThanSalaryDtls: [{ TDSCreditName: 'S', TANOfDeductor: 'DELA12345B' }] },
      NotAScheduleOfThisForm: { Anything: 1 },
    },
  },
};

describe('ITR-3 return import and export', () => {
  it('reads the renamed elements into their ids and writes them back under their own names, in the return order', () => {
    const engine = registerITR3();
    expect(engine.importReturn(JSON.stringify(RETURN))).toBe('');
    expect(engine.record.getJsonDataByKey('PartA_GEN2.AuditInfo.BiiDetails.P44AD')).toBe('N');
    expect(engine.record.getJsonDataByKey(`${FS}.Clauseiv7provisio139iDtls.0.Clauseiv7provisio139iAmount`)).toBe(30000);
    const out = JSON.parse(engine.exportReturn()).ITR.ITR3 as JsonObject;
    const keys = Object.keys(out);
    expect(keys[0]).toBe('CreationInfo');
    const order = ['CreationInfo', ...TOP_LEVEL_ORDER['ITR3']].map((k) => (k === 'PartB_TI' ? 'PartB-TI' : k));
    expect(keys).toEqual(order.filter((k) => keys.includes(k)));
    expect(keys.indexOf('Form_ITR3')).toBe(1);
    expect((out['PartA_GEN2'] as { AuditInfo: { BiiDetails: JsonObject } }).AuditInfo.BiiDetails).toEqual({ '44AD': 'N', '44ADA': 'Y' });
    const fs = (out['PartA_GEN1'] as { FilingStatus: JsonObject }).FilingStatus;
    expect(fs['clauseiv7provisio139i']).toBe('Y');
    expect(fs['clauseiv7provisio139iDtls']).toEqual([{ clauseiv7provisio139iNature: '3', clauseiv7provisio139iAmount: 30000 }]);
    // Groups and display values are never written.
    expect(out['PartA_GEN']).toBeUndefined();
    expect(out['NotAScheduleOfThisForm']).toBeUndefined();
    expect(JSON.stringify(out)).not.toMatch(/_TE\d|_Gr\d/);
  });

  it('a second trip changes nothing but the creation block', () => {
    const first = registerITR3();
    first.importReturn(JSON.stringify(RETURN));
    const once = JSON.parse(first.exportReturn());
    const second = registerITR3();
    second.importReturn(JSON.stringify(once));
    const twice = JSON.parse(second.exportReturn());
    delete once.ITR.ITR3.CreationInfo;
    delete twice.ITR.ITR3.CreationInfo;
    expect(twice).toEqual(once);
  });

  it('an empty block the first export wrote keeps its place on the next trips', () => {
    // Part A General's partnership block is written empty while no firm is listed.
    const trip = (text: string): string => {
      const engine = registerITR3();
      engine.importReturn(text);
      engine.triggerAllFormulae();
      return engine.exportReturn();
    };
    const keys = (text: string) => Object.keys(JSON.parse(text).ITR.ITR3.PartA_GEN1.FilingStatus);
    const once = trip(JSON.stringify(RETURN));
    expect(keys(once)).toContain('PartnerInFirm');
    const twice = trip(once);
    expect(keys(twice)).toEqual(keys(once));
    expect(keys(trip(twice))).toEqual(keys(once));
  });
});
