// Schedule ESOP: tax deferred on ESOPs, one block per assessment year 2021-22 .. 2026-27.
// ITR-2's own columns of each row (JSON key, type, range, pattern, code list,
// page); the order, item numbers and labels are the shared rows'.
import { inSharedWording } from 'orvane-shared/lib/form-kit/shared-rows';
import { SCHEDULE_ESOP_ROWS } from 'orvane-shared/lib/schedules/heads/schedule-esop/rows';

const OWN_COLUMNS = `
ScheduleESOP |  | o |  |  |  |  | scheduleesop | Tax deferred on ESOP
  TotalTaxAttributedAmt |  | i | amt |  |  | 3 |  |
  DPIITRegNo |  | s |  | @DPIIT |  |  |  |
  PanofStartUp |  | s |  | @TEXT |  |  |  |
  ScheduleESOP2122_Type |  | o |  |  |  |  | scheduleesop-scheduleesop2122_type |
    BalanceTaxCF |  | i | amt |  |  |  |  |
    TaxDeferredBFEarlierAY |  | i | amt |  |  |  |  |
    TaxPayableCurrentAY |  | i | amt |  |  |  |  |
    TotalTaxAttributedAmt21 |  | i | amt |  |  |  |  |
    AssessmentYear |  | s |  | 2021-22 |  | 3 |  |
    ScheduleESOPEventDtls |  | o |  |  |  |  |  |
      CeasedEmployee |  | s |  |  | @CEASED_EMPLOYEE |  |  |
      DateOfCeasing |  | s |  | @DATE |  |  |  |
      SecurityType |  | s |  |  | @SECURITY_TYPE |  |  |
      ScheduleESOPEventDtlsType |  | a |  |  |  |  |  |
        TaxAttributedAmt |  | i | amt |  |  |  |  |
        Date |  | s |  | @DATE |  |  |  |
  ScheduleESOP2223_Type |  | o |  |  |  |  | scheduleesop-scheduleesop2223_type |
    BalanceTaxCF |  | i | amt |  |  |  |  |
    TaxDeferredBFEarlierAY |  | i | amt |  |  |  |  |
    TaxPayableCurrentAY |  | i | amt |  |  |  |  |
    TotalTaxAttributedAmt22 |  | i | amt |  |  |  |  |
    AssessmentYear |  | s |  | 2022-23 |  | 3 |  |
    ScheduleESOPEventDtls |  | o |  |  |  |  |  |
      CeasedEmployee |  | s |  |  | @CEASED_EMPLOYEE |  |  |
      DateOfCeasing |  | s |  | @DATE |  |  |  |
      SecurityType |  | s |  |  | @SECURITY_TYPE |  |  |
      ScheduleESOPEventDtlsType |  | a |  |  |  |  |  |
        TaxAttributedAmt |  | i | amt |  |  |  |  |
        Date |  | s |  | @DATE |  |  |  |
  ScheduleESOP2324_Type |  | o |  |  |  |  | scheduleesop-scheduleesop2324_type |
    BalanceTaxCF |  | i | amt |  |  |  |  |
    TaxDeferredBFEarlierAY |  | i | amt |  |  |  |  |
    TaxPayableCurrentAY |  | i | amt |  |  |  |  |
    TotalTaxAttributedAmt23 |  | i | amt |  |  |  |  |
    AssessmentYear |  | s |  | 2023-24 |  | 3 |  |
    ScheduleESOPEventDtls |  | o |  |  |  |  |  |
      CeasedEmployee |  | s |  |  | @CEASED_EMPLOYEE |  |  |
      DateOfCeasing |  | s |  | @DATE |  |  |  |
      SecurityType |  | s |  |  | @SECURITY_TYPE |  |  |
      ScheduleESOPEventDtlsType |  | a |  |  |  |  |  |
        TaxAttributedAmt |  | i | amt |  |  |  |  |
        Date |  | s |  | @DATE |  |  |  |
  ScheduleESOP2425_Type |  | o |  |  |  |  | scheduleesop-scheduleesop2425_type |
    BalanceTaxCF |  | i | amt |  |  |  |  |
    TaxDeferredBFEarlierAY |  | i | amt |  |  |  |  |
    TaxPayableCurrentAY |  | i | amt |  |  |  |  |
    TotalTaxAttributedAmt24 |  | i | amt |  |  |  |  |
    AssessmentYear |  | s |  | 2024-25 |  | 3 |  |
    ScheduleESOPEventDtls |  | o |  |  |  |  |  |
      CeasedEmployee |  | s |  |  | @CEASED_EMPLOYEE |  |  |
      DateOfCeasing |  | s |  | @DATE |  |  |  |
      SecurityType |  | s |  |  | @SECURITY_TYPE |  |  |
      ScheduleESOPEventDtlsType |  | a |  |  |  |  |  |
        TaxAttributedAmt |  | i | amt |  |  |  |  |
        Date |  | s |  | @DATE |  |  |  |
  ScheduleESOP2526_Type |  | o |  |  |  |  | scheduleesop-scheduleesop2526_type |
    BalanceTaxCF |  | i | amt |  |  |  |  |
    TaxDeferredBFEarlierAY |  | i | amt |  |  |  |  |
    TaxPayableCurrentAY |  | i | amt |  |  |  |  |
    TotalTaxAttributedAmt25 |  | i | amt |  |  |  |  |
    AssessmentYear |  | s |  | 2025-26 |  | 3 |  |
    ScheduleESOPEventDtls |  | o |  |  |  |  |  |
      CeasedEmployee |  | s |  |  | @CEASED_EMPLOYEE |  |  |
      DateOfCeasing |  | s |  | @DATE |  |  |  |
      SecurityType |  | s |  |  | @SECURITY_TYPE |  |  |
      ScheduleESOPEventDtlsType |  | a |  |  |  |  |  |
        TaxAttributedAmt |  | i | amt |  |  |  |  |
        Date |  | s |  | @DATE |  |  |  |
  ScheduleESOP2627_Type |  | o |  |  |  |  | scheduleesop-scheduleesop2627_type |
    BalanceTaxCF |  | i | amt |  |  |  |  |
    AssessmentYear |  | s |  | 2026-27 |  | 3 |  |
`

// ITR-2 keys the total tax attributed of the 2023-24 and 2024-25 blocks by their own year.
export const TABLE_ScheduleESOP = inSharedWording(SCHEDULE_ESOP_ROWS, OWN_COLUMNS, {
  renamed: { 'ScheduleESOP2324_Type.TotalTaxAttributedAmt23': 'TotalTaxAttributedAmt22', 'ScheduleESOP2425_Type.TotalTaxAttributedAmt24': 'TotalTaxAttributedAmt22' },
});
