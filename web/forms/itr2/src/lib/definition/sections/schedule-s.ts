// ScheduleS: salaries per employer with their break-ups, exempt allowances, deductions u/s 16.
export const TABLE_ScheduleS = `
ScheduleS |  | o |  |  |  |  | schedules | Schedule Salary
  AllwncExtentExemptUs10 |  | i | amt |  |  |  |  | Allowance Extent Exempt u/s 10
  DeductionUS16 |  | i | amt |  |  |  |  | Deduction US 16
  DeductionUnderSection16ia |  | i | amt |  |  |  |  | Deduction Under Section 16ia
  EntertainmntalwncUs16ii |  | i | amt |  |  |  |  | Entertainmntalwnc u/s 16ii
  Increliefus89A |  | i | amt |  |  |  |  | Increliefus 89A
  NetSalary |  | i | amt |  |  |  |  | Net Salary
  ProfessionalTaxUs16iii |  | i | amt |  |  |  |  | Professional Tax u/s 16iii
  TotIncUnderHeadSalaries |  | i | samt |  |  |  |  | Total Income Under Head Salaries
  TotalGrossSalary |  | i | amt |  |  |  |  | Total Gross Salary
  AllwncExemptUs10 |  | o |  |  |  |  |  | Allowance Exempt u/s 10
    AllwncExemptUs10Dtls |  | a |  |  |  |  | schedules-allwncexemptus10-allwncexemptus10dtls | Allowance Exempt u/s 10 Details
      SalOthAmount |  | i | amt |  |  |  |  | Salary Other Amount
      SalNatureDesc |  | s |  |  | @SAL_NATURE_DESC |  |  | Salary Nature Description
      SalOthNatOfInc |  | s |  | @TEXT |  |  |  | Salary Other Nature Of Income
  Salaries |  | a | 1..0 |  |  |  | schedules-salaries | Salaries
    NameOfEmployer |  | s |  | @TEXT |  |  |  | Name Of Employer
    NatureOfEmployment |  | s |  |  | @NATURE_OF_EMPLOYMENT |  |  | Nature Of Employment
    TANofEmployer |  | s |  | @TAN |  |  |  | TAN of Employer
    AddressDetail |  | o |  |  |  |  |  | Address Detail
      PinCode |  | i |  | @PIN |  |  |  | Pin Code
      AddrDetail |  | s |  | @TEXT |  |  |  | Address Detail
      CityOrTownOrDistrict |  | s |  | @TEXT |  |  |  | City Or Town Or District
      StateCode |  | s |  |  | @STATE |  |  | State Code
      ZipCode |  | s |  |  |  |  |  | Zip Code
    Salarys |  | o |  |  |  |  |  | Salarys
      GrossSalary |  | i | amt |  |  |  |  | Gross Salary
      IncomeNotified89A |  | i | amt |  |  |  |  | Income Notified 89A
      IncomeNotifiedOther89A |  | i | amt |  |  |  |  | Income Notified Other 89A
      IncomeNotifiedPrYr89A |  | i | amt |  |  |  |  | Income Notified Pr Year 89A
      ProfitsinLieuOfSalary |  | i | amt |  |  |  |  | Profitsin Lieu Of Salary
      Salary |  | i | amt |  |  |  |  | Salary
      ValueOfPerquisites |  | i | amt |  |  |  |  | Value Of Perquisites
      IncomeNotified89AType |  | a | 0..3 |  |  |  |  | Income Notified 89A Type
        NOT89AAmount |  | i | amt |  |  |  |  | NOT 89A Amount
        NOT89ACountrycode |  | s |  |  | @COUNTRY_89A |  |  | NOT 89A Countrycode
      NatureOfPerquisites |  | o |  |  |  |  |  | Nature Of Perquisites
        OthersIncDtls |  | a |  |  |  |  |  | Others Income Details
          OthAmount |  | i | amt |  |  |  |  | Other Amount
          NatureDesc |  | s |  |  | @NATURE_DESC |  |  | Nature Description
          OthNatOfInc |  | s |  | @TEXT |  |  |  | Other Nature Of Income
      NatureOfProfitInLieuOfSalary |  | o |  |  |  |  |  | Nature Of Profit In Lieu Of Salary
        OthersIncDtls |  | a |  |  |  |  |  | Others Income Details
          OthAmount |  | i | amt |  |  |  |  | Other Amount
          NatureDesc |  | s |  |  | @OTHERS_INC_DTLS_NATURE_DESC |  |  | Nature Description
          OthNatOfInc |  | s |  | @TEXT |  |  |  | Other Nature Of Income
      NatureOfSalary |  | o |  |  |  |  |  | Nature Of Salary
        OthersIncDtls |  | a |  |  |  |  |  | Others Income Details
          OthAmount |  | i | amt |  |  |  |  | Other Amount
          NatureDesc |  | s |  |  | @NATURE_OF_SALARY_NATURE_DESC |  |  | Nature Description
          OthNatOfInc |  | s |  | @TEXT |  |  |  | Other Nature Of Income
  Section10_13A |  | o |  |  |  |  |  | Section 10 13A
    ActlHRARecv |  | i | amt |  |  |  |  | Actl HRA Received
    ActlRentPaid |  | i | amt |  |  |  |  | Actl Rent Paid
    ActlRentPaid10Per |  | i | amt |  |  |  |  | Actl Rent Paid 10 Per
    DtlsSalUsSec171 |  | i | amt |  |  |  |  | Details Salary u/s Section 171
    EligbleExmpAllwncUs13A |  | i | amt |  |  |  |  | Eligible Exmp Allowance u/s 13A
    Sal40Or50Per |  | i | amt |  |  |  |  | Salary 40 Or 50 Per
    Placeofwork |  | s |  |  | @PLACEOFWORK |  |  | Placeofwork
`;
