// Tables E and F of Schedule CG in the ITR-3 preview (items as in
// itr3-layout.mjs): the set-off of current-year losses by rate bucket and the
// accrual of gains by instalment period.
const E = '.ScheduleCGFor23.CurrYrLosses.';
// Loss columns in the order of the form, with their headings.
const lossCols = [
  ['StclSetoff20Per', 'Short-term capital loss at 20% set off (2)'],
  ['StclSetoff30Per', 'Short-term capital loss at 30% set off (3)'],
  ['StclSetoffAppRate', 'Short-term capital loss at applicable rates set off (4)'],
  ['StclSetoffDTAARate', 'Short-term capital loss covered by DTAA set off (5)'],
  ['LtclSetOff12_5Per', 'Long-term capital loss at 12.5% set off (6)'],
  ['LtclSetOffDTAARate', 'Long-term capital loss covered by DTAA set off (7)'],
];
// Gain rows: the loss columns set off against each (never its own bucket, no
// long-term loss against a short-term gain).
const gainRows = [
  ['ii', 'InStcg20Per', 'Short-term capital gain at 20%', ['StclSetoff30Per', 'StclSetoffAppRate', 'StclSetoffDTAARate']],
  ['iii', 'InStcg30Per', 'Short-term capital gain at 30%', ['StclSetoff20Per', 'StclSetoffAppRate', 'StclSetoffDTAARate']],
  ['iv', 'InStcgAppRate', 'Short-term capital gain at applicable rates', ['StclSetoff20Per', 'StclSetoff30Per', 'StclSetoffDTAARate']],
  ['v', 'InStcgDTAARate', 'Short-term capital gain covered by DTAA', ['StclSetoff20Per', 'StclSetoff30Per', 'StclSetoffAppRate']],
  ['vi', 'InLtcg12_5Per', 'Long-term capital gain at 12.5%', ['StclSetoff20Per', 'StclSetoff30Per', 'StclSetoffAppRate', 'StclSetoffDTAARate', 'LtclSetOffDTAARate']],
  ['vii', 'InLtcgDTAARate', 'Long-term capital gain covered by DTAA', ['StclSetoff20Per', 'StclSetoff30Per', 'StclSetoffAppRate', 'StclSetoffDTAARate', 'LtclSetOff12_5Per']],
];
const heading = (col) => lossCols.find(([c]) => c === col)[1];
const lossRow = (no, label, rec) => [
  ['h', `${no}. ${label}`],
  ...lossCols.map(([c, h]) => ['a', h, `${E}${rec}.${c}`]),
];

export const cgSetOffItems = [
  ['h', 'E. Set-off of current year capital losses with current year capital gains (excluding amounts included in A9 and B12 which are chargeable under DTAA)'],
  ...lossRow('i', 'Loss to be set off (fill this row only if computed figure is negative)', 'InLossSetOff'),
  ...gainRows.flatMap(([no, rec, label, cols]) => [
    ['h', `${no}. ${label}`],
    ['a', 'Capital gain of current year (fill this column only if computed figure is positive) (1)', `${E}${rec}.CurrYearIncome`],
    ...cols.map((c) => ['a', heading(c), `${E}${rec}.${c}`]),
    ['a', "Current year's capital gains remaining after set off", `${E}${rec}.CurrYrCapGain`],
  ]),
  ...lossRow('viii', 'Total loss set off (ii + iii + iv + v + vi + vii)', 'TotLossSetOff'),
  ...lossRow('ix', 'Loss remaining after set off (i − viii)', 'LossRemainSetOff'),
  ['yn', 'Do you want to edit the detail auto-populated above?', '.ScheduleCGFor23.EditAutopoulatedDetail'],
];

const F = '.ScheduleCGFor23.AccruOrRecOfCG.';
const periods = [
  ['Upto15Of6', 'Upto 15/6 (i)'],
  ['Upto15Of9', '16/6 to 15/9 (ii)'],
  ['Up16Of9To15Of12', '16/9 to 15/12 (iii)'],
  ['Up16Of12To15Of3', '16/12 to 15/3 (iv)'],
  ['Up16Of3To31Of3', '16/3 to 31/3 (v)'],
];
const accrualRows = [
  ['1', 'ShortTermUnder20Per', 'Short-term capital gains taxable at the rate of 20% (enter value from item 5vi of Schedule BFLA, if any)'],
  ['2', 'ShortTermUnder30Per', 'Short-term capital gains taxable at the rate of 30% (enter value from item 5vii of Schedule BFLA, if any)'],
  ['3', 'ShortTermUnderAppRate', 'Short-term capital gains taxable at applicable rates (enter value from item 5viii of Schedule BFLA, if any)'],
  ['4', 'ShortTermUnderDTAARate', 'Short-term capital gains taxable at DTAA rates (enter value from item 5ix of Schedule BFLA, if any)'],
  ['5', 'LongTermUnder12_5Per', 'Long-term capital gains taxable at the rate of 12.5% (enter value from item 5x of Schedule BFLA, if any)'],
  ['6', 'LongTermUnderDTAARate', 'Long-term capital gains taxable at DTAA rates (enter value from item 5xi of Schedule BFLA, if any)'],
  ['7', 'VDATrnsfGainsUnder30Per', 'Gains on transfer of virtual digital assets taxable at the rate of 30% (enter value from item C2, if any)'],
];

export const cgAccrualItems = [
  ['h', 'F. Information about accrual/receipt of capital gain'],
  ...accrualRows.flatMap(([no, rec, label]) => [
    ['h', `${no}. ${label}`],
    ...periods.map(([p, h]) => ['a', h, `${F}${rec}.DateRange.${p}`]),
  ]),
];
