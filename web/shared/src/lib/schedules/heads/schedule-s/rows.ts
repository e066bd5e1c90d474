// ScheduleS: employers with their 17(1), 17(2), 17(3) and 89A break-ups, the
// exempt allowances with the HRA block, the 89A relief and section 16 under
// its item 5.
export const SCHEDULE_S_ROWS = `
ScheduleS |  | o |  |  |  |  | schedules | Schedule Salary
  Salaries |  | a | 1..0 |  |  |  | schedules-salaries | 1. Gross Salary
    NameOfEmployer |  | s! | 1..125 | @TEXT |  |  |  | Name of Employer
    NatureOfEmployment |  | s! |  |  | @NATURE_OF_EMPLOYMENT |  |  | Nature of employer
    TANofEmployer |  | s | 0..10 | @TAN |  |  |  | TAN of Employer (mandatory if tax is deducted)
    AddressDetail |  | o |  |  |  |  |  | Address of employer
      AddrDetail |  | s! | 1..200 | @TEXT |  |  |  | Address of employer
      CityOrTownOrDistrict |  | s! | 1..50 | @TEXT |  |  |  | Town/City
      StateCode |  | s! |  |  | @STATE |  |  | State
      PinCode |  | i |  | @PIN |  |  |  | Pin code
      ZipCode |  | s | 0..8 |  |  |  |  | ZIP Code
    Salarys |  | o |  |  |  |  |  | Salary
      NatureOfSalary |  | o |  |  |  |  |  | a. Salary as per section 17(1)
        OthersIncDtls |  | a |  |  |  |  |  | a. Salary as per section 17(1)
          NatureDesc |  | s! |  |  | @NATURE_OF_SALARY_NATURE_DESC |  |  | Nature of salary
          OthNatOfInc |  | s | 0..50 | @TEXT |  |  |  | Description
          OthAmount |  | i! | amt |  |  |  |  | Amount
      Salary |  | i | amt |  |  |  |  | Total of 1a
      NatureOfPerquisites |  | o |  |  |  |  |  | b. Value of perquisites as per section 17(2)
        OthersIncDtls |  | a |  |  |  |  |  | b. Value of perquisites as per section 17(2)
          NatureDesc |  | s! |  |  | @NATURE_DESC |  |  | Nature of perquisites
          OthNatOfInc |  | s | 0..50 | @TEXT |  |  |  | Description
          OthAmount |  | i! | amt |  |  |  |  | Amount
      ValueOfPerquisites |  | i | amt |  |  |  |  | Total of 1b
      NatureOfProfitInLieuOfSalary |  | o |  |  |  |  |  | c. Profit in lieu of Salary as per section 17(3)
        OthersIncDtls |  | a |  |  |  |  |  | c. Profit in lieu of Salary as per section 17(3)
          NatureDesc |  | s! |  |  | @OTHERS_INC_DTLS_NATURE_DESC |  |  | Nature of profit in lieu of salary
          OthNatOfInc |  | s | 0..50 | @TEXT |  |  |  | Description
          OthAmount |  | i! | amt |  |  |  |  | Amount
      ProfitsinLieuOfSalary |  | i | amt |  |  |  |  | Total of 1c
      IncomeNotified89AType |  | a | 0..3 |  |  |  |  | d. Income from retirement benefit account maintained in a notified country u/s 89A
        NOT89ACountrycode |  | s |  |  | @COUNTRY_89A |  |  | Country
        NOT89AAmount |  | i | 1.. |  |  |  |  | Amount
      IncomeNotified89A |  | i | amt |  |  |  |  | Total of 1d
      IncomeNotifiedOther89A |  | i | amt |  |  |  |  | e. Income from retirement benefit account maintained in a country other than notified country u/s 89A
      IncomeNotifiedPrYr89A |  | i | amt |  |  |  |  | f. Income taxable during the previous year on which relief u/s 89A was claimed in any earlier previous year.
      GrossSalary |  | i | amt |  |  |  |  | Gross Salary (1a + 1b + 1c + 1d + 1e + 1f)
  TotalGrossSalary |  | i | amt |  |  |  |  | 2. Total Gross salary (from all employers)
  AllwncExemptUs10 |  | o |  |  |  |  |  | 3. Less allowances to the extent exempt u/s 10
    AllwncExemptUs10Dtls |  | a |  |  |  |  | schedules-allwncexemptus10-allwncexemptus10dtls | Allowances exempt u/s 10
      SalNatureDesc |  | s! |  |  | @SAL_NATURE_DESC |  |  | Nature of Exempt Allowance
      SalOthNatOfInc |  | s | 0..125 | @TEXT |  |  |  | Description
      SalOthAmount |  | i! | amt |  |  |  |  | Amount
  AllwncExtentExemptUs10 |  | i | amt |  |  |  |  | Total Allowances to the extent exempt u/s 10
  Section10_13A |  | o |  |  |  |  |  | Table 10(13A)
    Placeofwork |  | s |  |  | @PLACEOFWORK |  |  | 1. Place of Residence
    ActlHRARecv |  | i | amt |  |  |  |  | 2. Actual HRA received (A)
    ActlRentPaid |  | i | amt |  |  |  |  | 3. Actual Rent paid
    DtlsSalUsSec171 |  | i | amt |  |  |  |  | 4. Details of Salary as per Section 17(1)
    ActlRentPaid10Per |  | i | amt |  |  |  |  | 5. Actual rent paid-10% of salary (B)(3-10% of 4)
    Sal40Or50Per |  | i | amt |  |  |  |  | 6. 50% /40% of salary (C)
    EligbleExmpAllwncUs13A |  | i | amt |  |  |  |  | 7. Eligible Exempt Allowance u/s 10(13A)
  Increliefus89A |  | i | amt |  |  |  |  | 3a.Less : Income claimed for relief from taxation u/s 89A
  NetSalary |  | i | amt |  |  |  |  | 4. Net Salary (2 – 3 – 3a)
  ScheduleS.ScheduleS_Gr99 | GROUP | o |  |  |  |  |  | 5. Deduction u/s 16 (5a + 5b + 5c)
    DeductionUnderSection16ia |  | i | ..75000 |  |  |  |  | a. Standard deduction u/s 16(ia)
    EntertainmntalwncUs16ii |  | i | ..5000 |  |  |  |  | b. Entertainment allowance u/s 16(ii)
    ProfessionalTaxUs16iii |  | i | ..5000 |  |  |  |  | c. Professional tax u/s 16(iii)
    DeductionUS16 |  | i | amt |  |  |  |  | Total (5a + 5b + 5c)
  TotIncUnderHeadSalaries |  | i | amt |  |  |  |  | 6. Income Chargeable under the head ‘Salaries’ ( 4 − 5 )
`;
