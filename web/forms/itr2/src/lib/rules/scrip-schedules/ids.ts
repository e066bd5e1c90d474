// Field ids of Schedules 112A, 115AD and VDA.
import type { ScripInput } from '../../../../../../shared/src/lib/schedules/capital-gains';

export interface ScripSchedule {
  part: 'Schedule112A' | 'Schedule115AD';
  rows: string;
  /** The column totals, by the row field they add up. */
  totals: Record<'TotSaleValue' | 'CostAcqWithoutIndx' | 'AcquisitionCost' | 'LTCGBeforelowerB1B2' | 'TotFairMktValueCapAst' | 'ExpExclCnctTransfer' | 'TotalDeductions' | 'Balance', string>;
  total: string;
  /** 115AD rounds each row's balance; 112A does not. */
  roundBalance: boolean;
  /** Which per-unit and column fields are mandatory, by category. */
  mandatory: Record<string, (category: string) => boolean>;
}

const totalsOf = (part: string, suffix: string): ScripSchedule['totals'] => ({
  TotSaleValue: `${part}.SaleValue${suffix}`,
  CostAcqWithoutIndx: `${part}.CostAcqWithoutIndx${suffix}`,
  AcquisitionCost: `${part}.AcquisitionCost${suffix}`,
  LTCGBeforelowerB1B2: `${part}.LTCGBeforelowerB1B2${suffix}`,
  TotFairMktValueCapAst: `${part}.FairMktValueCapAst${suffix}`,
  ExpExclCnctTransfer: `${part}.ExpExclCnctTransfer${suffix}`,
  TotalDeductions: `${part}.Deductions${suffix}`,
  Balance: `${part}.Balance${suffix}`,
});

const unlessAE = (c: string) => c !== 'AE';

export const S112A: ScripSchedule = {
  part: 'Schedule112A',
  rows: 'Schedule112A.Schedule112ADtls',
  totals: totalsOf('Schedule112A', '112A'),
  total: 'Schedule112A.TotalBalance112A',
  roundBalance: false,
  mandatory: {
    NumSharesUnits: unlessAE, SalePricePerShareUnit: unlessAE, FairMktValuePerShareunit: unlessAE,
    LTCGBeforelowerB1B2: unlessAE, TotFairMktValueCapAst: unlessAE,
  },
};

export const S115AD: ScripSchedule = {
  part: 'Schedule115AD',
  rows: 'Schedule115AD.Schedule115ADDtls',
  totals: totalsOf('Schedule115AD', '115AD'),
  total: 'Schedule115AD.TotalBalance115AD',
  roundBalance: true,
  mandatory: {
    NumSharesUnits: unlessAE, SalePricePerShareUnit: unlessAE, FairMktValuePerShareunit: (c) => c === 'BE',
    LTCGBeforelowerB1B2: (c) => c === 'BE', TotFairMktValueCapAst: (c) => c === 'AE',
  },
};

export const SCRIP_CELLS = [
  'ShareOnOrBefore', 'ISINCode', 'ShareUnitName', 'NumSharesUnits', 'SalePricePerShareUnit', 'TotSaleValue', 'CostAcqWithoutIndx',
  'AcquisitionCost', 'LTCGBeforelowerB1B2', 'FairMktValuePerShareunit', 'TotFairMktValueCapAst', 'ExpExclCnctTransfer', 'TotalDeductions', 'Balance',
] as const;
/** What a row's computed columns read. */
export const SCRIP_INPUTS = ['ShareOnOrBefore', 'NumSharesUnits', 'SalePricePerShareUnit', 'TotSaleValue', 'AcquisitionCost', 'FairMktValuePerShareunit', 'ExpExclCnctTransfer'];

export const GEN = {
  residence: 'PartA_GEN1.FilingStatus.ResidentialStatus',
  benefit115H: 'PartA_GEN1.FilingStatus.BenefitUs115HFlg',
  fiiFpi: 'PartA_GEN1.FilingStatus.FiiFpiFlag',
};

export const VDA = 'ScheduleVDA.ScheduleVDADtls';
export const VDA_TOTAL = 'ScheduleVDA.TotIncCapGain';

export interface Reader {
  n(id: string): number;
  s(id: string): string;
  rows(id: string): Array<Record<string, unknown>>;
}

export function scripInput(r: Reader, row: string): ScripInput {
  return {
    category: r.s(`${row}.ShareOnOrBefore`),
    units: r.n(`${row}.NumSharesUnits`),
    salePrice: r.n(`${row}.SalePricePerShareUnit`),
    saleValue: r.n(`${row}.TotSaleValue`),
    cost: r.n(`${row}.AcquisitionCost`),
    fairValuePerUnit: r.n(`${row}.FairMktValuePerShareunit`),
    expenses: r.n(`${row}.ExpExclCnctTransfer`),
  };
}

/** Whether a row of the schedule has a category. */
export const categorised = (r: Reader, s: ScripSchedule) => r.rows(s.rows).some((_, i) => r.s(`${s.rows}.${i}.ShareOnOrBefore`) !== '');
