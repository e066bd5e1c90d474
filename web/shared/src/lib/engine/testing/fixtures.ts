// Fixture forms: a section-path "ITR1", a schema-path "ITR2" and a table
// with a dependency cycle. Each rule reads through the engine it is given.

import { FormDefinition, FormulaType, FORMULA_DELETE } from '../types';
import { FormEngine } from '../engine';
import { toDecimal } from '../record';
import { blockSpec, buildForm, CREATION_MEMBERS, FieldSpec, FORM_BLOCK_MEMBERS } from './form-builder';

export const FIXTURE_SETTINGS = {
  assessmentYear: '2026',
  routingAy: '26',
  softwareId: 'SW12345678',
  digest: { key: 'FixtureDigestKey', iteration: 3 },
};

const n = (eng: FormEngine, id: string) => toDecimal(eng.record.getJsonDataByKey(id));
const rowsOf = (eng: FormEngine, id: string) => {
  const v = eng.record.getJsonDataByKey(id);
  return Array.isArray(v) ? v : [];
};
const rowIndex = (name: string) => /(.*)\.(\d+)(\.|$)/.exec(name)?.[2] ?? '0';

/** Names of the formulas as they run, for order checks. */
export type RunLog = string[];

export function sectionFixture(eng: FormEngine, log: RunLog = []): FormDefinition {
  const I = 'Income';
  const D = 'Total_Deductions.ScheduleVIA.Sec80G.Schedule80GAllinOne.DoneeWithPan';
  const OS = 'ITR1_IncomeDeductions.OthersInc.OthersIncDtlsOthSrc';
  const specs: FieldSpec[] = [
    blockSpec('CreationInfo', CREATION_MEMBERS, true),
    blockSpec('Form_ITR1', FORM_BLOCK_MEMBERS, true),
    {
      key: 'Personal_Information',
      type: 'object',
      relativeURL: 'personal_information',
      children: [
        {
          key: 'Personal_Information.Profile',
          type: 'object',
          children: [
            {
              key: 'Personal_Information.Profile.PAN',
              type: 'string',
              jsonKey: 'PersonalInfo.PAN',
              pattern: '[A-Za-z]{5}[0-9]{4}[A-Za-z]',
              min: 10,
              max: 10,
              mandatory: () => true,
            },
            { key: 'Personal_Information.Profile.Name', type: 'string', jsonKey: 'PersonalInfo.AssesseeName.FirstName', min: 1, max: 75 },
          ],
        },
      ],
    },
    {
      key: I,
      type: 'object',
      children: [
        { key: `${I}.Salary`, type: 'integer', jsonKey: 'ITR1_IncomeDeductions.GrossSalary', affects: [`${I}.GrossTotal`, `${I}.Bonus`, `${I}.BonusKept`] },
        {
          key: `${I}.Interest`,
          type: 'array',
          jsonKey: OS,
          max: 5,
          children: [
            { key: `${I}.Interest.Amount`, type: 'integer', jsonKey: `${OS}.OthSrcOthAmount`, affects: [`${I}.Interest.Tds`, `${I}.TotalInterest`] },
            {
              key: `${I}.Interest.Tds`,
              type: 'integer',
              jsonKey: `${OS}.OthSrcTds`,
              formula: (e) => {
                log.push(e.name);
                return Math.round(n(eng, `${I}.Interest.${rowIndex(e.name)}.Amount`) * 0.1);
              },
            },
            { key: `${I}.Interest.Nature`, type: 'string', jsonKey: `${OS}.OthSrcNatureDesc`, enum: [['SAV', 'Savings'], ['IFD', 'Deposits'], ['OTH', 'Others']] },
          ],
        },
        {
          key: `${I}.TotalInterest`,
          type: 'integer',
          jsonKey: 'ITR1_IncomeDeductions.IncomeOthSrc',
          affects: [`${I}.GrossTotal`],
          formula: (e) => {
            log.push(e.name);
            return rowsOf(eng, `${I}.Interest`).reduce((s: number, r) => s + toDecimal((r as Record<string, unknown>)['Amount']), 0);
          },
        },
        {
          key: `${I}.GrossTotal`,
          type: 'integer',
          jsonKey: 'ITR1_IncomeDeductions.GrossTotIncome',
          affects: [`${I}.Cess`, `${I}.Rebate`, `${I}.Clear`],
          formula: (e) => {
            log.push(e.name);
            return n(eng, `${I}.Salary`) + n(eng, `${I}.TotalInterest`);
          },
        },
        { key: `${I}.Rebate`, type: 'integer', jsonKey: 'ITR1_IncomeDeductions.Rebate87A', formulaType: FormulaType.PageChangeOnly, formula: () => 999 },
        {
          key: `${I}.Cess`,
          type: 'integer',
          jsonKey: 'ITR1_IncomeDeductions.EducationCess',
          formulaType: FormulaType.OnExport,
          mandatory: () => true,
          formula: (e) => (e.value === '' ? Math.round(n(eng, `${I}.GrossTotal`) * 0.04) : undefined),
        },
        {
          key: `${I}.Clear`,
          type: 'integer',
          jsonKey: 'ITR1_IncomeDeductions.Clear',
          formula: () => (n(eng, `${I}.GrossTotal`) > 1_000_000 ? FORMULA_DELETE : undefined),
        },
        {
          key: `${I}.Bonus`,
          type: 'integer',
          jsonKey: 'ITR1_IncomeDeductions.Bonus',
          available: () => n(eng, `${I}.Salary`) > 100000,
          formula: () => Math.round(n(eng, `${I}.Salary`) * 0.1),
        },
        {
          key: `${I}.BonusKept`,
          type: 'integer',
          jsonKey: 'ITR1_IncomeDeductions.BonusKept',
          formulaType: FormulaType.KeepWhenUnavailable,
          available: () => false,
          formula: () => 7,
        },
        { key: `${I}.Note`, type: 'string', jsonKey: 'NA_Dummy' },
        { key: `${I}.Optional`, type: 'object', children: [{ key: `${I}.Optional.Zero`, type: 'integer', jsonKey: 'Optional.Zero', min: 1, max: 10 }] },
      ],
    },
    {
      key: 'Total_Deductions',
      type: 'object',
      children: [
        {
          key: 'Total_Deductions.ScheduleVIA',
          type: 'object',
          children: [
            {
              key: 'Total_Deductions.ScheduleVIA.Sec80G',
              type: 'object',
              children: [
                {
                  key: 'Total_Deductions.ScheduleVIA.Sec80G.Schedule80GAllinOne',
                  type: 'object',
                  children: [
                    {
                      key: D,
                      type: 'array',
                      jsonKey: 'NA_Array',
                      children: [
                        { key: `${D}.DoneeWithPanName`, type: 'string' },
                        { key: `${D}.DoneePAN`, type: 'string' },
                        { key: `${D}.DonationType_Dummy1`, type: 'string' },
                        { key: `${D}.QualifyingLimit_Dummy1`, type: 'string' },
                        { key: `${D}.DonationEntitled_Dummy1`, type: 'string' },
                        { key: `${D}.ArnNbr`, type: 'string' },
                        {
                          key: `${D}.AddressDetail`,
                          type: 'object',
                          children: ['AddrDetail', 'CityOrTownOrDistrict', 'StateCode'].map((m) => ({ key: `${D}.AddressDetail.${m}`, type: 'string' as const }))
                            .concat([{ key: `${D}.AddressDetail.PinCode`, type: 'integer' as never }]),
                        },
                        {
                          key: `${D}.GrpAmt`,
                          type: 'object',
                          children: [
                            { key: `${D}.GrpAmt.DonationAmtCash`, type: 'integer' },
                            { key: `${D}.GrpAmt.DonationAmtOtherMode`, type: 'integer' },
                            { key: `${D}.GrpAmt.TransactionRefNum`, type: 'string' },
                            { key: `${D}.GrpAmt.IFSCCode`, type: 'string' },
                            { key: `${D}.GrpAmt.DonationAmt`, type: 'integer' },
                            { key: `${D}.GrpAmt.EligibleDonationAmt`, type: 'integer' },
                          ],
                        },
                      ],
                    },
                  ],
                },
              ],
            },
          ],
        },
      ],
    },
    {
      key: 'Verification',
      type: 'object',
      mandatory: () => true,
      children: [
        { key: 'Verification.Date', type: 'string', jsonKey: 'Verification.Date' },
        { key: 'Verification.Capacity', type: 'string', jsonKey: 'Verification.Capacity', enum: [['S', 'Self'], ['R', 'Representative']], basic: ['Own', '', '', '', ''], mandatory: () => true },
      ],
    },
  ];
  return buildForm('ITR1', specs);
}

export function schemaFixture(eng: FormEngine, log: RunLog = []): FormDefinition {
  const specs: FieldSpec[] = [
    blockSpec('CreationInfo', CREATION_MEMBERS, false),
    blockSpec('Form_ITR2', FORM_BLOCK_MEMBERS, false),
    {
      key: 'PartA_GEN1',
      type: 'object',
      children: [
        {
          key: 'PartA_GEN1.PersonalInfo',
          type: 'object',
          children: [
            { key: 'PartA_GEN1.PersonalInfo.PAN', type: 'string' },
            { key: 'PartA_GEN1.PersonalInfo.Status', type: 'string', enum: [['I', 'Individual'], ['H', 'HUF']] },
          ],
        },
      ],
    },
    {
      key: 'ScheduleS',
      type: 'object',
      children: [
        {
          key: 'ScheduleS.Salaries',
          type: 'array',
          children: [
            { key: 'ScheduleS.Salaries.GrossSalary', type: 'integer', affects: ['ScheduleS.Salaries.NetSalary', 'ScheduleS.TotalGross'] },
            { key: 'ScheduleS.Salaries.Deduction', type: 'integer', affects: ['ScheduleS.Salaries.NetSalary'] },
            {
              key: 'ScheduleS.Salaries.NetSalary',
              type: 'integer',
              formula: (e) => {
                log.push(e.name);
                const i = rowIndex(e.name);
                return n(eng, `ScheduleS.Salaries.${i}.GrossSalary`) - n(eng, `ScheduleS.Salaries.${i}.Deduction`);
              },
            },
          ],
        },
        {
          key: 'ScheduleS.TotalGross',
          type: 'integer',
          affects: ['PartB_TI.GrossTotalIncome'],
          formula: (e) => {
            log.push(e.name);
            return rowsOf(eng, 'ScheduleS.Salaries').reduce((s: number, r) => s + toDecimal((r as Record<string, unknown>)['GrossSalary']), 0);
          },
        },
      ],
    },
    {
      key: 'PartB_TI',
      type: 'object',
      tag: 'PartB-TI',
      jsonKey: 'PartB-TI',
      children: [
        {
          key: 'PartB_TI.GrossTotalIncome',
          type: 'integer',
          formula: (e) => {
            log.push(e.name);
            return n(eng, 'ScheduleS.TotalGross');
          },
        },
        { key: 'PartB_TI.P10Exempt', type: 'integer', tag: '10Exempt', jsonKey: '10Exempt' },
        {
          key: 'PartB_TI.Group',
          type: 'object',
          jsonKey: '',
          tag: '',
          children: [{ key: 'PartB_TI.Hint', type: 'string', tag: 'NA_Dummy' }],
        },
      ],
    },
    { key: 'ScheduleXtra', type: 'object', children: [{ key: 'ScheduleXtra.Amt', type: 'integer' }] },
    {
      key: 'ScheduleSI',
      type: 'object',
      children: [
        {
          key: 'ScheduleSI.SplCodeRateTax',
          type: 'array',
          children: [
            { key: 'ScheduleSI.SplCodeRateTax.SecCode', type: 'string', enum: [['1A', '111A'], ['21', '112'], ['22', '112A']] },
            { key: 'ScheduleSI.SplCodeRateTax.SplRatePercent', type: 'number' },
            { key: 'ScheduleSI.SplCodeRateTax.SplRateInc', type: 'integer' },
            { key: 'ScheduleSI.SplCodeRateTax.SplRateIncTax', type: 'integer' },
          ],
        },
        { key: 'ScheduleSI.TotSplRateInc', type: 'integer' },
        { key: 'ScheduleSI.TotSplRateIncTax', type: 'integer' },
      ],
    },
    {
      key: 'ScheduleAMTC',
      type: 'object',
      children: [
        {
          key: 'ScheduleAMTC.ScheduleAMTCDtls',
          type: 'array',
          children: ['AssYr', 'Gross', 'AmtCreditSetOfEy', 'AmtCreditBalBroughtFwd', 'AmtCreditUtilized', 'BalAmtCreditCarryFwd'].map((m) =>
            m === 'AssYr'
              ? { key: `ScheduleAMTC.ScheduleAMTCDtls.${m}`, type: 'string' as const, enum: [['2023-24', '2023-24'], ['2021-22', '2021-22'], ['2022-23', '2022-23']] as Array<[string, string]> }
              : { key: `ScheduleAMTC.ScheduleAMTCDtls.${m}`, type: 'integer' as const },
          ),
        },
      ],
    },
    {
      key: 'Verification',
      type: 'object',
      mandatory: () => true,
      children: [
        { key: 'Verification.Date', type: 'string' },
        { key: 'Verification.Capacity', type: 'string', enum: [['S', 'Self']] },
      ],
    },
  ];
  return buildForm('ITR2', specs);
}

/** A -> B -> C -> A, plus D feeding A. */
export function cycleFixture(eng: FormEngine, log: RunLog = []): FormDefinition {
  const f = (key: string, affects: string[]): FieldSpec => ({
    key: `Cyc.${key}`,
    type: 'integer',
    jsonKey: `Cyc.${key}`,
    affects: affects.map((a) => `Cyc.${a}`),
    formula: (e) => {
      log.push(e.name);
      return n(eng, e.name) + 1;
    },
  });
  return buildForm('ITR1', [{ key: 'Cyc', type: 'object', children: [f('D', ['A']), f('A', ['B']), f('B', ['C']), f('C', ['A'])] }]);
}
