import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { CG_TEXTS as T } from '../../definition/messages-cg';
import { elem, onChange, onSave, registerITR2, ruleOf, wholePassITR2, type Inputs } from '../engine-testing';

const ST = 'ScheduleCGFor23.ShortTermCapGainFor23';
const LT = 'ScheduleCGFor23.LongTermCapGain23';
const A1 = `${ST}.SaleofLandBuild.SaleofLandBuildDtls`;
const B1 = `${LT}.SaleofLandBuild.SaleofLandBuildDtls`;
const A8 = `${ST}.NRICgDTAA.NRIDTAADtls`;
const B11 = `${LT}.NRICgDTAA.NRIDTAADtls`;
const RES = 'PartA_GEN1.FilingStatus.ResidentialStatus';
const H115 = 'PartA_GEN1.FilingStatus.BenefitUs115HFlg';
// The 115H benefit is kept only for an individual.
const STATUS = 'PartA_GEN1.PersonalInfo.Status';

/** Every leaf of a value under an id, rows cell by cell, in order. */
function leaves(id: string, v: unknown): Array<[string, unknown]> {
  if (Array.isArray(v)) return v.flatMap((row, i) => leaves(`${id}.${i}`, row));
  if (v !== null && typeof v === 'object') return Object.entries(v as Inputs).flatMap(([k, x]) => leaves(`${id}.${k}`, x));
  return [[id, v]];
}

/** The same inputs typed one by one, each change recomputing what reads it. */
function live(inputs: Inputs): FormEngine {
  const engine = registerITR2('2026-07-15');
  engine.triggerAllFormulae();
  for (const [id, v] of Object.entries(inputs).flatMap(([k, x]) => leaves(k, x))) engine.change(id, v);
  return engine;
}

const get = (e: FormEngine, id: string) => e.record.getJsonDataByKey(id);

const property = (over: Inputs = {}): Inputs => ({
  FullConsideration: 4000000, PropertyValuation: 0, AquisitCost: 1000000, ExpOnTrans: 0,
  DateofPurchase: '2001-05-10', DateofSale: '2025-06-01', ...over,
});
const b1 = (...rows: Inputs[]): Inputs => ({ [RES]: 'RES', [B1]: rows });

const B1_CELLS = ['FullConsideration50C', 'AquisitCostIndex', 'LTCGonImmvblPrprty', 'LTCGonImmvblPrprtyBE', 'TaxSec1121a', 'TaxSec1121aiiB', 'ExcessAmtSec1121a'];
const PROPERTY_CASES: Array<[string, Inputs, Record<string, number>]> = [
  ['bought 2001-05-10 for 1000000, sold 2025-06-01 for 4000000', b1(property()), {
    FullConsideration50C: 4000000, AquisitCostIndex: 3760000, LTCGonImmvblPrprty: 3000000, LTCGonImmvblPrprtyBE: 240000,
    TaxSec1121a: 48000, TaxSec1121aiiB: 375000, ExcessAmtSec1121a: 327000,
  }],
  ['a stamp value of exactly 1.1 times keeps the consideration', b1(property({ PropertyValuation: 4400000 })), { FullConsideration50C: 4000000 }],
  ['one rupee more adopts the stamp value', b1(property({ PropertyValuation: 4400001 })), { FullConsideration50C: 4400001, LTCGonImmvblPrprty: 3400001 }],
  ['bought 2024-07-22: indexed', b1(property({ DateofPurchase: '2024-07-22' })), { AquisitCostIndex: Math.round((1000000 * 376) / 363) }],
  ['bought 2024-07-23: not indexed', b1(property({ DateofPurchase: '2024-07-23' })), { AquisitCostIndex: 0, TaxSec1121a: 0, ExcessAmtSec1121a: 0, LTCGonImmvblPrprty: 3000000 }],
  ['a non-resident: not indexed', { ...b1(property()), [RES]: 'NRI' }, { AquisitCostIndex: 0, TaxSec1121a: 0, ExcessAmtSec1121a: 0 }],
  ['a loss passes whole, exemptions not subtracted', b1(property({
    FullConsideration: 800000, ExemptionOrDednUs54: { ExemptionOrDednUs54Dtls: [{ ExemptionSecCode: '54EC', ExemptionAmount: 50000 }] },
  })), { LTCGonImmvblPrprty: -200000, LTCGonImmvblPrprtyBE: 0, ExcessAmtSec1121a: 0 }],
  // Mends: no index for an empty or unreadable date, so the cost is not multiplied hundreds of times.
  ['no date of purchase: nothing indexed', b1(property({ DateofPurchase: '' })), { AquisitCostIndex: 0, LTCGonImmvblPrprtyBE: 0, TaxSec1121a: 0, ExcessAmtSec1121a: 0 }],
  ['no date of sale: nothing indexed', b1(property({ DateofSale: '' })), { AquisitCostIndex: 0, ExcessAmtSec1121a: 0 }],
];

describe('Schedule CG: land and buildings', () => {
  it.each(PROPERTY_CASES)('%s', (_n, inputs, expected) => {
    const e = wholePassITR2(inputs);
    for (const [k, v] of Object.entries(expected)) expect(get(e, `${B1}.0.${k}`), k).toBe(v);
  });

  it('takes the rows into B1g, B1h and B12', () => {
    const e = wholePassITR2(b1(property(), property({ FullConsideration: 800000 })));
    expect(get(e, `${LT}.SaleofLandBuild.TotalLTCGImmblPrprty`)).toBe(3000000 - 200000);
    expect(get(e, `${LT}.SaleofLandBuild.TotalExcessTax`)).toBe(327000);
    expect(get(e, `${LT}.TotalLTCG`)).toBe(2800000);
  });

  it('indexes improvements by their year, one without a year to 0', () => {
    const e = wholePassITR2(b1(property({
      CostOfImprovements: { CostOfImprovementsDtls: [{ ImproveDate: '2010-11', ImproveCost: 167000 }, { ImproveCost: 50000 }] },
    })));
    expect(get(e, `${B1}.0.CostOfImprovements.CostOfImprovementsDtls.0.CostOfImpIndex`)).toBe(376000);
    expect(get(e, `${B1}.0.CostOfImprovements.CostOfImprovementsDtls.1.CostOfImpIndex`)).toBe(0);
    expect([0, 1].map((k) => get(e, `${B1}.0.CostOfImprovements.CostOfImprovementsDtls.${k}.Slno`))).toEqual([1, 2]);
    expect(get(e, `${B1}.0.CostOfImprovements.TotalindexImprovecost`)).toBe(376000);
    expect(get(e, `${B1}.0.TotalDedn`)).toBe(1217000);
  });

  it('keeps a typed indexed cost until the computed one changes, one property at a time', () => {
    const e = wholePassITR2(b1(property(), property({ AquisitCost: 500000 })));
    const id = `${B1}.0.AquisitCostIndex`;
    expect(ruleOf(e, id).isEditable(elem(id))).toBe(true);
    ruleOf(e, id).changeValidation(elem(id, 3900000));
    e.change(id, 3900000);
    expect(get(e, `${B1}.0.LTCGonImmvblPrprtyBE`)).toBe(100000);
    // Another property changes, and a validation pass checks every field with its value.
    e.change(`${B1}.1.DateofSale`, '2025-07-01');
    e.change(`${B1}.0.FullConsideration`, 4100000);
    e.validateJSON();
    e.triggerAllFormulae();
    expect([get(e, id), get(e, `${B1}.0.LTCGonImmvblPrprtyBE`)]).toEqual([3900000, 200000]);
    // A new date of sale moves the computed value: the typed one goes.
    e.change(`${B1}.0.DateofSale`, '2024-06-01');
    expect(get(e, id)).toBe(Math.round((1000000 * 363) / 100));
    e.triggerAllFormulae();
    expect(get(e, id)).toBe(3630000);
  });

  it('records nothing when the computed value is typed, and the cost of an unindexed row is not editable', () => {
    const e = wholePassITR2(b1(property(), property({ DateofPurchase: '2024-08-01' })));
    const id = `${B1}.0.AquisitCostIndex`;
    ruleOf(e, id).changeValidation(elem(id, 3760000));
    expect(e.globalVariables.get('AquisitCostIndex_0Updated')).toBe(false);
    expect(ruleOf(e, `${B1}.1.AquisitCostIndex`).isEditable(elem(`${B1}.1.AquisitCostIndex`))).toBe(false);
  });
});

const treaty = (trc: string, rate: number, amount = 1000): Inputs => ({ DTAAamt: amount, TaxRescertifiedFlag: trc, RateAsPerTreaty: rate, RateAsPerITAct: 20 });

const ITEM_CASES: Array<[string, Inputs, Record<string, number>]> = [
  ['A1: stamp value within 110 %, 54B', { [A1]: [{ FullConsideration: 1000000, PropertyValuation: 1100000, AquisitCost: 600000, ImproveCost: 50000, ExpOnTrans: 10000, DeductionUs54B: 100000 }] }, {
    [`${A1}.0.FullConsideration50C`]: 1000000, [`${A1}.0.TotalDedn`]: 660000, [`${A1}.0.Balance`]: 340000, [`${A1}.0.STCGonImmvblPrprty`]: 240000, [`${ST}.TotalSTCG`]: 240000,
  }],
  ['A2: the 94(7) loss added back', { [`${ST}.EquityMFonSTT`]: [{ MFSectionCode: '1A', EquityMFonSTTDtls: { FullConsideration: 50000, DeductSec48: { AquisitCost: 60000, ExpOnTrans: 500 }, LossSec94of7Or94of8: 2000 } }] }, {
    [`${ST}.EquityMFonSTT.0.EquityMFonSTTDtls.DeductSec48.TotalDedn`]: 60500, [`${ST}.EquityMFonSTT.0.EquityMFonSTTDtls.BalanceCG`]: -10500,
    [`${ST}.EquityMFonSTT.0.EquityMFonSTTDtls.CapgainonAssets`]: -8500, [`${ST}.TotalSTCG`]: -8500,
  }],
  ['A5: unquoted shares at fair value', { [`${ST}.SaleOnOtherAssets`]: { FullValueConsdRecvUnqshr: 100000, FairMrktValueUnqshr: 150000, FullValueConsdOthUnqshr: 5000, DeductSec48: { AquisitCost: 80000 } } }, {
    [`${ST}.SaleOnOtherAssets.FullValueConsdSec50CA`]: 150000, [`${ST}.SaleOnOtherAssets.FullConsideration`]: 155000, [`${ST}.SaleOnOtherAssets.CapgainonAssets`]: 75000,
  }],
  ['A4 and A3b count nothing for a resident', { [RES]: 'RES', [H115]: 'N', [`${ST}.NRISecur115AD`]: { FullValueConsdRecvUnqshr: 9000 }, [`${ST}.NRITransacSec48Dtl.NRItaxSTTNotPaid`]: 700 }, {
    [`${ST}.NRISecur115AD.CapgainonAssets`]: 0, [`${ST}.NRITransacSec48Dtl.NRItaxSTTNotPaid`]: 0, [`${ST}.TotalSTCG`]: 0,
  }],
  ['A3 and A4 count on the non-resident side', { [RES]: 'NRI', [`${ST}.NRISecur115AD`]: { FullValueConsdRecvUnqshr: 9000 }, [`${ST}.NRITransacSec48Dtl.NRItaxSTTNotPaid`]: 700, [`${ST}.NRITransacSec48Dtl.NRItaxSTTPaid`]: -200 }, {
    [`${ST}.NRISecur115AD.CapgainonAssets`]: 9000, [`${ST}.TotalSTCG`]: 9500,
  }],
  ['A6 with the earlier years while answered "Y"', { [`${ST}.AmtDeemedStcg`]: 1000, [`${ST}.UnutilizedStcgFlag`]: 'Y', [`${ST}.UnutilizedCg.UnutilizedCgPrvYrDtls`]: [{ PrvYrInWhichAsstTrnsfrd: '2023-24', AmtUnutilized: 400 }] }, {
    [`${ST}.TotalAmtDeemedStcg`]: 1400,
  }],
  ['A(A): the buy-back losses', { [`${ST}.CapitalLossBuyBackShares.CapitalLossBuyBackSharesDtls`]: [{ Rate: 'STL20', Amount: -300 }, { Rate: 'STLAR', Amount: -200 }] }, {
    [`${ST}.CapitalLossBuyBackShares.TotalCapitalLossBuyBackShares`]: -500, [`${ST}.TotalSTCG`]: -500,
  }],
  ['B2: 54F never below 0, a loss whole', { [`${LT}.Proviso112Applicable`]: [
    { Proviso112SectionCode: '22', Proviso112Applicabledtls: { FullConsideration: 100000, DeductSec48: { AquisitCost: 40000 }, DeductionUs54F: 90000 } },
    { Proviso112SectionCode: '5ACA1b', Proviso112Applicabledtls: { FullConsideration: 10000, DeductSec48: { AquisitCost: 40000 }, DeductionUs54F: 5000 } },
  ] }, { [`${LT}.Proviso112Applicable.0.Proviso112Applicabledtls.CapgainonAssets`]: 0, [`${LT}.Proviso112Applicable.1.Proviso112Applicabledtls.CapgainonAssets`]: -30000, [`${LT}.TotalLTCG`]: -30000 }],
  ['B7 and B4 only on the non-resident side', { [RES]: 'RES', [H115]: 'N', [`${LT}.NRISaleofForeignAsset.SaleonSpecAsset`]: 5000, [`${LT}.NRIProvisoSec48.LTCGWithoutBenefit`]: 7000 }, {
    [`${LT}.NRISaleofForeignAsset.BalonSpeciAsset`]: 0, [`${LT}.NRIProvisoSec48.BalanceCG`]: 0, [`${LT}.TotalLTCG`]: 0,
  }],
  ['B7 and B4 with the 115H benefit', { [STATUS]: 'I', [RES]: 'RES', [H115]: 'Y', [`${LT}.NRISaleofForeignAsset.SaleonSpecAsset`]: 5000, [`${LT}.NRISaleofForeignAsset.DednSpecAssetus115`]: 1000, [`${LT}.NRIProvisoSec48.LTCGWithoutBenefit`]: 7000 }, {
    [`${LT}.NRISaleofForeignAsset.BalonSpeciAsset`]: 4000, [`${LT}.NRIProvisoSec48.BalanceCG`]: 7000, [`${LT}.TotalLTCG`]: 11000,
  }],
  ['B10 and B9', { [`${LT}.PassThrIncNatureLTCGUs112A12_5Per`]: 3000, [`${LT}.PassThrIncNatureLTCG12_5Per`]: -1000, [`${LT}.AmtDeemedLtcg`]: 500, [`${LT}.UnutilizedLtcgFlag`]: 'N' }, {
    [`${LT}.PassThrIncNatureLTCG`]: 2000, [`${LT}.TotalAmtDeemedLtcg`]: 500, [`${LT}.TotalLTCG`]: 2500,
  }],
  ['a non-resident treaty row without certificate counts in neither total', { [RES]: 'NRI', [A8]: [treaty('N', 10)], [B11]: [treaty('N', 0)] }, {
    [`${A8}.0.ApplicableRate`]: 0, [`${ST}.TotalAmtNotTaxUsDTAAStcg`]: 0, [`${ST}.TotalAmtTaxUsDTAAStcg`]: 0, [`${LT}.TotalAmtNotTaxUsDTAALtcg`]: 0, [`${LT}.TotalAmtTaxUsDTAALtcg`]: 0,
  }],
  ['certified rows: rate 0 leaves A9, a treaty rate stays in it', { [RES]: 'NRI', [`${ST}.SaleOnOtherAssets`]: { FullValueConsdRecvUnqshr: 5000 }, [A8]: [treaty('Y', 0, 1000), treaty('Y', 10, 300)] }, {
    [`${A8}.1.ApplicableRate`]: 10, [`${ST}.TotalAmtNotTaxUsDTAAStcg`]: 1000, [`${ST}.TotalAmtTaxUsDTAAStcg`]: 300, [`${ST}.TotalSTCG`]: 4000,
  }],
];

describe('Schedule CG: the other items and the totals', () => {
  it.each(ITEM_CASES)('%s', (_n, inputs, expected) => {
    const e = wholePassITR2(inputs);
    for (const [k, v] of Object.entries(expected)) expect(get(e, k), k).toBe(v);
  });

  it.each([...PROPERTY_CASES, ...ITEM_CASES])('live recomputation equals the whole-return pass: %s', (_n, inputs, expected) => {
    const whole = wholePassITR2(inputs);
    const typed = live(inputs);
    const ids = Object.keys(expected).map((k) => (k.startsWith('ScheduleCGFor23') ? k : `${B1}.0.${k}`));
    // A field not shown keeps what was typed before it was hidden; the return drops it.
    const shown = ids.filter((id) => whole.isAvailable(id));
    for (const id of [...shown, `${ST}.TotalSTCG`, `${LT}.TotalLTCG`]) expect(get(typed, id), id).toEqual(get(whole, id));
  });
});

describe('Schedule CG: choices', () => {
  const enumOf = (e: FormEngine, id: string) => e.getEnum(id, elem(id)).map(String);
  it.each([
    ['RES', 'N', ['1A'], ['22', '5ACA1b'], 8, 8],
    ['RES', 'Y', ['1A', '5AD1biip'], ['22', '5ACA1b'], 11, 14],
    ['NRI', 'N', ['1A', '5AD1biip'], ['22'], 11, 13],
  ])('status %s, 115H %s', (res, flag, mf, proviso, shortItems, longItems) => {
    const e = wholePassITR2({ [STATUS]: 'I', [RES]: res, [H115]: flag, [A8]: [{}], [B11]: [{}] });
    expect(enumOf(e, `${ST}.EquityMFonSTT.0.MFSectionCode`)).toEqual(mf);
    expect(enumOf(e, `${LT}.Proviso112Applicable.0.Proviso112SectionCode`).sort()).toEqual(proviso);
    expect(enumOf(e, `${A8}.0.ItemNoincl`).length).toBe(shortItems);
    expect(enumOf(e, `${B11}.0.ItemNoincl`).length).toBe(longItems);
    expect(enumOf(e, `${B11}.0.ItemNoincl`)).not.toContain('B5ciii_12.5%');
  });
  it('withholds a buy-back rate chosen in another row and offers the long-term sections by year', () => {
    const e = wholePassITR2({
      [`${ST}.CapitalLossBuyBackShares.CapitalLossBuyBackSharesDtls`]: [{ Rate: 'STL20', Amount: -1 }, {}],
      [`${LT}.UnutilizedLtcgFlag`]: 'Y',
      [`${LT}.UnutilizedCg.UnutilizedCgPrvYrDtls`]: [{ PrvYrInWhichAsstTrnsfrd: '2022-23' }, { PrvYrInWhichAsstTrnsfrd: '2024-25' }],
      [`${ST}.UnutilizedStcgFlag`]: 'Y',
      [`${ST}.UnutilizedCg.UnutilizedCgPrvYrDtls`]: [{ PrvYrInWhichAsstTrnsfrd: '2024-25' }],
    });
    expect(enumOf(e, `${ST}.CapitalLossBuyBackShares.CapitalLossBuyBackSharesDtls.1.Rate`)).toEqual(['STL30', 'STLAR']);
    expect(enumOf(e, `${LT}.UnutilizedCg.UnutilizedCgPrvYrDtls.0.SectionClmd`)).toEqual(['54', '54F']);
    expect(enumOf(e, `${LT}.UnutilizedCg.UnutilizedCgPrvYrDtls.1.SectionClmd`)).toEqual(['54', '54B', '54F']);
    expect(get(e, `${ST}.UnutilizedCg.UnutilizedCgPrvYrDtls.0.SectionClmd`)).toBe('54B');
  });
});

describe('Schedule CG: checks', () => {
  const base = wholePassITR2({
    [RES]: 'RES', [A1]: [{ DateofSale: '2025-06-01' }],
    [B1]: [property({ TrnsfImmblPrprty: { TrnsfImmblPrprtyDtls: [{ NameOfBuyer: 'A', PercentageShare: 100, StateCode: '19' }] } })],
  });
  it.each([
    [`${A1}.0.DateofPurchase`, '2001-03-31', T.purchaseBefore2001, ''],
    [`${A1}.0.DateofPurchase`, '2026-04-01', T.purchaseAfterYear, ''],
    [`${A1}.0.DateofPurchase`, '2026-03-31', '', ''],
    [`${A1}.0.DateofSale`, '2026-04-01', T.saleAfterYear, ''],
    [`${A1}.0.DateofSale`, '2025-03-31', '', T.saleBeforeYear],
    [`${B1}.0.DateofSale`, '2001-05-09', T.saleBeforePurchase, ''],
    [`${B1}.0.DateofSale`, '2026-04-01', T.saleAfterYear, ''],
    [`${B1}.0.DateofPurchase`, '2001-03-31', T.purchaseOutside, ''],
    [`${B1}.0.DateofPurchase`, '2026-04-01', T.purchaseOutside, ''],
    [`${B1}.0.DateofPurchase`, '31/03/2026', 'common.errors.basic.3', ''],
    [`${B1}.0.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls.0.ZipCode`, '123456789', 'common.errors.basic.3', ''],
    [`${B1}.0.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls.0.ZipCode`, 'SW1A 1AA', '', ''],
    [`${B1}.0.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls.0.PANofBuyer`, 'ABCDE1234', 'common.errors.basic.3', ''],
    [`${A1}.0.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls.0.PinCode`, '012345', 'common.errors.basic.3', ''],
    [`${A1}.0.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls.0.AaadhaarOfBuyer`, '000000000000', T.aadhaarZerosOnes, ''],
    [`${A1}.0.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls.0.AaadhaarOfBuyer`, '111111111111', T.aadhaarZerosOnes, ''],
    [`${B1}.0.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls.0.StateCode`, '99', T.foreignStateInIndia, ''],
    [`${LT}.CapitalLossBuyBackShares.TotalCapitalLossBuyBackShares`, 1, T.notAbove0, ''],
    [`${LT}.SaleOfEquityShareUs112A.DeductionUs54F`, 100000001, T.limit54F, ''],
    [`${B11}.0.DTAAamt`, 0, '', T.residentTreaty],
    [`${A8}.0.DTAAamt`, 0, '', ''],
    [`${A8}.0.DTAAamt`, 10, '', T.residentTreaty],
  ])('%s = %j', (id, value, error, warning) => {
    expect(onChange(base, id, value)).toEqual([error, warning]);
  });

  it('the system date bounds an A1 date of purchase', () => {
    const e = registerITR2('2025-06-01');
    expect(onChange(e, `${A1}.0.DateofPurchase`, '2025-06-02')).toEqual([T.purchaseAfterToday, '']);
  });

  const exemptions = (rows: Inputs[]) => wholePassITR2(b1(property({ ExemptionOrDednUs54: { ExemptionOrDednUs54Dtls: rows } })));
  const EX = `${B1}.0.ExemptionOrDednUs54.ExemptionOrDednUs54Dtls`;
  it.each([
    [[{ ExemptionSecCode: '54', ExemptionAmount: 1 }], 'ExemptionAmount', 100000001, T.exemption54Limit],
    [[{ ExemptionSecCode: '54EC', ExemptionAmount: 1 }], 'ExemptionAmount', 100000001, ''],
    [[{ ExemptionSecCode: '54F' }, { ExemptionSecCode: '54' }], 'ExemptionSecCode', '54F', T.exemptionTwice],
  ])('exemptions %j: row 1 %s = %j', (rows, cell, value, error) => {
    const e = exemptions(rows);
    const row = cell === 'ExemptionSecCode' ? 1 : 0;
    expect(onChange(e, `${EX}.${row}.${cell}`, value)[0]).toBe(error);
  });
  it('offers each exemption code once per property', () => {
    const e = exemptions([{ ExemptionSecCode: '54F' }, {}]);
    expect(e.getEnum(`${EX}.1.ExemptionSecCode`, elem(`${EX}.1.ExemptionSecCode`)).map(String).sort()).toEqual(['54', '54B', '54EC']);
  });
  it('refuses a B5 section code used twice', () => {
    const e = wholePassITR2({ [RES]: 'NRI', [`${LT}.NRIOnSec112and115.NRIOnSec112and115Dtls`]: [{ SectionCode: '21ciii' }, {}] });
    expect(onChange(e, `${LT}.NRIOnSec112and115.NRIOnSec112and115Dtls.1.SectionCode`, '21ciii')[0]).toBe(T.sectionTwiceB5);
  });

  it.each([
    ['a sale without buyers', b1(property()), `${B1}.0.TrnsfImmblPrprty`, T.buyerMissing],
    ['a named buyer', b1(property({ TrnsfImmblPrprty: { TrnsfImmblPrprtyDtls: [{ NameOfBuyer: 'A', PercentageShare: 100 }] } })), `${B1}.0.TrnsfImmblPrprty`, ''],
    ['shares of 60 and 30', b1(property({ TrnsfImmblPrprty: { TrnsfImmblPrprtyDtls: [{ NameOfBuyer: 'A', PercentageShare: 60 }, { NameOfBuyer: 'B', PercentageShare: 30 }] } })),
      `${B1}.0.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls.0.PercentageShare`, T.shares100],
    ['deductions without consideration', { [A1]: [{ AquisitCost: 5000 }] }, `${A1}.0.TotalDedn`, T.deductionNoConsideration],
    ['A2 deductions without consideration', { [`${ST}.EquityMFonSTT`]: [{ EquityMFonSTTDtls: { DeductSec48: { AquisitCost: 5 } } }] },
      `${ST}.EquityMFonSTT.0.EquityMFonSTTDtls.DeductSec48.TotalDedn`, T.deductionNoConsiderationA],
    ['"5AD1biip" for a resident', { [RES]: 'RES', [H115]: 'N', [`${ST}.EquityMFonSTT`]: [{ MFSectionCode: '5AD1biip' }] }, `${ST}.EquityMFonSTT.0.MFSectionCode`, T.selectFromList],
    ['"5AD1biip" for a non-resident', { [RES]: 'NRI', [`${ST}.EquityMFonSTT`]: [{ MFSectionCode: '5AD1biip' }] }, `${ST}.EquityMFonSTT.0.MFSectionCode`, ''],
    ['"Y" without an earlier year', { [`${LT}.UnutilizedLtcgFlag`]: 'Y', [`${LT}.UnutilizedCg.UnutilizedCgPrvYrDtls`]: [{ AmtUtilized: 5 }] }, `${LT}.UnutilizedLtcgFlag`, T.earlierYears],
    ['"Y" with an earlier year', { [`${ST}.UnutilizedStcgFlag`]: 'Y', [`${ST}.UnutilizedCg.UnutilizedCgPrvYrDtls`]: [{ PrvYrInWhichAsstTrnsfrd: '2023-24' }] }, `${ST}.UnutilizedStcgFlag`, ''],
    ['B6 54F with nothing from 115AD', { [RES]: 'NRI', [`${LT}.NRISaleOfEquityShareUs112A.DeductionUs54F`]: 100 }, `${LT}.NRISaleOfEquityShareUs112A.BalanceCG`, T.fillSchedule],
    ['an A1 sale after its purchase', { [A1]: [{ DateofPurchase: '2025-05-01', DateofSale: '2025-04-01' }] }, `${A1}.0.DateofPurchase`, T.purchaseAfterSale],
  ])('save: %s', (_n, inputs, id, error) => {
    expect(onSave(wholePassITR2(inputs), id)).toBe(error);
  });

  it('buyers: the state follows the PIN, the country the state, a foreign buyer of B1 chooses a country', () => {
    const BUYER = `${B1}.0.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls.0`;
    const e = wholePassITR2(b1(property({ TrnsfImmblPrprty: { TrnsfImmblPrprtyDtls: [{ NameOfBuyer: 'A', PercentageShare: 100, StateCode: '19' }] } })));
    expect(get(e, `${BUYER}.CountryCode`)).toBe('91');
    expect(ruleOf(e, `${BUYER}.PinCode`).isMandatory(elem(`${BUYER}.PinCode`))).toBe(true);
    e.change(`${BUYER}.StateCode`, '99');
    expect(get(e, `${BUYER}.CountryCode`)).toBe('');
    expect(ruleOf(e, `${BUYER}.ZipCode`).isAvailable(elem(`${BUYER}.ZipCode`))).toBe(true);
    expect(ruleOf(e, `${BUYER}.PinCode`).isAvailable(elem(`${BUYER}.PinCode`))).toBe(false);
    e.change(`${BUYER}.ZipCode`, 'SW1A');
    e.change(`${BUYER}.StateCode`, '19');
    expect(get(e, `${BUYER}.ZipCode`)).toBe('');
    expect(onSave(e, `${BUYER}.StateCode`)).toBe('');
    e.change(`${BUYER}.CountryCode`, '2');
    expect(onSave(e, `${BUYER}.StateCode`)).toBe(T.stateNotForeign);
  });
});

describe('Schedule CG: availability on the non-resident side', () => {
  it.each([
    ['RES', 'N', false],
    ['RES', 'Y', true],
    ['NRI', 'N', true],
  ])('status %s, 115H %s: A3, A4, B4 to B7 shown %s', (res, flag, shown) => {
    const e = wholePassITR2({ [STATUS]: 'I', [RES]: res, [H115]: flag });
    for (const id of [`${ST}.NRITransacSec48Dtl.NRItaxSTTPaid`, `${ST}.NRISecur115AD`, `${LT}.NRIProvisoSec48`, `${LT}.NRIOnSec112and115.NRIOnSec112and115Dtls`,
      `${LT}.NRISaleOfEquityShareUs112A.DeductionUs54F`, `${LT}.NRISaleofForeignAsset.SaleonSpecAsset`]) {
      expect(!!ruleOf(e, id).isAvailable(elem(id)), id).toBe(shown);
    }
    const trc = `${B11}.0.TaxRescertifiedFlag`;
    expect([ruleOf(e, trc).isEditable(elem(trc)), ruleOf(e, trc).isMandatory(elem(trc))]).toEqual([res === 'NRI', res === 'NRI']);
  });
});
