import { FormEngine } from './engine';
import { IMPORT_BAD_FORM, IMPORT_TOO_DEEP, IMPORT_WRONG_SHAPE, MAX_RETURN_DEPTH, nestedDeeperThan, textNestsDeeperThan } from './import-export';
import { FIXTURE_SETTINGS, schemaFixture, sectionFixture } from './testing/fixtures';

const DATE = new Date(2026, 6, 15, 10, 0, 0);

function engineWith(fixture: typeof sectionFixture) {
  const eng = new FormEngine(FIXTURE_SETTINGS, () => DATE);
  eng.register(fixture(eng));
  return eng;
}

const section80G = {
  ITR: {
    ITR1: {
      PersonalInfo: { PAN: 'ABCDE1234F', AssesseeName: { FirstName: 'Asha' } },
      ITR1_IncomeDeductions: {
        GrossSalary: 500000,
        OthersInc: { OthersIncDtlsOthSrc: [{ OthSrcNatureDesc: 'SAV', OthSrcOthAmount: 1000 }, { OthSrcNatureDesc: 'IFD', OthSrcOthAmount: 2000 }] },
      },
      Schedule80G: {
        Don100Percent: { DoneeWithPan: [{ DoneeWithPanName: 'A', DoneePAN: 'AAAAA1111A', DonationAmtCash: 100, DonationAmt: 100, EligibleDonationAmt: 100 }] },
        Don50PercentNoApprReqd: { DoneeWithPan: [{ DoneeWithPanName: 'B', DoneePAN: 'BBBBB1111B', DonationAmt: 50, AddressDetail: { AddrDetail: 'x', PinCode: 110001, StateCode: '09' } }] },
        Don50PercentApprReqd: { DoneeWithPan: [{ DoneeWithPanName: 'C', DonationAmt: 10 }] },
      },
      Verification: { Capacity: 'S' },
    },
  },
};

describe('section-path import and export', () => {
  it('imports the four donee lists into one and exports them back by type', () => {
    const eng = engineWith(sectionFixture);
    expect(eng.importReturn(JSON.stringify(section80G))).toBe('');
    const rows = eng.record.getJsonDataByKey('Total_Deductions.ScheduleVIA.Sec80G.Schedule80GAllinOne.DoneeWithPan') as Array<Record<string, unknown>>;
    expect(rows.map((r) => [r['DonationType_Dummy1'], r['QualifyingLimit_Dummy1'], r['DonationEntitled_Dummy1']])).toEqual([
      ['100N', 'N', '100'],
      ['50N', 'N', '50'],
      ['50Y', 'Y', '50'],
    ]);
    expect(rows[1]['GrpAmt']).toEqual({ DonationAmt: 50 });
    expect(rows[1]['AddressDetail']).toEqual({ AddrDetail: 'x', StateCode: '09', PinCode: 110001 });

    const doc = eng.generateReturnDocument() as any;
    const g = doc.ITR.ITR1.Schedule80G;
    expect(Object.keys(g)).toEqual(['Don100Percent', 'Don50PercentNoApprReqd', 'Don50PercentApprReqd']);
    expect(g.Don100Percent.DoneeWithPan[0]).toEqual({ DoneePAN: 'AAAAA1111A', DoneeWithPanName: 'A', DonationAmtCash: 100, DonationAmt: 100, EligibleDonationAmt: 100 });
    expect(g.Don50PercentNoApprReqd.DoneeWithPan[0].AddressDetail).toEqual({ AddrDetail: 'x', PinCode: 110001, StateCode: '09' });
    expect(doc.ITR.ITR1.ITR1_IncomeDeductions.OthersInc.OthersIncDtlsOthSrc[1]).toEqual({ OthSrcOthAmount: 2000, OthSrcNatureDesc: 'IFD' });
    expect(doc.ITR.ITR1.PersonalInfo).toEqual({ PAN: 'ABCDE1234F', AssesseeName: { FirstName: 'Asha' } });
  });

  it('round-trips: import of an export gives the same record', () => {
    const eng = engineWith(sectionFixture);
    eng.importReturn(JSON.stringify(section80G));
    const first = eng.snapshot();
    const text = JSON.stringify(eng.generateReturnDocument());
    eng.importReturn(text);
    expect(eng.snapshot()).toEqual(first);
  });

  it.each(['not json', '', '[]'])('a broken text (%j) gives an empty record', (text) => {
    const eng = engineWith(sectionFixture);
    eng.record.setJsonDataByKey('Income.Salary', 5);
    expect(eng.importReturn(text)).toBe('');
    expect(eng.record.internalJson).toEqual({ ITR: { ITR1: {} } });
  });

  it('refuses a form id outside ITR1..ITR7', () => {
    const eng = engineWith(sectionFixture);
    eng.formId = 'ITR9';
    expect(eng.importReturn('{}')).toBe(IMPORT_BAD_FORM);
  });
});

describe('schema-path import and export', () => {
  const part = {
    Form_ITR2: { AssessmentYear: '2026' },
    ScheduleS: { Salaries: [{ GrossSalary: 10, Deduction: 1 }, { GrossSalary: 20, Bogus: 1, Deduction: 2 }] },
    ZExtra: { A: 1 },
    ScheduleXtra: { Amt: 3 },
    'PartB-TI': { GrossTotalIncome: 30, '10Exempt': 4 },
    PartA_GEN1: { PersonalInfo: { PAN: 'ABCDE1234F', Unknown: 'x', Status: 'I' } },
    ScheduleSI: { SplCodeRateTax: [{ SecCode: '22', SplRatePercent: 10, SplRateInc: 5, SplRateIncTax: 1 }], TotSplRateInc: 5, TotSplRateIncTax: 1 },
    ScheduleAMTC: { ScheduleAMTCDtls: [{ AssYr: '2022-23', Gross: 9 }, { AssYr: '2022-23', Gross: 1 }] },
  };

  it('maps names to ids, stops an object at an unknown member, skips unknown row members', () => {
    const eng = engineWith(schemaFixture);
    eng.importReturn(JSON.stringify({ ITR: { ITR2: part } }));
    const p = eng.record.part as any;
    expect(p.PartB_TI).toEqual({ GrossTotalIncome: 30, P10Exempt: 4 });
    expect(p.PartA_GEN1).toEqual({ PersonalInfo: { PAN: 'ABCDE1234F' } });
    expect(p.ScheduleS.Salaries[1]).toEqual({ GrossSalary: 20, Deduction: 2 });
    expect(p.ZExtra).toBeUndefined();
  });

  it('completes the special-rate and credit rows', () => {
    const eng = engineWith(schemaFixture);
    eng.importReturn(JSON.stringify({ ITR: { ITR2: part } }));
    const p = eng.record.part as any;
    expect(p.ScheduleSI.SplCodeRateTax.map((r: any) => [r.SecCode, r.SplRatePercent])).toEqual([['22', 10], ['1A', 1], ['21', 1]]);
    expect(p.ScheduleAMTC.ScheduleAMTCDtls.map((r: any) => [r.AssYr, r.Gross])).toEqual([['2021-22', 0], ['2022-23', 9], ['2023-24', 0]]);
  });

  it('without ScheduleSI gets the full list with rate 1', () => {
    const eng = engineWith(schemaFixture);
    eng.importReturn('{"ITR":{"ITR2":{}}}');
    expect((eng.record.part as any).ScheduleSI).toEqual({
      SplCodeRateTax: ['1A', '21', '22'].map((c) => ({ SecCode: c, SplRatePercent: 1, SplRateInc: 0, SplRateIncTax: 0 })),
      TotSplRateInc: 0,
      TotSplRateIncTax: 0,
    });
  });

  it('exports in the fixed key order, then the rest in record order, under JSON tags', () => {
    const eng = engineWith(schemaFixture);
    eng.importReturn(JSON.stringify({ ITR: { ITR2: part } }));
    eng.record.part['Zzz'] = { A: 1 }; // no table entry: not written
    eng.record.setJsonDataByKey('PartB_TI.Hint', 'shown only');
    const doc = eng.generateReturnDocument() as any;
    expect(Object.keys(doc.ITR.ITR2)).toEqual(['Form_ITR2', 'PartA_GEN1', 'ScheduleS', 'ScheduleAMTC', 'ScheduleSI', 'PartB-TI', 'ScheduleXtra']);
    expect(doc.ITR.ITR2['PartB-TI']).toEqual({ GrossTotalIncome: 30, '10Exempt': 4 });
  });

  it('round-trips a record through export and import', () => {
    const eng = engineWith(schemaFixture);
    eng.importReturn(JSON.stringify({ ITR: { ITR2: part } }));
    const first = eng.snapshot();
    eng.importReturn(JSON.stringify(eng.generateReturnDocument()));
    expect(eng.snapshot()).toEqual(first);
  });

  it('does not walk a __proto__ member of an imported return', () => {
    const eng = engineWith(schemaFixture);
    eng.importReturn('{"ITR":{"ITR2":{"__proto__":{"polluted":1},"ScheduleS":{"__proto__":{"x":1}}}}}');
    expect(({} as any).polluted).toBeUndefined();
    expect(Object.getPrototypeOf(eng.record.part['ScheduleS'] ?? {})).toBe(Object.prototype);
  });
});

describe('imports that do not fit the form', () => {
  const deep = '['.repeat(100_000) + '1' + ']'.repeat(100_000);
  const section = (name: string, salary = '1') =>
    `{"ITR":{"ITR1":{"PersonalInfo":{"PAN":"ABCDE1234F","AssesseeName":{"FirstName":${name}}},"ITR1_IncomeDeductions":{"GrossSalary":${salary}}}}}`;
  const schema = (pan: string, gross = '30') => `{"ITR":{"ITR2":{"PartA_GEN1":{"PersonalInfo":{"PAN":${pan}}},"PartB-TI":{"GrossTotalIncome":${gross}}}}}`;
  it.each([
    ['section: a 100,000-deep array in the name', sectionFixture, section(deep), IMPORT_TOO_DEEP],
    ['section: a list where a text is expected', sectionFixture, section('["Asha"]'), IMPORT_WRONG_SHAPE],
    ['section: an object where a number is expected', sectionFixture, section('"Asha"', '{"a":1}'), IMPORT_WRONG_SHAPE],
    ['schema: a list where a text is expected', schemaFixture, schema('["ABCDE1234F"]'), IMPORT_WRONG_SHAPE],
    ['schema: an object where a number is expected', schemaFixture, schema('"ABCDE1234F"', '{"a":1}'), IMPORT_WRONG_SHAPE],
    ['schema: a text where a list of rows is expected', schemaFixture, '{"ITR":{"ITR2":{"ScheduleS":{"Salaries":"x"}}}}', IMPORT_WRONG_SHAPE],
  ])('%s: refused, the record as it was', (_, fixture, text, error) => {
    const eng = engineWith(fixture);
    const before = JSON.stringify(eng.record.internalJson);
    const started = Date.now();
    expect(eng.importReturn(text)).toBe(error);
    expect(Date.now() - started).toBeLessThan(1000);
    expect(JSON.stringify(eng.record.internalJson)).toBe(before);
  });

  it.each([
    ['section', sectionFixture, section('"Asha"', '5')],
    ['schema', schemaFixture, schema('"ABCDE1234F"')],
  ])('%s: a return of the right shape imports', (_, fixture, text) => {
    expect(engineWith(fixture).importReturn(text)).toBe('');
  });

  it('nesting is measured without recursion, at any depth', () => {
    let v: unknown = 1;
    for (let i = 0; i < 100_000; i++) v = { a: [v] };
    expect(nestedDeeperThan(v, MAX_RETURN_DEPTH)).toBe(true);
    expect(nestedDeeperThan({ a: { b: [{ c: 1 }] } }, MAX_RETURN_DEPTH)).toBe(false);
  });

  it.each([
    ['[[1]]', 1, true],
    ['[[1]]', 2, false],
    ['{"a":"[[[[[[","b":[1]}', 2, false], // brackets inside a text do not count
    ['{"a":"\\"[[[[","b":[1]}', 2, false], // nor after an escaped quote
  ])('the text %s nests deeper than %d: %s', (text, max, deeper) => expect(textNestsDeeperThan(text, max)).toBe(deeper));
});
