import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { pairsOf } from 'orvane-shared/lib/engine/formulas';
import { LookupTables } from 'orvane-shared/lib/engine/lookups';
import { recomputeOnPage, type PageAdapter } from 'orvane-shared/lib/engine/page-cycle';
import { SCRIP_TEXTS as T } from '../../definition/messages-cg';
import { elem, onChange, onSave, registerITR2, ruleOf, wholePassITR2, type Inputs } from '../engine-testing';

const R112A = 'Schedule112A.Schedule112ADtls';
const R115AD = 'Schedule115AD.Schedule115ADDtls';
const VDA = 'ScheduleVDA.ScheduleVDADtls';
const FS = 'PartA_GEN1.FilingStatus';
const RES = `${FS}.ResidentialStatus`;
const FII = `${FS}.FiiFpiFlag`;
const H115 = `${FS}.BenefitUs115HFlg`;
const STATUS = 'PartA_GEN1.PersonalInfo.Status';
const B3 = 'ScheduleCGFor23.LongTermCapGain23.SaleOfEquityShareUs112A';
const B6 = 'ScheduleCGFor23.LongTermCapGain23.NRISaleOfEquityShareUs112A';
const LOOKUPS = LookupTables.fromData({
  pinToState: { byState: {}, multi: [] }, countries: {}, trDTAA: [], ifsc: {}, isin: { INE002A01018: 'RELIANCE INDUSTRIES LIMITED' },
});

function leaves(id: string, v: unknown): Array<[string, unknown]> {
  if (Array.isArray(v)) return v.flatMap((row, i) => leaves(`${id}.${i}`, row));
  if (v !== null && typeof v === 'object') return Object.entries(v as Inputs).flatMap(([k, x]) => leaves(`${id}.${k}`, x));
  return [[id, v]];
}
function live(inputs: Inputs): FormEngine {
  const engine = registerITR2('2026-07-15', LOOKUPS);
  engine.triggerAllFormulae();
  for (const [id, v] of Object.entries(inputs).flatMap(([k, x]) => leaves(k, x))) engine.change(id, v);
  return engine;
}
const whole = (inputs: Inputs) => wholePassITR2(inputs, '2026-07-15', LOOKUPS);
const get = (e: FormEngine, id: string) => e.record.getJsonDataByKey(id);

const be = (over: Inputs = {}): Inputs => ({
  ShareOnOrBefore: 'BE', ISINCode: 'INE002A01018', NumSharesUnits: 100, SalePricePerShareUnit: 250.5, AcquisitionCost: 15000,
  FairMktValuePerShareunit: 200, ExpExclCnctTransfer: 100, ...over,
});
const COLUMNS = ['TotSaleValue', 'TotFairMktValueCapAst', 'LTCGBeforelowerB1B2', 'CostAcqWithoutIndx', 'TotalDeductions', 'Balance'];

const CASES: Array<[string, Inputs, string, Record<string, unknown>]> = [
  ['a "BE" row: columns 6, 11, 9, 7, 13 and 14', { [R112A]: [be()] }, R112A,
    { TotSaleValue: 25050, TotFairMktValueCapAst: 20000, LTCGBeforelowerB1B2: 20000, CostAcqWithoutIndx: 20000, TotalDeductions: 20100, Balance: 4950 }],
  ['a sale below fair value takes the sale value as column 9', { [R112A]: [be({ SalePricePerShareUnit: 150 })] }, R112A,
    { TotSaleValue: 15000, LTCGBeforelowerB1B2: 15000, CostAcqWithoutIndx: 15000, Balance: -100 }],
  ['a cost above both keeps the cost', { [R112A]: [be({ AcquisitionCost: 30000 })] }, R112A, { CostAcqWithoutIndx: 30000, Balance: -5050 }],
  ['an "AE" row keeps its sale value', { [R112A]: [{ ShareOnOrBefore: 'AE', TotSaleValue: 40000, AcquisitionCost: 15000, ExpExclCnctTransfer: 100, NumSharesUnits: 5 }] }, R112A,
    { ISINCode: 'INNOTREQUIRD', NumSharesUnits: 0, TotSaleValue: 40000, TotFairMktValueCapAst: 0, CostAcqWithoutIndx: 15000, Balance: 24900 }],
  ['a 115AD row of a foreign investor', { [RES]: 'NRI', [FII]: 'Y', [R115AD]: [be({ ISINCode: 'INE999Z01011', ShareUnitName: 'TYPED NAME' })] }, R115AD,
    { Balance: 4950, ShareUnitName: 'TYPED NAME' }],
];

describe('Schedules 112A and 115AD: rows', () => {
  it.each(CASES)('%s', (_n, inputs, table, expected) => {
    const e = whole(inputs);
    for (const [k, v] of Object.entries(expected)) expect(get(e, `${table}.0.${k}`), k).toBe(v);
  });

  it('takes the totals into items B3 and B6', () => {
    const e = whole({ [R112A]: [be(), be({ AcquisitionCost: 30000 })] });
    expect(get(e, 'Schedule112A.SaleValue112A')).toBe(50100);
    expect(get(e, 'Schedule112A.TotalBalance112A')).toBe(4950 - 5050);
    expect(get(e, `${B3}.BalanceCG`)).toBe(-100);
    const f = whole({ [RES]: 'NRI', [FII]: 'Y', [R115AD]: [be()], [`${B6}.DeductionUs54F`]: 950 });
    expect([get(f, 'Schedule115AD.TotalBalance115AD'), get(f, `${B6}.BalanceCG`), get(f, `${B6}.CapgainonAssets`)]).toEqual([4950, 4950, 4000]);
  });

  it.each(CASES)('live recomputation equals the whole-return pass: %s', (_n, inputs, table) => {
    const [a, b] = [whole(inputs), live(inputs)];
    for (const c of [...COLUMNS, 'ISINCode', 'ShareUnitName']) expect(get(b, `${table}.0.${c}`), c).toEqual(get(a, `${table}.0.${c}`));
  });

  it('switching a row from "AE" to "BE" clears "INNOTREQUIRD" and "CONSOLIDATED"', () => {
    const e = live({ [R112A]: [{ ShareOnOrBefore: 'AE' }] });
    expect(ruleOf(e, `${R112A}.0.ISINCode`).isEditable(elem(`${R112A}.0.ISINCode`))).toBe(false);
    e.change(`${R112A}.0.ShareOnOrBefore`, 'BE');
    expect([get(e, `${R112A}.0.ISINCode`), get(e, `${R112A}.0.ShareUnitName`)]).toEqual(['', '']);
    expect(ruleOf(e, `${R112A}.0.ISINCode`).isMandatory(elem(`${R112A}.0.ISINCode`))).toBe(true);
    expect(ruleOf(e, `${R112A}.0.TotSaleValue`).isEditable(elem(`${R112A}.0.TotSaleValue`))).toBe(false);
  });

  it.each([
    ['Schedule112A', R112A, 'AE', { NumSharesUnits: false, FairMktValuePerShareunit: false, TotFairMktValueCapAst: false, AcquisitionCost: true }],
    ['Schedule112A', R112A, 'BE', { NumSharesUnits: true, FairMktValuePerShareunit: true, TotFairMktValueCapAst: true }],
    ['Schedule115AD', R115AD, 'AE', { FairMktValuePerShareunit: false, LTCGBeforelowerB1B2: false, TotFairMktValueCapAst: true }],
    ['Schedule115AD', R115AD, 'BE', { FairMktValuePerShareunit: true, LTCGBeforelowerB1B2: true, TotFairMktValueCapAst: false }],
  ])('%s, category %s: mandatory cells', (_p, table, category, expected) => {
    const who = table === R112A ? { [RES]: 'RES' } : { [RES]: 'NRI', [FII]: 'Y' };
    const e = whole({ ...who, [table]: [{ ShareOnOrBefore: category }] });
    for (const [c, m] of Object.entries(expected)) expect(ruleOf(e, `${table}.0.${c}`).isMandatory(elem(`${table}.0.${c}`)), c).toBe(m);
  });
});

describe('Schedules 112A and 115AD: the name of the security on the page', () => {
  // The name is computed on the page only, so a typed name stands through every recomputation of the return.
  const onPage = (row: Inputs) => {
    const values: Record<string, string> = Object.fromEntries(Object.entries(row).map(([k, v]) => [`${R112A}.0.${k}`, String(v)]));
    const page: PageAdapter = {
      controls: () => Object.entries(values).map(([name, value]) => ({ name, kind: name.endsWith('ShareOnOrBefore') ? 'select' : 'input', value })),
      setData: (id, v) => (values[id] = String(v)),
      show: () => undefined,
    };
    return { values, page };
  };
  it.each([
    ['a known ISIN of a "BE" row', { ShareOnOrBefore: 'BE', ISINCode: 'INE002A01018', ShareUnitName: '' }, 'RELIANCE INDUSTRIES LIMITED'],
    ['an ISIN the sample does not hold: the typed name stays', { ShareOnOrBefore: 'BE', ISINCode: 'INE999Z01011', ShareUnitName: 'TYPED' }, 'TYPED'],
    ['an "AE" row', { ShareOnOrBefore: 'AE', ISINCode: 'INNOTREQUIRD', ShareUnitName: '' }, 'CONSOLIDATED'],
  ])('%s', (_n, row, name) => {
    const e = whole({ [RES]: 'RES', [R112A]: [row] });
    const { values, page } = onPage(row);
    const changed = `${R112A}.0.${row.ShareOnOrBefore === 'AE' ? 'ShareOnOrBefore' : 'ISINCode'}`;
    recomputeOnPage(e.formulaContext, page, pairsOf(e.fields, changed), 1);
    expect(values[`${R112A}.0.ShareUnitName`]).toBe(name);
    // A later whole pass keeps a name typed over it.
    e.record.setJsonDataByKey(`${R112A}.0.ShareUnitName`, 'MY NAME');
    e.triggerAllFormulae();
    if (row.ShareOnOrBefore === 'BE') expect(get(e, `${R112A}.0.ShareUnitName`)).toBe('MY NAME');
  });
});

describe('Schedules 112A and 115AD: which one applies', () => {
  const shown = (e: FormEngine, part: string) => !!ruleOf(e, part).isAvailable(elem(part));
  it.each([
    ['a resident', { [RES]: 'RES' }, true, false],
    ['an FII with status "RES" and 115H flag "N"', { [STATUS]: 'I', [RES]: 'RES', [FII]: 'Y', [H115]: 'N' }, false, false],
    ['an FII non-resident', { [RES]: 'NRI', [FII]: 'Y' }, false, true],
    ['a resident individual with the 115H benefit', { [STATUS]: 'I', [RES]: 'RES', [H115]: 'Y' }, true, true],
  ])('%s: 112A %s, 115AD %s', (_n, who, s112A, s115AD) => {
    const e = whole(who);
    expect([shown(e, 'Schedule112A'), shown(e, 'Schedule115AD')]).toEqual([s112A, s115AD]);
  });

  it('rows with a category in one schedule close the other', () => {
    const e = whole({ [STATUS]: 'I', [RES]: 'RES', [H115]: 'Y', [R112A]: [be()] });
    expect([shown(e, 'Schedule112A'), shown(e, 'Schedule115AD')]).toEqual([true, false]);
    expect(ruleOf(e, `${B3}.DeductionUs54F`).isEditable(elem(`${B3}.DeductionUs54F`))).toBe(true);
  });

  // Mend: an imported return with rows in both keeps both pages and their rows, and refuses each save.
  it('rows with a category in both: totals 0, both shown with their rows, each save refused until one is emptied', () => {
    const e = whole({ [STATUS]: 'I', [RES]: 'RES', [H115]: 'Y', [R112A]: [be()], [R115AD]: [be()] });
    expect([get(e, 'Schedule112A.TotalBalance112A'), get(e, 'Schedule115AD.TotalBalance115AD'), get(e, `${B3}.BalanceCG`)]).toEqual([0, 0, 0]);
    expect([shown(e, 'Schedule112A'), shown(e, 'Schedule115AD'), shown(e, R112A), shown(e, R115AD)]).toEqual([true, true, true, true]);
    expect(onSave(e, R112A)).toBe(T.bothSchedules112A);
    expect(onSave(e, R115AD)).toBe(T.bothSchedules115AD);
    expect(e.validateJSON().map((x) => x.id)).toEqual(expect.arrayContaining([R112A, R115AD]));
    const exported = JSON.parse(e.exportReturn()).ITR.ITR2;
    expect([exported.Schedule112A?.Schedule112ADtls?.length, exported.Schedule115AD?.Schedule115ADDtls?.length]).toEqual([1, 1]);
    e.record.deleteJSONDataBykey(`${R115AD}.0`);
    e.recompute([[R115AD, 'Schedule112A.TotalBalance112A'], [R115AD, 'Schedule115AD.TotalBalance115AD']]);
    e.triggerAllFormulae();
    expect([get(e, 'Schedule112A.TotalBalance112A'), get(e, `${B3}.BalanceCG`)]).toEqual([4950, 4950]);
    expect(onSave(e, R112A)).toBe('');
  });
});

describe('Schedule VDA', () => {
  const rows = [
    { DateofAcquisition: '2024-01-01', DateofTransfer: '2025-05-01', AcquisitionCost: 1000, ConsidReceived: 5000 },
    { DateofAcquisition: '2024-01-01', DateofTransfer: '2025-06-01', AcquisitionCost: 9000, ConsidReceived: 5000 },
  ];
  it('shows a loss as 0 and leaves the total unchanged, live as whole', () => {
    for (const e of [whole({ [VDA]: rows }), live({ [VDA]: rows })]) {
      expect([get(e, `${VDA}.0.HeadUndIncTaxed`), get(e, `${VDA}.1.IncomeFromVDA`), get(e, 'ScheduleVDA.TotIncCapGain')]).toEqual(['CG', 0, 4000]);
    }
  });
  it.each([
    ['DateofAcquisition', '2026-04-01', T.vdaAcquiredAfterYear],
    ['DateofTransfer', '2026-04-01', T.vdaTransferAfterYear],
    ['DateofTransfer', '2023-12-31', T.vdaTransferBeforeAcquisition],
    ['DateofTransfer', '2026-03-31', ''],
  ])('%s = %s', (cell, value, error) => {
    expect(onChange(whole({ [VDA]: rows }), `${VDA}.0.${cell}`, value)[0]).toBe(error);
  });
});

describe('Schedule 112A: totals check, export and import', () => {
  it('refuses deductions above 99999999999999 in total', () => {
    const e = whole({ [R112A]: [be({ AcquisitionCost: 60000000000000 }), be({ AcquisitionCost: 60000000000000 })] });
    expect(onSave(e, `${R112A}.0.TotalDeductions`)).toBe(T.deductionsLimit);
  });

  it('keeps the schedules, their lists, key order and fractional units and prices through an export and import', () => {
    const e = whole({
      [R112A]: [be({ NumSharesUnits: 12.3456, SalePricePerShareUnit: 101.25, FairMktValuePerShareunit: 99.9999 }), { ShareOnOrBefore: 'AE', TotSaleValue: 100, AcquisitionCost: 50, ExpExclCnctTransfer: 0 }],
      [VDA]: [{ DateofAcquisition: '2024-01-01', DateofTransfer: '2025-05-01', AcquisitionCost: 1000, ConsidReceived: 5000 }],
      'ScheduleCGFor23.LongTermCapGain23.SaleofLandBuild.SaleofLandBuildDtls': [{
        FullConsideration: 4000000, AquisitCost: 1000000, DateofPurchase: '2001-05-10', DateofSale: '2025-06-01',
        CostOfImprovements: { CostOfImprovementsDtls: [{ ImproveDate: '2010-11', ImproveCost: 1000 }] },
        ExemptionOrDednUs54: { ExemptionOrDednUs54Dtls: [{ ExemptionSecCode: '54EC', ExemptionAmount: 500 }] },
        TrnsfImmblPrprty: { TrnsfImmblPrprtyDtls: [{ NameOfBuyer: 'A', PANofBuyer: 'ABCDE1234F', PercentageShare: 100, Amount: 4000000, AddressOfProperty: 'X', StateCode: '19', PinCode: 700001 }] },
      }],
      'ScheduleCGFor23.ShortTermCapGainFor23.EquityMFonSTT': [{ MFSectionCode: '1A', EquityMFonSTTDtls: { FullConsideration: 500, DeductSec48: { AquisitCost: 100 } } }],
      'ScheduleCGFor23.ShortTermCapGainFor23.CapitalLossBuyBackShares.CapitalLossBuyBackSharesDtls': [{ Rate: 'STL30', Amount: -50 }],
      'ScheduleCGFor23.LongTermCapGain23.NRICgDTAA.NRIDTAADtls': [{ DTAAamt: 10, CountryCodeExcludingIndia: '2', RateAsPerTreaty: 5, RateAsPerITAct: 12.5, ItemNoincl: 'B1g' }],
      [RES]: 'RES',
    });
    const text = e.exportReturn();
    const out = JSON.parse(text).ITR.ITR2;
    const row = out.Schedule112A.Schedule112ADtls[0];
    expect([row.NumSharesUnits, row.SalePricePerShareUnit, row.FairMktValuePerShareunit]).toEqual([12.3456, 101.25, 99.9999]);
    expect(row.TotSaleValue).toBe(1250);
    const again = registerITR2('2026-07-15', LOOKUPS);
    expect(again.importReturn(text)).toBe('');
    const back = JSON.parse(again.exportReturn()).ITR.ITR2;
    const lt = out.ScheduleCGFor23.LongTermCapGain23;
    expect(lt.SaleofLandBuild.SaleofLandBuildDtls[0].TrnsfImmblPrprty.TrnsfImmblPrprtyDtls[0].CountryCode).toBe('91');
    expect(lt.NRICgDTAA.NRIDTAADtls[0].ApplicableRate).toBe(5);
    expect(out.ScheduleCGFor23.ShortTermCapGainFor23.TotalSTCG).toBe(350);
    for (const part of ['ScheduleCGFor23', 'Schedule112A', 'ScheduleVDA']) {
      expect(JSON.stringify(back[part]), part).toBe(JSON.stringify(out[part]));
    }
  });

  it('an imported date in another form shows the date pattern message and keeps the other cells', () => {
    const e = registerITR2('2026-07-15', LOOKUPS);
    const part = { ScheduleVDA: { ScheduleVDADtls: [{ DateofAcquisition: '31/03/2026', DateofTransfer: '2025-05-01', AcquisitionCost: 10, ConsidReceived: 50 }] } };
    e.importReturn(JSON.stringify({ ITR: { ITR2: part } }));
    e.triggerAllFormulae();
    expect(onChange(e, `${VDA}.0.DateofAcquisition`, '31/03/2026')[0]).toBe('common.errors.basic.3');
    expect([get(e, `${VDA}.0.DateofAcquisition`), get(e, `${VDA}.0.ConsidReceived`), get(e, `${VDA}.0.IncomeFromVDA`)]).toEqual(['31/03/2026', 50, 40]);
  });
});
