import { LookupTables } from 'orvane-shared/lib/engine/lookups';
import { takeNotices } from 'orvane-shared/lib/form-kit/rule-kit';
import { wholePassITR3, elem, ruleOf } from './engine-testing';
import { RESIDENCE_NOTICE } from './part-a-gen.rules';
import { AI, FS, PI } from './part-a-gen.texts';

const AD = `${PI}Address.`;
const errorKey = (id: string, n: number) => `form.errors.${id.replace(/\.\d+(\.|$)/g, '$1').toLowerCase().replace(/\./g, '_')}.validation.${n}`;
const warningKey = (id: string, n: number) => `form.warnings.${id.replace(/\.\d+(\.|$)/g, '$1').toLowerCase().replace(/\./g, '_')}.${n}`;
const LOOKUPS = LookupTables.fromData({ pinToState: { byState: { '09': [110001] }, multi: [[500001, ['02', '36']]] }, countries: {}, trDTAA: [], ifsc: {} });
const INDIAN = { [`${AD}CountryCode`]: '91', [`${AD}StateCode`]: '09', [`${AD}PinCode`]: 110001, [`${AD}MobileNo`]: 9876543210 };

const change = (e: ReturnType<typeof wholePassITR3>, id: string, v: unknown) => ruleOf(e, id).changeValidation(elem(id, v));
const save = (e: ReturnType<typeof wholePassITR3>, id: string, v?: unknown) =>
  ruleOf(e, id).saveValidation(elem(id, v === undefined ? e.record.getJsonDataByKey(id) : v));
const mandatory = (e: ReturnType<typeof wholePassITR3>, id: string) => ruleOf(e, id).isMandatory(elem(id, e.record.getJsonDataByKey(id)));
const available = (e: ReturnType<typeof wholePassITR3>, id: string) => ruleOf(e, id).isAvailable(elem(id, e.record.getJsonDataByKey(id)));

describe('ITR-3 Part A General: personal information and contact', () => {
  it('country 91 to 2: state Foreign, PIN gone, ZIP required, the mobile check takes 5 to 10 digits', () => {
    const e = wholePassITR3(INDIAN, undefined, LOOKUPS);
    e.record.setJsonDataByKey(`${AD}CountryCode`, '2');
    e.triggerAllFormulae();
    expect(e.record.getJsonDataByKey(`${AD}StateCode`)).toBe('99');
    expect(e.record.getRawDataByKey(`${AD}PinCode`)).toBeNull();
    expect(mandatory(e, `${AD}ZipCode`)).toBe(true);
    expect(change(e, `${AD}MobileNo`, 12345)[0]).toBe('');
    const india = wholePassITR3(INDIAN, undefined, LOOKUPS);
    expect(change(india, `${AD}MobileNo`, 12345)[0]).toBe(errorKey(`${AD}MobileNo`, 1));
  });

  it('a PIN of two states leaves the state to the user and offers those two', () => {
    const e = wholePassITR3({ [`${AD}CountryCode`]: '91', [`${AD}PinCode`]: 500001 }, undefined, LOOKUPS);
    expect(e.record.getJsonDataByKey(`${AD}StateCode`)).toBe('');
    expect(ruleOf(e, `${AD}StateCode`).EnumCondition(elem(`${AD}StateCode`))).toEqual(['02', '36']);
  });

  it('SecondaryAdd Y copies the primary address and locks it; N leaves the copy editable', () => {
    const e = wholePassITR3({ ...INDIAN, [`${AD}ResidenceNo`]: '12', [`${AD}LocalityOrArea`]: 'KAROL BAGH', [`${PI}SecondaryAdd`]: 'Y' }, undefined, LOOKUPS);
    const alt = `${PI}AlternateAddress.`;
    expect(e.record.getJsonDataByKey(`${alt}ResidenceNo`)).toBe('12');
    expect(e.record.getJsonDataByKey(`${alt}PinCode`)).toBe(110001);
    expect(ruleOf(e, `${alt}LocalityOrArea`).isEditable(elem(`${alt}LocalityOrArea`))).toBe(false);
    e.record.setJsonDataByKey(`${PI}SecondaryAdd`, 'N');
    e.triggerAllFormulae();
    expect(e.record.getJsonDataByKey(`${alt}LocalityOrArea`)).toBe('KAROL BAGH');
    expect(ruleOf(e, `${alt}LocalityOrArea`).isEditable(elem(`${alt}LocalityOrArea`))).toBe(true);
  });

  it('a HUF formed on 2026-04-01 passes the save check but still sees the change message; an individual fails both', () => {
    for (const [status, saved] of [['H', ''], ['I', errorKey('PartA_GEN1', 0)]]) {
      const e = wholePassITR3({ [`${PI}Status`]: status, [`${PI}DOB`]: '2026-04-01' });
      expect(change(e, `${PI}DOB`, '2026-04-01')[0]).toBe(errorKey(`${PI}DOB`, 0));
      expect(save(e, 'PartA_GEN1', '')).toBe(saved);
    }
  });

  it("a HUF's Aadhaar is emptied and locked", () => {
    const e = wholePassITR3({ [`${PI}Status`]: 'H', [`${PI}AadhaarCardNo`]: '234567890123' });
    expect(e.record.getRawDataByKey(`${PI}AadhaarCardNo`)).toBeNull();
    expect(ruleOf(e, `${PI}AadhaarCardNo`).isEditable(elem(`${PI}AadhaarCardNo`))).toBe(false);
  });

  it('an STD code of 4 digits and a number of 9 fail with the 12-digit message', () => {
    const e = wholePassITR3({ [`${AD}Phone.STDcode`]: 1123, [`${AD}Phone.PhoneNo`]: '123456789' });
    expect(change(e, `${AD}Phone.PhoneNo`, '123456789')[0]).toBe(errorKey(`${AD}Phone.PhoneNo`, 0));
    expect(save(e, `${AD}Phone.PhoneNo`)).toBe(errorKey(`${AD}Phone.PhoneNo`, 0));
    expect(change(e, `${AD}Phone.PhoneNo`, '12345678')[0]).toBe('');
  });

  it('the group of the secondary address refuses to save while the question is unanswered', () => {
    const e = wholePassITR3({});
    expect(save(e, 'PartA_GEN.PartA_GEN_Gr917', '')).toBe(errorKey('PartA_GEN.PartA_GEN_Gr917', 0));
  });
});

describe('ITR-3 Part A General: return section, regime and seventh proviso', () => {
  const TREE = {
    [`${FS}IncFrmBusOrProf`]: 'Y', [`${FS}Form10IEAEarlierAYOldRegime`]: 'N', [`${FS}F10IEACurrAYOldRegime`]: 'Y',
    [`${FS}F10IEADateCurrAYOldTax`]: '2026-06-01', [`${FS}F10IEAAckNoCurrAYOldTax`]: 123456789012345,
  };
  it('switching business income from Y to N empties the 10-IEA tree and asks the direct question', () => {
    const e = wholePassITR3(TREE);
    expect(e.record.getJsonDataByKey(`${FS}F10IEADateCurrAYOldTax`)).toBe('2026-06-01');
    e.record.setJsonDataByKey(`${FS}IncFrmBusOrProf`, 'N');
    e.triggerAllFormulae();
    for (const f of ['Form10IEAEarlierAYOldRegime', 'F10IEACurrAYOldRegime', 'F10IEADateCurrAYOldTax', 'F10IEAAckNoCurrAYOldTax']) {
      expect(e.record.getRawDataByKey(`${FS}${f}`), f).toBeNull();
    }
    expect(mandatory(e, `${FS}OptOldRegimeCurrAY`)).toBe(true);
    e.record.setJsonDataByKey(`${FS}OptOldRegimeCurrAY`, 'Y');
    e.record.setJsonDataByKey(`${FS}IncFrmBusOrProf`, 'Y');
    e.triggerAllFormulae();
    expect(e.record.getRawDataByKey(`${FS}OptOldRegimeCurrAY`)).toBeNull();
  });

  it.each([
    ['2026-09-15', '', 0],
    ['2026-03-31', 0, ''],
    ['2026-10-16', 1, ''],
    ['2026-06-01', '', ''],
  ])('a 10-IEA for the old regime dated %s', (date, error, warning) => {
    const e = wholePassITR3(TREE, '2026-10-15');
    const id = `${FS}F10IEADateCurrAYOldTax`;
    const [err, warn] = change(e, id, date);
    expect(err).toBe(error === '' ? '' : errorKey(id, error as number));
    expect(warn).toBe(warning === '' ? '' : warningKey(id, warning as number));
  });

  it.each([
    ['2026-11-30', {}, 2],
    ['2026-11-30', { [`${AI}LiableSec44ABflg`]: 'Y' }, 2],
    ['2026-11-30', { [`${AI}LiableSec92Eflg`]: 'Y' }, -1],
    ['2026-08-31', { [`${AI}LiableSec44ABflg`]: 'Y' }, 0],
    ['2026-10-31', {}, 1],
    ['2026-10-31', { [`${AI}AuditDetails.0.AuditedSection`]: '10AA' }, -1],
    ['2026-08-31', {}, -1],
  ])('due date %s with %j', (date, audit, message) => {
    const e = wholePassITR3({ ...audit, [`${FS}ItrFilingDueDate`]: date });
    expect(save(e, `${FS}ItrFilingDueDate`)).toBe(message < 0 ? '' : errorKey(`${FS}ItrFilingDueDate`, message));
  });

  it.each([
    ['1970-05-01', 30000, true],
    ['1965-05-01', 30000, false],
    ['1965-05-01', 50000, true],
    ['1970-05-01', 50000, true],
  ])('clause (iv) nature 3 for a taxpayer born %s with %i', (dob, amount, accepted) => {
    const base = `${FS}Clauseiv7provisio139iDtls.0.`;
    const e = wholePassITR3({ [`${PI}DOB`]: dob, [`${base}Clauseiv7provisio139iNature`]: '3' });
    expect(change(e, `${base}Clauseiv7provisio139iAmount`, amount)[0]).toBe(accepted ? '' : errorKey(`${base}Clauseiv7provisio139iAmount`, 2));
  });

  it('section 21 forces the seventh-proviso answer to N and keeps the revised-return group shown', () => {
    const e = wholePassITR3({ [`${FS}ReturnFileSec`]: 21, [`${FS}SeventhProvisio139`]: 'Y' });
    expect(e.record.getJsonDataByKey(`${FS}SeventhProvisio139`)).toBe('N');
    expect(available(e, 'PartA_GEN1.PartA_GEN1_Gr139')).toBe(true);
    expect(change(e, `${FS}ReturnFileSec`, 20)[1]).toBe(warningKey(`${FS}ReturnFileSec`, 0));
  });
});

describe('ITR-3 Part A General: residence and declarations', () => {
  it('NRI to RES empties the jurisdictions, sets the stay to 0, PE to N and SEP to NA; NOR keeps SEP', () => {
    const JUR = `${FS}JurisdictionResPrevYr.JurisdictionResPrevYrDtls.0.`;
    const nri = { [`${PI}Status`]: 'I', [`${FS}ResidentialStatus`]: 'NRI', [`${JUR}JurisdictionResidence`]: '2', [`${JUR}TIN`]: 'X1',
      [`${FS}TotalPrStayIndiaPrevYr`]: 100, [`${FS}NriPEinIndia`]: 'Y', [`${FS}NriSEPinIndia`]: 'Y' };
    const e = wholePassITR3(nri);
    e.record.setJsonDataByKey(`${FS}ResidentialStatus`, 'RES');
    e.triggerAllFormulae();
    expect(e.record.getRawDataByKey(`${JUR}JurisdictionResidence`)).toBeNull();
    expect(e.record.getRawDataByKey(`${JUR}TIN`)).toBeNull();
    expect(e.record.getJsonDataByKey(`${FS}TotalPrStayIndiaPrevYr`)).toBe(0);
    expect(e.record.getJsonDataByKey(`${FS}NriPEinIndia`)).toBe('N');
    expect(e.record.getJsonDataByKey(`${FS}NriSEPinIndia`)).toBe('NA');
    const nor = wholePassITR3({ ...nri, [`${FS}ResidentialStatus`]: 'NOR' });
    expect(nor.record.getJsonDataByKey(`${FS}NriSEPinIndia`)).toBe('Y');
  });

  it('jurisdiction 9998 asks for the passport notice', () => {
    const e = wholePassITR3({ [`${FS}ResidentialStatus`]: 'NRI' });
    const id = `${FS}JurisdictionResPrevYr.JurisdictionResPrevYrDtls.0.JurisdictionResidence`;
    takeNotices(e.globalVariables);
    change(e, id, '9998');
    expect(takeNotices(e.globalVariables)).toEqual([RESIDENCE_NOTICE]);
  });

  it('a foreign company needs neither PAN nor DIN; a domestic one both', () => {
    const row = `${FS}CompDirectorPrvYr.CompDirectorPrvYrDtls.0.`;
    for (const [type, needed] of [['F', false], ['D', true]] as const) {
      const e = wholePassITR3({ [`${FS}CompDirectorPrvYrFlg`]: 'Y', [`${row}CompanyType`]: type });
      expect(mandatory(e, `${row}PAN`)).toBe(needed);
      expect(mandatory(e, `${row}DIN`)).toBe(needed);
    }
  });

  it('an unlisted-share row with both an issue and a purchase price is refused on either', () => {
    const row = `${FS}HeldUnlistedEqShrPrYr.HeldUnlistedEqShrPrYrDtls.0.`;
    const e = wholePassITR3({ [`${row}IssuePricePerShare`]: 10, [`${row}PurchasePricePerShare`]: 12 });
    expect(change(e, `${row}IssuePricePerShare`, 10)[0]).toBe(errorKey(`${row}IssuePricePerShare`, 0));
    expect(change(e, `${row}PurchasePricePerShare`, 12)[0]).toBe(errorKey(`${row}PurchasePricePerShare`, 0));
  });

  it('capacity R with the representative flag N fails on save', () => {
    const e = wholePassITR3({ 'Verification.Capacity': 'R', [`${FS}AsseseeRepFlg`]: 'N' });
    expect(save(e, `${FS}AsseseeRepFlg`)).toBe(errorKey(`${FS}AsseseeRepFlg`, 0));
    expect(save(e, `${FS}AsseseeRepFlg`, 'Y')).toBe('');
  });

  it('a HUF: no residence condition, no director flag, Portuguese Civil Code N', () => {
    const e = wholePassITR3({ [`${PI}Status`]: 'H', [`${FS}CompDirectorPrvYrFlg`]: 'Y', [`${FS}PortugeseCC5A`]: 'Y' });
    expect(available(e, `${FS}ConditionsResStatus`)).toBe(false);
    expect(e.record.getRawDataByKey(`${FS}CompDirectorPrvYrFlg`)).toBeNull();
    expect(e.record.getJsonDataByKey(`${FS}PortugeseCC5A`)).toBe('N');
  });
});

describe('ITR-3 Part A General: audit and nature of business', () => {
  it('tax audit Y with the due date 31 August fails on the flag and on save of the due date', () => {
    const e = wholePassITR3({ [`${FS}ItrFilingDueDate`]: '2026-08-31', [`${AI}LiableSec44ABflg`]: 'Y' });
    expect(change(e, `${AI}LiableSec44ABflg`, 'Y')[0]).toBe(errorKey(`${AI}LiableSec44ABflg`, 0));
    expect(save(e, `${FS}ItrFilingDueDate`)).toBe(errorKey(`${FS}ItrFilingDueDate`, 0));
    e.record.setJsonDataByKey(`${FS}ItrFilingDueDate`, '2026-10-31');
    expect(change(e, `${AI}LiableSec44ABflg`, 'Y')[0]).toBe('');
    expect(save(e, `${FS}ItrFilingDueDate`)).toBe('');
  });

  it('"bii" with none of the four sections fails on save; 44AD N satisfies it', () => {
    const e = wholePassITR3({ [`${AI}LiableSec44ABflg`]: 'Y', [`${AI}Cndnfor44AB`]: 'bii' });
    expect(save(e, `${AI}Cndnfor44AB`)).toBe(errorKey(`${AI}Cndnfor44AB`, 0));
    e.record.setJsonDataByKey(`${AI}BiiDetails.P44AD`, 'N');
    expect(save(e, `${AI}Cndnfor44AB`)).toBe('');
  });

  it('92E switched from Y to N sets the audit answer to N and hides the report', () => {
    const e = wholePassITR3({ [`${AI}LiableSec92Eflg`]: 'Y', [`${AI}AccountAuditFlag`]: 'Y', [`${AI}AuditDetails92E.AckNum92E`]: 123456789012345 });
    expect(available(e, `${AI}AuditDetails92E.AckNum92E`)).toBe(true);
    e.record.setJsonDataByKey(`${AI}LiableSec92Eflg`, 'N');
    e.triggerAllFormulae();
    expect(e.record.getJsonDataByKey(`${AI}AccountAuditFlag`)).toBe('N');
    expect(available(e, `${AI}AuditDetails92E.AckNum92E`)).toBe(false);
  });

  it('a business code repeated in a second row fails on save of it; no code anywhere fails the final check', () => {
    const NOB = 'PartA_GEN2.NatOfBus.NatureOfBusiness';
    const e = wholePassITR3({ [`${NOB}.0.Code`]: '01001', [`${NOB}.1.Code`]: '01001' });
    expect(save(e, `${NOB}.1.Code`)).toBe(errorKey(`${NOB}.Code`, 0));
    expect(save(e, 'PartA_GEN2.NatOfBus', '')).toBe('');
    expect(save(wholePassITR3({}), 'PartA_GEN2.NatOfBus', '')).toBe(errorKey('PartA_GEN2.NatOfBus', 0));
  });

  it.each([
    ['16019_1', true],
    ['00001', true],
    ['09005', true],
    ['1001', false],
    ['16019_2', false],
  ])('business code %s is taken: %s', (code, ok) => {
    const NOB = 'PartA_GEN2.NatOfBus.NatureOfBusiness';
    const e = wholePassITR3({});
    const [error] = ruleOf(e, `${NOB}.0.Code`).changeValidation(elem(`${NOB}.0.Code`, code));
    expect(error === '').toBe(ok);
    if (ok) expect(e.fields.get(`${NOB}.Code`)!.Enum.has(code)).toBe(true);
  });
});
