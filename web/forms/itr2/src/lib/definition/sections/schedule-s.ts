// Schedule S: salaries per employer with their break-ups, exempt allowances, deductions u/s 16.
// ITR-2's own columns of each row (JSON key, type, range, pattern, code list,
// page); the order, item numbers and labels are the shared rows'.
import { inSharedWording } from 'orvane-shared/lib/form-kit/shared-rows';
import { SCHEDULE_S_ROWS } from 'orvane-shared/lib/schedules/heads/schedule-s/rows';

const OWN_COLUMNS = `
ScheduleS |  | o |  |  |  |  | schedules | Schedule Salary
  AllwncExtentExemptUs10 |  | i | amt |  |  |  |  |
  DeductionUS16 |  | i | amt |  |  |  |  |
  DeductionUnderSection16ia |  | i | ..75000 |  |  |  |  |
  EntertainmntalwncUs16ii |  | i | ..5000 |  |  |  |  |
  Increliefus89A |  | i | amt |  |  |  |  |
  NetSalary |  | i | amt |  |  |  |  |
  ProfessionalTaxUs16iii |  | i | ..5000 |  |  |  |  |
  TotIncUnderHeadSalaries |  | i | samt |  |  |  |  |
  TotalGrossSalary |  | i | amt |  |  |  |  |
  AllwncExemptUs10 |  | o |  |  |  |  |  |
    AllwncExemptUs10Dtls |  | a |  |  |  |  | schedules-allwncexemptus10-allwncexemptus10dtls |
      SalOthAmount |  | i | amt |  |  |  |  |
      SalNatureDesc |  | s |  |  | @SAL_NATURE_DESC |  |  |
      SalOthNatOfInc |  | s |  | @TEXT |  |  |  |
  Salaries |  | a | 1..0 |  |  |  | schedules-salaries |
    NameOfEmployer |  | s |  | @TEXT |  |  |  |
    NatureOfEmployment |  | s |  |  | @NATURE_OF_EMPLOYMENT |  |  |
    TANofEmployer |  | s |  | @TAN |  |  |  |
    AddressDetail |  | o |  |  |  |  |  |
      PinCode |  | i |  | @PIN |  |  |  |
      AddrDetail |  | s |  | @TEXT |  |  |  |
      CityOrTownOrDistrict |  | s |  | @TEXT |  |  |  |
      StateCode |  | s |  |  | @STATE |  |  |
      ZipCode |  | s |  |  |  |  |  |
    Salarys |  | o |  |  |  |  |  |
      GrossSalary |  | i | amt |  |  |  |  |
      IncomeNotified89A |  | i | amt |  |  |  |  |
      IncomeNotifiedOther89A |  | i | amt |  |  |  |  |
      IncomeNotifiedPrYr89A |  | i | amt |  |  |  |  |
      ProfitsinLieuOfSalary |  | i | amt |  |  |  |  |
      Salary |  | i | amt |  |  |  |  |
      ValueOfPerquisites |  | i | amt |  |  |  |  |
      IncomeNotified89AType |  | a | 0..3 |  |  |  |  |
        NOT89AAmount |  | i | amt |  |  |  |  |
        NOT89ACountrycode |  | s |  |  | @COUNTRY_89A |  |  |
      NatureOfPerquisites |  | o |  |  |  |  |  |
        OthersIncDtls |  | a |  |  |  |  |  |
          OthAmount |  | i | amt |  |  |  |  |
          NatureDesc |  | s |  |  | @NATURE_DESC |  |  |
          OthNatOfInc |  | s |  | @TEXT |  |  |  |
      NatureOfProfitInLieuOfSalary |  | o |  |  |  |  |  |
        OthersIncDtls |  | a |  |  |  |  |  |
          OthAmount |  | i | amt |  |  |  |  |
          NatureDesc |  | s |  |  | @OTHERS_INC_DTLS_NATURE_DESC |  |  |
          OthNatOfInc |  | s |  | @TEXT |  |  |  |
      NatureOfSalary |  | o |  |  |  |  |  |
        OthersIncDtls |  | a |  |  |  |  |  |
          OthAmount |  | i | amt |  |  |  |  |
          NatureDesc |  | s |  |  | @NATURE_OF_SALARY_NATURE_DESC |  |  |
          OthNatOfInc |  | s |  | @TEXT |  |  |  |
  Section10_13A |  | o |  |  |  |  |  |
    ActlHRARecv |  | i | amt |  |  |  |  |
    ActlRentPaid |  | i | amt |  |  |  |  |
    ActlRentPaid10Per |  | i | amt |  |  |  |  |
    DtlsSalUsSec171 |  | i | amt |  |  |  |  |
    EligbleExmpAllwncUs13A |  | i | amt |  |  |  |  |
    Sal40Or50Per |  | i | amt |  |  |  |  |
    Placeofwork |  | s |  |  | @PLACEOFWORK |  |  |
`;

export const TABLE_ScheduleS = inSharedWording(SCHEDULE_S_ROWS, OWN_COLUMNS);
