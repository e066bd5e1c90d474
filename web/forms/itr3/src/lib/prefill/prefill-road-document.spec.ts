// The pre-fill document the end-to-end road imports (a trader with books of
// account and a presumptive side business): it maps whole into field ids the
// table knows, and the return it gives computes.
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { describe, expect, it } from 'vitest';
import { importForAMTC, importForSI } from 'orvane-shared/lib/engine/import-export';
import { recordingTarget } from 'orvane-shared/lib/form-kit/prefill-testing';
import { registerITR3 } from '../rules/engine-testing';
import { importPrefillITR3 } from './prefill-itr3';
import { selectionOverRecord } from 'orvane-shared/lib/flow/testing/record-selection';
import { schedulesData } from '../pages/schedules-data';

const read = (path: string) => JSON.parse(readFileSync(resolve(process.cwd(), path), 'utf8'));

describe('the road\'s pre-fill document', () => {
  const engine = registerITR3('2026-10-15');
  engine.newReturn();
  engine.prefillJSON = read('../e2e/fixtures/itr3-prefill.json');
  const { target, unknownIds } = recordingTarget(engine);
  const { skipped } = importPrefillITR3(target);
  importForSI(engine.conversionContext);
  importForAMTC(engine.conversionContext);
  engine.record.setJsonDataByKey('PartA_GEN1.PersonalInfo.Status', 'I');
  engine.triggerAllFormulae();
  const get = (id: string) => engine.record.getJsonDataByKey(id);

  it('maps whole, into ids of the field table only', () => {
    expect(skipped).toEqual([]);
    expect(unknownIds).toEqual([]);
  });

  it('carries the taxpayer, the audit, the businesses and the statement', () => {
    expect([get('PartA_GEN1.PersonalInfo.PAN'), get('PartA_GEN1.PersonalInfo.AadhaarCardNo')]).toEqual(['AGRPA4821K', '567812349018']);
    expect(get('PartA_GEN2.AuditInfo.LiableSec44ABflg')).toBe('Y');
    expect((get('PartA_GEN2.NatOfBus.NatureOfBusiness') as Array<Record<string, unknown>>).map((r) => r['Code'])).toEqual(['09012', '09026']);
    expect(get('PARTA_PL.NatOfBus44AD.0.CodeAD')).toBe('09022');
    const tds2 = (get('ScheduleTDS2.TDSOthThanSalaryDtls') as Array<Record<string, unknown>>).map((r) => r['TDSSection']);
    expect(tds2).toEqual(['94A', '94Q', '4BA1', '']);
    expect((get('ScheduleIT.TaxPayment') as unknown[]).length).toBe(4);
  });

  it('adds up the taxes paid: TDS on salary and on other income, TDS by the tenant, TCS and four advance-tax instalments', () => {
    const paid = 'PartB_TTI.TaxPaid.TaxesPaid.';
    expect([get(paid + 'TDS'), get(paid + 'TCS'), get(paid + 'AdvanceTax')]).toEqual([31200 + 74640 + 13200, 14500, 1050000]);
  });

  it('gives the salary head the employer\'s income chargeable, and a tax on the total income', () => {
    expect(get('ScheduleS.TotIncUnderHeadSalaries')).toBe(576300);
    expect(get('ScheduleS.TotIncUnderHeadSalaries')).toBe(get('ScheduleTDS1.TDSonSalary.0.IncChrgSal'));
    expect(get('PartB_TTI.ComputationOfTaxLiability.TaxPayableOnTI.GrossTaxLiability')).toBeGreaterThan(0);
  });

  describe('the schedule selection it opens', () => {
    const { added, before, total, selected } = selectionOverRecord(schedulesData, engine);

    it('adds exactly the schedules the document fills to the catalogue\'s own choice', () => {
      expect(added).toEqual([
        'ITR3ScheduleUD', 'PARTA_OI', 'PARTA_QD', 'Schedule10AA', 'Schedule80D', 'Schedule80_IA', 'ScheduleAL',
        'ScheduleDPM', 'ScheduleEI', 'ScheduleESR', 'ScheduleGST', 'ScheduleHP', 'SchedulePTI', 'ScheduleS',
      ]);
      expect(total).toBe(before + 14);
    });

    it.each([
      ['ScheduleS', true, 'the employer\'s statement'],
      ['ScheduleHP', true, 'the last return\'s houses and the tenant\'s rent'],
      ['ScheduleDPM', true, 'opening values and additions from the audit report'],
      ['Schedule80_IA', true, 'the 10CCB amount of a power undertaking'],
      ['ITR3ScheduleUD', true, 'unabsorbed depreciation of an earlier year (its current year is written by a formula)'],
      ['ScheduleDEP', false, 'only the totals worked out from DPM'],
      ['ScheduleDCG', false, 'only figures worked out from DPM'],
      ['Schedule80_IB', false, 'only the section and undertaking codes its formulas write'],
      ['Schedule80_IC', false, 'only the section and state codes its formulas write'],
      ['ScheduleSI', false, 'the laid-out section rows and the untouched take-over answer'],
      ['ScheduleICDS', false, 'the audit report\'s ICDS items, every adjustment nil'],
      ['Schedule5A2014', false, 'computed totals only'],
      ['ScheduleCGFor23', false, 'no transfer in the document'],
    ])('%s selected: %s (%s)', (id, expected) => {
      expect(selected(id)).toBe(expected);
    });
  });
});
