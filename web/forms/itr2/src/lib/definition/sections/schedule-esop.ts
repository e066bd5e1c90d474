// ScheduleESOP: tax deferred on ESOPs, one block per assessment year 2021-22 .. 2026-27.
export const TABLE_ScheduleESOP = `
ScheduleESOP |  | o |  |  |  |  | scheduleesop | Tax deferred on ESOP
  TotalTaxAttributedAmt |  | i | amt |  |  | 3 |  | Total Tax Attributed Amount
  DPIITRegNo |  | s |  | @DPIIT |  |  |  | DPIIT Reg No.
  PanofStartUp |  | s |  | @TEXT |  |  |  | Panof Start Up
  ScheduleESOP2122_Type |  | o |  |  |  |  | scheduleesop-scheduleesop2122_type | Schedule ESOP 2122 Type
    BalanceTaxCF |  | i | amt |  |  |  |  | Balance tax carried forward
    TaxDeferredBFEarlierAY |  | i | amt |  |  |  |  | Tax deferred brought forward from earlier assessment years
    TaxPayableCurrentAY |  | i | amt |  |  |  |  | Tax payable in the current assessment year
    TotalTaxAttributedAmt21 |  | i | amt |  |  |  |  | Total Tax Attributed Amount 21
    AssessmentYear |  | s |  | 2021-22 |  | 3 |  | Assessment year
    ScheduleESOPEventDtls |  | o |  |  |  |  |  | Events during the year
      CeasedEmployee |  | s |  |  | @CEASED_EMPLOYEE |  |  | Ceased Employee
      DateOfCeasing |  | s |  | @DATE |  |  |  | Date Of Ceasing
      SecurityType |  | s |  |  | @SECURITY_TYPE |  |  | Type of security
      ScheduleESOPEventDtlsType |  | a |  |  |  |  |  | Event
        TaxAttributedAmt |  | i | amt |  |  |  |  | Tax attributed
        Date |  | s |  | @DATE |  |  |  | Date
  ScheduleESOP2223_Type |  | o |  |  |  |  | scheduleesop-scheduleesop2223_type | Schedule ESOP 2223 Type
    BalanceTaxCF |  | i | amt |  |  |  |  | Balance tax carried forward
    TaxDeferredBFEarlierAY |  | i | amt |  |  |  |  | Tax deferred brought forward from earlier assessment years
    TaxPayableCurrentAY |  | i | amt |  |  |  |  | Tax payable in the current assessment year
    TotalTaxAttributedAmt22 |  | i | amt |  |  |  |  | Total Tax Attributed Amount 22
    AssessmentYear |  | s |  | 2022-23 |  | 3 |  | Assessment year
    ScheduleESOPEventDtls |  | o |  |  |  |  |  | Events during the year
      CeasedEmployee |  | s |  |  | @CEASED_EMPLOYEE |  |  | Ceased Employee
      DateOfCeasing |  | s |  | @DATE |  |  |  | Date Of Ceasing
      SecurityType |  | s |  |  | @SECURITY_TYPE |  |  | Type of security
      ScheduleESOPEventDtlsType |  | a |  |  |  |  |  | Event
        TaxAttributedAmt |  | i | amt |  |  |  |  | Tax attributed
        Date |  | s |  | @DATE |  |  |  | Date
  ScheduleESOP2324_Type |  | o |  |  |  |  | scheduleesop-scheduleesop2324_type | Schedule ESOP 2324 Type
    BalanceTaxCF |  | i | amt |  |  |  |  | Balance tax carried forward
    TaxDeferredBFEarlierAY |  | i | amt |  |  |  |  | Tax deferred brought forward from earlier assessment years
    TaxPayableCurrentAY |  | i | amt |  |  |  |  | Tax payable in the current assessment year
    TotalTaxAttributedAmt23 |  | i | amt |  |  |  |  | Total Tax Attributed Amount 23
    AssessmentYear |  | s |  | 2023-24 |  | 3 |  | Assessment year
    ScheduleESOPEventDtls |  | o |  |  |  |  |  | Events during the year
      CeasedEmployee |  | s |  |  | @CEASED_EMPLOYEE |  |  | Ceased Employee
      DateOfCeasing |  | s |  | @DATE |  |  |  | Date Of Ceasing
      SecurityType |  | s |  |  | @SECURITY_TYPE |  |  | Type of security
      ScheduleESOPEventDtlsType |  | a |  |  |  |  |  | Event
        TaxAttributedAmt |  | i | amt |  |  |  |  | Tax attributed
        Date |  | s |  | @DATE |  |  |  | Date
  ScheduleESOP2425_Type |  | o |  |  |  |  | scheduleesop-scheduleesop2425_type | Schedule ESOP 2425 Type
    BalanceTaxCF |  | i | amt |  |  |  |  | Balance tax carried forward
    TaxDeferredBFEarlierAY |  | i | amt |  |  |  |  | Tax deferred brought forward from earlier assessment years
    TaxPayableCurrentAY |  | i | amt |  |  |  |  | Tax payable in the current assessment year
    TotalTaxAttributedAmt24 |  | i | amt |  |  |  |  | Total Tax Attributed Amount 24
    AssessmentYear |  | s |  | 2024-25 |  | 3 |  | Assessment year
    ScheduleESOPEventDtls |  | o |  |  |  |  |  | Events during the year
      CeasedEmployee |  | s |  |  | @CEASED_EMPLOYEE |  |  | Ceased Employee
      DateOfCeasing |  | s |  | @DATE |  |  |  | Date Of Ceasing
      SecurityType |  | s |  |  | @SECURITY_TYPE |  |  | Type of security
      ScheduleESOPEventDtlsType |  | a |  |  |  |  |  | Event
        TaxAttributedAmt |  | i | amt |  |  |  |  | Tax attributed
        Date |  | s |  | @DATE |  |  |  | Date
  ScheduleESOP2526_Type |  | o |  |  |  |  | scheduleesop-scheduleesop2526_type | Schedule ESOP 2526 Type
    BalanceTaxCF |  | i | amt |  |  |  |  | Balance tax carried forward
    TaxDeferredBFEarlierAY |  | i | amt |  |  |  |  | Tax deferred brought forward from earlier assessment years
    TaxPayableCurrentAY |  | i | amt |  |  |  |  | Tax payable in the current assessment year
    TotalTaxAttributedAmt25 |  | i | amt |  |  |  |  | Total Tax Attributed Amount 25
    AssessmentYear |  | s |  | 2025-26 |  | 3 |  | Assessment year
    ScheduleESOPEventDtls |  | o |  |  |  |  |  | Events during the year
      CeasedEmployee |  | s |  |  | @CEASED_EMPLOYEE |  |  | Ceased Employee
      DateOfCeasing |  | s |  | @DATE |  |  |  | Date Of Ceasing
      SecurityType |  | s |  |  | @SECURITY_TYPE |  |  | Type of security
      ScheduleESOPEventDtlsType |  | a |  |  |  |  |  | Event
        TaxAttributedAmt |  | i | amt |  |  |  |  | Tax attributed
        Date |  | s |  | @DATE |  |  |  | Date
  ScheduleESOP2627_Type |  | o |  |  |  |  | scheduleesop-scheduleesop2627_type | Schedule ESOP 2627 Type
    BalanceTaxCF |  | i | amt |  |  |  |  | Balance tax carried forward
    AssessmentYear |  | s |  | 2026-27 |  | 3 |  | Assessment year
`;
