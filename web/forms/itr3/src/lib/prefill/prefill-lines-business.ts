// Business schedules' pre-fill copies from the audit reports and the last
// return: deemed profits, the 115BAC adjustment of the plant blocks, scientific
// research, unabsorbed depreciation, ICDS effects and SEZ units.
import type { CopyLine } from 'orvane-shared/lib/form-kit/prefill-kit';

/** The plain copies into Schedules BP, DPM, ESR, UD, ICDS and 10AA. */
export const BUSINESS_LINES: readonly CopyLine[] = [
  { to: 'ITR3ScheduleBP.BusinessIncOthThanSpec', from: 'form3CD.ScheduleBP.BusinessIncOthThanSpec', same: ['InterestDisAllowUs23SMEAct', 'DeemIncUs32AD'] },
  {
    to: 'ITR3ScheduleBP.BusinessIncOthThanSpec.DeemedProfitBusUs', from: 'form3CD.ScheduleBP.DeemedProfitBusUs',
    same: ['Section44B', 'Section44BB', 'Section44BBA', 'Section44BBC'],
  },
  { to: 'ITR3ScheduleBP.BusinessIncOthThanSpec.DeemedProfitBusUs', from: 'form3CE.ScheduleBP.DeemedProfitBusUs', same: ['Section44DA'] },
  ...['Rate15', 'Rate30', 'Rate40'].map((rate): CopyLine => {
    const block = `PlantMachinery.${rate}.DepreciationDetail`;
    return { to: `ScheduleDPM.${block}`, from: `form3CD.ScheduleDPM.${block}`, same: ['AdjustmentSec115BAC'] };
  }),
  // The audit report spells its section blocks without separators (and two of them with `deductUs35`).
  ...(
    [
      ['Section35_2AB', 'Section352AB.deductUs35'], ['Section35_1_iia', 'Section351Iia.DeductUs35'], ['Section35_1_iv', 'Section351Iv.DeductUs35'],
      ['Section35_2AA', 'Section352AA.deductUs35'], ['Section35_CCC', 'Section35CCC.DeductUs35'], ['Section35_CCD', 'Section35CCD.DeductUs35'],
      ['Section35_1_i', 'Section351I.DeductUs35'], ['Section35_1_ii', 'Section351Ii.DeductUs35'], ['Section35_1_iii', 'Section351Iii.DeductUs35'],
    ] as const
  ).map(([section, source]): CopyLine => ({
    to: `ScheduleESR.DeductionUs35.${section}.DeductUs35`, from: `form3CD.ScheduleESR.DeductionUs35.${source}`, same: ['AmtDebPL', 'AmtUs35Allowable'],
  })),
  { to: 'ITR3ScheduleUD.ScheduleUD', from: 'lastFiledITR.scheduleUD', rows: true, same: ['AmtAllowSOCY', 'AmtBFUAllow', 'AmtBFUD', 'AssYr'] },
  // Each standard's effect on profit; the report names the blocks without "Detl" (and misspells one).
  ...(
    [
      ['ConstContractsAmtDetl', 'ConstContractsAmt'], ['InventoriesValueDetl', 'InventoriesValue'], ['ProvAssetsDetl', 'ProvAssets'],
      ['RevenueRcgAmtDetl', 'RevenueRcgAmt'], ['SecuritiesDetl', 'Securities'], ['BorrowingCostsDetl', 'BorrowingCosts'],
      ['ForeignExgRatesDetl', 'ForeignExgRates'], ['GovtGrantsDetl', 'GovtGrants'], ['TangibleFixedAssetDetl', 'TangiableFixedAsset'],
      ['AccPolicyAmtDetl', 'AccPolicyAmt'],
    ] as const
  ).map(([block, source]): CopyLine => ({ to: `ScheduleICDS.${block}`, from: `form3CD.ScheduleICDS2024.${source}`, same: ['DecreaseInProfit', 'IncreaseInProfit'] })),
  {
    to: 'Schedule10AA.DeductSEZ.DedUs10Detail.Undertaking.DedFromUndertakingWithAy', from: 'form56F.Schedule10AA.DeductSEZ.DedUs10Detail.Undertaking.DedFromUndertakingWithAy', rows: true,
    same: ['DedUs10Sub', 'AssmtYrUnit'],
  },
];
