// The parts of ITR-1 in print order, each with the selector of its layout.
import type { PreviewEntry } from '../engine-api';

const VIA = 'Total_Deductions.ScheduleVIA.';
const SECTIONS: Record<string, string> = {
  Personal_Information: 'app-personal_information',
  Gross_Total_Income: 'app-gross_total_income',
  Total_Deductions: 'app-total_deductions',
  Tax_Paid: 'app-tax_paid',
  Total_Tax_Liability: 'app-total_tax_liability',
};

export const previewSelector = (id: string) => SECTIONS[id] ?? 'app-' + id.toLowerCase().replace(/\./g, '');

const entry = (ID: string, name: string): PreviewEntry => ({ ID, name, component: previewSelector(ID) });

export const ITR1_PREVIEW_LIST: PreviewEntry[] = [
  entry('Personal_Information', 'Personal Information'),
  entry('Gross_Total_Income', 'Gross Total Income'),
  entry(VIA + 'Sec80C.Schedule80C', 'Schedule - 80C'),
  entry(VIA + 'Sec80CCC.Schedule80CCC', 'Schedule - 80CCC'),
  entry(VIA + 'Sec80D.Schedule80D', '80D - Deduction in respect of Health Insurance premia'),
  entry(VIA + 'Sec80DD.Schedule80DD', 'Schedule - 80DD'),
  entry(VIA + 'Sec80E.Schedule80E', 'Schedule - 80E'),
  entry(VIA + 'Sec80EE.Schedule80EE', 'Schedule - 80EE'),
  entry(VIA + 'Sec80EEA.Schedule80EEA', 'Schedule - 80EEA'),
  entry(VIA + 'Sec80EEB.Schedule80EEB', 'Schedule - 80EEB'),
  entry(VIA + 'Sec80G.Schedule80GAllinOne', 'Schedule - 80G'),
  entry(VIA + 'Sec80GGA.Schedule80GGACust', '80GGA - Certain donations for scientific research or rural development'),
  entry(VIA + 'Sec80GGC.Schedule80GGC', 'Schedule - 80GGC'),
  entry(VIA + 'Sec80U.Schedule80U', 'Schedule - 80U'),
  entry('Total_Deductions', 'Total Deductions'),
  entry('Tax_Paid', 'Tax Paid'),
  entry('Total_Tax_Liability', 'Verify your tax liability details'),
];
