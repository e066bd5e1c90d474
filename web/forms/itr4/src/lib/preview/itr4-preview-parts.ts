// The parts of ITR-4 the preview page shows, in order, each with its heading.
const VIA = 'Total_Deductions.ScheduleVIA.';

export const ITR4_PREVIEW_PARTS: ReadonlyArray<readonly [id: string, name: string, selector: string]> = [
  ['Personal_Information', 'Part A General - Personal Information', 'app-personal_information'],
  ['Gross_Total_Income', 'Gross Total Income', 'app-gross_total_income'],
  ['Disclosure_Exempt_Income', 'Disclosure Exempt Income', 'app-disclosure_exempt_income'],
  ['LTCG112A', 'LTCG u/s 112A', 'app-ltcg112a'],
  [VIA + 'Sec80C.Schedule80C', 'Schedule - 80C', 'app-total_deductionsscheduleviasec80cschedule80c'],
  [VIA + 'Sec80CCC.Schedule80CCC', 'Schedule - 80CCC', 'app-total_deductionsscheduleviasec80cccschedule80ccc'],
  [VIA + 'Sec80D.Schedule80D', '80D - Deduction in respect of Health Insurance premia', 'app-total_deductionsscheduleviasec80dschedule80d'],
  [VIA + 'Sec80DD.Schedule80DD', 'Schedule - 80DD', 'app-total_deductionsscheduleviasec80ddschedule80dd'],
  [VIA + 'Sec80E.Schedule80E', 'Schedule - 80E', 'app-total_deductionsscheduleviasec80eschedule80e'],
  [VIA + 'Sec80EE.Schedule80EE', 'Schedule - 80EE', 'app-total_deductionsscheduleviasec80eeschedule80ee'],
  [VIA + 'Sec80EEA.Schedule80EEA', 'Schedule - 80EEA', 'app-total_deductionsscheduleviasec80eeaschedule80eea'],
  [VIA + 'Sec80EEB.Schedule80EEB', 'Schedule - 80EEB', 'app-total_deductionsscheduleviasec80eebschedule80eeb'],
  [VIA + 'Sec80G.Schedule80GAllinOne', 'Schedule - 80G', 'app-total_deductionsscheduleviasec80gschedule80gallinone'],
  [VIA + 'Sec80GGC.Schedule80GGC', 'Schedule - 80GGC', 'app-total_deductionsscheduleviasec80ggcschedule80ggc'],
  [VIA + 'Sec80U.Schedule80U', 'Schedule - 80U', 'app-total_deductionsscheduleviasec80uschedule80u'],
  ['Total_Deductions', 'Total Deductions', 'app-total_deductions'],
  ['Tax_Paid', 'Tax Paid', 'app-tax_paid'],
  ['Total_Tax_Liability', 'Total Tax Liability', 'app-total_tax_liability'],
];

export const previewPartName = (id: string): string => ITR4_PREVIEW_PARTS.find(([p]) => p === id)?.[1] ?? '';
