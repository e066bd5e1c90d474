import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { wholePassITR3, elem, messageText, registerITR3, ruleOf, typedPassITR3 } from '../engine-testing';
import {
  A1, A10, A2, A3, A4, A5, A6, A9, B1, B12, B13, B2, B3, B4, B8, C1, C2, C3, DCG_TOTAL, dTable, E, E_EDIT, GEN, LT, ST, ST_BUY_BACK, VDA,
} from './ids';
import { ACCOUNT_TEXTS, CG_TEXTS as T } from './texts';

type Inputs = Record<string, unknown>;
const RES = { [GEN.residence]: 'RES', [GEN.benefit115H]: 'N' };
const NRI = { [GEN.residence]: 'NRI', [GEN.benefit115H]: 'N' };
const get = (e: FormEngine, id: string) => Number(e.record.getJsonDataByKey(id) ?? 0);
const onChange = (e: FormEngine, id: string, v: unknown) => ruleOf(e, id).changeValidation(elem(id, v)).slice(0, 2).map((k) => messageText(String(k)));
const onSave = (e: FormEngine, id: string, v?: unknown) =>
  messageText(ruleOf(e, id).saveValidation(elem(id, v === undefined ? e.record.getJsonDataByKey(id) : v)));
const exempt = (code: string, amount: number) => ({ ExemptionOrDednUs54: { ExemptionOrDednUs54Dtls: [{ ExemptionSecCode: code, ExemptionAmount: amount }] } });
const property = (x: Inputs) => ({ DateofPurchase: '2015-06-10', DateofSale: '2025-08-01', ...x });
const row112A = (x: Inputs) => ({ ShareOnOrBefore: 'BE', ISINCode: 'INE002A01018', ExpExclCnctTransfer: 0, ...x });
const S112 = 'Schedule112A.Schedule112ADtls';
const S115 = 'Schedule115AD.Schedule115ADDtls';

// [name, inputs, expected values by id]
const CASES: Array<[string, Inputs, Record<string, number>]> = [
  ['stamp value 110 on 100 keeps 100', { ...RES, [A1]: [{ FullConsideration: 100, PropertyValuation: 110 }], [B1]: [property({ FullConsideration: 100, PropertyValuation: 110 })] },
    { [`${A1}.0.FullConsideration50C`]: 100, [`${B1}.0.FullConsideration50C`]: 100 }],
  ['stamp value 111 on 100 is taken', { ...RES, [A1]: [{ FullConsideration: 100, PropertyValuation: 111 }] }, { [`${A1}.0.FullConsideration50C`]: 111 }],
  ['bought 2015-06-10 for 10,00,000, sold 2025-08-01 by a resident', { ...RES, [B1]: [property({ AquisitCost: 1000000 })] },
    { [`${B1}.0.AquisitCostIndex`]: 1480315 }],
  ['bought on 2024-07-23', { ...RES, [B1]: [property({ DateofPurchase: '2024-07-23', AquisitCost: 1000000, FullConsideration: 3000000 })] },
    { [`${B1}.0.AquisitCostIndex`]: 0, [`${B1}.0.TotalDednForEiB`]: 0, [`${B1}.0.BalanceForEiB`]: 0, [`${B1}.0.CapgainonAssets_1ea`]: 0, [`${B1}.0.TaxSec1121aiiB`]: 0, [`${B1}.0.CapgainonAssets`]: 2000000 }],
  ['sold by a non-resident', { ...NRI, [B1]: [property({ AquisitCost: 1000000, FullConsideration: 3000000 })] },
    { [`${B1}.0.AquisitCostIndex`]: 0, [`${B1}.0.BalanceForEiB`]: 0, [`${B1}.0.TaxSec1121aiiB`]: 0, [`${LT}.SaleofLandBuild.TotalLTCGImmblPrprty`]: 2000000 }],
  ['an empty date of sale: no indexation', { ...RES, [B1]: [property({ DateofSale: '', AquisitCost: 1000000, FullConsideration: 3000000 })] },
    { [`${B1}.0.AquisitCostIndex`]: 0, [`${B1}.0.ExcessAmtSec1121a`]: 0 }],
  ['balance -50,000 with exemption 20,000', { ...RES, [A1]: [{ FullConsideration: 50000, AquisitCost: 100000, ...exempt('54B', 20000) }] },
    { [`${A1}.0.Balance`]: -50000, [`${A1}.0.CapgainonAssets`]: -50000, [A10]: -50000 }],
  ['balance 30,000 with exemption 50,000', { ...RES, [A1]: [{ FullConsideration: 130000, AquisitCost: 100000, ...exempt('54B', 50000) }] },
    { [`${A1}.0.CapgainonAssets`]: 0 }],
  ['A3 sale 1,00,000, costs 1,20,000, disallowed loss 5,000', { ...RES, [A3]: [{ MFSectionCode: '1A', EquityMFonSTTDtls: { FullConsideration: 100000, DeductSec48: { AquisitCost: 120000 }, LossSec94of7Or94of8: 5000 } }] },
    { [`${A3}.0.EquityMFonSTTDtls.BalanceCG`]: -20000, [`${A3}.0.EquityMFonSTTDtls.CapgainonAssets`]: -15000, [A10]: -15000, [`${E}.InLossSetOff.StclSetoff20Per`]: 15000 }],
  ['A2 with a net worth of 5,00,000', { ...RES, [`${A2}.NetWorthOfDivision`]: 500000 }, { [`${A2}.FullConsideration`]: 0, [`${A2}.CapgainonAssets`]: -500000 }],
  ['A6 at 1,00,000 with 1,50,000 exempt', { ...RES, [A6]: { FullValueConsdOthUnqshr: 100000, ...exempt('54G', 150000) } }, { [`${A6}.BalanceCG`]: 100000, [`${A6}.CapgainonAssets`]: 0 }],
  ['A6 at -10,000 with 5,000 exempt', { ...RES, [A6]: { FullValueConsdOthUnqshr: 10000, DeductSec48: { AquisitCost: 20000 }, ...exempt('54G', 5000) } }, { [`${A6}.CapgainonAssets`]: -10000 }],
  ['a DCG total of 50,000 reaches A6e', { ...RES, 'ScheduleDOA.Ships.Rate20.DepreciationDetail.CapGainUs50': 50000 }, { [DCG_TOTAL]: 50000, [`${A6}.DeemedStcgOnAssets`]: 50000, [`${A6}.CapgainonAssets`]: 50000, [A10]: 50000, [C3]: 50000 }],
  ['a resident without 115H: A4b and A5 at 0', { ...RES, [`${A4}.NRItaxSTTNotPaid`]: 7000, [A5]: { FullValueConsdOthUnqshr: 9000 } },
    { [`${A4}.NRItaxSTTNotPaid`]: 0, [`${A5}.BalanceCG`]: 0, [`${A5}.CapgainonAssets`]: 0, [A10]: 0 }],
  ['B4 -20,000 with 54F 5,000', { ...RES, [S112]: [{ ShareOnOrBefore: 'AE', TotSaleValue: 10000, AcquisitionCost: 30000, ExpExclCnctTransfer: 0 }], [`${B4}.DeductionUs54F`]: 5000 },
    { [`${B4}.BalanceCG`]: -20000, [`${B4}.CapgainonAssets`]: -20000, [B13]: -20000 }],
  ['B4 3,00,000 with 54F 3,50,000', { ...RES, [S112]: [{ ShareOnOrBefore: 'AE', TotSaleValue: 300000, AcquisitionCost: 0, ExpExclCnctTransfer: 0 }], [`${B4}.DeductionUs54F`]: 350000 },
    { [`${B4}.CapgainonAssets`]: 0 }],
  ['B8 90,000 against one 115F row of 70,000', { ...NRI, [`${B8}.SaleonSpecAsset`]: 200000, [`${B8}.DednSpecAssetus115`]: 90000, [dTable('115F')]: [{ AmtDeducted: 70000 }] },
    { [`${B8}.DednSpecAssetus115`]: 70000, [`${B8}.BalonSpeciAsset`]: 130000 }],
  // Only the first 115F row caps B8.
  ['B8 90,000 against 115F rows of 70,000 and 30,000', { ...NRI, [`${B8}.SaleonSpecAsset`]: 200000, [`${B8}.DednSpecAssetus115`]: 90000, [dTable('115F')]: [{ AmtDeducted: 70000 }, { AmtDeducted: 30000 }] },
    { [`${B8}.DednSpecAssetus115`]: 70000, [`${B8}.BalonSpeciAsset`]: 130000 }],
  ['B8 60,000 against 115F rows of 70,000 and 30,000', { ...NRI, [`${B8}.SaleonSpecAsset`]: 200000, [`${B8}.DednSpecAssetus115`]: 60000, [dTable('115F')]: [{ AmtDeducted: 70000 }, { AmtDeducted: 30000 }] },
    { [`${B8}.DednSpecAssetus115`]: 60000, [`${B8}.BalonSpeciAsset`]: 140000 }],
  ['a non-resident treaty row with certificate "N"', { ...NRI, [`${A2}.FMV11UAEii`]: 1000, [A9]: [{ DTAAamt: 1000, ItemNoincl: 'A2c', TaxRescertifiedFlag: 'N', RateAsPerTreaty: 0, RateAsPerITAct: 30 }] },
    { [`${ST}.TotalAmtNotTaxUsDTAAStcg`]: 0, [`${ST}.TotalAmtTaxUsDTAAStcg`]: 0, [A10]: 1000, [`${E}.InStcgAppRate.CurrYearIncome`]: 1000 }],
  ['a resident treaty row at 10 against 20', { ...RES, [`${A2}.FMV11UAEii`]: 1000, [A9]: [{ DTAAamt: 400, ItemNoincl: 'A2c', RateAsPerTreaty: 10, RateAsPerITAct: 20 }] },
    { [`${A9}.0.ApplicableRate`]: 10, [`${ST}.TotalAmtTaxUsDTAAStcg`]: 400, [A10]: 1000, [`${E}.InStcgAppRate.CurrYearIncome`]: 600, [`${E}.InStcgDTAARate.CurrYearIncome`]: 400 }],
  ['a resident treaty row at rate 0', { ...RES, [`${B4}.DeductionUs54F`]: 0, [S112]: [{ ShareOnOrBefore: 'AE', TotSaleValue: 5000, AcquisitionCost: 0, ExpExclCnctTransfer: 0 }], [B12]: [{ DTAAamt: 2000, ItemNoincl: 'B4c_112A', RateAsPerTreaty: 0, RateAsPerITAct: 12.5 }] },
    { [`${LT}.TotalAmtNotTaxUsDTAALtcg`]: 2000, [B13]: 3000, [`${E}.InLtcg12_5Per.CurrYearIncome`]: 3000 }],
  ['a 30 % loss of 100 against 60 and 80', { ...NRI, [`${ST}.PassThrIncNatureSTCG30Per`]: -100, [`${ST}.PassThrIncNatureSTCGAppRate`]: 60, [`${ST}.PassThrIncNatureSTCG20Per`]: 80 },
    { [`${E}.InStcgAppRate.StclSetoff30Per`]: 60, [`${E}.InStcg20Per.StclSetoff30Per`]: 40, [`${E}.InStcgAppRate.CurrYrCapGain`]: 0, [`${E}.InStcg20Per.CurrYrCapGain`]: 40, [`${E}.LossRemainSetOff.StclSetoff30Per`]: 0, [C1]: 40 }],
  ['a long-term loss with only short-term gains', { ...RES, [`${LT}.PassThrIncNatureLTCG12_5Per`]: -500, [`${ST}.PassThrIncNatureSTCGAppRate`]: 300 },
    { [`${E}.LossRemainSetOff.LtclSetOff12_5Per`]: 500, [`${E}.InStcgAppRate.CurrYrCapGain`]: 300, [C3]: 300 }],
  ['VDA 50,000 against a cost of 80,000; two CG rows and one BI row', {
    ...RES, [VDA]: [{ HeadUndIncTaxed: 'CG', ConsidReceived: 50000, AcquisitionCost: 80000 }, { HeadUndIncTaxed: 'CG', ConsidReceived: 30000, AcquisitionCost: 20000 },
      { HeadUndIncTaxed: 'BI', ConsidReceived: 5000, AcquisitionCost: 0 }],
  }, { [`${VDA}.0.IncomeFromVDA`]: 0, 'ScheduleVDA.TotIncCapGain': 10000, 'ScheduleVDA.TotIncBusiness': 5000, [C2]: 10000, [C3]: 10000 }],
  ['the BE row of 100 shares at 550', { ...RES, [S112]: [row112A({ NumSharesUnits: 100, SalePricePerShareUnit: 550, AcquisitionCost: 30000, FairMktValuePerShareunit: 400, ExpExclCnctTransfer: 500 })] },
    { [`${S112}.0.TotSaleValue`]: 55000, [`${S112}.0.TotFairMktValueCapAst`]: 40000, [`${S112}.0.LTCGBeforelower6and11`]: 40000, [`${S112}.0.CostAcqWithoutIndx`]: 40000,
      [`${S112}.0.TotalDeductions`]: 40500, [`${S112}.0.Balance`]: 14500, 'Schedule112A.Balance112A': 14500, [`${B4}.BalanceCG`]: 14500 }],
  ['a row sold below its 31 January 2018 value', { ...RES, [S112]: [row112A({ NumSharesUnits: 100, SalePricePerShareUnit: 350, AcquisitionCost: 30000, FairMktValuePerShareunit: 400 })] },
    { [`${S112}.0.LTCGBeforelower6and11`]: 35000, [`${S112}.0.CostAcqWithoutIndx`]: 35000, [`${S112}.0.Balance`]: 0 }],
  ['a 115AD row switches 112A off', {
    ...RES, [GEN.benefit115H]: 'Y', [S112]: [], [S115]: [row112A({ NumSharesUnits: 10, SalePricePerShareUnit: 100, AcquisitionCost: 200, FairMktValuePerShareunit: 0 })],
  }, { 'Schedule115AD.Balance115AD': 800, 'Schedule112A.Balance112A': 0, [`${B4}.BalanceCG`]: 0, [`LongTermCapGain23.NRISaleOfEquityShareUs112A.BalanceCG`.replace(/^/, 'ScheduleCGFor23.')]: 800 }],
];

describe('ITR-3 Schedule CG, 112A, 115AD and VDA: computed figures', () => {
  it.each(CASES)('%s', (_n, inputs, expected) => {
    const e = wholePassITR3(inputs);
    for (const [id, v] of Object.entries(expected)) expect(get(e, id), id).toBe(v);
  });

  it.each(CASES)('typed in one by one equals the whole pass: %s', (_n, inputs, expected) => {
    const whole = wholePassITR3(inputs);
    const typed = typedPassITR3(inputs);
    // A field not shown keeps what was typed before it was hidden; the return drops it.
    const shown = Object.keys(expected).filter((id) => whole.isAvailable(id));
    for (const id of [...shown, A10, B13, C1, C2, C3]) expect(get(typed, id), id).toBe(get(whole, id));
  });

  it('eiA 1,25,000 against eiB 80,000 on a typed indexed cost: excess 45,000, kept per row while another row changes', () => {
    const e = wholePassITR3({ ...RES, [B1]: [property({ FullConsideration: 2000000, AquisitCost: 1000000 }), property({ FullConsideration: 500, AquisitCost: 100 })] });
    const id = `${B1}.0.AquisitCostIndex`;
    ruleOf(e, id).changeValidation(elem(id, 1600000));
    e.change(id, 1600000);
    expect([`TaxSec1121aiiB`, 'TaxSec1121a', 'ExcessAmtSec1121a'].map((c) => get(e, `${B1}.0.${c}`))).toEqual([125000, 80000, 45000]);
    expect(get(e, `${LT}.SaleofLandBuild.TotalExcessTax`)).toBe(45000);
    e.change(`${B1}.1.AquisitCost`, 200);
    e.triggerAllFormulae();
    expect(get(e, id)).toBe(1600000);
    e.change(`${B1}.0.AquisitCost`, 900000);
    expect(get(e, id)).toBe(1332283);
  });
});

describe('ITR-3 Schedule CG: checks', () => {
  it('buyers at 60 % and 50 % fail the share check; 60 % and 40 % pass', () => {
    const buyers = (a: number, b: number) => ({ TrnsfImmblPrprty: { TrnsfImmblPrprtyDtls: [{ NameOfBuyer: 'A', PercentageShare: a }, { NameOfBuyer: 'B', PercentageShare: b }] } });
    const id = `${B1}.0.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls.0.PercentageShare`;
    expect(onSave(wholePassITR3({ [B1]: [property({ FullConsideration: 9, ...buyers(60, 50) })] }), id)).toBe(T.percent100);
    expect(onSave(wholePassITR3({ [B1]: [property({ FullConsideration: 9, ...buyers(60, 40) })] }), id)).toBe('');
  });

  it('a buyer in state 99 takes a ZIP code instead of a PIN, and any country but India', () => {
    const b = `${B1}.0.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls.0`;
    const e = wholePassITR3({ [B1]: [property({ FullConsideration: 9, TrnsfImmblPrprty: { TrnsfImmblPrprtyDtls: [{ StateCode: '99', CountryCode: '91', PinCode: 110001 }] } })] });
    expect(ruleOf(e, `${b}.ZipCode`).isAvailable(elem(`${b}.ZipCode`))).toBe(true);
    expect(ruleOf(e, `${b}.PinCode`).isAvailable(elem(`${b}.PinCode`))).toBe(false);
    expect(e.record.getJsonDataByKey(`${b}.CountryCode`) ?? '').toBe('');
  });

  it.each([
    ['India with the state "Foreign"', '99', '91', T.indiaWithForeignStateOnChange],
    ['a foreign country with the state "Foreign"', '99', '2', ''],
    ['India with an Indian state', '19', '91', ''],
  ])('an A1 buyer, country typed: %s', (_n, state, country, text) => {
    const b = `${A1}.0.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls.0`;
    const e = wholePassITR3({ [A1]: [{ FullConsideration: 9, TrnsfImmblPrprty: { TrnsfImmblPrprtyDtls: [{ NameOfBuyer: 'A', StateCode: state }] } }] });
    expect(onChange(e, `${b}.CountryCode`, country)[0]).toBe(text);
  });

  it.each([
    ['a deduction row typed without a consideration', 0, 'row', T.dedn48],
    ['the deductions\' total on save without a consideration', 0, 'total', T.dedn48],
    ['a deduction row typed with a consideration', 500000, 'row', ''],
    ['the total on save with a consideration', 500000, 'total', ''],
  ] as const)('B2 slump sale: %s', (_n, fmv, where, text) => {
    const e = wholePassITR3({ [B2]: { FMV11UAEii: fmv, ...exempt('54EC', 100000) } });
    const id = where === 'row' ? `${B2}.ExemptionOrDednUs54.ExemptionOrDednUs54Dtls.0.ExemptionAmount` : `${B2}.ExemptionOrDednUs54.ExemptionGrandTotal`;
    expect(where === 'row' ? onChange(e, id, 100000)[0] : onSave(e, id, 100000)).toBe(text);
  });

  it('the A1 dates: before 2001, after the year, a sale before the purchase, an early sale warned', () => {
    const e = wholePassITR3({ [A1]: [{ DateofPurchase: '2020-01-01' }] });
    expect(onChange(e, `${A1}.0.DateofPurchase`, '2000-12-31')[0]).toBe(T.a1PurchaseBefore2001);
    expect(onChange(e, `${A1}.0.DateofPurchase`, '2026-04-01')[0]).toBe(T.a1PurchaseAfterYear);
    expect(onChange(e, `${A1}.0.DateofSale`, '2019-12-31')[0]).toBe(T.a1SaleBeforePurchase);
    expect(onChange(e, `${A1}.0.DateofSale`, '2026-04-01')[0]).toBe(T.a1SaleAfterYear);
    expect(onChange(e, `${A1}.0.DateofSale`, '2024-05-01')).toEqual(['', T.saleEarly]);
  });

  it('two A3 rows cannot both be "1A"; a resident without 115H has no code left for a second row', () => {
    const e = wholePassITR3({ ...RES, [A3]: [{ MFSectionCode: '1A' }, {}] });
    expect(e.getEnum(`${A3}.1.MFSectionCode`, elem(`${A3}.1.MFSectionCode`)).map(String)).toEqual([]);
    const n = wholePassITR3({ ...NRI, [A3]: [{ MFSectionCode: '1A' }, {}] });
    expect(n.getEnum(`${A3}.1.MFSectionCode`, elem(`${A3}.1.MFSectionCode`)).map(String)).toEqual(['5AD1biip']);
  });

  it('a positive buy-back loss fails the range check', () => {
    const e = wholePassITR3({});
    const id = `${ST_BUY_BACK}.CapitalLossBuyBackSharesDtls.0.Amount`;
    expect(ruleOf(e, id).changeValidation(elem(id, 5))[0]).not.toBe('');
    expect(ruleOf(e, id).changeValidation(elem(id, -5))[0]).toBe('');
  });

  it("the non-resident's B3 codes; 54F of 6 and 5 crore in two B3 rows fail at the second", () => {
    const e = wholePassITR3({ ...NRI, [B3]: [{ Proviso112Applicabledtls: { DeductionUs54F: 60000000 } }, {}] });
    expect(e.getEnum(`${B3}.0.Proviso112SectionCode`, elem(`${B3}.0.Proviso112SectionCode`)).map(String)).toEqual(['22']);
    expect(onChange(e, `${B3}.1.Proviso112Applicabledtls.DeductionUs54F`, 50000000)[0]).toBe(T.limit54F);
    expect(onChange(e, `${B3}.1.Proviso112Applicabledtls.DeductionUs54F`, 40000000)[0]).toBe('');
  });

  it('B8: a deduction above the first 115F row is told; a 115F transfer after 2025-03-31 is refused, the other tables take it', () => {
    const e = wholePassITR3({ ...NRI, [dTable('115F')]: [{ AmtDeducted: 70000 }, { AmtDeducted: 30000 }] });
    expect(onChange(e, `${B8}.DednSpecAssetus115`, 90000)[0]).toBe(T.b8Cap);
    expect(onChange(e, `${B8}.DednSpecAssetus115`, 70000)[0]).toBe('');
    expect(onChange(e, `${dTable('115F')}.0.DateofTransfer`, '2025-03-31')[0]).toBe('');
    expect(onChange(e, `${dTable('115F')}.0.DateofTransfer`, '2025-06-01')[0]).toBe(T.dateAfter115F);
    expect(onChange(e, `${dTable('115F')}.0.DateofTransfer`, '2026-04-01')[0]).toBe(T.dateAfter115F);
    expect(onChange(e, `${dTable('54')}.0.DateofTransfer`, '2025-06-01')[0]).toBe('');
    expect(onChange(e, `${dTable('54')}.0.DateofTransfer`, '2026-04-01')[0]).toBe(T.dateAfterYear);
  });

  it('B10 rows of 2023-24 may name 54GB; rows of 2022-23 not 54B', () => {
    const t = `${LT}.UnutilizedCg.UnutilizedCgPrvYrDtls`;
    const e = wholePassITR3({ [`${LT}.UnutilizedLtcgFlag`]: 'Y', [t]: [{ PrvYrInWhichAsstTrnsfrd: '2023-24' }, { PrvYrInWhichAsstTrnsfrd: '2022-23' }] });
    expect(e.getEnum(`${t}.0.SectionClmd`, elem(`${t}.0.SectionClmd`)).map(String)).toContain('54GB');
    expect(e.getEnum(`${t}.1.SectionClmd`, elem(`${t}.1.SectionClmd`)).map(String)).not.toContain('54B');
  });

  it.each([
    ['54 claimed without a table row', { [B1]: [property(exempt('54', 2000000))] }, '54', T.match('54')],
    ['one 54 row of the claim', { [B1]: [property(exempt('54', 2000000))], [dTable('54')]: [{ AmtDeducted: 2000000 }] }, '54', ''],
    ['54F of 3 and 2 crore against one row of 5 crore', { ...RES, [`${B4}.DeductionUs54F`]: 30000000, [B1]: [property(exempt('54F', 20000000))], [dTable('54F')]: [{ AmtDeducted: 50000000 }] }, '54F', ''],
    ['B8 90,000 against two 115F rows of 70,000 and 30,000', { ...NRI, [`${B8}.DednSpecAssetus115`]: 90000, [dTable('115F')]: [{ AmtDeducted: 70000 }, { AmtDeducted: 30000 }] }, '115F', T.match('115F')],
  ] as const)('block D: %s', (_n, inputs, section, text) => {
    const e = wholePassITR3(inputs as Inputs);
    expect(onSave(e, dTable(section), [])).toBe(text);
  });

  it('block D caps: two 54 rows of 6 crore fail at the second; two 54F rows pass; 54EC of 50,00,001 fails', () => {
    const e = wholePassITR3({ [dTable('54')]: [{ AmtDeducted: 60000000 }, {}], [dTable('54F')]: [{ AmtDeducted: 60000000 }, {}] });
    expect(onChange(e, `${dTable('54')}.1.AmtDeducted`, 60000000)[0]).toBe(T.max54);
    expect(onChange(e, `${dTable('54F')}.1.AmtDeducted`, 60000000)[0]).toBe('');
    expect(onChange(e, `${dTable('54EC')}.0.AmtInvested`, 5000001)[0]).toBe(T.max54EC);
    expect(onChange(e, `${dTable('54EC')}.0.AmtInvested`, 5000000)[0]).toBe('');
  });

  it('an IFSC of the right form whose bank the lookup does not know is refused', () => {
    const e = registerITR3();
    expect(onChange(e, `${dTable('54')}.0.IFSC`, 'ZZZZ0123456')[0]).toBe(T.ifscUnknown);
  });

  it('table E edited: a cell above its gain gives the first message; a short-term loss left while gains remain fails on save', () => {
    const e = wholePassITR3({ ...RES, [E_EDIT]: 'Y', [`${ST}.PassThrIncNatureSTCG20Per`]: -100, [`${ST}.PassThrIncNatureSTCGAppRate`]: 60 });
    expect(onChange(e, `${E}.InStcgAppRate.StclSetoff20Per`, 70)[0]).toBe(T.rowAbove);
    expect(onChange(e, `${E}.InStcgAppRate.StclSetoff20Per`, 50)[0]).toBe('');
    e.change(`${E}.InStcgAppRate.StclSetoff20Per`, 50);
    expect(get(e, `${E}.LossRemainSetOff.StclSetoff20Per`)).toBe(50);
    expect(onSave(e, `${E}.LossRemainSetOff.StclSetoff20Per`)).toBe(T.lossLeft);
    expect(onSave(wholePassITR3({ ...RES, [`${LT}.PassThrIncNatureLTCG12_5Per`]: -5, [`${ST}.PassThrIncNatureSTCGAppRate`]: 3 }), `${E}.LossRemainSetOff.LtclSetOff12_5Per`)).toBe('');
  });

  it('VDA: a transfer dated 2026-04-01 fails; before the acquisition wins', () => {
    const e = wholePassITR3({ [VDA]: [{ DateofAcquisition: '2026-05-01' }] });
    expect(onSave(e, `${VDA}.0.DateofTransfer`, '2026-04-01')).toBe(T.vdaTransferBeforeAcquisition);
    const f = wholePassITR3({ [VDA]: [{ DateofAcquisition: '2025-05-01' }] });
    expect(onSave(f, `${VDA}.0.DateofTransfer`, '2026-04-01')).toBe(T.vdaTransferAfterYear);
  });
});

describe('ITR-3 Schedule CG: texts of the typed cells', () => {
  const A1B = `${A1}.0.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls.0`;
  const B1B = `${B1}.0.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls.0`;
  it.each([
    ['A9 treaty rate 101', `${A9}.0.RateAsPerTreaty`, 101, T.a9RateRange],
    ['A9 Act rate 100', `${A9}.0.RateAsPerITAct`, 100, ''],
    ['B12 treaty rate 100.5', `${B12}.0.RateAsPerTreaty`, 100.5, T.b12RateRange],
    ['B12 Act rate -1', `${B12}.0.RateAsPerITAct`, -1, T.b12RateRange],
    ['B12 Act rate 0', `${B12}.0.RateAsPerITAct`, 0, ''],
    ['A1 buyer PAN ABCD12345', `${A1B}.PANofBuyer`, 'ABCD12345', 'Invalid PAN. PAN format should be First 5 Alphabets, next 4 digits, then 1 Alphabet in A1f in Schedule CG'],
    ['B1 buyer PAN abcde1234f', `${B1B}.PANofBuyer`, 'abcde1234f', 'Invalid PAN. PAN format should be First 5 Alphabets, next 4 digits, then 1 Alphabet in B1f in Schedule CG'],
    ['B1 buyer PAN ABCDE1234F', `${B1B}.PANofBuyer`, 'ABCDE1234F', ''],
    ['A1 buyer Aadhaar of 11 digits', `${A1B}.AaadhaarOfBuyer`, '12345678901', 'Please enter a valid 12 digit aadhaar in A1f in Schedule CG'],
    ['A1 buyer Aadhaar of zeros', `${A1B}.AaadhaarOfBuyer`, '000000000000', T.aadhaarZerosOnes],
    ['A1 buyer Aadhaar of ones', `${A1B}.AaadhaarOfBuyer`, '111111111111', T.aadhaarZerosOnes],
    ['A1 buyer Aadhaar 234567890124', `${A1B}.AaadhaarOfBuyer`, '234567890124', ''],
    ['B1 buyer Aadhaar of ones', `${B1B}.AaadhaarOfBuyer`, '111111111111', 'Please enter a valid 12 digit aadhaar no. in B1f in Schedule CG'],
    ['54 account of zeros', `${dTable('54')}.0.AccountNo`, '0000', 'Please Enter Valid input'],
    ['54D account of zeros', `${dTable('54D')}.0.AccountNo`, '000', 'Please Enter Valid input'],
    ['54D account ending in a letter', `${dTable('54D')}.0.AccountNo`, '12345A', 'Please Enter Valid Input'],
    ['54F account of zeros', `${dTable('54F')}.0.AccountNo`, '0', 'Please Enter Valid Input'],
    ['54 account with "--"', `${dTable('54')}.0.AccountNo`, '12--34', 'Please Enter Valid input'],
    ['54G account 1234/56', `${dTable('54G')}.0.AccountNo`, '1234/56', ''],
    ['54B IFSC of 10 characters', `${dTable('54B')}.0.IFSC`, 'SBIN012345', T.ifscPattern],
  ] as const)('%s', (_n, id, value, text) => {
    const e = wholePassITR3({ ...NRI, [A9]: [{}], [B12]: [{}], [A1]: [{ TrnsfImmblPrprty: { TrnsfImmblPrprtyDtls: [{}] } }], [B1]: [{ TrnsfImmblPrprty: { TrnsfImmblPrprtyDtls: [{}] } }],
      ...Object.fromEntries(['54', '54B', '54D', '54F', '54G'].map((s) => [dTable(s), [{}]])) });
    expect(onChange(e, id, value)[0]).toBe(text);
  });

  it('the empty-cell texts of the deposit cells name their table', () => {
    expect(Object.fromEntries(Object.entries(ACCOUNT_TEXTS).map(([s, t]) => [s, t.empty]))).toEqual({
      '54': T.accountEmpty, '54B': T.accountEmpty, '54D': T.accountEmpty, '54F': 'Please enter the Account Number', '54G': T.accountEmpty, '54GA': T.accountEmpty,
    });
    expect(messageText(`form.errors.${`${dTable('54F')}.IFSC`.toLowerCase().replace(/\./g, '_')}.basic.0`)).toBe('Please enter a valid IFS code');
    expect(messageText(`form.errors.${`${dTable('54')}.IFSC`.toLowerCase().replace(/\./g, '_')}.basic.0`)).toBe('IFSC code is mandatory');
  });
});

describe('ITR-3 Schedule CG: block D mandatory cells', () => {
  // Which of a row's cells are mandatory, for each table and a few rows.
  const DEPOSIT = { AmtDeposited: 5000 };
  it.each([
    ['54, empty row', '54', {}, ['DateofTransfer']],
    ['54, transfer date only', '54', { DateofTransfer: '2025-06-01' }, ['DateofTransfer', 'AmtDeducted']],
    ['54, a deposit', '54', DEPOSIT, ['DateofTransfer', 'DepositDate', 'AccountNo', 'IFSC']],
    ['54, an IFSC only', '54', { IFSC: 'SBIN0001234' }, ['DateofTransfer', 'AccountNo']],
    ['54, a deposit date only', '54', { DepositDate: '2025-07-01' }, ['DateofTransfer', 'AccountNo', 'IFSC']],
    ['54B, transfer date and no deposit', '54B', { DateofTransfer: '2025-06-01' }, ['DateofTransfer', 'DateofPurchase', 'AmtDeducted']],
    ['54B, transfer date and a deposit', '54B', { DateofTransfer: '2025-06-01', ...DEPOSIT }, ['DateofTransfer', 'DepositDate', 'AccountNo', 'IFSC', 'AmtDeducted']],
    ['54B, an account only', '54B', { AccountNo: '12345' }, ['DateofTransfer', 'DepositDate']],
    ['54D, empty row', '54D', {}, ['DateofAcquisition', 'AmtDeducted']],
    ['54EC, empty row', '54EC', {}, ['DateofTransfer', 'AmtDeducted']],
    ['54F, an account only', '54F', { AccountNo: '12345' }, ['DateofTransfer', 'DepositDate', 'IFSC', 'AmtDeducted']],
    ['54G, a deposit', '54G', DEPOSIT, ['DateofTransfer', 'DepositDate', 'AccountNo', 'IFSC']],
    ['54GA, an IFSC only', '54GA', { IFSC: 'SBIN0001234' }, ['DateofTransfer', 'AmtDeducted']],
    ['115F, empty row', '115F', {}, ['DateofTransfer', 'AmtInvested', 'DateofInvestment', 'AmtDeducted']],
  ] as const)('%s', (_n, section, row, mandatory) => {
    const e = wholePassITR3({ ...NRI, [dTable(section)]: [row] });
    const cells = [...e.fields.keys()].filter((k) => k.startsWith(`${dTable(section)}.`)).map((k) => k.slice(dTable(section).length + 1));
    const shown = cells.filter((c) => ruleOf(e, `${dTable(section)}.${c}`).isMandatory(elem(`${dTable(section)}.0.${c}`, undefined)));
    expect(shown.sort()).toEqual([...mandatory].sort());
  });
});

describe('ITR-3 Schedules 112A and 115AD', () => {
  it('an AE row: columns 4, 5 and 10 at 0, the ISIN and name placeholders, column 7 = column 8; back to BE clears the ISIN', () => {
    const e = wholePassITR3({ ...RES, [S112]: [row112A({ ShareOnOrBefore: 'AE', NumSharesUnits: 9, SalePricePerShareUnit: 9, FairMktValuePerShareunit: 9, TotSaleValue: 5000, AcquisitionCost: 3000 })] });
    expect(['NumSharesUnits', 'SalePricePerShareUnit', 'FairMktValuePerShareunit', 'LTCGBeforelower6and11'].map((c) => get(e, `${S112}.0.${c}`))).toEqual([0, 0, 0, 0]);
    expect(e.record.getJsonDataByKey(`${S112}.0.ISINCode`)).toBe('INNOTREQUIRD');
    // The name is a page formula (it runs while the page recomputes the row).
    expect(ruleOf(e, `${S112}.0.ShareUnitName`).Formula(elem(`${S112}.0.ShareUnitName`))).toBe('CONSOLIDATED');
    expect(get(e, `${S112}.0.CostAcqWithoutIndx`)).toBe(3000);
    e.change(`${S112}.0.ShareOnOrBefore`, 'BE');
    expect(e.record.getJsonDataByKey(`${S112}.0.ISINCode`) ?? '').toBe('');
  });

  it('rows in both schedules keep both totals at 0 and refuse the save of either page', () => {
    const e = wholePassITR3({ ...RES, [GEN.benefit115H]: 'Y', [S112]: [row112A({ NumSharesUnits: 1, SalePricePerShareUnit: 10 })], [S115]: [row112A({ NumSharesUnits: 1, SalePricePerShareUnit: 10 })] });
    expect([get(e, 'Schedule112A.SaleValue112A'), get(e, 'Schedule115AD.SaleValue115AD')]).toEqual([0, 0]);
    expect(onSave(e, S112, [])).toBe(T.both112A);
    expect(onSave(e, S115, [])).toBe(T.both115AD);
  });

  it('12.5 shares pass the 112A pattern, 12.12345 not', () => {
    const e = registerITR3();
    const id = `${S112}.0.NumSharesUnits`;
    expect(ruleOf(e, id).changeValidation(elem(id, '12.5'))[0]).toBe('');
    expect(ruleOf(e, id).changeValidation(elem(id, '12.12345'))[0]).not.toBe('');
  });
});
