// Salary and house property pre-fill copies: the employer's statement with each
// employer's salary items, and the last return's properties with their loans,
// tenants and co-owners, followed by the statement's let-out properties.
import type { CopyLine } from 'orvane-shared/lib/form-kit/prefill-kit';

/** The plain copies into Schedules S and HP. */
export const SALARY_HP_LINES: readonly CopyLine[] = [
  {
    to: 'ScheduleS', from: 'form24q.incomeDeductions',
    named: { ProfessionalTaxUs16iii: 'professionalTaxUs16Iii', DeductionUnderSection16ia: 'deductionUs16Ia', EntertainmntalwncUs16ii: 'entertainmentAlw16Ii' },
  },
  { to: 'ScheduleS.AllwncExemptUs10.AllwncExemptUs10Dtls', from: 'form24q.allwncExemptUs10DtlsType', rows: true, lower: ['SalNatureDesc', 'SalOthAmount'] },
  {
    to: 'ScheduleS.Salaries[].Salarys.NatureOfPerquisites.OthersIncDtls', from: 'form24q.salaries.salary[].salarys.natureOfPerquisites.othersIncDtls', rows: true,
    lower: ['NatureDesc', 'OthAmount'],
  },
  {
    to: 'ScheduleS.Salaries[].Salarys.NatureOfSalary.OthersIncDtls', from: 'form24q.salaries.salary[].salarys.natureOfSalary.othersIncDtls', rows: true,
    lower: ['NatureDesc', 'OthAmount'],
  },
  {
    to: 'ScheduleS.Salaries[].Salarys.NatureOfProfitInLieuOfSalary.OthersIncDtls', from: 'form24q.salaries.salary[].salarys.natureOfProfitInLieuOfSalary.othersIncDtls', rows: true,
    lower: ['NatureDesc', 'OthAmount'],
  },
  {
    to: 'ScheduleS.Salaries', from: 'form24q.salaries.salary', rows: true,
    lower: ['AddressDetail.CityOrTownOrDistrict', 'AddressDetail.PinCode', 'AddressDetail.StateCode', 'AddressDetail.ZipCode', 'NameOfEmployer'],
    named: { TANofEmployer: 'tanOfEmployer', 'AddressDetail.AddrDetail': 'addressDetail.addDetail' },
  },
  { to: 'ScheduleS.Section10_13A', from: 'lastFiledITR.scheduleEA10_13A', lower: ['Placeofwork'] },
  {
    to: 'ScheduleHP.PropertyDetails', from: 'lastFiledITR.scheduleHP.propertyDetails', rows: true,
    lower: [
      'IfLetOut', 'AddressDetailWithZipCode.AddrDetail', 'AddressDetailWithZipCode.CityOrTownOrDistrict', 'AddressDetailWithZipCode.CountryCode',
      'AddressDetailWithZipCode.PinCode', 'AddressDetailWithZipCode.StateCode', 'AddressDetailWithZipCode.ZipCode', 'AsseseeShareProperty', 'PropCoOwnedFlg',
      'PropertyOwner',
    ],
  },
  {
    to: 'ScheduleHP.PropertyDetails[].Rentdetails.Section24B.Section24BDtls', from: 'lastFiledITR.scheduleHP.propertyDetails[].rentdetails.section24B.section24BDtls', rows: true,
    lower: ['LoanTknFrom', 'TotalLoanAmt', 'BankOrInstnName', 'DateofLoan', 'LoanAccNoOfBankOrInstnRefNo'],
  },
  {
    to: 'ScheduleHP.PropertyDetails[].TenantDetails', from: 'lastFiledITR.scheduleHP.propertyDetails[].tenantDetails', rows: true,
    same: ['AadhaarofTenant'],
    named: { PANTANofTenant: 'panTANofTenant', PANofTenant: 'panOfTenant', NameofTenant: 'nameOfTenant' },
  },
  {
    to: 'ScheduleHP.PropertyDetails[].CoOwners', from: 'lastFiledITR.scheduleHP.propertyDetails[].coOwners', rows: true,
    lower: ['PercentShareProperty', 'NameCoOwner'],
    named: { PAN_CoOwner: 'panCoOwner', Aadhaar_CoOwner: 'aadhaarCoOwner' },
  },
  {
    to: 'ScheduleHP.PropertyDetails', from: 'form26as.scheduleHP.propertyDetails', rows: true, append: true,
    named: { 'Rentdetails.AnnualLetableValue': 'grossRent' },
  },
  {
    to: 'ScheduleHP.PropertyDetails[].TenantDetails', from: 'form26as.scheduleHP.propertyDetails[].tenantDetails', rows: true,
    lower: ['AadhaarofTenant'],
    named: { NameofTenant: 'nameOfTenant', PANTANofTenant: 'panTANofTenant', PANofTenant: 'panOfTenant' },
  },
];
