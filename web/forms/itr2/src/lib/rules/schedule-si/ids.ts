// Field ids of Schedule SI and the items of the other schedules its incomes
// come from: which Schedule CG item each capital-gain code takes from which
// pool of Schedule BFLA, in the order they take, and what an edited entry is
// checked against.
import { A2, A3, A4, A8, B1_EXCESS, B1_TOTAL, B2, B3, B4, B5, B6, B7, B8, B11, CG, LT, ST } from '../schedule-cg/ids';
import { bflaAfter, type Source } from '../schedule-cg-tables/ids';
import { itemPart, poolItem, type ItemPart as SharedItemPart } from 'orvane-shared/lib/schedules/special-income';
import type { SiPool } from 'orvane-shared/lib/tax-lines/schedule-si';
import { SI_EDIT_TEXTS } from '../../definition/messages-si';
import { f as os, PF, ROWS_2D, ROWS_2E, TREATY as OS_TREATY } from '../schedule-os/ids';

export const SI = 'ScheduleSI';
export const SI_TOTALS = {
  income: `${SI}.TotSplRateInc`,
  tax: `${SI}.TotSplRateIncTax`,
  taxable: `${SI}.ScheduleSI_TE1`,
};

/** One part of a code's item: an amount of Schedule CG and the treaty item that names it. */
export type ItemPart = SharedItemPart<Source>;
export type Pool = SiPool<Source>;

const part = (source: Source, treatyItem: string): ItemPart => itemPart(source, treatyItem);
const one = (code: string, source: Source, treatyItem: string) => poolItem(code, source, treatyItem);
/** The class check's message in edit mode, by its number. */
const classText = (n: number) => ({ classText: SI_EDIT_TEXTS[n].en });
const equity = (code: string): Source => ({ table: A2, cell: 'EquityMFonSTTDtls.CapgainonAssets', code: ['MFSectionCode', code] });
const proviso112 = (code: string): Source => ({ table: B2, cell: 'Proviso112Applicabledtls.CapgainonAssets', code: ['Proviso112SectionCode', code] });
const nri112And115 = (code: string): Source => ({ table: B5, cell: 'CapgainonAssets', code: ['SectionCode', code] });

export const POOLS: readonly Pool[] = [
  {
    pool: bflaAfter('STCG30Per'),
    treatyTable: A8,
    ...classText(1),
    items: [one('PTI_STCG30P', { id: `${ST}.PassThrIncNatureSTCG30Per` }, 'A7b'), { code: '5ADii', parts: [] }],
  },
  {
    pool: bflaAfter('STCG20Per'),
    treatyTable: A8,
    ...classText(3),
    items: [
      { code: '1A', parts: [part(equity('1A'), 'A2e_111A'), part({ id: `${A3}.NRItaxSTTPaid`, nonResident: true }, 'A3a')] },
      one('PTI_STCG20P', { id: `${ST}.PassThrIncNatureSTCG20Per` }, 'A7a_20%'),
      one('5AD1biip', equity('5AD1biip'), 'A2e_115AD'),
    ],
  },
  {
    pool: bflaAfter('LTCG12_5Per'),
    treatyTable: B11,
    ...classText(8),
    items: [
      one('2A', { id: `${B3}.CapgainonAssets` }, 'B3c_112A'),
      one('5ADiiiP', { id: `${B6}.CapgainonAssets`, nonResident: true }, 'B6c_115AD(1)(iii)_proviso'),
      one('PTI_LTCG12_5P112A', { id: `${LT}.PassThrIncNatureLTCGUs112A12_5Per` }, 'B10a1'),
      one('22', proviso112('22'), 'B2e_112(1)'),
      one('21', { id: B1_TOTAL }, 'B1g'),
      one('PTI_LTCG12_5P', { id: `${LT}.PassThrIncNatureLTCG12_5Per` }, 'B10a2'),
      one('5Eb', { id: `${B7}.BalonSpeciAsset`, nonResident: true }, 'B7c'),
      one('5ADiii', nri112And115('5ADiii'), 'B5e_115AD'),
      one('5ACA1b', proviso112('5ACA1b'), 'B2e_115ACA'),
      one('5AC1c', nri112And115('5AC1c'), 'B5e_115AC'),
      one('21ciii', nri112And115('21ciii'), 'B5e_112(1)(c)'),
      one('21', { id: `${B4}.BalanceCG`, nonResident: true }, 'B4ciii'),
      one('21', { id: `${B8}.CapgainonAssets` }, 'B8e'),
      one('21', { id: `${LT}.TotalAmtDeemedLtcg` }, 'B9'),
    ],
  },
];

/** What an edited entry may not exceed, where it is not the code's own pool item. */
export const EDIT_LIMIT_PARTS: Readonly<Record<string, readonly ItemPart[]>> = {
  '5ADii': [part({ id: `${A4}.CapgainonAssets`, nonResident: true }, 'A4e')],
};

/** The message number of an edited entry above its item, by code. */
export const EDIT_LIMIT_MESSAGE: Readonly<Record<string, number>> = {
  PTI_STCG30P: 0, '5ADii': 2, '1A': 4, PTI_STCG20P: 5, '5AD1biip': 6, '2A': 7, '5ADiiiP': 9, PTI_LTCG12_5P112A: 10,
  PTI_LTCG12_5P: 11, '5Eb': 12, '5ADiii': 13, '5ACA1b': 14, '5AC1c': 15, '21ciii': 16, '21': 17, '22': 18,
};

/** Incomes of the codes other than capital gains. */
export const PF_INCOME = `${PF}.TotalIncomeBenefit`;
export const PF_TAX = `${PF}.TotalTaxBenefit`;
export const TREATY_POOLS: Readonly<Record<string, string>> = {
  DTAASTCG: bflaAfter('STCGDTAARate'),
  DTAALTCG: bflaAfter('LTCGDTAARate'),
  DTAAOS: bflaAfter('IncOSDTAA'),
};
export const VDA_INCOME = `${CG}.IncmFromVDATrnsf`;
/** Other-source amounts less their treaty rows of the same code. */
export const OS_NET_OF_TREATY: Readonly<Record<string, string>> = {
  '5BB': os('LtryPzzlChrgblUs115BB'),
  '5BBJ': os('IncChrgblUs115BBJ'),
};
export const UNEXPLAINED_INCOME = os('IncChrgblUs115BBE');
export { B1_EXCESS, OS_TREATY, ROWS_2D, ROWS_2E };

/** Positive amounts that make the schedule mandatory. */
const FIRST_PERIOD = 'DateRange.Upto15Of6';
export const MANDATORY_WHEN_POSITIVE: readonly string[] = [
  ...['IncFrmLottery', 'DividendIncUs115BBDA', 'DividendIncUs115A1ai', 'DividendIncUs115AC', 'DividendIncUs115ACA', 'DividendIncUs115AD1i',
    'DividendDTAA', 'NOT89A'].map((p) => `ScheduleOS.${p}.${FIRST_PERIOD}`),
  'ScheduleOS.IncChargeable',
  `${CG}.SumOfCGIncm`, VDA_INCOME, `${CG}.TotScheduleCGFor23`,
  ...['InStcg30Per', 'InStcgAppRate', 'InStcgDTAARate', 'InLtcgDTAARate'].map((row) => `${CG}.CurrYrLosses.${row}.CurrYearIncome`),
  ...['ShortTermUnder30Per', 'ShortTermUnderAppRate', 'ShortTermUnderDTAARate', 'LongTermUnderDTAARate'].map((row) => `${CG}.AccruOrRecOfCG.${row}.${FIRST_PERIOD}`),
];
/** The first land-and-building row's cost of acquisition, which also makes it mandatory. */
export const FIRST_PROPERTY = { table: `${LT}.SaleofLandBuild.SaleofLandBuildDtls`, cell: 'AquisitCost' };
