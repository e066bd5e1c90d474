// ScheduleS: salaries per employer with their break-ups, exempt allowances, deductions u/s 16.
export const TABLE_ScheduleS = `
ScheduleS |  | o |  |  |  |  | schedules | Schedule Salary
  AllwncExtentExemptUs10 |  | i | amt |  |  |  |  | Allowances to the extent exempt u/s 10
  DeductionUS16 |  | i | amt |  |  |  |  | Deductions u/s 16
  DeductionUnderSection16ia |  | i | ..75000 |  |  |  |  | Standard deduction u/s 16(ia)
  EntertainmntalwncUs16ii |  | i | ..5000 |  |  |  |  | Entertainment allowance u/s 16(ii)
  Increliefus89A |  | i | amt |  |  |  |  | Increliefus 89A
  NetSalary |  | i | amt |  |  |  |  | Net Salary
  ProfessionalTaxUs16iii |  | i | ..5000 |  |  |  |  | Professional tax u/s 16(iii)
  TotIncUnderHeadSalaries |  | i | samt |  |  |  |  | Income chargeable under the head Salaries
  TotalGrossSalary |  | i | amt |  |  |  |  | Total Gross Salary
  AllwncExemptUs10 |  | o |  |  |  |  |  | Allowance Exempt u/s 10
    AllwncExemptUs10Dtls |  | a |  |  |  |  | schedules-allwncexemptus10-allwncexemptus10dtls | Allowance Exempt u/s 10 Details
      SalOthAmount |  | i | amt |  |  |  |  | Amount
      SalNatureDesc |  | s |  |  | @SAL_NATURE_DESC |  |  | Nature of exempt allowance
      SalOthNatOfInc |  | s |  | @TEXT |  |  |  | Description
  Salaries |  | a | 1..0 |  |  |  | schedules-salaries | Details of Salary
    NameOfEmployer |  | s |  | @TEXT |  |  |  | Name of Employer
    NatureOfEmployment |  | s |  |  | @NATURE_OF_EMPLOYMENT |  |  | Nature of Employment
    TANofEmployer |  | s |  | @TAN |  |  |  | TAN of Employer
    AddressDetail |  | o |  |  |  |  |  | Address
      PinCode |  | i |  | @PIN |  |  |  | PIN Code
      AddrDetail |  | s |  | @TEXT |  |  |  | Address
      CityOrTownOrDistrict |  | s |  | @TEXT |  |  |  | Town/City/District
      StateCode |  | s |  |  | @STATE |  |  | State
      ZipCode |  | s |  |  |  |  |  | ZIP Code
    Salarys |  | o |  |  |  |  |  | Salary details
      GrossSalary |  | i | amt |  |  |  |  | Gross Salary
      IncomeNotified89A |  | i | amt |  |  |  |  | Income Notified 89A
      IncomeNotifiedOther89A |  | i | amt |  |  |  |  | Income Notified Other 89A
      IncomeNotifiedPrYr89A |  | i | amt |  |  |  |  | Income Notified Pr Year 89A
      ProfitsinLieuOfSalary |  | i | amt |  |  |  |  | Profit in lieu of salary as per section 17(3)
      Salary |  | i | amt |  |  |  |  | Salary as per section 17(1)
      ValueOfPerquisites |  | i | amt |  |  |  |  | Value of perquisites as per section 17(2)
      IncomeNotified89AType |  | a | 0..3 |  |  |  |  | Income Notified 89A Type
        NOT89AAmount |  | i | amt |  |  |  |  | NOT 89A Amount
        NOT89ACountrycode |  | s |  |  | @COUNTRY_89A |  |  | NOT 89A Countrycode
      NatureOfPerquisites |  | o |  |  |  |  |  | Nature Of Perquisites
        OthersIncDtls |  | a |  |  |  |  |  | Others Income Details
          OthAmount |  | i | amt |  |  |  |  | Amount
          NatureDesc |  | s |  |  | @NATURE_DESC |  |  | Nature
          OthNatOfInc |  | s |  | @TEXT |  |  |  | Description
      NatureOfProfitInLieuOfSalary |  | o |  |  |  |  |  | Nature Of Profit In Lieu Of Salary
        OthersIncDtls |  | a |  |  |  |  |  | Others Income Details
          OthAmount |  | i | amt |  |  |  |  | Amount
          NatureDesc |  | s |  |  | @OTHERS_INC_DTLS_NATURE_DESC |  |  | Nature
          OthNatOfInc |  | s |  | @TEXT |  |  |  | Description
      NatureOfSalary |  | o |  |  |  |  |  | Nature Of Salary
        OthersIncDtls |  | a |  |  |  |  |  | Others Income Details
          OthAmount |  | i | amt |  |  |  |  | Amount
          NatureDesc |  | s |  |  | @NATURE_OF_SALARY_NATURE_DESC |  |  | Nature
          OthNatOfInc |  | s |  | @TEXT |  |  |  | Description
  Section10_13A |  | o |  |  |  |  |  | Section 10 13A
    ActlHRARecv |  | i | amt |  |  |  |  | Actl HRA Received
    ActlRentPaid |  | i | amt |  |  |  |  | Actl Rent Paid
    ActlRentPaid10Per |  | i | amt |  |  |  |  | Actl Rent Paid 10 Per
    DtlsSalUsSec171 |  | i | amt |  |  |  |  | Details Salary u/s Section 171
    EligbleExmpAllwncUs13A |  | i | amt |  |  |  |  | Eligible Exmp Allowance u/s 13A
    Sal40Or50Per |  | i | amt |  |  |  |  | Salary 40 Or 50 Per
    Placeofwork |  | s |  |  | @PLACEOFWORK |  |  | Placeofwork
`;
