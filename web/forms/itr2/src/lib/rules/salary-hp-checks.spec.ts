// Schedules S, ESOP and HP checks, conditions and pre-filled figures through
// the registered ITR-2 rules. Verdicts are read back through the English
// translations, so each case also proves that its message exists.
import { describe, expect, it } from 'vitest';
import type { LookupTables } from 'orvane-shared/lib/engine/lookups';
import { mandatoryKey } from 'orvane-shared/lib/engine/messages';
import { getMapKey } from 'orvane-shared/lib/engine/paths';
import { ALLOWANCE_TEXTS, SALARY_HP_MESSAGES } from '../definition/salary-hp-messages';
import { staticMapITR2 } from '../definition/itr2-definition';
import { english, elem, onChange, onSave, pruneUnavailable, registerITR2, ruleOf, type Inputs } from './engine-testing';
import { EMPLOYER_PIN_TEXT, PROPERTY_ADDRESS } from './salary-hp-addresses';
import { SALARY_TEXTS as T } from './salary-hp.texts';

const REGIME = 'PartA_GEN1.FilingStatus.OptOutNewTaxRegime';
const OLD = { [REGIME]: 'Y' };
const NEW = { [REGIME]: 'N' };
const EMP = 'ScheduleS.Salaries';
const SAL = `${EMP}.0.Salarys`;
const ALW = 'ScheduleS.AllwncExemptUs10.AllwncExemptUs10Dtls';
const ADDR = `${EMP}.0.AddressDetail`;
const P = 'ScheduleHP.PropertyDetails';
const PADDR = `${P}.0.AddressDetailWithZipCode`;
const B2425 = 'ScheduleESOP.ScheduleESOP2425_Type';

const PIN_STATES: Record<string, string[]> = { '560001': ['15'] };
const LOOKUPS = { getSpecialEnum: (_f: string, _k: string, pin: unknown) => PIN_STATES[String(pin)] ?? [] } as unknown as LookupTables;

/** The first text of a field's numbered messages, by id (rule or warning). */
const text = (id: string, kind: 'v' | 'w', k = 0) => SALARY_HP_MESSAGES[id]![kind]![k]!;

const rows171 = (...r: Array<[string, unknown]>) => ({ NatureOfSalary: { OthersIncDtls: r.map(([NatureDesc, OthAmount]) => ({ NatureDesc, OthAmount })) } });
const employer = (nature: string, salarys: object = {}, more: Inputs = {}) => ({ NameOfEmployer: 'Employer', NatureOfEmployment: nature, Salarys: salarys, ...more });
const one = (nature: string, salarys: object = {}, more: Inputs = {}) => ({ [EMP]: [employer(nature, salarys, more)] });
const allowance = (code: string, amount = 0) => ({ [ALW]: [{ SalNatureDesc: code, SalOthAmount: amount }] });
const selfOccupied = { IfLetOut: 'S', PropCoOwnedFlg: 'NO' };

/** Registers, sets the working values and the inputs, computes the whole return. */
function pass(inputs: Inputs, globals: Record<string, unknown> = {}) {
  const e = registerITR2('2026-07-15', LOOKUPS);
  for (const [k, v] of Object.entries(globals)) e.globalVariables.set(k, v);
  for (const [id, v] of Object.entries(inputs)) e.record.setJsonDataByKey(id, structuredClone(v));
  e.triggerAllFormulae();
  pruneUnavailable(e);
  return e;
}

type Mode = 'change' | 'save';
// label, inputs, field id, value, mode, error text, warning text
const CHECKS: Array<[string, Inputs, string, unknown, Mode, string, string]> = [
  // Schedule S: employers.
  ['a named employer without salary', one('OTH'), `${EMP}.0.NameOfEmployer`, 'Employer', 'save', text(`${EMP}.NameOfEmployer`, 'v'), ''],
  ['an employer PIN of seven digits', one('OTH'), `${ADDR}.PinCode`, 5600011, 'change', EMPLOYER_PIN_TEXT, ''],
  ['an employer PIN of six digits', one('OTH'), `${ADDR}.PinCode`, 560001, 'change', '', ''],
  ['a notified country twice', one('OTH', { IncomeNotified89AType: [{ NOT89ACountrycode: 'US', NOT89AAmount: 1000 }, { NOT89ACountrycode: 'UK' }] }),
    `${SAL}.IncomeNotified89AType.1.NOT89ACountrycode`, 'US', 'change', T.repeated89A, ''],
  ['a second notified country', one('OTH', { IncomeNotified89AType: [{ NOT89ACountrycode: 'US', NOT89AAmount: 1000 }, { NOT89ACountrycode: 'UK' }] }),
    `${SAL}.IncomeNotified89AType.1.NOT89ACountrycode`, 'CA', 'change', '', ''],
  ['89A relief above the notified income', one('OTH', { IncomeNotified89AType: [{ NOT89ACountrycode: 'US', NOT89AAmount: 1000 }] }),
    'ScheduleS.Increliefus89A', 1001, 'change', text('ScheduleS.Increliefus89A', 'v'), ''],
  ['89A relief within the notified income', one('OTH', { IncomeNotified89AType: [{ NOT89ACountrycode: 'US', NOT89AAmount: 1000 }] }),
    'ScheduleS.Increliefus89A', 1000, 'change', '', ''],
  ['Agnipath contribution above 30 % of the rest', { 'PartA_GEN1.PersonalInfo.DOB': '2000-01-01', ...one('CGOV', rows171(['1', 100000], ['17', 40000])) },
    `${SAL}.NatureOfSalary.OthersIncDtls.1.OthAmount`, 40000, 'save', text(`${EMP}.Salarys.NatureOfSalary.OthersIncDtls.OthAmount`, 'v'), ''],
  ['Agnipath contribution of 30 % of the rest', { 'PartA_GEN1.PersonalInfo.DOB': '2000-01-01', ...one('CGOV', rows171(['1', 100000], ['17', 30000])) },
    `${SAL}.NatureOfSalary.OthersIncDtls.1.OthAmount`, 30000, 'save', '', ''],
  ['Agnipath nature with a state employer', { 'PartA_GEN1.PersonalInfo.DOB': '2000-01-01', ...one('SGOV', rows171(['1', 100000])) },
    `${SAL}.NatureOfSalary.OthersIncDtls.0.NatureDesc`, '17', 'change', text(`${EMP}.Salarys.NatureOfSalary.OthersIncDtls.NatureDesc`, 'v'), ''],
  // Exempt allowances through the employers' natures.
  ['HRA claimed with no place of work and nothing computed', { ...OLD, ...one('OTH', rows171(['1', 600000], ['4', 240000])), ...allowance('10(13A)') },
    `${ALW}.0.SalNatureDesc`, '10(13A)', 'change', '', text(`${ALW}.SalNatureDesc`, 'w', 1)],
  ['HRA claimed with its computation', { ...OLD, ...one('OTH', rows171(['1', 600000], ['4', 240000])), ...allowance('10(13A)'),
    'ScheduleS.Section10_13A.Placeofwork': '1', 'ScheduleS.Section10_13A.ActlRentPaid': 300000, 'ScheduleS.Section10_13A.DtlsSalUsSec171': 600000,
    'ScheduleS.Section10_13A.Sal40Or50Per': 300000 }, `${ALW}.0.SalNatureDesc`, '10(13A)', 'change', '', ''],
  ['HRA claimed beside 80GG', { ...OLD, ...one('OTH', rows171(['4', 240000])), ...allowance('10(13A)'), 'ScheduleVIA.UsrDeductUndChapVIA.Section80GG': 10000 },
    `${ALW}.0.SalNatureDesc`, '10(13A)', 'change', '', text(`${ALW}.SalNatureDesc`, 'w', 0)],
  ['an allowance amount without its code', { ...NEW, ...one('OTH', rows171(['1', 600000])), [ALW]: [{ SalOthAmount: 0 }] },
    `${ALW}.0.SalOthAmount`, 100, 'change', ALLOWANCE_TEXTS[11]!, ''],
  ['allowances above the salary they exempt', { ...NEW, ...one('OTH', rows171(['1', 10000], ['4', 90000])), ...allowance('10(10C)', 20000) },
    `${ALW}.0.SalOthAmount`, 20000, 'save', ALLOWANCE_TEXTS[12]!, ''],
  ['leave encashment above 25 lakh with a PSU employer', { ...NEW, ...one('PSU', rows171(['16', 3000000])), ...allowance('10(10AA)') },
    `${ALW}.0.SalOthAmount`, 2600000, 'change', '', text(`${ALW}.SalOthAmount`, 'w')],
  ['leave encashment above 25 lakh with another employer', { ...NEW, ...one('OTH', rows171(['16', 3000000])), ...allowance('10(10AA)') },
    `${ALW}.0.SalOthAmount`, 2500001, 'change', ALLOWANCE_TEXTS[0]!, ''],
  ['government gratuity of 25 lakh', { ...NEW, ...one('CGOV', rows171(['13', 3000000])), ...allowance('10(10)') },
    `${ALW}.0.SalOthAmount`, 2500000, 'change', '', ''],
  ['government gratuity above 25 lakh', { ...NEW, ...one('CGOV', rows171(['13', 3000000])), ...allowance('10(10)') },
    `${ALW}.0.SalOthAmount`, 2500001, 'change', ALLOWANCE_TEXTS[4]!, ''],
  ['other gratuity above 20 lakh', { ...NEW, ...one('OTH', rows171(['13', 3000000])), ...allowance('10(10)') },
    `${ALW}.0.SalOthAmount`, 2000001, 'change', ALLOWANCE_TEXTS[3]!, ''],
  ['both gratuities: the excess over government above the other', { ...NEW, [EMP]: [employer('PE', rows171(['13', 1000000])), employer('PSU', rows171(['13', 500000]))], ...allowance('10(10)') },
    `${ALW}.0.SalOthAmount`, 1500001, 'change', ALLOWANCE_TEXTS[3]!, ''],
  ['transport allowance under the new regime above 38,400', { ...NEW, ...one('OTH', rows171(['7', 100000])), ...allowance('10(14)(ii)(115BAC)') },
    `${ALW}.0.SalOthAmount`, 38401, 'change', ALLOWANCE_TEXTS[1]!, ''],
  ['retrenchment compensation above 5 lakh', { ...NEW, ...one('OTH', rows171(['1', 900000])), ...allowance('10(10B)(i)') },
    `${ALW}.0.SalOthAmount`, 500001, 'change', ALLOWANCE_TEXTS[5]!, ''],
  ['compensation under an approved scheme above 5 lakh', { ...NEW, ...one('OTH', rows171(['1', 900000])), ...allowance('10(10B)(ii)') },
    `${ALW}.0.SalOthAmount`, 500001, 'change', ALLOWANCE_TEXTS[6]!, ''],
  ['entertainment allowance above a fifth of basic', { ...OLD, ...one('CGOV', rows171(['1', 20000])) },
    'ScheduleS.EntertainmntalwncUs16ii', 4001, 'change', text('ScheduleS.EntertainmntalwncUs16ii', 'v'), ''],
  // Schedule ESOP.
  ['a start-up PAN of the wrong form', { [`${B2425}.TaxDeferredBFEarlierAY`]: 1000 }, 'ScheduleESOP.PanofStartUp', 'ABC12', 'change', T.startUpPan, ''],
  ['a start-up PAN', { [`${B2425}.TaxDeferredBFEarlierAY`]: 1000 }, 'ScheduleESOP.PanofStartUp', 'AAACB1234C', 'change', '', ''],
  ['an ESOP sale before the block\'s year', {}, `${B2425}.ScheduleESOPEventDtls.ScheduleESOPEventDtlsType.0.Date`, '2023-03-31', 'change',
    'Date should not be before 01/04/2023 for A.Y. 2024-25', ''],
  ['an ESOP sale after today', {}, `${B2425}.ScheduleESOPEventDtls.ScheduleESOPEventDtlsType.0.Date`, '2026-07-16', 'change',
    'Date should not be greater than System Date', ''],
  // Schedule HP.
  ['local taxes without letable value', { ...OLD, [P]: [{ IfLetOut: 'L' }] }, `${P}.0.Rentdetails.LocalTaxes`, 100, 'change', text(`${P}.Rentdetails.LocalTaxes`, 'v'), ''],
  ['interest above 2 lakh beside one other self-occupied property', { ...OLD, [P]: [selfOccupied, selfOccupied] },
    `${P}.0.Rentdetails.IntOnBorwCap`, 200001, 'save', text(`${P}.Rentdetails.IntOnBorwCap`, 'v', 0), ''],
  ['interest above 2 lakh beside two other self-occupied properties', { ...OLD, [P]: [selfOccupied, selfOccupied, selfOccupied] },
    `${P}.0.Rentdetails.IntOnBorwCap`, 200001, 'save', text(`${P}.Rentdetails.IntOnBorwCap`, 'v', 1), ''],
  ['a co-owned property with no own share', { ...OLD, [P]: [{ IfLetOut: 'D', PropCoOwnedFlg: 'YES', CoOwners: [{ NameCoOwner: 'Brother', PercentShareProperty: 100 }] }] },
    `${P}.0.AsseseeShareProperty`, 0, 'change', text(`${P}.AsseseeShareProperty`, 'v'), ''],
  ['a long name of another owner', { ...OLD, [P]: [{ PropertyOwner: 'OT' }] }, `${P}.0.PropertyOwnerOther`, 'A'.repeat(51), 'change', text(`${P}.PropertyOwnerOther`, 'v'), ''],
  ['a loan sanctioned after the year', { ...OLD, [P]: [selfOccupied] }, `${P}.0.Rentdetails.Section24B.Section24BDtls.0.DateofLoan`, '2026-04-01', 'change',
    text(`${P}.Rentdetails.Section24B.Section24BDtls.DateofLoan`, 'v'), ''],
  ['a property in India with the state Foreign', { [PADDR]: { CountryCode: '91', StateCode: '99' } }, `${PADDR}.CountryCode`, '91', 'save',
    PROPERTY_ADDRESS.texts.indiaWithForeignState!, ''],
  ['a property abroad with an Indian state', { [PADDR]: { CountryCode: '91', StateCode: '07' } }, `${PADDR}.CountryCode`, '2', 'save',
    PROPERTY_ADDRESS.texts.indianStateAbroad!, ''],
  ['a property in India with an Indian state', { [PADDR]: { CountryCode: '91', StateCode: '07' } }, `${PADDR}.CountryCode`, '91', 'save', '', ''],
];

type Flag = 'isAvailable' | 'isEditable' | 'isMandatory';
const TDS_ROW = { 'ScheduleTDS1.TDSonSalary': [{ EmployerOrDeductorOrCollectDetl: { TAN: 'MUMA12345B' } }] };
const ESOP_FILLED = { [`${B2425}.ScheduleESOPEventDtls.SecurityType`]: 'NS' };
// label, inputs, field id, rule, expected
const FLAGS: Array<[string, Inputs, string, Flag, boolean]> = [
  ['Schedule S hidden for an HUF', { 'PartA_GEN1.PersonalInfo.Status': 'H' }, 'ScheduleS', 'isAvailable', false],
  ['Schedule ESOP hidden for an HUF', { 'PartA_GEN1.PersonalInfo.Status': 'H' }, 'ScheduleESOP', 'isAvailable', false],
  ['the TAN required against a TDS row with one', { ...TDS_ROW, [EMP]: [employer('OTH'), employer('OTH')] }, `${EMP}.0.TANofEmployer`, 'isMandatory', true],
  ['the TAN optional where no TDS row has one', { ...TDS_ROW, [EMP]: [employer('OTH'), employer('OTH')] }, `${EMP}.1.TANofEmployer`, 'isMandatory', false],
  ...(['NatureOfSalary', 'NatureOfPerquisites', 'NatureOfProfitInLieuOfSalary'].flatMap((l): Array<[string, Inputs, string, Flag, boolean]> => [
    [`${l}: "Others" needs its description`, one('OTH', { [l]: { OthersIncDtls: [{ NatureDesc: 'OTH', OthAmount: 10 }] } }), `${SAL}.${l}.OthersIncDtls.0.OthNatOfInc`, 'isMandatory', true],
    [`${l}: no description for a listed nature`, one('OTH', { [l]: { OthersIncDtls: [{ NatureDesc: '1', OthAmount: 10 }] } }), `${SAL}.${l}.OthersIncDtls.0.OthNatOfInc`, 'isAvailable', false],
  ])),
  ['an employer PIN required for an Indian state', one('OTH', {}, { AddressDetail: { StateCode: '07' } }), `${ADDR}.PinCode`, 'isMandatory', true],
  ['no employer PIN for the state Foreign', one('OTH', {}, { AddressDetail: { StateCode: '99' } }), `${ADDR}.PinCode`, 'isAvailable', false],
  ['an employer ZIP code required for the state Foreign', one('OTH', {}, { AddressDetail: { StateCode: '99' } }), `${ADDR}.ZipCode`, 'isMandatory', true],
  ['no employer ZIP code for an Indian state', one('OTH', {}, { AddressDetail: { StateCode: '07' } }), `${ADDR}.ZipCode`, 'isAvailable', false],
  ['the employer city required once the address is begun', one('OTH', {}, { AddressDetail: { AddrDetail: 'Road 1' } }), `${ADDR}.CityOrTownOrDistrict`, 'isMandatory', true],
  ['no property PIN abroad', { [PADDR]: { CountryCode: '2' } }, `${PADDR}.PinCode`, 'isAvailable', false],
  ['a property ZIP code required abroad', { [PADDR]: { CountryCode: '2' } }, `${PADDR}.ZipCode`, 'isMandatory', true],
  ['89A relief read-only for a non-resident', { 'PartA_GEN1.FilingStatus.ResidentialStatus': 'NRI' }, 'ScheduleS.Increliefus89A', 'isEditable', false],
  ['89A relief open for a resident', { 'PartA_GEN1.FilingStatus.ResidentialStatus': 'RES' }, 'ScheduleS.Increliefus89A', 'isEditable', true],
  ['the start-up PAN required once a block is filled', ESOP_FILLED, 'ScheduleESOP.PanofStartUp', 'isMandatory', true],
  ['the start-up registration required once a block is filled', ESOP_FILLED, 'ScheduleESOP.DPIITRegNo', 'isMandatory', true],
  ['the start-up optional while no block is filled', {}, 'ScheduleESOP.PanofStartUp', 'isMandatory', false],
  ['the ceasing date only for one who left', { [`${B2425}.ScheduleESOPEventDtls.CeasedEmployee`]: 'N' }, `${B2425}.ScheduleESOPEventDtls.DateOfCeasing`, 'isAvailable', false],
  ['attributed tax typed for a partial sale while employed', { [`${B2425}.ScheduleESOPEventDtls.SecurityType`]: 'PS', [`${B2425}.ScheduleESOPEventDtls.CeasedEmployee`]: 'N' },
    `${B2425}.ScheduleESOPEventDtls.ScheduleESOPEventDtlsType.0.TaxAttributedAmt`, 'isEditable', true],
  ['attributed tax computed for a full sale', { [`${B2425}.ScheduleESOPEventDtls.SecurityType`]: 'FS', [`${B2425}.ScheduleESOPEventDtls.CeasedEmployee`]: 'N' },
    `${B2425}.ScheduleESOPEventDtls.ScheduleESOPEventDtlsType.0.TaxAttributedAmt`, 'isEditable', false],
  ['entertainment allowance closed in the new regime', { ...NEW, ...one('CGOV') }, 'ScheduleS.EntertainmntalwncUs16ii', 'isEditable', false],
  ['entertainment allowance closed to a private employer', { ...OLD, ...one('OTH') }, 'ScheduleS.EntertainmntalwncUs16ii', 'isEditable', false],
  ['entertainment allowance open to a PSU employee', { ...OLD, ...one('PSU') }, 'ScheduleS.EntertainmntalwncUs16ii', 'isEditable', true],
  ['professional tax closed in the new regime', NEW, 'ScheduleS.ProfessionalTaxUs16iii', 'isEditable', false],
  ['tenants only for a let-out property', { ...OLD, [P]: [{ IfLetOut: 'D' }] }, `${P}.0.TenantDetails`, 'isAvailable', false],
  ['co-owners only for a co-owned property', { ...OLD, [P]: [{ IfLetOut: 'D', PropCoOwnedFlg: 'NO' }] }, `${P}.0.CoOwners`, 'isAvailable', false],
  ['no rent lines for a self-occupied property', { ...OLD, [P]: [selfOccupied] }, `${P}.0.Rentdetails.AnnualLetableValue`, 'isAvailable', false],
];

// label, working values, inputs, field id to read, expected value
const PREFILLED: Array<[string, Record<string, unknown>, Inputs, string, unknown]> = [
  ['professional tax from the employer while nothing is typed', { professionalTaxUs16Iii: 2400 }, OLD, 'ScheduleS.ProfessionalTaxUs16iii', 2400],
  ['professional tax typed over the employer\'s', { professionalTaxUs16Iii: 2400 }, { ...OLD, 'ScheduleS.ProfessionalTaxUs16iii': 1200 }, 'ScheduleS.ProfessionalTaxUs16iii', 1200],
  ['professional tax 0 in the new regime', { professionalTaxUs16Iii: 2400 }, NEW, 'ScheduleS.ProfessionalTaxUs16iii', 0],
  ['entertainment allowance from the employer', { entertainmentAlw16Ii: 4000 }, { ...OLD, ...one('SGOV', rows171(['1', 600000])) }, 'ScheduleS.EntertainmntalwncUs16ii', 4000],
  ['entertainment allowance 0 for a private employer', { entertainmentAlw16Ii: 4000 }, { ...OLD, ...one('OTH', rows171(['1', 600000])) }, 'ScheduleS.EntertainmntalwncUs16ii', 0],
  ['a non-resident\'s 89A relief emptied', {}, { 'PartA_GEN1.FilingStatus.ResidentialStatus': 'NRI', 'ScheduleS.Increliefus89A': 500 }, 'ScheduleS.Increliefus89A', null],
  ['a description left by a nature no longer "Others"', {}, one('OTH', { NatureOfSalary: { OthersIncDtls: [{ NatureDesc: '1', OthAmount: 10, OthNatOfInc: 'bonus' }] } }),
    `${SAL}.NatureOfSalary.OthersIncDtls.0.OthNatOfInc`, null],
  ['the employer state from the PIN', {}, one('OTH', {}, { AddressDetail: { PinCode: 560001 } }), `${ADDR}.StateCode`, '15'],
  ['the property state Foreign abroad', {}, { [P]: [{ AddressDetailWithZipCode: { CountryCode: '2', StateCode: '07' } }] }, `${PADDR}.StateCode`, '99'],
  ['house property income passed through', {}, { 'SchedulePTI.SchedulePTIDtls': [{ IncFromHP: { AmountOfInc: 5000 } }] }, 'ScheduleHP.TotalIncomeChargeableUnHP', 5000],
];

// label, working values, inputs, field id, value, warning text
const EMPLOYER_FIGURES: Array<[string, Record<string, unknown>, Inputs, string, unknown, string]> = [
  ['standard deduction above the employer\'s', { deductionUs16Ia: 40000 }, { ...OLD, ...one('OTH', rows171(['1', 600000])) }, 'ScheduleS.DeductionUnderSection16ia', 50000,
    SALARY_HP_MESSAGES['ScheduleS.DeductionUnderSection16ia']!.w![0]!],
  ['standard deduction as the employer\'s', { deductionUs16Ia: 50000 }, { ...OLD, ...one('OTH', rows171(['1', 600000])) }, 'ScheduleS.DeductionUnderSection16ia', 50000, ''],
  ['entertainment allowance above the employer\'s', { entertainmentAlw16Ii: 3000 }, { ...OLD, ...one('CGOV', rows171(['1', 600000])) }, 'ScheduleS.EntertainmntalwncUs16ii', 4000,
    text('ScheduleS.EntertainmntalwncUs16ii', 'w')],
  ['professional tax above the employer\'s', { professionalTaxUs16Iii: 2400 }, OLD, 'ScheduleS.ProfessionalTaxUs16iii', 2500, text('ScheduleS.ProfessionalTaxUs16iii', 'w')],
  ['salary below the employer\'s single figure', { salary_warning1: 700000 }, one('OTH', rows171(['1', 600000])), `${SAL}.NatureOfSalary.OthersIncDtls.0.OthAmount`, 600000,
    text(`${EMP}.Salarys.NatureOfSalary.OthersIncDtls.OthAmount`, 'w')],
  ['salary as the employer\'s, employer by employer', { salary_warning1: [600000] }, one('OTH', rows171(['1', 600000])), `${SAL}.NatureOfSalary.OthersIncDtls.0.OthAmount`, 600000, ''],
  ['perquisites below the employer\'s', { salary_warning2: 1000 }, one('OTH', { NatureOfPerquisites: { OthersIncDtls: [{ NatureDesc: '1', OthAmount: 500 }] } }),
    `${SAL}.NatureOfPerquisites.OthersIncDtls.0.OthAmount`, 500, text(`${EMP}.Salarys.NatureOfPerquisites.OthersIncDtls.OthAmount`, 'w')],
];

describe('ITR-2 salary, stock-option and house-property checks', () => {
  it.each(CHECKS)('%s', (_label, inputs, id, value, mode, error, warning) => {
    const e = pass(inputs);
    if (mode === 'change') expect(onChange(e, id, value)).toEqual([error, warning]);
    else expect(onSave(e, id, value)).toBe(error);
  });

  it.each(FLAGS)('%s', (_label, inputs, id, flag, expected) => {
    expect(ruleOf(pass(inputs), id)[flag](elem(id))).toBe(expected);
  });

  it.each(PREFILLED)('%s', (_label, globals, inputs, id, expected) => {
    const e = pass(inputs, globals);
    expect(expected === null ? e.record.getRawDataByKey(id) : e.record.getJsonDataByKey(id)).toEqual(expected);
  });

  it.each(PREFILLED)('%s: entering any input last gives the same schedules', (_label, globals, inputs) => {
    const parts = ['ScheduleS', 'ScheduleESOP', 'ScheduleHP'];
    const schedules = (e: ReturnType<typeof pass>) => Object.fromEntries(parts.map((p) => [p, e.record.getRawDataByKey(p)]));
    const want = schedules(pass(inputs, globals));
    for (const id of Object.keys(inputs)) {
      const rest = { ...inputs };
      delete rest[id];
      const e = pass(rest, globals);
      // A field the page does not let one type is not entered.
      if (!ruleOf(e, id).isEditable(elem(id))) continue;
      e.change(id, structuredClone(inputs[id]));
      pruneUnavailable(e);
      expect(schedules(e), `entering ${id} last`).toEqual(want);
    }
  });

  it.each(EMPLOYER_FIGURES)('%s', (_label, globals, inputs, id, value, warning) => {
    expect(onChange(pass(inputs, globals), id, value)).toEqual(['', warning]);
  });

  it('names the TAN, the description and the start-up in their required messages', () => {
    const required = (id: string) => english(mandatoryKey(id, staticMapITR2.get(getMapKey(id))));
    expect(required(`${EMP}.0.TANofEmployer`)).toBe(T.employerTan);
    expect(required(`${SAL}.NatureOfSalary.OthersIncDtls.0.OthNatOfInc`)).toBe(T.otherNature);
    expect(required('ScheduleESOP.DPIITRegNo')).toBe(T.startUpRequired);
  });

  it('offers a notified country only once per employer', () => {
    const e = pass(one('OTH', { IncomeNotified89AType: [{ NOT89ACountrycode: 'US', NOT89AAmount: 1000 }, {}] }));
    const id = `${SAL}.IncomeNotified89AType.1.NOT89ACountrycode`;
    expect(ruleOf(e, id).EnumCondition(elem(id))).toEqual(['CA', 'UK']);
  });

  it('gives typed deductions u/s 16 back after a trip through the new regime', () => {
    const e = pass({ ...OLD, ...one('CGOV', rows171(['1', 600000])), 'ScheduleS.ProfessionalTaxUs16iii': 2000, 'ScheduleS.EntertainmntalwncUs16ii': 3000 }, { professionalTaxUs16Iii: 2400 });
    e.change(REGIME, 'N');
    expect([e.record.getJsonDataByKey('ScheduleS.ProfessionalTaxUs16iii'), e.record.getJsonDataByKey('ScheduleS.EntertainmntalwncUs16ii')]).toEqual([0, 0]);
    e.change(REGIME, 'Y');
    expect([e.record.getJsonDataByKey('ScheduleS.ProfessionalTaxUs16iii'), e.record.getJsonDataByKey('ScheduleS.EntertainmntalwncUs16ii')]).toEqual([2000, 3000]);
    expect(e.record.getJsonDataByKey('ScheduleS.DeductionUS16')).toBe(55000);
  });

  it('numbers the properties whose type is chosen on save', () => {
    const e = pass({ ...OLD, [P]: [selfOccupied, { PropCoOwnedFlg: 'NO' }, { IfLetOut: 'D' }] });
    ruleOf(e, `${P}.0.HPSNo`).saveValidation(elem(`${P}.0.HPSNo`));
    expect([0, 1, 2].map((i) => e.record.getRawDataByKey(`${P}.${i}.HPSNo`))).toEqual([1, null, 2]);
  });
});
