// The cases each form with Schedule CG runs through its own adapter for the
// item cells both forms share (item-cells.ts, property-cells.ts): the section
// 48 items, a non-resident's items on either side, the treaty rows, deemed
// and pass-through gains, the item totals and the property rows.
import { describe, expect, it } from 'vitest';
import type { FormEngine } from '../../engine/engine';

const ST = 'ScheduleCGFor23.ShortTermCapGainFor23';
const LT = 'ScheduleCGFor23.LongTermCapGain23';
const A1 = `${ST}.SaleofLandBuild.SaleofLandBuildDtls`;
const B1 = `${LT}.SaleofLandBuild.SaleofLandBuildDtls`;
const RESIDENCE = 'PartA_GEN1.FilingStatus.ResidentialStatus';

export interface ItemCellsForm {
  name: string;
  /** The cell of A1's gain and of B1's (item 1e). */
  a1Gain: string;
  b1Gain: string;
  /** An A1 row's deduction u/s 54B in the form's own cells. */
  a1Deduction54B: (amount: number) => Record<string, unknown>;
  computed(inputs: Record<string, unknown>): FormEngine;
}

interface Case {
  name: string;
  residence: 'RES' | 'NRI';
  inputs: (f: ItemCellsForm) => Record<string, unknown>;
  /** Member → value; an absent member counts 0. */
  expected: (f: ItemCellsForm) => Record<string, number>;
}

const unquoted = {
  FullValueConsdRecvUnqshr: 100000, FairMrktValueUnqshr: 150000, FullValueConsdOthUnqshr: 20000,
  DeductSec48: { AquisitCost: 50000, ImproveCost: 10000, ExpOnTrans: 5000 }, LossSec94of7Or94of8: 3000,
};
const nonResidentSecurities = { [`${ST}.NRISecur115AD`]: { FullValueConsdRecvUnqshr: 80000, DeductSec48: { AquisitCost: 30000 } } };
const nonResidentProviso = { [`${LT}.NRIProvisoSec48`]: { LTCGWithoutBenefit: 50000, DeductionUs54F: 20000 } };
const treatyRow = (amount: number, rate: number) => ({
  ItemNoincl: 'A1e', CountryCodeExcludingIndia: '2', DTAAamt: amount, TaxRescertifiedFlag: 'Y', RateAsPerTreaty: rate, RateAsPerITAct: 20,
});
const deemed = (flag: 'Y' | 'N') => ({
  [`${ST}.AmtDeemedStcg`]: 5000, [`${ST}.UnutilizedStcgFlag`]: flag,
  [`${ST}.UnutilizedCg.UnutilizedCgPrvYrDtls`]: [{ PrvYrInWhichAsstTrnsfrd: '2022-23', AmtUnutilized: 2000 }],
});

export const ITEM_CELL_CASES: readonly Case[] = [
  {
    name: 'unquoted shares sold below their fair market value: the 50CA value, the costs and the 94(7) loss added back',
    residence: 'RES',
    inputs: () => ({ [`${ST}.SaleOnOtherAssets`]: unquoted }),
    expected: () => ({
      [`${ST}.SaleOnOtherAssets.FullValueConsdSec50CA`]: 150000, [`${ST}.SaleOnOtherAssets.FullConsideration`]: 170000,
      [`${ST}.SaleOnOtherAssets.DeductSec48.TotalDedn`]: 65000, [`${ST}.SaleOnOtherAssets.BalanceCG`]: 105000,
      [`${ST}.SaleOnOtherAssets.CapgainonAssets`]: 108000, [`${ST}.TotalSTCG`]: 108000,
    }),
  },
  {
    name: "a non-resident's 115AD securities count for a non-resident",
    residence: 'NRI',
    inputs: () => nonResidentSecurities,
    expected: () => ({
      [`${ST}.NRISecur115AD.FullConsideration`]: 80000, [`${ST}.NRISecur115AD.BalanceCG`]: 50000,
      [`${ST}.NRISecur115AD.CapgainonAssets`]: 50000, [`${ST}.TotalSTCG`]: 50000,
    }),
  },
  {
    name: "a non-resident's 115AD securities count nothing for a resident",
    residence: 'RES',
    inputs: () => nonResidentSecurities,
    expected: () => ({ [`${ST}.NRISecur115AD.BalanceCG`]: 0, [`${ST}.NRISecur115AD.CapgainonAssets`]: 0, [`${ST}.TotalSTCG`]: 0 }),
  },
  {
    name: 'a non-resident\'s proviso gain less its 54F deduction',
    residence: 'NRI',
    inputs: () => nonResidentProviso,
    expected: () => ({ [`${LT}.NRIProvisoSec48.BalanceCG`]: 30000, [`${LT}.TotalLTCG`]: 30000 }),
  },
  {
    name: 'the proviso gain of a non-resident counts nothing for a resident',
    residence: 'RES',
    inputs: () => nonResidentProviso,
    expected: () => ({ [`${LT}.NRIProvisoSec48.BalanceCG`]: 0, [`${LT}.TotalLTCG`]: 0 }),
  },
  {
    name: 'treaty rows of a non-resident with a certificate: rate 0 is not chargeable, the lower rate is',
    residence: 'NRI',
    inputs: () => ({ [`${ST}.NRICgDTAA.NRIDTAADtls`]: [treatyRow(10000, 0), treatyRow(4000, 10)] }),
    expected: () => ({
      [`${ST}.NRICgDTAA.NRIDTAADtls.0.ApplicableRate`]: 0, [`${ST}.NRICgDTAA.NRIDTAADtls.1.ApplicableRate`]: 10,
      [`${ST}.TotalAmtNotTaxUsDTAAStcg`]: 10000, [`${ST}.TotalAmtTaxUsDTAAStcg`]: 4000,
    }),
  },
  {
    name: "the deemed gain takes the earlier years' unutilised amounts while their question is answered yes",
    residence: 'RES',
    inputs: () => deemed('Y'),
    expected: () => ({ [`${ST}.TotalAmtDeemedStcg`]: 7000, [`${ST}.TotalSTCG`]: 7000 }),
  },
  {
    name: "the deemed gain leaves the earlier years' rows out while the question is answered no",
    residence: 'RES',
    inputs: () => deemed('N'),
    expected: () => ({ [`${ST}.TotalAmtDeemedStcg`]: 5000, [`${ST}.TotalSTCG`]: 5000 }),
  },
  {
    name: 'pass-through gains: each term sums its rates',
    residence: 'RES',
    inputs: () => ({
      [`${ST}.PassThrIncNatureSTCG20Per`]: 1000, [`${ST}.PassThrIncNatureSTCG30Per`]: 2000, [`${ST}.PassThrIncNatureSTCGAppRate`]: 3000,
      [`${LT}.PassThrIncNatureLTCGUs112A12_5Per`]: 4000, [`${LT}.PassThrIncNatureLTCG12_5Per`]: 5000,
    }),
    expected: () => ({
      [`${ST}.PassThrIncNatureSTCG`]: 6000, [`${LT}.PassThrIncNatureLTCG`]: 9000, [`${ST}.TotalSTCG`]: 6000, [`${LT}.TotalLTCG`]: 9000,
    }),
  },
  {
    name: 'a short-term property: 50C within the tolerance keeps the consideration; the 54B deduction comes off',
    residence: 'RES',
    inputs: (f) => ({
      [A1]: [{
        DateofPurchase: '2024-09-01', DateofSale: '2025-06-01', FullConsideration: 900000, PropertyValuation: 950000, AquisitCost: 700000,
        ExpOnTrans: 10000, ...f.a1Deduction54B(50000),
      }],
    }),
    expected: (f) => ({
      [`${A1}.0.FullConsideration50C`]: 900000, [`${A1}.0.TotalDedn`]: 710000, [`${A1}.0.Balance`]: 190000, [`${A1}.0.${f.a1Gain}`]: 140000,
      [`${ST}.TotalSTCG`]: 140000,
    }),
  },
  {
    name: 'a long-term property bought after the cut-off: costs, exemptions and numbered improvements; the item total is its gain',
    residence: 'RES',
    inputs: () => ({
      [B1]: [{
        DateofPurchase: '2024-08-01', DateofSale: '2025-06-01', FullConsideration: 5000000, PropertyValuation: 5000000, AquisitCost: 1000000,
        ExpOnTrans: 50000,
        CostOfImprovements: { CostOfImprovementsDtls: [{ ImproveCost: 100000, ImproveDate: '2024-25' }, { ImproveCost: 50000, ImproveDate: '2025-26' }] },
        ExemptionOrDednUs54: { ExemptionOrDednUs54Dtls: [{ ExemptionSecCode: '54EC', ExemptionAmount: 100000 }] },
      }],
    }),
    expected: (f) => ({
      [`${B1}.0.FullConsideration50C`]: 5000000, [`${B1}.0.CostOfImprovements.TotalImprovecost`]: 150000,
      [`${B1}.0.CostOfImprovements.CostOfImprovementsDtls.0.Slno`]: 1, [`${B1}.0.CostOfImprovements.CostOfImprovementsDtls.1.Slno`]: 2,
      [`${B1}.0.TotalDedn`]: 1200000, [`${B1}.0.Balance`]: 3800000, [`${B1}.0.ExemptionOrDednUs54.ExemptionGrandTotal`]: 100000,
      [`${B1}.0.${f.b1Gain}`]: 3700000, [`${LT}.SaleofLandBuild.TotalLTCGImmblPrprty`]: 3700000, [`${LT}.TotalLTCG`]: 3700000,
    }),
  },
];

export function itemCellsSpecs(f: ItemCellsForm): void {
  describe(`${f.name} Schedule CG item cells`, () => {
    it.each(ITEM_CELL_CASES.map((c) => [c.name, c] as const))('%s', (_, c) => {
      const e = f.computed({ [RESIDENCE]: c.residence, ...c.inputs(f) });
      const expected = c.expected(f);
      const got = Object.fromEntries(Object.keys(expected).map((id) => [id, Number(e.record.getJsonDataByKey(id) ?? 0)]));
      expect(got).toEqual(expected);
    });
  });
}
