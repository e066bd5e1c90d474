// The ITR-1 schedule catalogue: one category, five tiles opened in order.
import type { ScheduleCategory } from 'orvane-shared/lib/root/schedule-catalogue';

export const schedulesData = JSON.stringify([
  {
    CategoryName: 'General',
    selectAllFlag: false,
    TotalSelected: 1,
    child: [
      {
        SeqId: 1,
        scheduleId: 'Personal Information',
        title: 'Personal Information',
        desc: 'Includes your Aadhaar, PAN, Contact and Bank details',
        symbolText: 'P Info',
        isSelected: true,
        isMandatory: true,
        isConfirmed: false,
        RoutePath: 'personal_information',
        jsonTag: 'Personal_Information.Profile.PAN',
      },
      {
        SeqId: 2,
        scheduleId: 'GrossTotalIncome',
        title: 'Gross Total Income',
        desc: 'Includes your income details like Salary, House Property, Income from other sources such as Bank Interests, etc.',
        symbolText: 'GTI',
        isSelected: true,
        isMandatory: true,
        isConfirmed: false,
        RoutePath: 'gross_total_income',
        jsonTag: 'Gross_Total_Income.ITR1_IncomeDeductions.Group.GrossTotIncomeIncLTCG112A',
      },
      {
        SeqId: 3,
        scheduleId: 'TotalDeductions',
        title: 'Total Deductions',
        desc: 'Includes tax saving deductions or payment towards life insurance, medical premium, pension funds, provident fund, etc.',
        symbolText: 'Tot Deduct',
        isSelected: true,
        isMandatory: true,
        isConfirmed: false,
        RoutePath: 'total_deductions',
        jsonTag: 'Total_Deductions.TotChapVIADeduct.DeductUndChapVIA.TotalChapVIADeductions',
      },
      {
        SeqId: 4,
        scheduleId: 'Tax Paid',
        title: 'Tax Paid',
        desc: 'Includes details of taxes deducted and paid by deductors. e.g. employer. \n Also includes taxes paid by you e.g. advance tax, self assessment tax',
        symbolText: 'TP',
        isSelected: false,
        isMandatory: false,
        isConfirmed: false,
        RoutePath: 'tax_paid',
        jsonTag: 'Tax_Paid.Grp3.TotalTaxesPaid',
      },
      {
        SeqId: 5,
        scheduleId: 'TaxLiability',
        title: 'Total Tax Liability',
        desc: 'Includes computation of tax you owe to the Government based on your income and deductions',
        symbolText: 'Tax Liab',
        isSelected: false,
        isMandatory: false,
        isConfirmed: false,
        RoutePath: 'total_tax_liability',
        jsonTag: 'Total_Tax_Liability.Computatin_of_Tax.NetTaxLiability',
      },
    ],
  },
]);

export const defaultCatalogue = (): ScheduleCategory[] => JSON.parse(schedulesData) as ScheduleCategory[];
