// Field ids of Schedule SI and of the items of the other schedules its
// incomes come from: which Schedule CG item each capital-gain code takes from
// which Schedule BFLA pool, in the order they take, with the treaty item that
// names it; the sources of the other codes.
import type { Source } from 'orvane-shared/lib/form-kit/capital-gains/table-e';
import { itemPart, poolItem, type ItemPart as SharedItemPart } from 'orvane-shared/lib/schedules/special-income';
import type { SiPool } from 'orvane-shared/lib/tax-lines/schedule-si';
import { REGIME_READS } from '../regime';

export const SI = 'ScheduleSI';
export const SI_ROWS = `${SI}.SplCodeRateTax`;
export const SI_EDIT = `${SI}.EditAutopoulatedDetail`;
export const SI_TOTALS = { income: `${SI}.TotSplRateInc`, taxable: `${SI}.ScheduleSI_TE3`, tax: `${SI}.TotSplRateIncTax` };

export const TAXPAYER = {
  status: 'PartA_GEN1.PersonalInfo.Status',
  dob: 'PartA_GEN1.PersonalInfo.DOB',
  residence: 'PartA_GEN1.FilingStatus.ResidentialStatus',
  totalIncome: 'PartB_TI.TotalIncome',
};
export const TAXPAYER_READS = [...Object.values(TAXPAYER), ...REGIME_READS];

const CG = 'ScheduleCGFor23';
const ST = `${CG}.ShortTermCapGainFor23`;
const LT = `${CG}.LongTermCapGain23`;
const bfla = (head: string) => `ScheduleBFLA.${head}.IncBFLA.IncOfCurYrAfterSetOffBFLosses`;
export const TREATY_ST = `${ST}.NRICgDTAA.NRIDTAADtls`;
export const TREATY_LT = `${LT}.NRICgDTAA.NRIDTAADtls`;
export const LAND_EXCESS_TAX = `${LT}.SaleofLandBuild.TotalExcessTax`;

/** One part of a code's item: an amount of Schedule CG and the treaty item that names it. */
export type ItemPart = SharedItemPart<Source>;
export type Pool = SiPool<Source>;

const part = (source: Source, treatyItem: string): ItemPart => itemPart(source, treatyItem);
const one = (code: string, source: Source, treatyItem: string) => poolItem(code, source, treatyItem);
const equity = (code: string): Source => ({ table: `${ST}.EquityMFonSTT`, cell: 'EquityMFonSTTDtls.CapgainonAssets', code: ['MFSectionCode', code] });
const proviso112 = (code: string): Source => ({
  table: `${LT}.Proviso112Applicable`, cell: 'Proviso112Applicabledtls.CapgainonAssets', code: ['Proviso112SectionCode', code],
});
const nri112And115 = (code: string): Source => ({ table: `${LT}.NRIOnSec112and115.NRIOnSec112and115Dtls`, cell: 'CapgainonAssets', code: ['SectionCode', code] });
const classText = (rate: string, line: string) =>
  `The amount entered for ${rate} in Schedule SI is not equal to Sl. No. ${line} of Schedule BFLA. Kindly recheck the amounts entered in Schedule SI`;

export const POOLS: readonly Pool[] = [
  {
    pool: bfla('STCG30Per'),
    treatyTable: TREATY_ST,
    classText: classText('STCG@30%', '5vii'),
    items: [one('PTI_STCG30P', { id: `${ST}.PassThrIncNatureSTCG30Per` }, 'A8b'), { code: '5ADii', parts: [] }],
  },
  {
    pool: bfla('STCG20Per'),
    treatyTable: TREATY_ST,
    classText: classText('STCG@20%', '5vi'),
    items: [
      { code: '1A', parts: [part(equity('1A'), 'A3ie'), part({ id: `${ST}.NRITransacSec48Dtl.NRItaxSTTPaid` }, 'A4a')] },
      one('PTI_STCG20P', { id: `${ST}.PassThrIncNatureSTCG20Per` }, 'A8a'),
      one('5AD1biip', equity('5AD1biip'), 'A3iie'),
    ],
  },
  {
    pool: bfla('LTCG12_5Per'),
    treatyTable: TREATY_LT,
    classText: classText('LTCG@12.5%', '5x'),
    items: [
      one('2A', { id: `${LT}.SaleOfEquityShareUs112A.CapgainonAssets` }, 'B4c_112A'),
      one('5ADiiiP', { id: `${LT}.NRISaleOfEquityShareUs112A.CapgainonAssets` }, 'B7c_115AD(1)(iii)_proviso'),
      one('PTI_LTCG12_5P112A', { id: `${LT}.PassThrIncNatureLTCGUs112A12_5Per` }, 'B11a1'),
      one('22', proviso112('22'), 'B3ie'),
      one('21', { id: `${LT}.SaleofLandBuild.TotalLTCGImmblPrprty` }, 'B1g'),
      one('PTI_LTCG12_5P', { id: `${LT}.PassThrIncNatureLTCG12_5Per` }, 'B11a2'),
      one('5Eb', { id: `${LT}.NRISaleofForeignAsset.BalonSpeciAsset` }, 'B8c'),
      one('5ADiii', nri112And115('5ADiii'), 'B6iiie_115AD'),
      one('5ACA1b', proviso112('5ACA1b'), 'B3iie_115ACA'),
      one('5AC1c', nri112And115('5AC1c'), 'B6iie_115AC'),
      one('21ciii', nri112And115('21ciii'), 'B6ie_112(1)(c)'),
      one('21', { id: `${LT}.SlumpSaleInLtcgDtls.SlumpSaleInLtcg.CapgainonAssets` }, 'B2e'),
      one('21', { id: `${LT}.NRIProvisoSec48.BalanceCG` }, 'B5c'),
      one('21', { id: `${LT}.SaleofAssetNADtls.SaleofAssetNA.CapgainonAssets` }, 'B9e'),
      one('21', { id: `${LT}.TotalAmtDeemedLtcg` }, 'B10'),
    ],
  },
];

/** What an edited entry may not exceed, where it is not the code's own pool item. */
export const EDIT_LIMIT_PARTS: Readonly<Record<string, readonly ItemPart[]>> = {
  '5ADii': [part({ id: `${ST}.NRISecur115AD.CapgainonAssets` }, 'A5e')],
};

const OS = 'ScheduleOS.IncOthThanOwnRaceHorse';
export const OS_ROWS = { own: `${OS}.OthersGrossDtls`, passThrough: `${OS}.PTIOthersGrossDtls` };
export const OS_TREATY = `${OS}.IncChargblSplRateOS.NRIOsDTAA.NRIDTAADtlsSchOS`;
export const PF = { income: `${OS}.TaxAccumulatedBalRecPF.TotalIncomeBenefit`, tax: `${OS}.TaxAccumulatedBalRecPF.TotalTaxBenefit` };
const BP_OTHER_HEADS = 'ITR3ScheduleBP.BusinessIncOthThanSpec.IncRecCredPLOthHeadDtls';

/** Codes whose income is one amount of another schedule. */
export const FIXED_SOURCES: Readonly<Record<string, string>> = {
  DTAASTCG: bfla('STCGDTAARate'),
  DTAALTCG: bfla('LTCGDTAARate'),
  DTAAOS: bfla('IncOSDTAA'),
  '5BBH': `${CG}.IncmFromVDATrnsf`,
  '5BBH_BP': `${BP_OTHER_HEADS}.P115BBH`,
  '5BBF_BP': `${BP_OTHER_HEADS}.Us115BBF`,
  '5BBG_BP': `${BP_OTHER_HEADS}.Us115BBG`,
  '5BBE': `${OS}.IncChrgblUs115BBE`,
};
/** Other-source amounts less their treaty rows of the same code. */
export const OS_NET_OF_TREATY: Readonly<Record<string, string>> = {
  '5BBJ': `${OS}.IncChrgblUs115BBJ`,
  '5BB': `${OS}.LtryPzzlChrgblUs115BB`,
};
/** Codes that take the last row of their own other-sources list described by them, untouched by treaty rows. */
export const LAST_ROW_CODES: Readonly<Record<string, string>> = {
  '5A1aiiaa2P': OS_ROWS.own,
  PTI_5A1aiiaa2P: OS_ROWS.passThrough,
};
