import { describe, expect, it } from 'vitest';
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { AGRI_LAND_TEXT } from 'orvane-shared/lib/schedules/exempt-income';
import { KEY_FIELD_TABLES } from '../definition/itr3-definition';
import { wholePassITR3, elem, messageText, registerITR3, ruleOf, typedPassITR3 } from './engine-testing';
import { BP_LINE_38 } from './exempt-pass-through.rules';
import { ITR3_EI_TEXTS } from './exempt-pass-through.texts';

const FS = 'PartA_GEN1.FilingStatus';
const NEW = { [`${FS}.IncFrmBusOrProf`]: 'N', [`${FS}.OptOldRegimeCurrAY`]: 'N' };
const OLD = { [`${FS}.IncFrmBusOrProf`]: 'N', [`${FS}.OptOldRegimeCurrAY`]: 'Y' };
const NRI = { [`${FS}.ResidentialStatus`]: 'NRI' };
const EI = 'ScheduleEI';
const LAND = `${EI}.ExcNetAgriInc.ExcNetAgriIncDtls`;
const OTHERS = `${EI}.OthersInc.OthersIncDtls`;
const TREATY = `${EI}.IncNotChrgblAsPerDTAA.IncNotChrgblAsPerDTAADtls`;
const PTI = 'SchedulePTI.SchedulePTIDtls';

type Inputs = Record<string, unknown>;
const fund = (blocks: Inputs) => ({ [PTI]: [{ InvstmntCvrdUs115UA115UB: 'A', BusinessName: 'Fund', BusinessPAN: 'AAAAA1234A', ...blocks }] });
const amounts = (amount: number, loss = 0) => ({ AmountOfInc: amount, CurrYrLossShareByInvstFund: loss });

// Each case: inputs and the figures they must give (absent counts as 0).
const CASES: Array<[string, Inputs, Record<string, number>]> = [
  ['agriculture 7,00,000 less 1,00,000 less 50,000', { [`${EI}.GrossAgriRecpt`]: 700000, [`${EI}.ExpIncAgri`]: 100000, [`${EI}.UnabAgriLossPrev8`]: 50000 }, {
    [`${EI}.NetAgriIncOrOthrIncRule7`]: 550000, [`${EI}.TotalExemptInc`]: 550000,
  }],
  ['an agricultural loss is nil', { [`${EI}.GrossAgriRecpt`]: 10000, [`${EI}.ExpIncAgri`]: 20000, [`${EI}.InterestInc`]: 3000 }, {
    [`${EI}.NetAgriIncOrOthrIncRule7`]: 0, [`${EI}.TotalExemptInc`]: 3000,
  }],
  ['every item adds to the total', {
    ...NRI, [`${EI}.InterestInc`]: 1000, [`${EI}.GrossAgriRecpt`]: 2000,
    [OTHERS]: [{ Category: 'AGRI', SubCategory: '10(30)', OthAmount: 3000 }, { Category: 'OTH', SubCategory: '10(16)', OthAmount: 4000 }],
    [TREATY]: [{ AmountOfIncome: 5000, NatureOfIncome: 'Royalty', CountryCodeExcludingIndia: '2', ArticleOfDTAA: '12', HeadOfIncome: 'OS', TRCFlag: 'Y' }],
  }, { [`${EI}.Others`]: 7000, [`${EI}.IncChrgblAsPerDTAA`]: 5000, [`${EI}.TotalExemptInc`]: 15000 }],
  ['house property through a fund: 1,00,000 less 30,000', fund({ IncFromHP: { ...amounts(100000, 30000), TDSAmount: 1000 } }), {
    [`${PTI}.0.IncFromHP.NetIncomeLoss`]: 70000, 'ScheduleHP.PassThroghIncome': 70000, 'ScheduleHP.TotalIncomeChargeableUnHP': 70000,
  }],
  ['a pass-through house-property loss of 50,000 alone', fund({ IncFromHP: amounts(0, 50000) }), {
    [`${PTI}.0.IncFromHP.NetIncomeLoss`]: -50000, 'ScheduleHP.PassThroghIncome': -50000, 'ScheduleHP.TotalIncomeChargeableUnHP': -50000,
  }],
  ['short term: 50,000 less 10,000 and 20,000', fund({ CapitalGainsPTI: { STCG_Sec111A: amounts(50000, 10000), STCG_Others: amounts(20000) } }), {
    [`${PTI}.0.CapitalGainsPTI.ShortTermCG.AmountOfInc`]: 70000, [`${PTI}.0.CapitalGainsPTI.ShortTermCG.CurrYrLossShareByInvstFund`]: 10000,
    [`${PTI}.0.CapitalGainsPTI.ShortTermCG.NetIncomeLoss`]: 60000, 'ScheduleHP.PassThroghIncome': 0, [`${EI}.PassThrIncNotChrgblTax`]: 0,
  }],
  ['exempt under a section: 40,000 reaches item 5', fund({
    IncClmdPTI: { SecBIncExmptDtl: { SectionCode: '10(23FC)', SecBCIncExmptDtl: { AmountOfInc: 40000 } } },
  }), {
    [`${PTI}.0.IncClmdPTI.SecBIncExmptDtl.SecBCIncExmptDtl.CurrYrLossShareByInvstFund`]: 0,
    [`${PTI}.0.IncClmdPTI.SecBIncExmptDtl.SecBCIncExmptDtl.NetIncomeLoss`]: 40000, [`${PTI}.0.IncClmdPTI.TotalSec23FBB.NetIncomeLoss`]: 40000,
    [`${EI}.PassThrIncNotChrgblTax`]: 40000, [`${EI}.TotalExemptInc`]: 40000,
  }],
  ['other sources only reach no other schedule', fund({ OS_Dividend: { AmountOfInc: 5000 }, OS_Others: { AmountOfInc: 7000 } }), {
    [`${PTI}.0.IncOthSrc.NetIncomeLoss`]: 12000, 'ScheduleHP.PassThroghIncome': 0, [`${EI}.PassThrIncNotChrgblTax`]: 0, [`${EI}.TotalExemptInc`]: 0,
  }],
];

const read = (e: FormEngine, id: string) => e.record.getJsonDataByKey(id);
const figures = (e: FormEngine, ids: readonly string[]) => Object.fromEntries(ids.map((id) => [id, Number(read(e, id) ?? 0)]));
const TOTALS = [
  ...[...KEY_FIELD_TABLES.ScheduleEI.entries()].filter(([id, m]) => m.DataType === 'integer' && !id.includes('Dtls')).map(([id]) => id),
  'ScheduleHP.PassThroghIncome', 'ScheduleHP.TotalIncomeChargeableUnHP',
];
const change = (e: FormEngine, id: string, v: unknown) =>
  ruleOf(e, id).changeValidation(elem(id, v)).slice(0, 2).filter(Boolean).map((k) => messageText(String(k)));
const save = (e: FormEngine, id: string) => messageText(ruleOf(e, id).saveValidation(elem(id, read(e, id) ?? 0)));

describe('ITR-3 Schedules EI and PTI on the shared rules', () => {
  it('hold 37 and 78 fields', () => {
    expect(KEY_FIELD_TABLES.ScheduleEI.size).toBe(37);
    expect(KEY_FIELD_TABLES.SchedulePTI.size).toBe(78);
  });

  it.each(CASES)('%s', (_name, inputs, want) => {
    expect(figures(wholePassITR3(inputs), Object.keys(want))).toEqual(want);
  });

  it.each(CASES)('%s: typed one input at a time, then recomputed whole, gives the same totals', (_name, inputs, want) => {
    const e = typedPassITR3(inputs);
    expect(figures(e, Object.keys(want))).toEqual(want);
    const ids = [...new Set([...Object.keys(want), ...TOTALS])];
    const live = figures(e, ids);
    e.triggerAllFormulae();
    expect(figures(e, ids)).toEqual(live);
  });

  it('takes line 38 of Schedule BP into item 2iv, live and whole', () => {
    const e = registerITR3();
    e.triggerAllFormulae();
    // Line 38 follows the rule 7 profit of line 4b(i) while 37a to 37e are empty.
    e.change('ITR3ScheduleBP.BusinessIncOthThanSpec.ProfitFrmActCvrd.ProfitFrmActCvrdUndrRule7', 40000);
    expect(e.record.getJsonDataByKey(BP_LINE_38)).toBe(40000);
    expect(figures(e, [`${EI}.AgriIncRule7and8`, `${EI}.NetAgriIncOrOthrIncRule7`, `${EI}.TotalExemptInc`])).toEqual({
      [`${EI}.AgriIncRule7and8`]: 40000, [`${EI}.NetAgriIncOrOthrIncRule7`]: 40000, [`${EI}.TotalExemptInc`]: 40000,
    });
    const live = figures(e, TOTALS);
    e.triggerAllFormulae();
    expect(figures(e, TOTALS)).toEqual(live);
  });

  it('asks for the land rows above 5,00,000 only', () => {
    const over = wholePassITR3({ [`${EI}.GrossAgriRecpt`]: 700000, [`${EI}.ExpIncAgri`]: 100000, [`${EI}.UnabAgriLossPrev8`]: 50000 });
    expect(ruleOf(over, LAND).isMandatory(elem(LAND))).toBe(true);
    expect(save(over, `${EI}.NetAgriIncOrOthrIncRule7`)).toBe(AGRI_LAND_TEXT);
    over.change(`${LAND}.0.NameOfDistrict`, 'Mandya');
    expect(save(over, `${EI}.NetAgriIncOrOthrIncRule7`)).toBe('');
    const at = wholePassITR3({ [`${EI}.GrossAgriRecpt`]: 500000 });
    expect(ruleOf(at, LAND).isAvailable(elem(LAND))).toBe(false);
    expect(save(at, `${EI}.NetAgriIncOrOthrIncRule7`)).toBe('');
  });

  it('warns a resident who fills a treaty row and keeps the row', () => {
    const e = wholePassITR3({ [TREATY]: [{ NatureOfIncome: 'Royalty' }] });
    expect(change(e, `${TREATY}.0.AmountOfIncome`, 5000)).toEqual([ITR3_EI_TEXTS.residentTreaty]);
    expect(ruleOf(e, `${TREATY}.0.AmountOfIncome`).changeValidation(elem(`${TREATY}.0.AmountOfIncome`, 5000))[0]).toBeFalsy();
    expect(change(wholePassITR3({ ...NRI, [TREATY]: [{ NatureOfIncome: 'Royalty' }] }), `${TREATY}.0.AmountOfIncome`, 5000)).toEqual([]);
  });

  it('offers non-residents their own category only', () => {
    expect(wholePassITR3({ [OTHERS]: [{}] }).getEnum(`${OTHERS}.0.Category`)).not.toContain('OTHN');
    expect(wholePassITR3({ ...NRI, [OTHERS]: [{}] }).getEnum(`${OTHERS}.0.Category`)).toContain('OTHN');
  });

  it('offers 10(10D) in one row only, the circular in several', () => {
    const e = wholePassITR3({ ...OLD, [OTHERS]: [{ Category: 'SRPC', SubCategory: '10(10D)', OthAmount: 1 }, { Category: 'SRPC' }, { Category: 'OTH', SubCategory: 'Incmexmptcircular', OthAmount: 1 }, { Category: 'OTH' }] });
    expect(e.getEnum(`${OTHERS}.1.SubCategory`)).not.toContain('10(10D)');
    expect(e.getEnum(`${OTHERS}.3.SubCategory`)).toContain('Incmexmptcircular');
  });

  it('keeps 10(32) out of the new regime, and refuses a stored one', () => {
    const e = wholePassITR3({ ...NEW, [OTHERS]: [{ Category: 'SRSC' }, {}] });
    expect(e.getEnum(`${OTHERS}.0.SubCategory`)).toEqual(['10(43)']);
    expect(e.getEnum(`${OTHERS}.1.SubCategory`)).not.toContain('10(32)');
    expect(e.getEnum(`${OTHERS}.1.SubCategory`)).not.toContain('10(4F)');
    expect(change(e, `${OTHERS}.0.SubCategory`, '10(32)')[0]).toBe(ITR3_EI_TEXTS.barredInNewRegime);
    const old = wholePassITR3({ ...OLD, [OTHERS]: [{ Category: 'SRSC' }, {}] });
    expect(old.getEnum(`${OTHERS}.0.SubCategory`)).toEqual(['10(32)', '10(43)']);
    expect(old.getEnum(`${OTHERS}.1.SubCategory`)).toHaveLength(59);
  });

  it('keeps no loss share on an exempt part, whatever a stored return holds', () => {
    const part = `${PTI}.0.IncClmdPTI.SecCIncExmptDtl.SecBCIncExmptDtl`;
    const e = wholePassITR3(fund({ IncClmdPTI: { SecCIncExmptDtl: { SectionCode: '10(23FC)', SecBCIncExmptDtl: { AmountOfInc: 40000, CurrYrLossShareByInvstFund: 9000 } } } }));
    expect(figures(e, [`${part}.CurrYrLossShareByInvstFund`, `${part}.NetIncomeLoss`, `${EI}.PassThrIncNotChrgblTax`])).toEqual({
      [`${part}.CurrYrLossShareByInvstFund`]: 0, [`${part}.NetIncomeLoss`]: 40000, [`${EI}.PassThrIncNotChrgblTax`]: 40000,
    });
    expect(ruleOf(e, `${part}.CurrYrLossShareByInvstFund`).isEditable(elem('x'))).toBe(false);
  });

  it('refuses a malformed fund PAN with its own text', () => {
    const e = wholePassITR3(fund({}));
    const id = `${PTI}.0.BusinessPAN`;
    expect(change(e, id, 'AAAA12345A')).toEqual(['Invalid PAN in Schedule PTI in Sl. no. 1. PAN format should be First 5 Alphabets, next 4 digits, then 1 Alphabet.']);
  });
});
