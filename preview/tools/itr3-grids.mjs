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

// ---- Schedule ICDS: a row per standard, columns increase, decrease, net ------
export const icds = {
  n: 26,
  title: 'Schedule ICDS  Effect of Income Computation Disclosure Standards on profit',
  cls: 'ScheduleICDS',
  base: '.ScheduleICDS',
  cell: '',
  corner: 'ICDS',
  cols: [
    ['IncreaseInProfit', 'Increase in Profit (+)'],
    ['DecreaseInProfit', 'Decrease in Profit (−)'],
    ['NetEffect', 'Net Effect'],
  ],
  rows: [
    ['I', 'Accounting Policies', 'AccPolicyAmtDetl'],
    ['II', 'Valuation of Inventories (other than the effect of change in method of valuation u/s 145A, if the same is separately reported at col. 4d or 4e of Part A-OI)', 'InventoriesValueDetl'],
    ['III', 'Construction Contracts', 'ConstContractsAmtDetl'],
    ['IV', 'Revenue Recognition', 'RevenueRcgAmtDetl'],
    ['V', 'Tangible Fixed Assets', 'TangibleFixedAssetDetl'],
    ['VI', 'Changes in Foreign Exchange Rates', 'ForeignExgRatesDetl'],
    ['VII', 'Government Grants', 'GovtGrantsDetl'],
    ['VIII', 'Securities (other than the effect of change in method of valuation u/s 145A, if the same is separately reported at col. 4d or 4e of Part A-OI)', 'SecuritiesDetl'],
    ['IX', 'Borrowing Costs', 'BorrowingCostsDetl'],
    ['X', 'Provisions, Contingent Liabilities and Contingent Assets', 'ProvAssetsDetl'],
    ['XI', 'Total effect of ICDS adjustments on profit (I + II + III + IV + V + VI + VII + VIII + IX + X)', 'TotalNetAmtDetl', [0, 1]],
  ],
  totalRows: [],
};

// ---- Schedule VI-A: a row per section, columns claimed and allowed -----------
export const via = {
  n: 43,
  title: 'Schedule VI-A  Deductions under Chapter VI-A',
  cls: 'ScheduleVIA',
  cols: [
    { label: 'Amount', path: '.ScheduleVIA.UsrDeductUndChapVIA' },
    { label: 'System Calculated', path: '.ScheduleVIA.DeductUndChapVIA' },
  ],
  // [Sl. No., label, field]; a row without a field is a sub-heading.
  rows: [
    [null, 'Part B - Deduction in respect of certain payments'],
    ['a', '80C - Life insurance premia, deferred annuity, contributions to provident fund, subscription to certain equity shares or debentures, etc.', 'Section80C'],
    ['b', '80CCC - Payment in respect of pension fund', 'Section80CCC'],
    ['c', '80CCD(1) - Contribution to pension scheme of Central Government (employee or self-employed)', 'Section80CCDEmployeeOrSE'],
    ['d', '80CCD(1B) - Contribution to pension scheme of Central Government', 'Section80CCD1B'],
    ['e', '80CCD(2) - Contribution by employer to pension scheme of Central Government', 'Section80CCDEmployer'],
    ['f', '80D - Health insurance premium', 'Section80D'],
    ['g', '80DD - Maintenance including medical treatment of a dependant who is a person with disability', 'Section80DD'],
    ['h', '80DDB - Medical treatment of specified disease', 'Section80DDB'],
    ['i', '80E - Interest on loan taken for higher education', 'Section80E'],
    ['j', '80EE - Interest on loan taken for residential house property', 'Section80EE'],
    ['k', '80EEA - Interest on loan taken for certain house property', 'Section80EEA'],
    ['l', '80EEB - Interest on loan taken for purchase of electric vehicle', 'Section80EEB'],
    ['m', '80G - Donations to certain funds, charitable institutions, etc.', 'Section80G'],
    ['n', '80GG - Rent paid', 'Section80GG'],
    ['o', '80GGA - Certain donations for scientific research or rural development', 'Section80GGA'],
    ['o(i)', '80GGC - Donation to political party or electoral trust', 'Section80GGC'],
    ['o(ii)', '80CCH - Contribution to Agnipath Scheme', 'AnyOthSec80CCH'],
    ['1', 'Total Deduction under Part B (total of a to o(i))', 'TotPartBchapterVIA'],
    [null, 'Part C - Deduction in respect of certain incomes'],
    ['p', '80-IA - Profits and gains from industrial undertakings or enterprises engaged in infrastructure development, etc.', 'Section80IA'],
    ['q', '80-IAB - Profits and gains by an undertaking or enterprise engaged in development of Special Economic Zone', 'Section80IAB'],
    ['r', '80-IB - Profits and gains from certain industrial undertakings other than infrastructure development undertakings', 'Section80IB'],
    ['s', '80-IBA - Profits and gains from housing projects', 'Section80IBA'],
    ['t', '80-IE - Special provisions in respect of certain undertakings in North-Eastern States', 'Section80IC'],
    ['u', '80JJA - Profits and gains from business of collecting and processing of bio-degradable waste', 'Section80JJA'],
    ['v', '80JJAA - Employment of new employees', 'Section80JJAA'],
    ['w', '80QQB - Royalty income of authors of certain books other than text-books', 'Section80QQB'],
    ['x', '80RRB - Royalty on patents', 'Section80RRB'],
    ['2', 'Total Deduction under Part C (total of p to x)', 'TotPartCchapterVIA'],
    [null, 'Part CA and D - Deduction in respect of other incomes/other deduction'],
    ['i', '80TTA - Interest on saving bank accounts', 'Section80TTA'],
    ['ii', '80TTB - Interest on deposits in case of senior citizens', 'Section80TTB'],
    ['iii', '80U - In case of a person with disability', 'Section80U'],
    ['3', 'Total Deduction under Part CA and D (total of i, ii and iii)', 'TotPartCAandDchapterVIA'],
    ['4', 'Total deductions under Chapter VI-A (1 + 2 + 3)', 'TotalChapVIADeductions'],
  ],
};

// ---- Schedules 80-IA, 80-IB and 80-IE: a list of undertakings per kind ------
export const undertakings = [
  {
    n: 40,
    title: 'Schedule 80-IA  Deductions under section 80-IA',
    cls: 'Schedule80_IA',
    base: '.Schedule80_IA',
    groups: [['a', 'Deduction in respect of profits of an undertaking referred to in section 80-IA(4)(iv) [Power]', 'DeductUs80_IA_4_iv']],
    total: ['b', 'Total deductions under section 80-IA (a1 + a2)', 'TotSchedule80_IA'],
  },
  {
    n: 41,
    title: 'Schedule 80-IB  Deductions under section 80-IB',
    cls: 'Schedule80_IB',
    base: '.Schedule80_IB',
    groups: [
      ['a', 'Deduction in the case of undertaking which begins commercial production or refining of mineral oil [Section 80-IB(9)]', 'DeductMinOilUs80_IB_9_Und'],
      ['b', 'Deduction in the case of an undertaking developing and building housing projects [Section 80-IB(10)]', 'DeductHousUs80_IB_10_Und'],
      ['c', 'Deduction in the case of an undertaking engaged in processing, preservation and packaging of fruits and vegetables, meat, meat products, poultry, marine or dairy products [Section 80-IB(11A)]', 'DeductFruitVegUs80_IB_11A_Und'],
      ['d', 'Deduction in the case of an undertaking engaged in integrated business of handling, storage and transportation of food grains [Section 80-IB(11A)]', 'DeductFoodGrainUs80_IB_11A_Und'],
    ],
    total: ['e', 'Total deduction under section 80-IB (Total of a1 to d2)', 'TotSchedule80_IB'],
  },
  {
    n: 42,
    title: 'Schedule 80-IC or 80-IE  Deductions under section 80-IC or 80-IE',
    cls: 'Schedule80_IC',
    base: '.Schedule80_IC.DeductInNorthEast',
    heading: ['a', 'Deduction in respect of industrial undertaking located in North-East'],
    groups: [
      ['aa', 'Assam', 'Assam_Und'],
      ['ab', 'Arunachal Pradesh', 'ArunachalPradesh_Und'],
      ['ac', 'Manipur', 'Manipur_Und'],
      ['ad', 'Mizoram', 'Mizoram_Und'],
      ['ae', 'Meghalaya', 'Meghalaya_Und'],
      ['af', 'Nagaland', 'Nagaland_Und'],
      ['ag', 'Tripura', 'Tripura_Und'],
      ['ah', 'Sikkim', 'Sikkim_Und'],
    ],
    subtotal: ['ai', 'Total of deduction for undertakings located in North-east (Total of aa1 to ah2)', 'TotDeductInNorthEast'],
    total: ['b', 'Total deduction under section 80-IE (ai)', '.Schedule80_IC.TotSchedule80_IC'],
  },
];

// ---- Schedule OS item 10: a row per income, a column per period ---------------
export const osAccrual = {
  n: 21,
  title: '10. Information about accrual/receipt of income from Other Sources',
  base: '.ScheduleOS',
  cell: 'DateRange',
  corner: 'Other Source Income',
  cols: [
    ['Upto15Of6', 'Upto 15/6 (i)'],
    ['Up16Of6To15Of9', 'From 16/6 to 15/9 (ii)'],
    ['Up16Of9To15Of12', 'From 16/9 to 15/12 (iii)'],
    ['Up16Of12To15Of3', 'From 16/12 to 15/3 (iv)'],
    ['Up16Of3To31Of3', 'From 16/3 to 31/3 (v)'],
  ],
  // Two rows keep their second period under another key.
  renamed: { Up16Of6To15Of9: 'Upto15Of9' },
  rows: [
    ['1', 'Income by way of winnings from lotteries, crossword puzzles, races, games, gambling, betting etc. referred to in section 2(24)(ix)', 'IncFrmLottery'],
    ['2', 'Income by way of winnings from online games u/s 115BBJ', 'IncFrmOnGames', null, true],
    ['3', 'Dividend Income referred in Sl. No. 1a(i)', 'DividendIncUs115BBDA'],
    ['4', 'Dividend Income referred in Sl. No. 1a(iii)', 'DividendIncUs115BBDAaiii'],
    ['5', 'Dividend Income u/s 115A(1)(a)(i) other than as per proviso to sec 115A(1)(a)(A) @ 20% (Including PTI Income)', 'DividendIncUs115A1ai'],
    ['6', 'Dividend Income as per proviso to sec 115A(1)(a)(A) @10% (Including PTI Income)', 'DividendIncUs115A1aA', null, true],
    ['7', 'Dividend Income u/s 115AC @ 10%', 'DividendIncUs115AC'],
    ['8', 'Dividend Income u/s 115ACA (1)(a) @ 10% (Including PTI Income)', 'DividendIncUs115ACA'],
    ['9', 'Dividend Income (other than units referred to in section 115AB) u/s 115AD(1)(i) @ 20% (Including PTI Income)', 'DividendIncUs115AD1i'],
    ['10', 'Dividend income taxable at DTAA rates', 'DividendDTAA'],
    ['11', 'Income from retirement benefit account maintained in a notified country u/s 89A (Taxable portion after reducing relief u/s 89A)', 'NOT89A'],
  ],
  totalRows: [],
};

// ---- Schedule ESR: a row per section, columns debited, allowable, excess -----
export const esr = {
  n: 16,
  title: 'Schedule ESR  Deduction under section 35 or 35CCC or 35CCD',
  cls: 'ScheduleESR',
  base: '.ScheduleESR.DeductionUs35',
  cell: 'DeductUs35',
  corner: 'Expenditure of the nature referred to in section (1)',
  cols: [
    ['AmtDebPL', 'Amount, if any, debited to profit and loss account (2)'],
    ['AmtUs35Allowable', 'Amount of deduction allowable (3)'],
    ['ExcessAmtOverDebPL', 'Amount of deduction in excess of the amount debited to profit and loss account (4) = (3) − (2)'],
  ],
  rows: [
    ['i', '35(1)(i)', 'Section35_1_i'],
    ['ii', '35(1)(ii)', 'Section35_1_ii'],
    ['iii', '35(1)(iia)', 'Section35_1_iia'],
    ['iv', '35(1)(iii)', 'Section35_1_iii'],
    ['v', '35(1)(iv)', 'Section35_1_iv'],
    ['vi', '35(2AA)', 'Section35_2AA'],
    ['vii', '35(2AB)', 'Section35_2AB'],
    ['viii', '35CCC', 'Section35_CCC'],
    ['ix', '35CCD', 'Section35_CCD'],
    ['x', 'Total', 'TotUs35'],
  ],
  totalRows: [],
};

// ---- Schedule 5A: a row per head of income, columns receipts and shares -----
export const heads5A = {
  n: 55,
  title: 'Apportionment of income between spouses',
  base: '.Schedule5A2014',
  cell: '',
  corner: 'Heads of Income (i)',
  cols: [
    ['IncRecvdUndHead', 'Receipts received under the head (ii)'],
    ['AmtApprndOfSpouse', 'Amount apportioned in the hands of the spouse (iii)'],
    ['AmtTDSDeducted', 'Amount of TDS deducted on income at (ii) (iv)'],
    ['TDSApprndOfSpouse', 'TDS apportioned in the hands of spouse (v)'],
  ],
  rows: [
    ['1', 'House Property', 'HPHeadIncome'],
    ['2', 'Profits and gains of business or profession', 'BusHeadIncome'],
    ['3', 'Capital gains', 'CapGainHeadIncome'],
    ['4', 'Other sources', 'OtherSourcesHeadIncome'],
    ['5', 'Total', 'TotalHeadIncome'],
  ],
  totalRows: [],
};

// ---- Schedule FSI: per country a row per head of income ----------------------
export const fsi = {
  n: 52,
  title: 'Schedule FSI  Details of Income from outside India and tax relief',
  cls: 'ScheduleFSI',
  list: '.ScheduleFSI.ScheduleFSIDtls',
  country: ['Country/Region code and name', 'ScheduleFSI.ScheduleFSIDtls.CountryCodeExcludingIndia'],
  base: '',
  cell: '',
  corner: 'Head of income (a)',
  cols: [
    ['IncFrmOutsideInd', 'Income from outside India (included in PART B-TI) (b)'],
    ['TaxPaidOutsideInd', 'Tax paid outside India (c)'],
    ['TaxPayableinInd', 'Tax payable on such income under normal provisions in India (d)'],
    ['TaxReliefinInd', 'Tax relief available in India (e) = (c) or (d) whichever is lower'],
    ['DTAAReliefUs90or90A', 'Relevant article of DTAA if relief claimed u/s 90 or 90A (f)', 'text'],
  ],
  rows: [
    ['i', 'Salary', 'IncFromSal'],
    ['ii', 'House Property', 'IncFromHP'],
    ['iii', 'Business or Profession', 'IncFromBusiness'],
    ['iv', 'Capital Gains', 'IncCapGain'],
    ['v', 'Other sources', 'IncOthSrc'],
    ['vi', 'Total', 'TotalCountryWise', [0, 1, 2, 3]],
  ],
  totalRows: [],
};

// ---- Schedule PTI: per fund a row per head of income -------------------------
export const pti = {
  n: 50,
  title: 'Schedule PTI  Pass Through Income details from business trust or investment fund as per section 115UA, 115UB',
  cls: 'SchedulePTI',
  list: '.SchedulePTI.SchedulePTIDtls',
  base: '',
  cell: '',
  corner: 'Head of income (5, 6)',
  cols: [
    ['AmountOfInc', 'Current year income (7)'],
    ['CurrYrLossShareByInvstFund', 'Share of current year loss distributed by Investment fund (8)'],
    ['NetIncomeLoss', 'Net Income/ Loss 9 = 7 − 8 (9)'],
    ['TDSAmount', 'TDS on such amount, if any (10)'],
  ],
  // Rows without the loss share leave column 8 empty.
  rows: [
    ['i', 'House property', 'IncFromHP'],
    ['ii', 'Capital Gains'],
    ['a', 'Short term', 'CapitalGainsPTI.ShortTermCG'],
    ['ai', 'Section 111A', 'CapitalGainsPTI.STCG_Sec111A'],
    ['aii', 'Others', 'CapitalGainsPTI.STCG_Others'],
    ['b', 'Long term', 'CapitalGainsPTI.LongTermCG'],
    ['bi', 'Section 112A', 'CapitalGainsPTI.LTCG_Sec112A'],
    ['bii', 'Other than section 112A', 'CapitalGainsPTI.LTCG_Others'],
    ['iii', 'Other Sources', 'IncOthSrc', [0, 2, 3]],
    ['a', 'Dividend', 'OS_Dividend', [0, 2, 3]],
    ['b', 'Others', 'OS_Others', [0, 2, 3]],
    ['iv', 'Income claimed to be exempt', 'IncClmdPTI.TotalSec23FBB', [0, 2, 3]],
    ['a', 'u/s 10(23FBB)', 'IncClmdPTI.Sec23FBB', [0, 2, 3]],
    ['b', 'Under section {{.IncClmdPTI.SecBIncExmptDtl.SectionCode}}', 'IncClmdPTI.SecBIncExmptDtl.SecBCIncExmptDtl'],
    ['c', 'Under section {{.IncClmdPTI.SecCIncExmptDtl.SectionCode}}', 'IncClmdPTI.SecCIncExmptDtl.SecBCIncExmptDtl'],
  ],
  totalRows: [],
};
