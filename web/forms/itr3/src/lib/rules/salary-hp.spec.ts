import { describe, expect, it } from 'vitest';
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { ALLOWANCE_TEXTS, HP_ROW_TEXTS } from 'orvane-shared/lib/schedules/heads/salary-hp-messages';
import { isAddDisabled } from 'orvane-shared/lib/screens/table-rows';
import { staticMapITR3 } from '../definition/itr3-definition';
import { wholePassITR3, elem, messageText, ruleOf, typedPassITR3 } from './engine-testing';
import { ITR3_ALLOWANCE_WORDING, ITR3_LEAVE_ENCASHMENT_WARNING } from './salary-hp.texts';

const FS = 'PartA_GEN1.FilingStatus';
const OLD = { [`${FS}.IncFrmBusOrProf`]: 'N', [`${FS}.OptOldRegimeCurrAY`]: 'Y' };
const NEW = { [`${FS}.IncFrmBusOrProf`]: 'N', [`${FS}.OptOldRegimeCurrAY`]: 'N' };
const ALW = 'ScheduleS.AllwncExemptUs10.AllwncExemptUs10Dtls';
const HRA = 'ScheduleS.Section10_13A';
const P = 'ScheduleHP.PropertyDetails';
const R = 'Rentdetails';

type Inputs = Record<string, unknown>;
const rows171 = (...r: Array<[string, number]>) => ({ NatureOfSalary: { OthersIncDtls: r.map(([NatureDesc, OthAmount]) => ({ NatureDesc, OthAmount })) } });
const employer = (nature: string, salarys: object) => ({ NameOfEmployer: 'Employer', NatureOfEmployment: nature, Salarys: salarys });
const salaryOf = (basic: number, nature = 'OTH') => ({ 'ScheduleS.Salaries': [employer(nature, rows171(['1', basic]))] });
const HRA_CLAIM = {
  'ScheduleS.Salaries': [employer('OTH', rows171(['1', 600000], ['4', 240000]))],
  [ALW]: [{ SalNatureDesc: '10(13A)', SalOthAmount: 0 }],
  [`${HRA}.Placeofwork`]: '1', [`${HRA}.ActlRentPaid`]: 300000, [`${HRA}.DtlsSalUsSec171`]: 600000, [`${HRA}.Sal40Or50Per`]: 300000,
};
const loan = (interest: number) => ({ Section24B: { Section24BDtls: [{ LoanTknFrom: 'B', BankOrInstnName: 'Bank', InterestUs24B: interest }] } });
const selfOccupied = (interest: number) => ({ IfLetOut: 'S', PropCoOwnedFlg: 'NO', PropertyOwner: 'SE', Rentdetails: loan(interest) });
const LET_OUT = {
  IfLetOut: 'L', PropCoOwnedFlg: 'NO', PropertyOwner: 'SE', TenantDetails: [{ NameofTenant: 'Tenant' }],
  Rentdetails: { AnnualLetableValue: 300000, LocalTaxes: 20000, ...loan(350000) },
};

// Each case: its inputs and the figures they must give.
const CASES: Array<[string, Inputs, Record<string, unknown>]> = [
  ['gross 10,00,000, new regime', { ...NEW, ...salaryOf(1000000) }, { 'ScheduleS.DeductionUnderSection16ia': 75000, 'ScheduleS.TotIncUnderHeadSalaries': 925000 }],
  ['gross 10,00,000, old regime', { ...OLD, ...salaryOf(1000000) }, { 'ScheduleS.DeductionUnderSection16ia': 50000, 'ScheduleS.TotIncUnderHeadSalaries': 950000 }],
  ['gross 10,00,000, regime questions unanswered: not the new regime\'s deduction', salaryOf(1000000), { 'ScheduleS.DeductionUnderSection16ia': 50000 }],
  ['gross 10,00,000, belated without business income: the new regime', { [`${FS}.IncFrmBusOrProf`]: 'N', [`${FS}.ReturnFileSec`]: 12, ...salaryOf(1000000) }, { 'ScheduleS.DeductionUnderSection16ia': 75000 }],
  ['allowances with the regime questions unanswered: kept as typed, not the new regime\'s 0s', { ...HRA_CLAIM, [ALW]: [{ SalNatureDesc: '10(14)(i)', SalOthAmount: 1500 }] }, {
    [`${ALW}.0.SalOthAmount`]: 1500, 'ScheduleS.AllwncExtentExemptUs10': 1500,
  }],
  ['net salary 40,000', { ...OLD, ...salaryOf(40000) }, { 'ScheduleS.DeductionUnderSection16ia': 40000, 'ScheduleS.TotIncUnderHeadSalaries': 0 }],
  ['HRA 2,40,000 on basic 6,00,000, rent 3,00,000, 50 % entered 3,00,000', { ...OLD, ...HRA_CLAIM }, {
    [`${HRA}.ActlHRARecv`]: 240000, [`${HRA}.ActlRentPaid10Per`]: 240000, [`${HRA}.EligbleExmpAllwncUs13A`]: 240000,
    [`${ALW}.0.SalOthAmount`]: 240000, 'ScheduleS.AllwncExtentExemptUs10': 240000, 'ScheduleS.NetSalary': 600000,
    'ScheduleS.TotIncUnderHeadSalaries': 550000,
  }],
  ['rent 50,000 below 10 % of salary 6,00,000: item 5 and the exemption 0', { ...OLD, ...HRA_CLAIM, [`${HRA}.ActlRentPaid`]: 50000 }, {
    [`${HRA}.ActlRentPaid10Per`]: 0, [`${HRA}.EligbleExmpAllwncUs13A`]: 0, [`${ALW}.0.SalOthAmount`]: 0, 'ScheduleS.AllwncExtentExemptUs10': 0,
  }],
  ['the same allowances in the new regime', { ...NEW, ...HRA_CLAIM }, {
    [`${ALW}.0.SalOthAmount`]: 0, 'ScheduleS.AllwncExtentExemptUs10': 0, 'ScheduleS.NetSalary': 840000,
  }],
  ['let out at 3,00,000 with tax 20,000 and interest 3,50,000', { ...OLD, [P]: [LET_OUT] }, {
    [`${P}.0.${R}.BalanceALV`]: 280000, [`${P}.0.${R}.ThirtyPercentOfBalance`]: 84000, [`${P}.0.${R}.IntOnBorwCap`]: 350000,
    [`${P}.0.${R}.IncomeOfHP`]: -154000, 'ScheduleHP.TotalIncomeChargeableUnHP': -154000,
  }],
  ['self-occupied with interest 2,50,000, old regime', { ...OLD, [P]: [selfOccupied(250000)] }, {
    [`${P}.0.${R}.IntOnBorwCap`]: 200000, [`${P}.0.${R}.IncomeOfHP`]: -200000,
  }],
  ['self-occupied with interest 2,50,000, new regime', { ...NEW, [P]: [selfOccupied(250000)] }, {
    [`${P}.0.${R}.IntOnBorwCap`]: 0, [`${P}.0.${R}.IncomeOfHP`]: 0,
  }],
  ['two self-occupied, 1,50,000 and 1,20,000: the ceiling shared in table order', { ...OLD, [P]: [selfOccupied(150000), selfOccupied(120000)] }, {
    [`${P}.0.${R}.IntOnBorwCap`]: 150000, [`${P}.1.${R}.IntOnBorwCap`]: 50000, 'ScheduleHP.TotalIncomeChargeableUnHP': -200000,
  }],
  ['let out, co-owned at 40 %', {
    ...OLD, [P]: [{ ...LET_OUT, PropCoOwnedFlg: 'YES', CoOwners: [{ NameCoOwner: 'Sister', PAN_CoOwner: 'ABCPS1234K', PercentShareProperty: 60 }] }],
  }, { [`${P}.0.AsseseeShareProperty`]: 40, [`${P}.0.${R}.AnnualOfPropOwned`]: 112000, [`${P}.0.${R}.ThirtyPercentOfBalance`]: 33600 }],
  ['a pass-through house-property loss of 50,000 and no property', {
    ...OLD, 'SchedulePTI.SchedulePTIDtls': [{ IncFromHP: { AmountOfInc: 0, CurrYrLossShareByInvstFund: 50000 } }],
  }, { 'ScheduleHP.PassThroghIncome': -50000, 'ScheduleHP.TotalIncomeChargeableUnHP': -50000 }],
];

/** The head totals every case compares between live and whole recomputation. */
const TOTALS = [
  'ScheduleS.TotalGrossSalary', 'ScheduleS.AllwncExtentExemptUs10', 'ScheduleS.NetSalary', 'ScheduleS.DeductionUnderSection16ia',
  'ScheduleS.DeductionUS16', 'ScheduleS.TotIncUnderHeadSalaries', 'ScheduleHP.PassThroghIncome', 'ScheduleHP.TotalIncomeChargeableUnHP',
];
const allowance = (code: string, amount = 0) => ({ [ALW]: [{ SalNatureDesc: code, SalOthAmount: amount }] });
// The allowance limits through the employers' natures: inputs, amount typed, the refusal ('' when accepted).
const LIMITS: Array<[string, Inputs, number, 'change' | 'save', string]> = [
  ['10(14)(ii)(115BAC) 38,401', { ...NEW, 'ScheduleS.Salaries': [employer('OTH', rows171(['7', 100000]))], ...allowance('10(14)(ii)(115BAC)') }, 38401, 'change', ALLOWANCE_TEXTS[1]!],
  ['10(14)(ii)(115BAC) 38,400', { ...NEW, 'ScheduleS.Salaries': [employer('OTH', rows171(['7', 100000]))], ...allowance('10(14)(ii)(115BAC)') }, 38400, 'change', ''],
  ['10(10AA) above 25 lakh with a private employer', { ...NEW, 'ScheduleS.Salaries': [employer('OTH', rows171(['16', 3000000]))], ...allowance('10(10AA)') }, 2500001, 'change', ITR3_ALLOWANCE_WORDING[0]!],
  ['10(10C) 5,00,001', { ...NEW, ...salaryOf(900000), ...allowance('10(10C)') }, 500001, 'change', ALLOWANCE_TEXTS[8]!],
  ['10(10C) 5,00,000', { ...NEW, ...salaryOf(900000), ...allowance('10(10C)') }, 500000, 'change', ''],
  // Two limits read in ITR-3's own words.
  ['10(10B)(i) 5,00,001', { ...NEW, ...salaryOf(900000), ...allowance('10(10B)(i)') }, 500001, 'change', ITR3_ALLOWANCE_WORDING[5]!],
  ['10(14)(i)(115BAC) above the conveyance salary', { ...NEW, 'ScheduleS.Salaries': [employer('OTH', rows171(['1', 500000], ['3', 10000]))], ...allowance('10(14)(i)(115BAC)') }, 10001, 'change', ITR3_ALLOWANCE_WORDING[10]!],
  ['10(14)(i)(115BAC) within the conveyance salary', { ...NEW, 'ScheduleS.Salaries': [employer('OTH', rows171(['1', 500000], ['3', 10000]))], ...allowance('10(14)(i)(115BAC)') }, 10000, 'change', ''],
  ['allowances above gross salary', { ...NEW, 'ScheduleS.Salaries': [employer('OTH', rows171(['1', 10000], ['4', 90000]))], ...allowance('10(10C)', 20000) }, 20000, 'save', ALLOWANCE_TEXTS[12]!],
];
const read = (e: FormEngine, id: string) => e.record.getJsonDataByKey(id);
const figures = (e: FormEngine, want: Record<string, unknown>) => Object.fromEntries(Object.keys(want).map((id) => [id, read(e, id) ?? (want[id] === 0 ? 0 : null)]));

describe('ITR-3 Schedules S and HP on the shared salary and house-property rules', () => {
  it.each(CASES)('%s', (_name, inputs, want) => {
    expect(figures(wholePassITR3(inputs), want)).toEqual(want);
  });

  it.each(CASES)('%s: typed one input at a time, then recomputed whole, gives the same schedules', (_name, inputs, want) => {
    const e = typedPassITR3(inputs);
    expect(figures(e, want)).toEqual(want);
    const ids = [...Object.keys(want), ...TOTALS];
    const live = figures(e, Object.fromEntries(ids.map((id) => [id, 0])));
    e.triggerAllFormulae();
    expect(figures(e, live)).toEqual(live);
  });

  it('offers the old lists, locks nothing of the new regime and shows the loan table of a self-occupied home while the regime questions are unanswered', () => {
    const open = wholePassITR3({ ...salaryOf(600000), ...allowance('10(5)'), [P]: [selfOccupied(100000)] });
    expect(open.getEnum(`${ALW}.0.SalNatureDesc`)).toContain('10(13A)');
    expect(open.getEnum(`${ALW}.0.SalNatureDesc`)).not.toContain('10(14)(i)(115BAC)');
    const tax = 'ScheduleS.ProfessionalTaxUs16iii';
    const loans = `${P}.0.${R}.Section24B`;
    expect([ruleOf(open, tax).isEditable(elem(tax)), ruleOf(open, loans).isAvailable(elem(loans))]).toEqual([true, true]);
    const chosenNew = wholePassITR3({ ...NEW, ...salaryOf(600000), ...allowance('10(5)'), [P]: [selfOccupied(100000)] });
    expect(chosenNew.getEnum(`${ALW}.0.SalNatureDesc`)).not.toContain('10(13A)');
    expect([ruleOf(chosenNew, tax).isEditable(elem(tax)), ruleOf(chosenNew, loans).isAvailable(elem(loans))]).toEqual([false, false]);
  });

  it("keeps a self-occupied home's interest while the regime answer is taken back, and gives the new regime's 0 once chosen", () => {
    const optOld = `${FS}.OptOldRegimeCurrAY`;
    const e = wholePassITR3({ ...OLD, [P]: [selfOccupied(250000)] });
    const h = `${P}.0.${R}.IntOnBorwCap`;
    expect(read(e, h)).toBe(200000);
    e.change(optOld, '');
    expect([read(e, h), read(e, `${P}.0.${R}.IncomeOfHP`)]).toEqual([200000, -200000]);
    e.change(optOld, 'N');
    expect([read(e, h), read(e, `${P}.0.${R}.IncomeOfHP`)]).toEqual([0, 0]);
  });

  it('hides Table 10(13A) in the new regime', () => {
    const e = wholePassITR3({ ...NEW, ...HRA_CLAIM });
    expect(ruleOf(e, HRA).isAvailable(elem(HRA))).toBe(false);
    const old = wholePassITR3({ ...OLD, ...HRA_CLAIM });
    expect(ruleOf(old, HRA).isAvailable(elem(HRA))).toBe(true);
  });

  it.each(LIMITS)('allowance limit: %s', (_name, inputs, amount, mode, refusal) => {
    const e = wholePassITR3(inputs);
    const id = `${ALW}.0.SalOthAmount`;
    const verdict = mode === 'change' ? ruleOf(e, id).changeValidation(elem(id, amount))[0] : ruleOf(e, id).saveValidation(elem(id, amount));
    expect(messageText(String(verdict ?? ''))).toBe(refusal);
  });

  it('warns, in ITR-3\'s words, of leave encashment above 25 lakh from a public-sector employer', () => {
    const e = wholePassITR3({ ...NEW, 'ScheduleS.Salaries': [employer('PSU', rows171(['16', 3000000]))], ...allowance('10(10AA)') });
    const id = `${ALW}.0.SalOthAmount`;
    const [err, warning] = ruleOf(e, id).changeValidation(elem(id, 2500001));
    expect(err).toBeFalsy();
    expect(messageText(String(warning))).toBe(ITR3_LEAVE_ENCASHMENT_WARNING);
  });

  it('refuses a third self-occupied property with its message, the two others kept', () => {
    const e = wholePassITR3({ ...OLD, [P]: [selfOccupied(100000), selfOccupied(100000), { ...LET_OUT }] });
    const id = `${P}.2.IfLetOut`;
    const [key] = ruleOf(e, id).changeValidation(elem(id, 'S'));
    expect(messageText(String(key))).toBe('Self occupied property cannot be selected more than twice');
    expect(read(e, `${P}.0.IfLetOut`)).toBe('S');
    expect(read(e, `${P}.1.IfLetOut`)).toBe('S');
  });

  it('gives a co-owned property whose co-owner holds 100 % an own share of 0, refused with its message', () => {
    const e = wholePassITR3({
      ...OLD, [P]: [{ ...LET_OUT, PropCoOwnedFlg: 'YES', CoOwners: [{ NameCoOwner: 'Brother', PAN_CoOwner: 'ABCPB1234K', PercentShareProperty: 100 }] }],
    });
    const id = `${P}.0.AsseseeShareProperty`;
    expect(read(e, id)).toBe(0);
    expect(messageText(String(ruleOf(e, id).changeValidation(elem(id, 0))[0]))).toBe('Your percentage of share in co-owned property cannot be zero');
  });

  it('refuses a let-out property with gross rent 0, and rent not realised above the gross rent', () => {
    const e = wholePassITR3({ ...OLD, [P]: [LET_OUT] });
    const rent = `${P}.0.${R}.AnnualLetableValue`;
    expect(messageText(String(ruleOf(e, rent).changeValidation(elem(rent, 0))[0]))).toBe(
      "If 'Type of House Property' is 'Let Out/ Deemed Let Out' then Gross Rent received or receivable or lettable value field cannot be zero/ blank");
    const unrealised = `${P}.0.${R}.RentNotRealized`;
    expect(messageText(String(ruleOf(e, unrealised).changeValidation(elem(unrealised, 300001))[0]))).toMatch(
      /^Rent not realized cannot exceed Gross rent received or receivable or let+able value in schedule HP$/);
    expect(ruleOf(e, unrealised).changeValidation(elem(unrealised, 300000))[0] ?? '').toBe('');
  });

  it('takes a foreign property to state 99, with the PIN hidden and the ZIP code asked for', () => {
    const A = `${P}.0.AddressDetailWithZipCode`;
    const e = wholePassITR3({
      ...OLD, [P]: [{ ...LET_OUT, AddressDetailWithZipCode: { AddrDetail: 'Main St', CityOrTownOrDistrict: 'Boston', CountryCode: '2', ZipCode: '02101' } }],
    });
    expect(read(e, `${A}.StateCode`)).toBe('99');
    expect(ruleOf(e, `${A}.PinCode`).isAvailable(elem(`${A}.PinCode`))).toBe(false);
    expect(ruleOf(e, `${A}.ZipCode`).isAvailable(elem(`${A}.ZipCode`))).toBe(true);
  });

  it('refuses entertainment allowance above a fifth of basic 20,000 for a government employer', () => {
    const e = wholePassITR3({ ...OLD, ...salaryOf(20000, 'CGOV') });
    const id = 'ScheduleS.EntertainmntalwncUs16ii';
    expect(messageText(String(ruleOf(e, id).changeValidation(elem(id, 4001))[0]))).toMatch(/1\/5th of Salary/);
    expect(ruleOf(e, id).changeValidation(elem(id, 4000))[0] ?? '').toBe('');
  });

  it("words the HRA notice in ITR-3's terms", () => {
    const e = wholePassITR3({ ...OLD, ...salaryOf(100000) });
    const id = `${ALW}.0.SalNatureDesc`;
    const warnings = ruleOf(e, id).changeValidation(elem(id, '10(13A)')).filter(Boolean).map((k) => messageText(String(k)));
    expect(warnings).toContain('Please fill Table 10(13A) to claim HRA');
  });

  const NATURE_1 = 'ScheduleS.Salaries.0.Salarys.NatureOfSalary.OthersIncDtls.0.NatureDesc';
  it.each([
    ['1999-03-31', 'CGOV', true],
    ['2009-04-01', 'CGOV', true],
    ['1999-03-30', 'CGOV', false],
    ['2009-04-02', 'CGOV', false],
    ['2000-01-01', 'OTH', false],
  ])('code 17 for one born %s with a %s employer offered: %s', (dob, nature, offered) => {
    const e = wholePassITR3({ 'PartA_GEN1.PersonalInfo.DOB': dob, ...salaryOf(100000, nature) });
    expect((ruleOf(e, NATURE_1).EnumCondition(elem(NATURE_1, '1')) as string[]).includes('17')).toBe(offered);
  });

  // Each salary, perquisite and profit code once per employer; "Others" in any number of rows, and another employer starts afresh.
  const breakUps = (codes: string[]) => ({ NatureOfSalary: { OthersIncDtls: codes.map((NatureDesc) => ({ NatureDesc, OthAmount: 1000 })) },
    NatureOfPerquisites: { OthersIncDtls: codes.map((NatureDesc) => ({ NatureDesc, OthAmount: 1000 })) },
    NatureOfProfitInLieuOfSalary: { OthersIncDtls: codes.map((NatureDesc) => ({ NatureDesc, OthAmount: 1000 })) } });
  it.each([
    ['NatureOfSalary', '1'],
    ['NatureOfPerquisites', '1'],
    ['NatureOfProfitInLieuOfSalary', '1'],
  ])('%s offers a code chosen in another row of the same employer in no other, "OTH" always', (list, code) => {
    const e = wholePassITR3({ ...OLD, 'ScheduleS.Salaries': [employer('OTH', breakUps([code, 'OTH', ''])), employer('OTH', breakUps(['']))] });
    const at = (emp: number, row: number) => `ScheduleS.Salaries.${emp}.Salarys.${list}.OthersIncDtls.${row}.NatureDesc`;
    const offered = (emp: number, row: number) => ruleOf(e, at(emp, row)).EnumCondition(elem(at(emp, row))) as string[];
    expect(offered(0, 2)).not.toContain(code);
    expect(offered(0, 2)).toContain('OTH');
    expect(offered(0, 0)).toContain(code);
    expect(offered(1, 0)).toContain(code);
  });

  const N89A = 'ScheduleS.Salaries.0.Salarys.IncomeNotified89AType';
  const notified = (...rows: Array<[string, number]>) => ({
    'ScheduleS.Salaries': [employer('OTH', { ...rows171(['1', 100000]), IncomeNotified89AType: rows.map(([NOT89ACountrycode, NOT89AAmount]) => ({ NOT89ACountrycode, NOT89AAmount })) })],
  });

  it('adds no fourth 89A row and offers a country chosen in one row in no other', () => {
    expect(isAddDisabled(staticMapITR3, N89A, 2)).toBe(false);
    expect(isAddDisabled(staticMapITR3, N89A, 3)).toBe(true);
    const e = wholePassITR3({ ...OLD, ...notified(['US', 1000], ['UK', 500]) });
    const id = `${N89A}.1.NOT89ACountrycode`;
    const offered = ruleOf(e, id).EnumCondition(elem(id, 'UK')) as string[];
    expect(offered).toContain('UK');
    expect(offered).toContain('CA');
    expect(offered).not.toContain('US');
  });

  it.each([
    ['above the 1d total', 1501, "Relief u/s 89A cannot be claimed more than amount entered at 'Income from retirement benefit account maintained in a notified country u/s 89A'."],
    ['within the 1d total', 1500, 'Please ensure to submit Form 10EE'],
  ])('89A relief %s: %s', (_name, relief, text) => {
    const e = wholePassITR3({ ...OLD, ...notified(['US', 1000], ['UK', 500]) });
    const id = 'ScheduleS.Increliefus89A';
    const [error, warning] = ruleOf(e, id).changeValidation(elem(id, relief));
    expect(messageText(String(error || warning))).toBe(text);
  });

  // The co-owner's identity and the 24(b) loan amounts: the field, how it is checked, the value, the refusal ('' when accepted).
  const LOAN = `${P}.0.${R}.Section24B.Section24BDtls.0`;
  const CO_OWNER = `${P}.0.CoOwners.0`;
  const coOwned = (owner: object) => ({
    ...OLD, [P]: [{ ...LET_OUT, PropCoOwnedFlg: 'YES', CoOwners: [{ NameCoOwner: 'Sister', PercentShareProperty: 50, ...owner }] }],
  });
  it.each([
    ['co-owner without PAN or Aadhaar', coOwned({}), `${CO_OWNER}.PAN_CoOwner`, 'save', '', HP_ROW_TEXTS.coOwnerId],
    ['co-owner with a PAN only', coOwned({}), `${CO_OWNER}.PAN_CoOwner`, 'save', 'ABCPS1234K', ''],
    ['co-owner with an Aadhaar number only', coOwned({ Aadhaar_CoOwner: '234567890123' }), `${CO_OWNER}.PAN_CoOwner`, 'save', '', ''],
    ['loan amount 0', { ...OLD, [P]: [LET_OUT] }, `${LOAN}.TotalLoanAmt`, 'change', '0', HP_ROW_TEXTS.loanAmount],
    ['loan amount 1', { ...OLD, [P]: [LET_OUT] }, `${LOAN}.TotalLoanAmt`, 'change', '1', ''],
    ['interest u/s 24(b) 0', { ...OLD, [P]: [LET_OUT] }, `${LOAN}.InterestUs24B`, 'change', '0', HP_ROW_TEXTS.loanInterest],
    ['interest u/s 24(b) 1', { ...OLD, [P]: [LET_OUT] }, `${LOAN}.InterestUs24B`, 'change', '1', ''],
  ])('house property: %s', (_name, inputs, id, mode, value, refusal) => {
    const e = wholePassITR3(inputs);
    const verdict = mode === 'change' ? ruleOf(e, id).changeValidation(elem(id, value))[0] : ruleOf(e, id).saveValidation(elem(id, value));
    expect(messageText(String(verdict ?? ''))).toBe(refusal);
  });

  it('a 24(b) loan that names only its lender is listed by the internal validation for each cell it leaves out', () => {
    const e = wholePassITR3({ ...OLD, [P]: [LET_OUT] });
    e.modifyInternalJSON();
    const listed = e.validateJSON().filter((x) => x.id.startsWith(`${LOAN}.`)).map((x) => x.id.slice(LOAN.length + 1));
    expect(listed.sort()).toEqual(['DateofLoan', 'LoanAccNoOfBankOrInstnRefNo', 'TotalLoanAmt']);
    // The loan outstanding may be 0: it is written so, never asked for.
    expect(e.record.getRawDataByKey(`${LOAN}.LoanOutstndngAmt`)).toBe(0);
  });

  // Rows chosen, employer nature, codes the next row offers and does not.
  it.each([
    ['a private employer', ['10(10B)(i)', '10(10C)', '10(5)'], 'OTH', ['10(10B)(i)', '10(10B)(ii)', '10(10C)'], ['10(5)']],
    ['a government employer', ['10(10C)', '10(5)'], 'CGOV', ['10(6)'], ['10(10C)', '10(5)']],
  ])('allowance codes offered again with %s', (_name, chosen, nature, offered, withheld) => {
    const rows = [...chosen.map((SalNatureDesc) => ({ SalNatureDesc, SalOthAmount: 1000 })), {}];
    const e = wholePassITR3({ ...OLD, ...salaryOf(600000, nature), [ALW]: rows });
    const id = `${ALW}.${chosen.length}.SalNatureDesc`;
    const codes = ruleOf(e, id).EnumCondition(elem(id)) as string[];
    for (const c of offered) expect(codes).toContain(c);
    for (const c of withheld) expect(codes).not.toContain(c);
  });
});
