// The pre-fill's rules beyond a copy, each over a small document.
import { OPENING_VALUES } from './prefill-rules-business';
import { prefilled } from './prefill-testing';

const FS = 'PartA_GEN1.FilingStatus.';
const AI = 'PartA_GEN2.AuditInfo.';
const OS = 'ScheduleOS.IncOthThanOwnRaceHorse.';

const rows = (v: unknown) => (Array.isArray(v) ? (v as Array<Record<string, unknown>>) : []);

describe('ITR-3 pre-fill: depreciation opening values', () => {
  const at = (doc: Record<string, unknown>, path: string, v: number) => {
    const keys = path.split('.');
    let o = doc;
    for (const k of keys.slice(0, -1)) o = (o[k] ??= {}) as Record<string, unknown>;
    o[keys[keys.length - 1]] = v;
  };

  it('29 values; without a form 3CD every one comes from the last return', () => {
    expect(OPENING_VALUES).toHaveLength(29);
    const doc: Record<string, unknown> = {};
    OPENING_VALUES.forEach((o, i) => at(doc, o.sources[1], 1000 + i));
    const { get, skipped } = prefilled(doc);
    expect(skipped).toEqual([]);
    expect(OPENING_VALUES.map((o) => get(o.target))).toEqual(OPENING_VALUES.map((_, i) => 1000 + i));
  });

  it('the form 3CD value wins where it has one; the last return fills the rest', () => {
    const doc: Record<string, unknown> = {};
    OPENING_VALUES.forEach((o, i) => at(doc, o.sources[1], 1000 + i));
    at(doc, 'form3CD.ScheduleDPM.PlantMachinery.Rate15.DepreciationDetail.WdvfirstDay', 77);
    at(doc, 'form3CD.ScheduleDOA.land.DepreciationDetail.WdvfirstDay', 88);
    at(doc, 'form3CD.ScheduleDPM.PlantMachinery.Rate45.DepreciationDetail.WdvfirstDay', 99);
    const { get } = prefilled(doc);
    expect(get('ScheduleDPM.PlantMachinery.Rate15.DepreciationDetail.WDVFirstDay')).toBe(77);
    expect(get('ScheduleDOA.Land.DepreciationDetail.WDVFirstDay')).toBe(88);
    expect(get('ScheduleDPM.PlantMachinery.Rate45.DepreciationDetail.WDVFirstDay')).toBe(99);
    const other = OPENING_VALUES.findIndex((o) => o.target === 'ScheduleDPM.PlantMachinery.Rate15.DepreciationDetail.AdditionsGrThan180Days');
    expect(get(OPENING_VALUES[other].target)).toBe(1000 + other);
  });

  it('the last return spells the 45 % block in lower case', () => {
    const { get } = prefilled({ lastFiledITR: { scheduleDPM: { PlantMachinery: { Rate45: { depreciationDetail: { wdvfirstDay: 4500 }, DepreciationDetail: { WdvfirstDay: 1 } } } } } });
    expect(get('ScheduleDPM.PlantMachinery.Rate45.DepreciationDetail.WDVFirstDay')).toBe(4500);
  });
});

describe('ITR-3 pre-fill: audit and accounts answers', () => {
  it.each([
    [{}, 'N'],
    [{ form3CEB: { AuditInfo: {} } }, ''],
    [{ form3CEB: { AuditInfo: { LiableSec92Eflg: 'Y' } } }, 'Y'],
  ])('92E answer for %j: "%s"', (doc, want) => {
    expect(prefilled(doc).get(`${AI}LiableSec92Eflg`)).toBe(want);
  });

  it.each([
    [{ AgrOfAllAmtsRcvd: 'Y', AgrOfAllPayMade: 'N', TotalSalesExcOneCr: 'N' }, ['Upto5Per', 'MoreThan5Per', 'Upto1CR']],
    [{ AgrOfAllAmtsRcvd: 'N', AgrOfAllPayMade: 'Y', TotalSalesExcOneCr: 'Y' }, ['MoreThan5Per', 'Upto5Per', 'Upto10CR']],
    [{ AgrOfAllAmtsRcvd: 'X', TotalSalesExcOneCr: 'M' }, ['', '', 'MoreThan10CR']],
  ])('last return %j', (audit, want) => {
    const { get } = prefilled({ lastFiledITR: { AuditInfo: audit } });
    expect([get(`${AI}AgrOFAllAmtsRcvd`), get(`${AI}AgrOFAllPayMade`), get(`${AI}TotalSalesExcOneCr`)]).toEqual(want);
  });

  it.each([
    ['Y', 'N', 'Y'],
    ['', 'Y', 'Y'],
    [undefined, 'N', 'N'],
    [undefined, undefined, 'N'],
    ['', '', 'N'],
  ])('method of accounting changed: last return %s, form 3CD %s: %s', (last, report, want) => {
    const doc = { lastFiledITR: { partAOI: { ChangeInAcctMethFlg: last } }, form3CD: { PartAOI: { ChangeInAcctMethFlg: report } } };
    expect(prefilled(doc).get('PARTA_OI.ChangeInAcctMethFlg')).toBe(want);
  });

  it('the special-rate rows are left to the engine', () => {
    expect(prefilled({}).get('ScheduleSI.EditAutopoulatedDetail')).toBe('N');
  });
});

describe('ITR-3 pre-fill: section of filing', () => {
  const audited = { form3CD: { AuditInfo: { LiableSec44ABflg: 'Y' } } };
  const transferPricing = { form3CEB: { AuditInfo: { LiableSec92Eflg: 'Y' } } };
  it.each([
    ['2026-07-15', {}, 11],
    ['2026-09-01', {}, 12],
    ['2026-09-01', { filingStatus: { returnFileSec: 11 } }, 11],
    ['2026-10-15', audited, 11],
    ['2026-10-31', audited, 11],
    ['2026-11-01', audited, 12],
    ['2026-10-15', { auditInfo: { AuditDetails: [{ AuditedSection: '12A', DateOfAudit: '2026-09-01' }] } }, 11],
    ['2026-11-15', transferPricing, 11],
    ['2026-12-01', transferPricing, 12],
  ] as const)('on %s with %j: %i', (date, doc, want) => {
    expect(prefilled(doc as Record<string, unknown>, date).get(`${FS}ReturnFileSec`)).toBe(want);
  });

  it('an updated return in the document is not taken over: the section goes by the date, and the warning names it', () => {
    const { get, skipped } = prefilled({ filingStatus: { returnFileSec: 21 } }, '2026-09-10');
    expect(get(`${FS}ReturnFileSec`)).toBe(12);
    expect(skipped).toEqual(['filingStatus.returnFileSec']);
  });
});

describe('ITR-3 pre-fill: deductions', () => {
  const ccb = (...r: Array<Record<string, unknown>>) => ({ form10CCB: { form10CCBAmountDetls: r } });
  const amounts = (v: unknown) => rows(v).map((r) => r['DeductAmountSec80']);

  it('report rows by code, numbered without gaps in each table', () => {
    const { get } = prefilled(ccb({ subSecCd: 'form10ccb10', deductAmountSec80: 100 }, { subSecCd: 'form10ccb9', deductAmountSec80: 200 }, { subSecCd: 'form10ccb10', deductAmountSec80: 300 }));
    expect(amounts(get('Schedule80_IB.DeductHousUs80_IB_10_Und.Sch80DeductAmtDtls'))).toEqual([100, 300]);
    expect(amounts(get('Schedule80_IB.DeductMinOilUs80_IB_9_Und.Sch80DeductAmtDtls'))).toEqual([200]);
    expect(amounts(get('Schedule80_IA.DeductUs80_IA_4_iv.Sch80DeductAmtDtls'))).toEqual([]);
  });

  it('north-eastern rows by state; a row claimed under another section is not claimed for its state too', () => {
    const { get } = prefilled(ccb(
      { state: '4', deductAmountSec80: 10 }, { state: '28', deductAmountSec80: 20 }, { state: '4', deductAmountSec80: 30 },
      { state: '4', subSecCd: 'form10ccb4iv', deductAmountSec80: 40 }, { state: '15', deductAmountSec80: 50 },
    ));
    const ne = 'Schedule80_IC.DeductInNorthEast.';
    expect(amounts(get(`${ne}Assam_Und.Sch80DeductAmtDtls`))).toEqual([10, 30]);
    expect(amounts(get(`${ne}Sikkim_Und.Sch80DeductAmtDtls`))).toEqual([20]);
    expect(amounts(get('Schedule80_IA.DeductUs80_IA_4_iv.Sch80DeductAmtDtls'))).toEqual([40]);
  });

  it('80-IAB from the last row of its code or section', () => {
    const { get } = prefilled(ccb({ subSecCd: 'form10ccb80IAB1', deductAmountSec80: 1 }, { secCd: '80IAB', deductAmountSec80: 2 }, { subSecCd: 'form10ccb9', deductAmountSec80: 3 }));
    expect(get('ScheduleVIA.UsrDeductUndChapVIA.Section80IAB')).toBe(2);
  });

  it('the employer\'s 80CCD(1) and 80TTB figures are kept as working values', () => {
    const { e } = prefilled({ form24q: { usrDeductUndChapVIAType: { section80CCDEmployeeOrSE: 5000, section80TTB: 4000 } } });
    expect([e.globalVariables.get('ScheduleVIA_80ccd1'), e.globalVariables.get('ScheduleVIA_usr80ttb')]).toEqual([5000, 4000]);
  });
});

describe('ITR-3 pre-fill: taxes paid', () => {
  it('"BA1" and "94I" in both schedules', () => {
    const row = (sectionCode: string) => ({ sectionCode, employerOrDeductorOrCollectDetl: { tan: 'DELA12345B' } });
    const { get } = prefilled({ form26as: { tdsOnOthThanSals: { tdSonOthThanSal: [row('BA1'), row('94I')] }, scheduleTDS3Dtls: { tds3Details: [row('BA1'), row('94I')] } } });
    expect(rows(get('ScheduleTDS2.TDSOthThanSalaryDtls')).map((r) => r['TDSSection'])).toEqual(['4BA1', '']);
    expect(rows(get('ScheduleTDS3.TDS3onOthThanSalDtls')).map((r) => r['TDSSection'])).toEqual(['4BA1', '94I']);
  });

  it('the TCS owner by its credit name; another name writes none', () => {
    const { get } = prefilled({ form26as: { scheduleTCS: { tcs: [{ TCSCreditName: 'O', amtTCSClaimedThisYear: 5 }, { TCSCreditName: 'X', amtTCSClaimedThisYear: 6 }] } } });
    expect(rows(get('ScheduleTCS.TCS')).map((r) => r['TCSCreditOwner'] ?? '')).toEqual(['2', '']);
  });

  it.each([
    [undefined, undefined, 'Y'],
    [[{ IBAN: 'X' }], 'NRI', 'N'],
    [[{ IBAN: 'X' }], 'RES', 'Y'],
    [[{ IBAN: 'X' }], 'NOR', 'Y'],
    [[], 'NRI', 'Y'],
  ])('refund bank: foreign accounts %j, status %s: %s', (foreign, status, want) => {
    const { get } = prefilled({ lastFiledITR: { foreignBankDetails: foreign, filingStatus: { ResidentialStatus: status } } });
    expect(get('PartB_TTI.Refund.BankAccountDtls.BankDtlsFlag')).toBe(want);
  });
});

describe('ITR-3 pre-fill: incomes', () => {
  it('other-source rows without the 115BBJ ones, without gaps', () => {
    const src = ['5BBJ', 'A', '5BBJ', 'B'].map((d, i) => ({ SourceDescription: d, SourceAmount: 100 * (i + 1) }));
    const { get } = prefilled({ form26as: { scheduleOS: { incOthThanOwnRaceHorse: { OthersGrossDtls: src } } } });
    expect(get(`${OS}OthersGrossDtls`)).toEqual([{ SourceDescription: 'A', SourceAmount: 200 }, { SourceDescription: 'B', SourceAmount: 400 }]);
  });

  it.each([
    [[{ othSrcNatureDesc: 'SAV', othSrcOthAmount: 9 }], 0],
    [undefined, 0],
    [[{ othSrcNatureDesc: 'SAV', othSrcOthAmount: 9 }, { othSrcNatureDesc: 'TAX', othSrcOthAmount: 1200 }, { othSrcNatureDesc: 'TAX', othSrcOthAmount: 5 }], 1200],
  ])('refund interest from %j: %i', (zxq, want) => {
    expect(prefilled({ incDeductionsOthIncZXQ: zxq }).get(`${OS}IntrstFrmIncmTaxRefund`)).toBe(want);
  });

  it('the unexplained money of the AIS is not written to section 69C', () => {
    const { get } = prefilled({ ais: { ScheduleOS: { IncOthThanOwnRaceHorse: { UnExplndMoneyUs69A: 250000 } } } });
    expect(get(`${OS}UnExplndExpndtrUs69C`) ?? 0).toBe(0);
  });

  it('two last-return properties and one of the statement with rent: the third is let out', () => {
    const { get } = prefilled({
      lastFiledITR: { scheduleHP: { propertyDetails: [{ propertyOwner: 'SE' }, { propertyOwner: 'SE' }] } },
      form26as: { scheduleHP: { propertyDetails: [{ grossRent: 240000 }] } },
    });
    const props = rows(get('ScheduleHP.PropertyDetails'));
    expect(props).toHaveLength(3);
    expect(props.map((p) => p['IfLetOut'] === 'L')).toEqual([false, false, true]);
  });

  it.each([
    [{ grossRent: 0, typeOfHP: 'L' }, 'L'],
    [{ grossRent: 0, typeOfHP: 'Y' }, 'L'],
    [{ grossRent: 0, typeOfHP: 'S' }, ''],
    [{ grossRent: 1 }, 'L'],
  ])('statement property %j: let out "%s"', (p, want) => {
    expect(prefilled({ form26as: { scheduleHP: { propertyDetails: [p] } } }).get('ScheduleHP.PropertyDetails.0.IfLetOut') ?? '').toBe(want);
  });

  it('losses carried forward by year, with the renamed keys; the later row of a year wins each field', () => {
    const { get } = prefilled({
      scheduleCFL: {
        CarryFwdLossDetail: [
          { AssessmentYear: '2018-19', DateOfFiling: '2018-07-31', HpLossCF: 100, LtcgLossCF: 200, StcgLossCF: 300, BroughtFrwrdBusLoss: 400, TotalHPPTILossCF: 9 },
          { AssessmentYear: '2023-24', DateOfFiling: '2023-07-31', OthSrcLossRaceHorseCF: 50, LossFrmSpecBusCF: 60 },
          { AssessmentYear: '2023-24', OthSrcLossRaceHorseCF: 70 },
          { AssessmentYear: '2010-11', DateOfFiling: '2010-07-31', LossFrmSpecifiedBusCF: 10, HpLossCF: 5 },
          { AssessmentYear: '2026-27', HpLossCF: 1 },
        ],
      },
    });
    const d = (block: string) => get(`ScheduleCFL.${block}.CarryFwdLossDetail`) as Record<string, unknown>;
    expect(d('LossCFFromPrevYrToAY')).toMatchObject({ DateOfFiling: '2018-07-31', TotalHPPTILossCF: 100, TotalLTCGPTILossCF: 200, TotalSTCGPTILossCF: 300, BrtFwdBusLoss: 400 });
    expect(d('LossCFCurrentAssmntYear2024')).toMatchObject({ DateOfFiling: '2023-07-31', OthSrcLossRaceHorseCF: 70, LossFrmSpecBusCF: 60 });
    expect(d('LossCFFromPrev9thYearFromAY')).toEqual({ DateOfFiling: '2010-07-31', LossFrmSpecifiedBusCF: 10 });
  });

  it('working values of the salary rules', () => {
    const salary = (...amounts: number[]) => ({ salarys: { natureOfSalary: { othersIncDtls: amounts.map((othAmount) => ({ natureDesc: 'OTH', othAmount })) } } });
    const { e } = prefilled({
      form24q: { incomeDeductions: { professionalTaxUs16Iii: 2500, deductionUs16Ia: 75000, entertainmentAlw16Ii: 0 }, salaries: { salary: [salary(1, 2), salary(3), salary()] } },
      lastFiledITR: { scheduleEA10_13A: { placeofwork: '1' } },
    });
    const g = e.globalVariables;
    expect([g.get('professionalTaxUs16Iii'), g.get('deductionUs16Ia'), g.get('entertainmentAlw16Ii'), g.get('place')]).toEqual([2500, 75000, 0, '1']);
    expect([g.get('salary_warning1'), g.has('salary_warning2'), g.has('salary_warning3')]).toEqual([3, false, false]);
  });
});

describe('ITR-3 pre-fill: a malformed document', () => {
  it('each bad field or group is named once and left out; the rest is mapped', () => {
    const { get, skipped } = prefilled({
      personalInfo: { pan: 'ABCPR1234K', aadhaarCardNo: 'not base64!' },
      form3CD: [{ AuditInfo: { LiableSec44ABflg: 'Y' } }],
      form10CCB: { form10CCBAmountDetls: [{ subSecCd: 'form10ccb9', deductAmountSec80: 'lots' }, { subSecCd: 'form10ccb9', deductAmountSec80: 7 }] },
      scheduleCFL: { CarryFwdLossDetail: { AssessmentYear: '2018-19' } },
      incDeductionsOthIncZXQ: [{ othSrcNatureDesc: 'TAX', othSrcOthAmount: { v: 1 } }],
    });
    expect(new Set(skipped).size).toBe(skipped.length);
    expect(skipped).toEqual(expect.arrayContaining([
      'personalInfo.aadhaarCardNo', 'form10CCB.form10CCBAmountDetls.0.deductAmountSec80', 'scheduleCFL.CarryFwdLossDetail', 'incDeductionsOthIncZXQ.0.othSrcOthAmount',
    ]));
    expect(get('PartA_GEN1.PersonalInfo.PAN')).toBe('ABCPR1234K');
    expect(get('PartA_GEN1.PersonalInfo.AadhaarCardNo')).toBe('');
    expect(rows(get('Schedule80_IB.DeductMinOilUs80_IB_9_Und.Sch80DeductAmtDtls')).map((r) => r['DeductAmountSec80'] ?? 0)).toEqual([0, 7]);
    expect(get(`${OS}IntrstFrmIncmTaxRefund`)).toBe(0);
    expect(get('PARTA_OI.ChangeInAcctMethFlg')).toBe('N');
  });
});
