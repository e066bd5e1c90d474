// Schedules of the ITR-3 preview printed as grids: a row per item and a column
// per block (DPM, DOA) or a row per head of income and a column per kind of
// set-off (CYLA, BFLA), a row per assessment year (CFL). A cell a row lacks
// on the printed form is left empty. Each grid: its section number, heading,
// schedule class, column headings with the path of the object each column (or
// row) reads, and its rows with the cells they have.
// Edit here and run `node preview/tools/make-template-itr3.mjs`.

// ---- Schedules DPM and DOA: rows are items, columns are blocks ---------------
const pm = (rate, label) => ({ label, path: `.ScheduleDPM.PlantMachinery.Rate${rate}.DepreciationDetail` });
// Rows the plant-and-machinery block at 45 % does not have.
const EXCEPT_45 = [0, 1, 2]; // the columns that have the row
export const dpm = {
  n: 12,
  title: 'Schedule DPM  Depreciation on Plant and Machinery (other than assets on which full capital expenditure is allowable as deduction under any other section)',
  cls: 'ScheduleDPM',
  corner: ['1. Block of assets', 'Plant and machinery'],
  rateRow: '2. Rate (%)',
  cols: [pm(15, '15 (i)'), pm(30, '30 (ii)'), pm(40, '40 (iii)'), pm(45, '45 (iv)')],
  rows: [
    ['3a', 'Written down value on the first day of previous year', 'WDVFirstDay'],
    ['3b', 'Adjustment as per the second proviso to section 115BAC(3) read with rule 5', 'AdjustmentSec115BAC'],
    ['3', 'Total (3a + 3b)', 'Total'],
    ['4', 'Additions for a period of 180 days or more in the previous year', 'AdditionsGrThan180Days', EXCEPT_45],
    ['5', 'Consideration or other realisation during the previous year out of 3 or 4', 'RealizationTotalPeriod'],
    ['6', 'Amount on which depreciation at full rate to be allowed (3a + 4 − 5) (enter 0 if result is negative)', 'FullRateDeprAmt'],
    ['7', 'Additions for a period of less than 180 days in the previous year', 'AdditionsLessThan180Days', EXCEPT_45],
    ['8', 'Consideration or other realisations during the year out of 7', 'RealizationPeriodLessThan180days', EXCEPT_45],
    ['9', 'Amount on which depreciation at half rate to be allowed (7 − 8) (enter 0 if result is negative)', 'HalfRateDeprAmt', EXCEPT_45],
    ['10', 'Depreciation on 6 at full rate', 'DepreciationAtFullRate'],
    ['11', 'Depreciation on 9 at half rate', 'DepreciationAtHalfRate', EXCEPT_45],
    ['12', 'Additional depreciation, if any, on 4', 'AddlnDeprOnGT180DayAdditions', EXCEPT_45],
    ['13', 'Additional depreciation, if any, on 7', 'AddlnDeprOnLessThan180DayAdditions', EXCEPT_45],
    ['14', 'Additional depreciation relating to immediately preceding year on asset put to use for less than 180 days', 'AddlnDeprOnAssetLessThan180Days', EXCEPT_45],
    ['15', 'Total depreciation (10 + 11 + 12 + 13 + 14)', 'TotalDepreciation'],
    ['16', 'Depreciation disallowed under section 38(2) of the I.T. Act (out of column 15)', 'DepDisAllowUs38_2'],
    ['17', 'Net aggregate depreciation (15 − 16)', 'NetAggregateDepreciation'],
    ['18', 'Proportionate aggregate depreciation allowable in the event of succession, amalgamation, demerger etc. (out of column 17)', 'ProportionateAggDepreciation'],
    ['19', 'Expenditure incurred in connection with transfer of asset/assets', 'ExpdrOnTrforSaleAsset'],
    ['20', 'Capital gains/loss under section 50 (5 + 8 − 3a − 4 − 7 − 19) (enter negative only if block ceases to exist)', 'CapGainUs50'],
    ['21', 'Written down value on the last day of previous year (6 + 9 − 15) (enter 0 if result is negative)', 'WDVLastDay'],
  ],
  rates: ['15', '30', '40', '45'],
};

const oa = (path, label) => ({ label, path: `.ScheduleDOA.${path}.DepreciationDetail` });
// Land has only its opening and closing values.
const EXCEPT_LAND = [1, 2, 3, 4, 5, 6]; // the columns that have the row
export const doa = {
  n: 13,
  title: 'Schedule DOA  Depreciation on other assets (other than assets on which full capital expenditure is allowable as deduction)',
  cls: 'ScheduleDOA',
  corner: ['1. Block of assets', ''],
  rateRow: '2. Rate (%)',
  cols: [
    oa('Land', 'Land (i)'),
    oa('Building.Rate5', 'Building (not including land) (ii)'),
    oa('Building.Rate10', 'Building (not including land) (iii)'),
    oa('Building.Rate40', 'Building (not including land) (iv)'),
    oa('FurnitureFittings.Rate10', 'Furniture and fittings (v)'),
    oa('IntangibleAssets.Rate25', 'Intangible assets (vi)'),
    oa('Ships.Rate20', 'Ships (vii)'),
  ],
  rates: ['Nil', '5', '10', '40', '10', '25', '20'],
  rows: [
    ['3', 'Written down value on the first day of previous year', 'WDVFirstDay'],
    ['4', 'Additions for a period of 180 days or more in the previous year', 'AdditionsGrThan180Days', EXCEPT_LAND],
    ['5', 'Consideration or other realisation during the previous year out of 3 or 4', 'RealizationTotalPeriod', EXCEPT_LAND],
    ['6', 'Amount on which depreciation at full rate to be allowed (3 + 4 − 5) (enter 0 if result is negative)', 'FullRateDeprAmt', EXCEPT_LAND],
    ['7', 'Additions for a period of less than 180 days in the previous year', 'AdditionsLessThan180Days', EXCEPT_LAND],
    ['8', 'Consideration or other realisations during the year out of 7', 'RealizationPeriodLessThan180days', EXCEPT_LAND],
    ['9', 'Amount on which depreciation at half rate to be allowed (7 − 8) (enter 0 if result is negative)', 'HalfRateDeprAmt', EXCEPT_LAND],
    ['10', 'Depreciation on 6 at full rate', 'DepreciationAtFullRate', EXCEPT_LAND],
    ['11', 'Depreciation on 9 at half rate', 'DepreciationAtHalfRate', EXCEPT_LAND],
    ['12', 'Total depreciation (10 + 11)', 'TotalDepreciation', EXCEPT_LAND],
    ['13', 'Depreciation disallowed under section 38(2) of the I.T. Act (out of column 12)', 'DepDisAllowUs38_2', EXCEPT_LAND],
    ['14', 'Net aggregate depreciation (12 − 13)', 'NetAggregateDepreciation', EXCEPT_LAND],
    ['15', 'Proportionate aggregate depreciation allowable in the event of succession, amalgamation, demerger etc. (out of column 14)', 'ProportionateAggDepreciation', EXCEPT_LAND],
    ['16', 'Expenditure incurred in connection with transfer of asset/assets', 'ExpdrOnTrforSaleAsset', EXCEPT_LAND],
    ['17', 'Capital gains/loss under section 50 (5 + 8 − 3 − 4 − 7 − 16) (enter negative only if block ceases to exist)', 'CapGainUs50', EXCEPT_LAND],
    ['18', 'Written down value on the last day of previous year (6 + 9 − 12) (enter 0 if result is negative)', 'WDVLastDay'],
  ],
};

// ---- Schedules CYLA and BFLA: rows are heads of income, columns are set-offs --
export const cyla = {
  n: 22,
  title: 'Schedule CYLA  Details of Income after set-off of current years losses',
  cls: 'ScheduleCYLA',
  base: '.ScheduleCYLA',
  cell: 'IncCYLA',
  corner: 'Head/ Source of Income',
  cols: [
    ['IncOfCurYrUnderThatHead', 'Income of current year (Fill this column only if income is zero or positive) (1)'],
    ['HPlossCurYrSetoff', 'House property loss of the current year set off (2)'],
    ['BusLossSetoff', 'Business Loss (other than speculation loss or specified business loss) of the current year set off (3)'],
    ['OthSrcLossNoRaceHorseSetoff', 'Other sources loss (other than loss from owning race horses) of the current year set off (4)'],
    ['IncOfCurYrAfterSetOff', 'Current year’s Income remaining after set off (5) = 1 − 2 − 3 − 4'],
  ],
  // [Sl. No., label, object, columns it has]
  lossRow: ['i', 'Loss to be set off (Fill this row only if computed figure is negative)', 'TotalCurYr', ['TotHPlossCurYr', 'TotBusLoss', 'TotOthSrcLossNoRaceHorse']],
  rows: [
    ['ii', 'Salaries', 'Salary', [0, 1, 3, 4]],
    ['iii', 'House property', 'HP', [0, 2, 3, 4]],
    ['iv', 'Business (excluding speculation income and income from specified business) or profession', 'BusProfExclSpecProf', [0, 1, 3, 4]],
    ['v', 'Speculative Income', 'SpeculativeInc', [0, 1, 3, 4]],
    ['vi', 'Specified Business Income', 'SpecifiedInc', [0, 1, 3, 4]],
    ['vii', 'Short-term capital gain taxable @ 20%', 'STCG20Per'],
    ['viii', 'Short-term capital gain taxable @ 30%', 'STCG30Per'],
    ['ix', 'Short-term capital gain taxable at applicable rates', 'STCGAppRate'],
    ['x', 'Short-term capital gain taxable at special rates in India as per DTAA', 'STCGDTAARate'],
    ['xi', 'Long term capital gain taxable @ 12.5%', 'LTCG12_5Per'],
    ['xii', 'Long term capital gain taxable at special rates in India as per DTAA', 'LTCGDTAARate'],
    ['xiii', 'Net income from other sources chargeable at normal applicable rates', 'OthSrcExclRaceHorse', [0, 1, 2, 4]],
    ['xiv', 'Profit from the activity of owning and maintaining race horses', 'OthSrcRaceHorse'],
    ['xv', 'Income from other sources taxable at special rates in India as per DTAA', 'IncOSDTAA'],
  ],
  totalRows: [
    ['xvi', 'Total loss set off', 'TotalLossSetOff', ['TotHPlossCurYrSetoff', 'TotBusLossSetoff', 'TotOthSrcLossNoRaceHorseSetoff']],
    ['xvii', 'Loss remaining after set off (i − xvi)', 'LossRemAftSetOff', ['BalHPlossCurYrAftSetoff', 'BalBusLossAftSetoff', 'BalOthSrcLossNoRaceHorseAftSetoff']],
  ],
  question: ['Do you want to edit the details auto-populated in the table above?', '.ScheduleCYLA.EditAutopoulatedDetail'],
};

export const bfla = {
  n: 23,
  title: 'Schedule BFLA  Details of Income after Set off of Brought Forward Losses of earlier years',
  cls: 'ScheduleBFLA',
  base: '.ScheduleBFLA',
  cell: 'IncBFLA',
  corner: 'Head/ Source of Income',
  cols: [
    ['IncOfCurYrUndHeadFromCYLA', 'Income after set off, if any, of current year’s losses as per 5 of Schedule CYLA (1)'],
    ['BFlossPrevYrUndSameHeadSetoff', 'Brought forward loss set off (2)'],
    ['BFUnabsorbedDeprSetoff', 'Brought forward depreciation set off (3)'],
    ['BFAllUs35Cl4Setoff', 'Brought forward allowance under section 35(4) set off (4)'],
    ['IncOfCurYrAfterSetOffBFLosses', 'Current year’s income remaining after set off (5)'],
  ],
  rows: [
    ['i', 'Salaries', 'Salary', [0, 4]],
    ['ii', 'House property', 'HP'],
    ['iii', 'Business (excluding speculation income and income from specified business)', 'BusProfExclSpecProf'],
    ['iv', 'Speculation Income', 'SpeculativeInc'],
    ['v', 'Specified Business Income', 'SpecifiedInc'],
    ['vi', 'Short-term capital gain taxable @ 20%', 'STCG20Per'],
    ['vii', 'Short-term capital gain taxable @ 30%', 'STCG30Per'],
    ['viii', 'Short-term capital gain taxable at applicable rates', 'STCGAppRate'],
    ['ix', 'Short-term capital gain taxable at special rates in India as per DTAA', 'STCGDTAARate'],
    ['x', 'Long-term capital gain taxable @ 12.5%', 'LTCG12_5Per'],
    ['xi', 'Long-term capital gain taxable at special rates in India as per DTAA', 'LTCGDTAARate'],
    ['xii', 'Net income from other sources chargeable at normal applicable rates', 'OthSrcExclRaceHorse', [0, 2, 3, 4]],
    ['xiii', 'Profit from owning and maintaining race horses', 'OthSrcRaceHorse'],
    ['xiv', 'Income from other sources taxable at special rates in India as per DTAA', 'IncOSDTAA', [0, 2, 3, 4]],
  ],
  totalRows: [
    ['xv', 'Total of brought forward loss set off (2ii + 2iii + 2iv + 2v + 2vi + 2vii + 2viii + 2ix + 2x + 2xi + 2xiii)', 'TotalBFLossSetOff', [null, 'TotBFLossSetoff', 'TotUnabsorbedDeprSetoff', 'TotAllUs35cl4Setoff', null]],
  ],
  total: ['xvi', 'Current year’s income remaining after set off Total (5i + 5ii + 5iii + 5iv + 5v + 5vi + 5vii + 5viii + 5ix + 5x + 5xi + 5xii + 5xiii + 5xiv)', '.ScheduleBFLA.IncomeOfCurrYrAftCYLABFLA'],
  question: ['Do you want to edit the details auto-populated in the table above?', '.ScheduleBFLA.EditAutopoulatedDetail'],
};

// ---- Schedule CFL: rows are assessment years, columns are kinds of loss -------
export const cfl = {
  n: 24,
  title: 'Schedule CFL  Details of Losses to be carried forward to future years',
  cls: 'ScheduleCFL',
  cols: [
    ['TotalHPPTILossCF', 'House property loss (4)'],
    ['BrtFwdBusLoss', 'Brought forward business loss (5a)'],
    ['AdjustAccTax115BACAmt', 'Amount as adjusted on account of taxation u/s 115BAC(1A) (5b)'],
    ['BusLossOthThanSpecLossCF', 'Brought forward business loss available for set off during the year (5c)'],
    ['LossFrmSpecBusCF', 'Loss from speculative business (6)'],
    ['LossFrmSpecifiedBusCF', 'Loss from specified business (7)'],
    ['TotalSTCGPTILossCF', 'Short-term capital loss (8)'],
    ['TotalLTCGPTILossCF', 'Long-term capital loss (9)'],
    ['OthSrcLossRaceHorseCF', 'Loss from owning and maintaining race horses (10)'],
  ],
  // [Sl. No., assessment year, object, columns it has (by field)]
  years: (() => {
    const specified = ['LossFrmSpecifiedBusCF'];
    const eight = ['TotalHPPTILossCF', 'BrtFwdBusLoss', 'AdjustAccTax115BACAmt', 'BusLossOthThanSpecLossCF', 'LossFrmSpecifiedBusCF', 'TotalSTCGPTILossCF', 'TotalLTCGPTILossCF'];
    const all = null;
    return [
      ['i', '2010-11', 'LossCFFromPrev9thYearFromAY', specified],
      ['ii', '2011-12', 'LossCFFromPrev8thYearFromAY', specified],
      ['iii', '2012-13', 'LossCFFromPrev7thYearFromAY', specified],
      ['iv', '2013-14', 'LossCFFromPrev6thYearFromAY', specified],
      ['v', '2014-15', 'LossCFFromPrev5thYearFromAY', specified],
      ['vi', '2015-16', 'LossCFFromPrev4thYearFromAY', specified],
      ['vii', '2016-17', 'LossCFFromPrev3rdYearFromAY', specified],
      ['viii', '2017-18', 'LossCFFromPrev2ndYearFromAY', specified],
      ['ix', '2018-19', 'LossCFFromPrevYrToAY', eight],
      ['x', '2019-20', 'LossCFCurrentAssmntYear', eight],
      ['xi', '2020-21', 'LossCFCurrentAssmntYear2021', eight],
      ['xii', '2021-22', 'LossCFCurrentAssmntYear2022', eight],
      ['xiii', '2022-23', 'LossCFCurrentAssmntYear2023', all],
      ['xiv', '2023-24', 'LossCFCurrentAssmntYear2024', all],
      ['xv', '2024-25', 'LossCFCurrentAssmntYear2025', all],
      ['xvi', '2025-26', 'LossCFCurrentAssmntYear2026', all],
    ];
  })(),
  // Summary rows: no date and no 5a/5b.
  summaries: [
    ['xvii', 'Total of earlier year losses b/f', 'TotalOfBFLossesEarlierYrs'],
    ['xviii', 'Adjustment of above losses in Schedule BFLA', 'AdjTotBFLossInBFLA'],
    ['xix', '2026-27 (Current year losses to be carried forward)', 'CurrentAYloss'],
    ['xx', 'Total loss carried forward to future years', 'TotalLossCFSummary'],
  ],
  summaryFields: ['TotalHPPTILossCF', 'BusLossOthThanSpecLossCF', 'LossFrmSpecBusCF', 'LossFrmSpecifiedBusCF', 'TotalSTCGPTILossCF', 'TotalLTCGPTILossCF', 'OthSrcLossRaceHorseCF'],
};
