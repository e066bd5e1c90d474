// The parts of ITR-1 in print order, each with its display name.
const VIA = 'Total_Deductions.ScheduleVIA.';

export const ITR1_PREVIEW_PARTS: ReadonlyArray<readonly [id: string, name: string]> = [
  ['Personal_Information', 'Personal Information'],
  ['Gross_Total_Income', 'Gross Total Income'],
  [VIA + 'Sec80C.Schedule80C', 'Schedule - 80C'],
  [VIA + 'Sec80CCC.Schedule80CCC', 'Schedule - 80CCC'],
  [VIA + 'Sec80D.Schedule80D', '80D - Deduction in respect of Health Insurance premia'],
  [VIA + 'Sec80DD.Schedule80DD', 'Schedule - 80DD'],
  [VIA + 'Sec80E.Schedule80E', 'Schedule - 80E'],
  [VIA + 'Sec80EE.Schedule80EE', 'Schedule - 80EE'],
  [VIA + 'Sec80EEA.Schedule80EEA', 'Schedule - 80EEA'],
  [VIA + 'Sec80EEB.Schedule80EEB', 'Schedule - 80EEB'],
  [VIA + 'Sec80G.Schedule80GAllinOne', 'Schedule - 80G'],
  [VIA + 'Sec80GGA.Schedule80GGACust', '80GGA - Certain donations for scientific research or rural development'],
  [VIA + 'Sec80GGC.Schedule80GGC', 'Schedule - 80GGC'],
  [VIA + 'Sec80U.Schedule80U', 'Schedule - 80U'],
  ['Total_Deductions', 'Total Deductions'],
  ['Tax_Paid', 'Tax Paid'],
  ['Total_Tax_Liability', 'Verify your tax liability details'],
];

export const previewPartName = (id: string): string => ITR1_PREVIEW_PARTS.find(([p]) => p === id)?.[1] ?? '';
