// The pre-fill mapping of ITR-2 through the real engine and field table.
import { describe, expect, it } from 'vitest';
import { importForAMTC, importForSI } from 'orvane-shared/lib/engine/import-export';
import { getAnyDataByKey } from 'orvane-shared/lib/engine/record';
import { recordingTarget } from 'orvane-shared/lib/form-kit/prefill-testing';
import { registerITR2 } from '../rules/engine-testing';
import { importPrefillITR2 } from './prefill-itr2';
import { PREFILL_SAMPLE_ITR2 } from './testing/prefill-sample';
import { selectionOverRecord } from 'orvane-shared/lib/flow/testing/record-selection';
import { schedulesData } from '../pages/schedules-data';

const FS = 'PartA_GEN1.FilingStatus.';
const PI = 'PartA_GEN1.PersonalInfo.';
const HP = 'ScheduleHP.PropertyDetails';
const OS = 'ScheduleOS.IncOthThanOwnRaceHorse.';
const TDS2 = 'ScheduleTDS2.TDSOthThanSalaryDtls';
const TDS3 = 'ScheduleTDS3.TDS3onOthThanSalDtls';
const BANK = 'PartB_TTI.Refund.BankAccountDtls.';
const CFL = 'ScheduleCFL.';

type Doc = Record<string, any>;

function mapped(doc: unknown, systemDate = '2026-07-20', complete = false) {
  const engine = registerITR2(systemDate);
  engine.newReturn();
  engine.prefillJSON = structuredClone(doc) as never;
  const { target, unknownIds } = recordingTarget(engine);
  const result = importPrefillITR2(target);
  if (complete) {
    importForSI(engine.conversionContext);
    importForAMTC(engine.conversionContext);
    engine.triggerAllFormulae();
  }
  const get = (id: string) => engine.record.getJsonDataByKey(id);
  const rowCount = (id: string) => {
    const v = get(id);
    return Array.isArray(v) ? v.length : 0;
  };
  /** What the record itself holds, without the defaults its reads give an unwritten field. */
  const raw = (id: string) => getAnyDataByKey(id, (engine.record.internalJson['ITR'] as Doc)['ITR2']);
  return { engine, result, unknownIds, get, raw, rowCount };
}

/** The sample with some parts changed (a path to undefined removes it). */
function variant(changes: Record<string, unknown>): Doc {
  const doc = structuredClone(PREFILL_SAMPLE_ITR2) as Doc;
  for (const [path, v] of Object.entries(changes)) {
    const keys = path.split('.');
    const last = keys.pop() as string;
    const holder = keys.reduce((o, k) => (o[k] ??= {}), doc);
    if (v === undefined) delete holder[last];
    else holder[last] = v;
  }
  return doc;
}

describe('ITR-2 pre-fill mapping of the sample document', () => {
  const { engine, result, unknownIds, get, raw, rowCount } = mapped(PREFILL_SAMPLE_ITR2);

  it('writes only ids of the field table and skips nothing', () => {
    expect(unknownIds).toEqual([]);
    expect(result.skipped).toEqual([]);
  });

  it.each([
    ['the decoded Aadhaar number', PI + 'AadhaarCardNo', '456789012345'],
    ['the status', PI + 'Status', 'I'],
    ['the surname', PI + 'AssesseeName.SurNameOrOrgName', 'Iyer'],
    ['the second e-mail', PI + 'Address.EmailAddressSec', 'n.iyer@example.org'],
    ['the STD code', PI + 'Address.Phone.STDcode', 22],
    ['the due date', FS + 'ItrFilingDueDate', '2026-07-31'],
    ['the old regime not opted out of', FS + 'OptOutNewTaxRegime', 'N'],
    ['139(1) up to the due date', FS + 'ReturnFileSec', 11],
    ['a representative', FS + 'AsseseeRepFlg', 'Y'],
    ['the representative\'s name', FS + 'AssesseeRep.RepName', 'Arvind Iyer'],
    ['clause (iv) "YES" as nature 1', FS + 'Clauseiv7provisio139iDtls.0.Clauseiv7provisio139iNature', '1'],
    ['last year\'s residence', FS + 'ResidentialStatus', 'RES'],
    ['the LEI', FS + 'LEIDtls.LEINumber', '335800ABCDEFGH123456'],
    ['unlisted shares: closing as opening', FS + 'HeldUnlistedEqShrPrYr.HeldUnlistedEqShrPrYrDtls.0.ClsngBalNumberOfShares', 500],
    ['unlisted shares: the PAN', FS + 'HeldUnlistedEqShrPrYr.HeldUnlistedEqShrPrYrDtls.0.PAN', 'AAACK1234C'],
    ['the first employer', 'ScheduleS.Salaries.0.NameOfEmployer', 'Coastal Analytics Pvt Ltd'],
    ['the second employer\'s TAN', 'ScheduleS.Salaries.1.TANofEmployer', 'MUMH54321E'],
    ['the employer\'s street', 'ScheduleS.Salaries.1.AddressDetail.AddrDetail', 'Plot 9, MIDC Andheri East'],
    ['a salary break-up', 'ScheduleS.Salaries.0.Salarys.NatureOfSalary.OthersIncDtls.0.OthAmount', 1450000],
    ['a profit in lieu of salary', 'ScheduleS.Salaries.1.Salarys.NatureOfProfitInLieuOfSalary.OthersIncDtls.0.NatureDesc', '3'],
    ['an allowance', 'ScheduleS.AllwncExemptUs10.AllwncExemptUs10Dtls.1.SalOthAmount', 24000],
    ['professional tax', 'ScheduleS.ProfessionalTaxUs16iii', 2500],
    ['the place of work', 'ScheduleS.Section10_13A.Placeofwork', 'M'],
    ['HRA received', 'ScheduleS.Section10_13A.ActlHRARecv', 240000],
    ['last year\'s first property', HP + '.0.AddressDetailWithZipCode.AddrDetail', '14 Palm Grove, Juhu'],
    ['its co-owner\'s PAN', HP + '.0.CoOwners.0.PAN_CoOwner', 'AAZPI7654M'],
    ['its loan', HP + '.0.Rentdetails.Section24B.Section24BDtls.0.LoanAccNoOfBankOrInstnRefNo', 'HL0045122'],
    ['last year\'s second property', HP + '.1.IfLetOut', 'S'],
    ['the statement\'s property third, let out', HP + '.2.IfLetOut', 'L'],
    ['with its gross rent as letable value', HP + '.2.Rentdetails.AnnualLetableValue', 300000],
    ['and its tenant', HP + '.2.TenantDetails.0.NameofTenant', 'Meera Kulkarni'],
    ['"4IA" in Schedule TDS2', TDS2 + '.0.TDSSection', '4-IA'],
    ['"94A" kept in Schedule TDS2', TDS2 + '.1.TDSSection', '94A'],
    ['"2AA" as the form\'s "192A" in Schedule TDS2', TDS2 + '.2.TDSSection', '192A'],
    ['the deductor\'s TAN', TDS2 + '.0.TANOfDeductor', 'MUMI09876F'],
    ['the tax claimed', TDS2 + '.0.TaxDeductCreditDtls.TaxClaimedOwnHands', 32000],
    ['"4IA" in Schedule TDS3', TDS3 + '.0.TDSSection', '4IA'],
    ['"BA1" in Schedule TDS3', TDS3 + '.1.TDSSection', '4BA1'],
    ['head "NA" emptied in Schedule TDS3', TDS3 + '.0.HeadOfIncome', ''],
    ['the tenant\'s PAN', TDS3 + '.0.PANOfBuyerTenant', 'BQSPS6789K'],
    ['TCS collected', 'ScheduleTCS.TCS.0.TCSCurrFYDtls.TCSAmtCollOwnHand', 35000],
    ['TCS claimed', 'ScheduleTCS.TCS.0.TCSClaimedThisYearDtls.TCSAmtCollOwnHand', 35000],
    ['TCS in own hands', 'ScheduleTCS.TCS.0.TCSCreditOwner', '1'],
    ['salary TDS', 'ScheduleTDS1.TDSonSalary.1.TotalTDSSal', 21000],
    ['the second challan', 'ScheduleIT.TaxPayment.1.SrlNoOfChaln', 31877],
    ['term-deposit interest', OS + 'IntrstFrmTermDeposit', 62000],
    ['savings interest', OS + 'IntrstFrmSavingBank', 8400],
    ['the refund interest', OS + 'IntrstFrmIncmTaxRefund', 3150],
    ['69A from the statement', OS + 'UnExplndMoneyUs69A', 25000],
    ['last year\'s 2025-26 loss', CFL + 'LossCFFromPrevYrToAY.CarryFwdLossDetail.TotalLTCGPTILossCF', 75000],
    ['2023-24\'s race-horse loss', CFL + 'LossCFFromPrev3rdYearFromAY.CarryFwdLossDetail.OthSrcLossRaceHorseCF', 5000],
    ['2019-20\'s filing date', CFL + 'LossCFFromPrev7thYearFromAY.CarryFwdLossDetail.DateOfFiling', '2019-08-20'],
    ['foreign income', 'ScheduleFSI.ScheduleFSIDtls.0.IncOthSrc.IncFrmOutsideInd', 150000],
    ['its country', 'ScheduleFSI.ScheduleFSIDtls.0.CountryCodeExcludingIndia', '2'],
    ['its relief section', 'ScheduleFSI.ScheduleFSIDtls.0.IncOthSrc.DTAAReliefUs90or90A', '90'],
    ['the fund', 'SchedulePTI.SchedulePTIDtls.0.BusinessPAN', 'AAATW1234R'],
    ['a foreign account', 'ScheduleFA.DetailsForiegnBank.0.ForeignAccountNumber', '5500112233'],
    ['its country code', 'ScheduleFA.DetailsForiegnBank.0.CountryCodeExcludingIndia', '2'],
    ['the donee', 'Schedule80G.Don50PercentApprReqd.DoneeWithPan.0.ArnNbr', 'AAATS4455PE20214'],
    ['the donee\'s city', 'Schedule80G.Don50PercentApprReqd.DoneeWithPan.0.AddressDetail.CityOrTownOrDistrict', 'Pune'],
    ['the employer\'s NPS share', 'ScheduleVIA.UsrDeductUndChapVIA.Section80CCDEmployer', 72000],
    ['the parents\' age', 'Schedule80D.Sec80DSelfFamSrCtznHealth.ParentsSeniorCitizenFlag', 'Y'],
    ['the education loan', 'Schedule80E.Schedule80EDtls.0.BankOrInstnName', 'STATE BANK OF INDIA'],
    ['ESOP tax deferred', 'ScheduleESOP.ScheduleESOP2425_Type.TaxDeferredBFEarlierAY', 48000],
    ['the refund account first', BANK + 'AddtnlBankDetails.0.IFSCCode', 'ICIC0000104'],
    ['last year\'s account after them', BANK + 'AddtnlBankDetails.2.BankAccountNo', '10987654321'],
    ['no foreign account: Indian banks', BANK + 'BankDtlsFlag', 'Y'],
    ['the verifier', 'Verification.Declaration.AssesseeVerName', 'Nandini R Iyer'],
  ])('%s', (_what, id, expected) => expect(get(id)).toEqual(expected));

  it.each([
    ['no 69C amount without one of its own', OS + 'UnExplndExpndtrUs69C'],
    ['a last-year account gets no bank name', BANK + 'AddtnlBankDetails.2.BankName'],
    ['clause (iv) "NO" gets no nature', FS + 'Clauseiv7provisio139iDtls.1.Clauseiv7provisio139iNature'],
    ['the foreign account\'s balance is not last year\'s', 'ScheduleFA.DetailsForiegnBank.0.ClosingBalance'],
    ['no race-horse loss in the seventh earlier year', CFL + 'LossCFFromPrev7thYearFromAY.CarryFwdLossDetail.OthSrcLossRaceHorseCF'],
  ])('%s', (_what, id) => expect(raw(id)).toBeUndefined());

  it('counts rows as the sources give them', () => {
    expect(rowCount(HP)).toBe(3);
    expect(rowCount('ScheduleS.Salaries')).toBe(2);
    expect(rowCount(BANK + 'AddtnlBankDetails')).toBe(3);
    expect(rowCount(TDS2)).toBe(3);
    expect(rowCount('ScheduleAMTC.ScheduleAMTCDtls')).toBe(3);
  });

  it('ignores the losses of 2017-18, which no block takes', () => {
    const cfl = JSON.stringify(raw('ScheduleCFL') ?? {});
    expect(cfl).not.toContain('90000');
    expect(cfl).not.toContain('2017-07-31');
  });

  it('keeps the working values the salary and deduction rules restore from', () => {
    const g = engine.globalVariables;
    expect(g.get('PAGAadhaarPrefilled')).toBe(true);
    // The last break-up row copied stays.
    expect([g.get('salary_warning1'), g.get('salary_warning2'), g.get('salary_warning3')]).toEqual([380000, 36000, 50000]);
    expect([g.get('10(13A)'), g.get('10(5)')]).toEqual([96000, 24000]);
    expect([g.get('professionalTaxUs16Iii'), g.get('deductionUs16Ia'), g.get('entertainmentAlw16Ii'), g.get('place')]).toEqual([2500, 50000, 0, 'M']);
    expect(g.get('ScheduleVIA_Gr121')).toBe(8400);
    expect(g.has('ScheduleVIA_Gr127')).toBe(false);
    expect(g.has('ScheduleVIA_Gr51')).toBe(false);
  });

  it('keeps last year\'s 80DDB claim, patient and disease as working values', () => {
    const { engine, get } = mapped(
      variant({ 'lastFiledITR.usrDeductUndChapVIAType': { section80DDB: 40000, section80DDBUsrType: '1', nameOfSpecDisease80DDB: 'a' } }),
    );
    const g = engine.globalVariables;
    expect([g.get('ScheduleVIA_Gr51'), g.get('ScheduleVIA_Gr51_1'), g.get('ScheduleVIA_Gr51_2')]).toEqual([40000, '1', 'a']);
    expect(get('ScheduleVIA.UsrDeductUndChapVIA.Section80DDB')).toBe(40000);
  });
});

describe('ITR-2 pre-fill rules', () => {
  it.each([
    ['2026-07-31', undefined, 11],
    ['2026-08-01', undefined, 12],
    ['2026-08-01', 11, 11],
    ['2026-07-20', '12', 12],
  ])('opened on %s with the document\'s section %s: section %s', (today, section, expected) => {
    const { get } = mapped(variant({ 'filingStatus.returnFileSec': section }), today);
    expect(get(FS + 'ReturnFileSec')).toBe(expected);
  });

  it('does not take over an updated return: the date decides and the section is named', () => {
    const { get, result } = mapped(variant({ 'filingStatus.returnFileSec': 21 }), '2026-08-01');
    expect(get(FS + 'ReturnFileSec')).toBe(12);
    expect(result.skipped).toEqual(['filingStatus.returnFileSec']);
  });

  it('writes 0 interest on a refund when no entry is of nature "TAX"', () => {
    const { raw } = mapped(variant({ incDeductionsOthIncZXQ: [{ othSrcNatureDesc: 'SAV', othSrcOthAmount: 8400 }] }));
    expect(raw(OS + 'IntrstFrmIncmTaxRefund')).toBe(0);
  });

  it('copies the statement\'s gross income rows', () => {
    const { get } = mapped(variant({ 'form26as.scheduleOS.incOthThanOwnRaceHorse.othersGrossDtls': [{ sourceDescription: '5A1ai', sourceAmount: 6000 }] }));
    expect([get(OS + 'OthersGrossDtls.0.SourceDescription'), get(OS + 'OthersGrossDtls.0.SourceAmount')]).toEqual(['5A1ai', 6000]);
  });

  it('takes 69C only from its own amount', () => {
    const { get } = mapped(variant({ 'ais.ScheduleOS.IncOthThanOwnRaceHorse.UnExplndExpndtrUs69C': 7000 }));
    expect([get(OS + 'UnExplndMoneyUs69A'), get(OS + 'UnExplndExpndtrUs69C')]).toEqual([25000, 7000]);
  });

  it.each([
    ['a representative named', { assesseeRep: { repPAN: 'AAZPI7654M' } }, 'Y'],
    ['an empty representative', { assesseeRep: { repName: '' } }, 'N'],
    ['none', { assesseeRep: undefined }, 'N'],
  ])('the representative flag with %s', (_what, changes, flag) => {
    expect(mapped(variant(changes)).get(FS + 'AsseseeRepFlg')).toBe(flag);
  });

  it.each([
    ['a non-resident with a foreign account', 'NRI', 'N', 1],
    ['a resident with a foreign account', 'RES', 'Y', 1],
  ])('the bank flag of %s', (_what, residence, flag, rows) => {
    const { get, rowCount } = mapped(
      variant({
        'personalInfo.filingStatus.residentialStatus': residence,
        'lastFiledITR.foreignBankDetails': [{ countryCode: '2', iBAN: 'US00FCB5500112233', sWIFTCode: 'FCBKUS33', bankName: 'First Coast Bank' }],
      }),
    );
    expect(get(BANK + 'BankDtlsFlag')).toBe(flag);
    expect(rowCount(BANK + 'ForeignBankDetails')).toBe(rows);
    expect(get(BANK + 'ForeignBankDetails.0.SWIFTCode')).toBe('FCBKUS33');
  });

  it('leaves the Aadhaar number empty and the profile open when it is not twelve digits', () => {
    const { get, engine, result } = mapped(variant({ 'personalInfo.aadhaarCardNo': btoa('12345') }));
    expect(get(PI + 'AadhaarCardNo')).toBe('');
    expect(engine.globalVariables.has('PAGAadhaarPrefilled')).toBe(false);
    expect(result.skipped).toEqual(['personalInfo.aadhaarCardNo']);
  });
});

describe('ITR-2 pre-fill of a malformed document', () => {
  const bad = variant({
    'personalInfo.aadhaarCardNo': 'not*base64',
    'form26as.tdsOnOthThanSals.tdSonOthThanSal': 'none',
    'form24q.incomeDeductions.professionalTaxUs16Iii': 'two thousand',
    'lastFiledITR.scheduleAMTC.scheduleAMTCDtls': [{ assYr: '2019-20', gross: 25000 }, 'row'],
  });
  const { get, result, rowCount } = mapped(bad, '2026-07-20', true);

  it('names each bad part once and nothing else', () => {
    expect(result.skipped).toEqual([
      'form24q.incomeDeductions.professionalTaxUs16Iii',
      'personalInfo.aadhaarCardNo',
      'lastFiledITR.scheduleAMTC.scheduleAMTCDtls.1',
      'form26as.tdsOnOthThanSals.tdSonOthThanSal',
    ]);
  });

  it('maps every good group', () => {
    expect(get(PI + 'AadhaarCardNo')).toBe('');
    expect(rowCount(TDS2)).toBe(0);
    expect(rowCount(TDS3)).toBe(2);
    expect(rowCount(HP)).toBe(3);
    expect(get('ScheduleS.Salaries.0.NameOfEmployer')).toBe('Coastal Analytics Pvt Ltd');
    expect(get(PI + 'PAN')).toBe('AKRPN4321L');
  });
});

describe('ITR-2 pre-fill completed by the special-rate and credit tables', () => {
  const { get, rowCount } = mapped(PREFILL_SAMPLE_ITR2, '2026-07-20', true);

  it('holds 66 special-rate rows and 13 credit rows sorted by year, last year\'s figures kept once', () => {
    expect(rowCount('ScheduleSI.SplCodeRateTax')).toBe(66);
    const amtc = get('ScheduleAMTC.ScheduleAMTCDtls') as Doc[];
    expect(amtc.map((r) => r['AssYr'])).toEqual(Array.from({ length: 13 }, (_, i) => `${2013 + i}-${String(14 + i).padStart(2, '0')}`));
    expect(amtc.find((r) => r['AssYr'] === '2022-23')?.['Gross']).toBe(18000);
    expect(amtc.find((r) => r['AssYr'] === '2019-20')?.['Gross']).toBe(25000);
  });

  it('derives the computed fields from the copied values', () => {
    expect(get('ScheduleTDS2.TotalTDSonOthThanSals')).toBeGreaterThan(0);
    expect(get('ScheduleHP.PropertyDetails.2.Rentdetails.AnnualLetableValue')).toBe(300000);
    expect(get('PartB_TI.GrossTotalIncome')).toBeGreaterThan(0);
  });
});

describe('ITR-2 schedule selection after a small pre-fill', () => {
  // A fund's pass-through income and income earned abroad, nothing else.
  const doc = { personalInfo: { pan: 'AKRPN4321L', status: 'I' }, form67: PREFILL_SAMPLE_ITR2.form67, form64A: PREFILL_SAMPLE_ITR2.form64A };
  const { engine } = mapped(doc, '2026-07-20', true);
  const { added, selected } = selectionOverRecord(schedulesData, engine);

  it('selects the schedules the document fills, not those only computed or laid out', () => {
    expect(added).toEqual(['ScheduleFSI', 'SchedulePTI']);
    expect([selected('ScheduleTR1'), selected('ScheduleSI'), selected('ScheduleAMTC')]).toEqual([false, false, true]);
  });
});
