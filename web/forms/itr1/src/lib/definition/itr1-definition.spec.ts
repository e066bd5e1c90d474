import { readFileSync } from 'node:fs';
import { describe, expect, it } from 'vitest';
import { jTreeITR1, fieldIdsOf, SECTION_NAMES, staticMapITR1 } from './itr1-definition';
import { allReads } from 'orvane-shared/lib/form-kit/reads';
import { formTranslations } from './translations';
import { PATTERNS } from './code-lists';
import { messageFieldKey, type JTreeNode } from '../engine-api';
import { FormEngine } from 'orvane-shared/lib/engine/engine';
import { buildChangeMapITR1, buildSectionRuleMaps } from '../rules/change-map-itr1';
import { engineRuleContext } from '../rules/itr1-engine-context';

function nodes(n: JTreeNode, out: JTreeNode[] = []): JTreeNode[] {
  out.push(n);
  n.children.forEach((c) => nodes(c, out));
  return out;
}

const all = nodes(jTreeITR1);
const fieldNodes = all.slice(1);

describe('ITR-1 tree and field table', () => {
  it('has one record per node, with the section order and counts of the tables', () => {
    // 626 of the 628 fields are enumerated by the section descriptions; see the report.
    expect(all.length).toBe(627);
    expect(staticMapITR1.size).toBe(626);
    expect(jTreeITR1.children.map((c) => c.mapId)).toEqual([...SECTION_NAMES]);
    expect(Object.fromEntries(SECTION_NAMES.map((s) => [s, fieldIdsOf(s).length]))).toEqual({
      TaxSummaryDetails: 60,
      CreationInfo: 7,
      Form_ITR1: 6,
      Personal_Information: 76,
      Verification: 8,
      TaxReturnPreparer: 4,
      Gross_Total_Income: 110,
      Total_Deductions: 276,
      Tax_Paid: 50,
      Total_Tax_Liability: 29,
    });
  });

  it('gives the free-text pattern to the names, places and zip codes, and the whole country list to every address', () => {
    const free = PATTERNS['TEXT'];
    for (const id of [
      'Personal_Information.Profile.FirstName', 'Personal_Information.Profile.MiddleName', 'Personal_Information.Profile.SurNameOrOrgName',
      'Personal_Information.Contact.AddressDetails.Address.ZipCode', 'Personal_Information.Contact.AddressDetails.AlternateAddress.ZipCode',
      'Gross_Total_Income.ITR1_IncomeDeductions.Income_From_HP.PropertyDetails.AddressDetailWithZipCode.ZipCode',
      'Personal_Information.Bank_Details.BankAccountDtls.AddtnlBankDetails.BankName', 'TaxReturnPreparer.NameOfTRP',
      'Verification.Declaration.AssesseeVerName', 'Verification.Declaration.FatherName', 'Verification.Place',
    ]) expect([id, staticMapITR1.get(id)?.Pattern]).toEqual([id, free]);
    const countries = (id: string) => [...staticMapITR1.get(id)!.Enum.keys()];
    const hp = countries('Gross_Total_Income.ITR1_IncomeDeductions.Income_From_HP.PropertyDetails.AddressDetailWithZipCode.CountryCode');
    expect(hp).toEqual(countries('Personal_Information.Contact.AddressDetails.Address.CountryCode'));
    expect(hp).toContain('265');
  });

  it('every text field a user types carries a pattern; only the blocks the engine fills go without', () => {
    const bare = [...staticMapITR1.entries()]
      .filter(([, r]) => r.DataType === 'string' && r.Enum.size === 0 && r.Max > 0 && r.Pattern === '')
      .map(([id]) => id);
    expect(bare.sort()).toEqual(['CreationInfo.IntermediaryCity', 'CreationInfo.SWVersionNo', 'Form_ITR1.Description']);
  });

  it('every node resolves to a record whose JSONTag is its jsonKey, and every record to a node', () => {
    const ids = new Set(fieldNodes.map((n) => n.mapId));
    expect(ids.size).toBe(fieldNodes.length);
    for (const n of fieldNodes) expect(staticMapITR1.get(n.mapId)?.JSONTag, n.mapId).toBe(n.jsonKey);
    for (const k of staticMapITR1.keys()) expect(ids.has(k), k).toBe(true);
  });

  it('keeps the structural figures: types, special keys, screens, formula types and row limits', () => {
    const recs = [...staticMapITR1.entries()];
    const count = (f: (r: (typeof recs)[number][1]) => boolean) => recs.filter(([, r]) => f(r)).length;
    expect([count((r) => r.DataType === 'object'), count((r) => r.DataType === 'array'), count((r) => r.DataType === 'number')]).toEqual([116, 29, 2]);
    expect(fieldNodes.filter((n) => n.relativeURL !== '').length).toBe(52);
    expect(fieldNodes.filter((n) => n.jsonKey === 'NA_Extra').map((n) => n.mapId.split('.').pop())).toEqual(['TDS1_Extra1', 'TDS2_Extra1', 'TDS3_Extra1']);
    expect(fieldNodes.filter((n) => n.jsonKey === 'NA_Array').map((n) => n.mapId)).toEqual(['Total_Deductions.ScheduleVIA.Sec80G.Schedule80GAllinOne.DoneeWithPan']);
    expect(fieldNodes.filter((n) => n.jsonKey.startsWith('$')).map((n) => n.jsonKey)).toEqual(['$ITR1_IncomeDeductions.DeductionUs57iia']);
    expect(count((r) => r.FormulaType === 3)).toBe(13);
    expect(recs.filter(([, r]) => r.FormulaType === 4).map(([k]) => k)).toEqual(['Total_Deductions.ScheduleVIA.PRANNum']);
    expect(recs.filter(([, r]) => r.FormulaType === 1).map(([k]) => k)).toEqual(['Personal_Information.Bank_Details.BankAccountDtls.AddtnlBankDetails.BankName']);
    const min1 = recs.filter(([, r]) => r.DataType === 'array' && r.Min === 1).map(([k]) => k).sort();
    expect(min1).toEqual(
      [
        'Tax_Paid.TDSonSalaries.TDSonSalary',
        'Tax_Paid.TDSonOthThanSals.TDSonOthThanSal',
        'Tax_Paid.ScheduleTDS3Dtls.TDS3Details',
        'Tax_Paid.ScheduleTCS.TCS',
        'Tax_Paid.TaxPayments.TaxPayment',
        'Total_Deductions.ScheduleVIA.Sec80G.Schedule80GAllinOne.DoneeWithPan',
        'Personal_Information.Bank_Details.BankAccountDtls.AddtnlBankDetails',
      ].sort(),
    );
    const max2 = recs.filter(([, r]) => r.DataType === 'array' && r.Max === 2).map(([k]) => k).sort();
    expect(max2).toEqual(['Gross_Total_Income.ITR1_IncomeDeductions.Income_From_HP.PropertyDetails', 'Personal_Information.FilingStatus.Clauseiv7provisio139iDtls']);
  });

  it('AffectedIDs_Formula lists every formula that reads a field, only known keys, and no cycle', () => {
    for (const r of allReads('ITR1')) {
      for (const [dep, srcs] of Object.entries(r.formula)) {
        expect(staticMapITR1.has(dep), dep).toBe(true);
        for (const s of srcs) expect(staticMapITR1.get(s)?.AffectedIDs_Formula, `${s} -> ${dep}`).toContain(dep);
      }
    }
    const state = new Map<string, number>();
    const visit = (k: string, path: string[]) => {
      if (state.get(k) === 2) return;
      if (state.get(k) === 1) throw new Error(`cycle: ${[...path, k].join(' -> ')}`);
      state.set(k, 1);
      for (const d of staticMapITR1.get(k)?.AffectedIDs_Formula ?? []) {
        expect(staticMapITR1.has(d), d).toBe(true);
        visit(d, [...path, k]);
      }
      state.set(k, 2);
    };
    for (const k of staticMapITR1.keys()) visit(k, []);
  });

  it('the English file holds every message key the tables use, in its single-quote form', () => {
    const file = JSON.parse(readFileSync('forms/itr1/assets/orvane-live-26/i18n/ITR1/en.json', 'utf8'));
    expect(file).toEqual(formTranslations());
    const form = file.itr1.form;
    for (const [id, r] of staticMapITR1) {
      const key = messageFieldKey(id);
      r.ErrorMessages.basic.forEach((t, i) => t && expect(form.errors[key].basic[i], `${key}.basic.${i}`).toBe(t.replace(/"/g, "'")));
      r.ErrorMessages.validation.forEach((t, i) => expect(form.errors[key].validation[i], `${key}.validation.${i}`).toBeDefined());
      r.WarningMessages.forEach((t, i) => expect(form.warnings[key][i], `${key}.${i}`).toBeDefined());
      if (r.FieldName) expect(form.labels[key]).toBe(r.FieldName);
    }
    expect(form.errors.verification_capacity.validation[1]).toBe(
      "Please select capacity as 'Representative' as Yes is selected in sl no. A22 of Part A General Information",
    );
  });
});

describe('ITR-1 return JSON through the engine', () => {
  function engine() {
    const e = new FormEngine(
      { assessmentYear: '2026', routingAy: '26', softwareId: 'SW12345678', digest: { key: '0123456789abcdef', iteration: 1 } as never },
      () => new Date('2026-07-15T10:00:00'),
    );
    const rules = buildChangeMapITR1(buildSectionRuleMaps(engineRuleContext(e)));
    e.register({ formId: 'ITR1', model: 'section', tree: jTreeITR1, fields: staticMapITR1, rules });
    return e;
  }
  const G = 'Gross_Total_Income.ITR1_IncomeDeductions.';
  const DON = 'Total_Deductions.ScheduleVIA.Sec80G.Schedule80GAllinOne.DoneeWithPan';

  it('writes the parts in the walk order, with ScheduleEA10_13A and LTCG112A at the top level', () => {
    const e = engine();
    const set = (id: string, v: unknown) => e.record.setJsonDataByKey(id, v);
    set('Personal_Information.Profile.PAN', 'ABCDE1234F');
    set('Personal_Information.FilingStatus.ReturnFileSec', 11);
    set('Verification.Place', 'Delhi');
    set(`${G}Income_From_Salary.Salary`, 100);
    set(`${G}Income_From_Salary.ScheduleEA10_13A.ActlRentPaid`, 5);
    set(`${G}LTCG112A.LongCap112A`, 7);
    set('Tax_Paid.TaxPayments.TaxPayment.0.Amt', 9);
    set('Total_Tax_Liability.Computatin_of_Tax.Rebate87A', 1);
    const part = (e.generateReturnDocument() as any).ITR.ITR1;
    expect(Object.keys(part)).toEqual(['PersonalInfo', 'FilingStatus', 'Verification', 'ITR1_IncomeDeductions', 'ScheduleEA10_13A', 'LTCG112A', 'TaxPayments', 'ITR1_TaxComputation']);
    expect(part.ITR1_IncomeDeductions.ScheduleEA10_13A).toBeUndefined();
    expect(part.LTCG112A.LongCap112A).toBe(7);
  });

  it('splits the 80G rows by type and reads them back 100N first', () => {
    const e = engine();
    ['50Y', '100N', '50Y'].forEach((t, i) => {
      e.record.setJsonDataByKey(`${DON}.${i}.DonationType_Dummy1`, t);
      e.record.setJsonDataByKey(`${DON}.${i}.DoneePAN`, `ABCDE000${i}F`);
    });
    const doc = e.generateReturnDocument() as any;
    const g80 = doc.ITR.ITR1.Schedule80G;
    expect(g80.Don100Percent.DoneeWithPan.length).toBe(1);
    expect(g80.Don50PercentApprReqd.DoneeWithPan.length).toBe(2);
    const back = engine();
    back.importReturn(JSON.stringify(doc));
    expect(back.record.getJsonDataByKey(`${DON}.0.DonationType_Dummy1`)).toBe('100N');
    expect(back.record.getJsonDataByKey(`${DON}.0.DoneePAN`)).toBe('ABCDE0001F');
  });

  it('keeps two of three house properties and spreads DeductionUs57iia over the rows, exporting it once', () => {
    const e = engine();
    const doc = {
      ITR: {
        ITR1: {
          ITR1_IncomeDeductions: {
            PropertyDetails: [{ HPSNo: 1 }, { HPSNo: 2 }, { HPSNo: 3 }],
            DeductionUs57iia: 5000,
            OthersInc: { OthersIncDtlsOthSrc: [{ OthSrcNatureDesc: 'FAP', OthSrcOthAmount: 30000 }, { OthSrcNatureDesc: 'SAV', OthSrcOthAmount: 10 }] },
          },
        },
      },
    };
    e.importReturn(JSON.stringify(doc));
    expect((e.record.getJsonDataByKey(`${G}Income_From_HP.PropertyDetails`) as unknown[]).length).toBe(2);
    expect(e.record.getJsonDataByKey(`${G}Income_From_OS.OthersIncDtlsOthSrc.0.DeductionUs57iia_Dummy1`)).toBe(5000);
    expect(e.record.getJsonDataByKey(`${G}Income_From_OS.OthersIncDtlsOthSrc.1.DeductionUs57iia_Dummy1`)).toBe(5000);
    const out = (e.generateReturnDocument() as any).ITR.ITR1.ITR1_IncomeDeductions;
    expect(out.DeductionUs57iia).toBe(5000);
    expect(out.OthersInc.OthersIncDtlsOthSrc[0].DeductionUs57iia_Dummy1).toBeUndefined();
    expect(out.OthersInc.OthersIncDtlsOthSrc[0].DeductionUs57iia).toBeUndefined();
  });
});
