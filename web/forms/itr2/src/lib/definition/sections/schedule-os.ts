// Schedule OS: other sources: interest, dividends, special-rate income, race horses, accrual by quarter.
// ITR-2's own columns of each row (JSON key, type, range, pattern, code list,
// page); the order, item numbers and labels are the shared rows'.
import { inSharedWording } from 'orvane-shared/lib/form-kit/shared-rows';
import { TABLE10_BUCKETS } from 'orvane-shared/lib/schedules/heads/other-sources';
import { scheduleOSRows } from 'orvane-shared/lib/schedules/heads/schedule-os/rows';

const OWN_COLUMNS = `
ScheduleOS |  | o |  |  |  |  | scheduleos | Schedule Other Sources
  IncChargeable |  | i | amt |  |  |  |  |
  TotOthSrcNoRaceHorse |  | i | amt |  |  |  |  |
  DividendDTAA |  | o |  |  |  |  |  |
    DateRange |  | o |  |  |  |  |  |
      Upto15Of6 |  | i | amt |  |  |  |  |
      Upto15Of9 |  | i | amt |  |  |  |  |
      Up16Of9To15Of12 |  | i | amt |  |  |  |  |
      Up16Of12To15Of3 |  | i | amt |  |  |  |  |
      Up16Of3To31Of3 |  | i | amt |  |  |  |  |
  DividendIncUs115A1aA |  | o |  |  |  |  |  |
    DateRange |  | o |  |  |  |  |  |
      Upto15Of6 |  | i | amt |  |  |  |  |
      Upto15Of9 |  | i | amt |  |  |  |  |
      Up16Of9To15Of12 |  | i | amt |  |  |  |  |
      Up16Of12To15Of3 |  | i | amt |  |  |  |  |
      Up16Of3To31Of3 |  | i | amt |  |  |  |  |
  DividendIncUs115A1ai |  | o |  |  |  |  |  |
    DateRange |  | o |  |  |  |  |  |
      Upto15Of6 |  | i | amt |  |  |  |  |
      Upto15Of9 |  | i | amt |  |  |  |  |
      Up16Of9To15Of12 |  | i | amt |  |  |  |  |
      Up16Of12To15Of3 |  | i | amt |  |  |  |  |
      Up16Of3To31Of3 |  | i | amt |  |  |  |  |
  DividendIncUs115AC |  | o |  |  |  |  |  |
    DateRange |  | o |  |  |  |  |  |
      Upto15Of6 |  | i | amt |  |  |  |  |
      Upto15Of9 |  | i | amt |  |  |  |  |
      Up16Of9To15Of12 |  | i | amt |  |  |  |  |
      Up16Of12To15Of3 |  | i | amt |  |  |  |  |
      Up16Of3To31Of3 |  | i | amt |  |  |  |  |
  DividendIncUs115ACA |  | o |  |  |  |  |  |
    DateRange |  | o |  |  |  |  |  |
      Upto15Of6 |  | i | amt |  |  |  |  |
      Upto15Of9 |  | i | amt |  |  |  |  |
      Up16Of9To15Of12 |  | i | amt |  |  |  |  |
      Up16Of12To15Of3 |  | i | amt |  |  |  |  |
      Up16Of3To31Of3 |  | i | amt |  |  |  |  |
  DividendIncUs115AD1i |  | o |  |  |  |  |  |
    DateRange |  | o |  |  |  |  |  |
      Upto15Of6 |  | i | amt |  |  |  |  |
      Upto15Of9 |  | i | amt |  |  |  |  |
      Up16Of9To15Of12 |  | i | amt |  |  |  |  |
      Up16Of12To15Of3 |  | i | amt |  |  |  |  |
      Up16Of3To31Of3 |  | i | amt |  |  |  |  |
  DividendIncUs115BBDA |  | o |  |  |  |  |  |
    DateRange |  | o |  |  |  |  |  |
      Upto15Of6 |  | i | amt |  |  |  |  |
      Upto15Of9 |  | i | amt |  |  |  |  |
      Up16Of9To15Of12 |  | i | amt |  |  |  |  |
      Up16Of12To15Of3 |  | i | amt |  |  |  |  |
      Up16Of3To31Of3 |  | i | amt |  |  |  |  |
  DividendIncUs115BBDAaiii |  | o |  |  |  |  |  |
    DateRange |  | o |  |  |  |  |  |
      Upto15Of6 |  | i | amt |  |  |  |  |
      Upto15Of9 |  | i | amt |  |  |  |  |
      Up16Of9To15Of12 |  | i | amt |  |  |  |  |
      Up16Of12To15Of3 |  | i | amt |  |  |  |  |
      Up16Of3To31Of3 |  | i | amt |  |  |  |  |
  IncFrmLottery |  | o |  |  |  |  |  |
    DateRange |  | o |  |  |  |  |  |
      Upto15Of6 |  | i | amt |  |  |  |  |
      Upto15Of9 |  | i | amt |  |  |  |  |
      Up16Of9To15Of12 |  | i | amt |  |  |  |  |
      Up16Of12To15Of3 |  | i | amt |  |  |  |  |
      Up16Of3To31Of3 |  | i | amt |  |  |  |  |
  IncFrmOnGames |  | o |  |  |  |  |  |
    DateRange |  | o |  |  |  |  |  |
      Upto15Of6 |  | i | amt |  |  |  |  |
      Upto15Of9 |  | i | amt |  |  |  |  |
      Up16Of9To15Of12 |  | i | amt |  |  |  |  |
      Up16Of12To15Of3 |  | i | amt |  |  |  |  |
      Up16Of3To31Of3 |  | i | amt |  |  |  |  |
  IncFromOwnHorse |  | o |  |  |  |  |  |
    AmtNotDeductibleUs58 |  | i | amt |  |  |  |  |
    BalanceOwnRaceHorse |  | i | samt |  |  |  |  |
    DeductSec57 |  | i | amt |  |  |  |  |
    ProfitChargTaxUs59 |  | i | amt |  |  |  |  |
    Receipts |  | i | amt |  |  |  |  |
  IncOthThanOwnRaceHorse |  | o |  |  |  |  |  |
    Aggrtvaluewithoutcons562x |  | i | amt |  |  |  |  |
    AmtBrwdRepaidOnHundiUs69D |  | i | amt |  |  |  |  |
    AmtNotDeductibleUs58 |  | i | amt |  |  |  |  |
    AnyOtherIncome |  | i | amt |  |  |  |  |
    Anyotherpropinadeqcons562x |  | i | amt |  |  |  |  |
    Anyotherpropwithoutcons562x |  | i | amt |  |  |  |  |
    BalanceNoRaceHorse |  | i | samt |  |  |  |  |
    CashCreditsUs68 |  | i | amt |  |  |  |  |
    Dividend22e |  | i | amt |  |  |  |  |
    Dividend22f |  | i | amt |  |  |  |  |
    DividendGross |  | i | amt |  |  |  |  |
    DividendOthThan22e |  | i | amt |  |  |  |  |
    FamilyPension |  | i | amt |  |  |  |  |
    GrossIncChrgblTaxAtAppRate |  | i | samt |  |  |  |  |
    Immovpropinadeqcons562x |  | i | amt |  |  |  |  |
    Immovpropwithoutcons562x |  | i | amt |  |  |  |  |
    IncChargeableSpecialRates |  | i | amt |  |  |  |  |
    IncChrgblUs115BBE |  | i | amt |  |  |  |  |
    IncChrgblUs115BBJ |  | i | amt |  |  |  |  |
    IncomeNotified89AOS |  | i | amt |  |  |  |  |
    IncomeNotifiedOther89AOS |  | i | amt |  |  |  |  |
    IncomeNotifiedPrYr89AOS |  | i | amt |  |  |  |  |
    Increliefus89AOS |  | i | amt |  |  |  |  |
    InterestGross |  | i | samt |  |  |  |  |
    IntrstFrmIncmTaxRefund |  | i | amt |  |  |  |  |
    IntrstFrmOthers |  | i | amt |  |  |  |  |
    IntrstFrmSavingBank |  | i | amt |  |  |  |  |
    IntrstFrmTermDeposit |  | i | amt |  |  |  |  |
    IntrstSec10XIFirstProviso |  | i | amt |  |  |  |  |
    IntrstSec10XIIFirstProviso |  | i | amt |  |  |  |  |
    IntrstSec10XIISecondProviso |  | i | amt |  |  |  |  |
    IntrstSec10XISecondProviso |  | i | amt |  |  |  |  |
    LtryPzzlChrgblUs115BB |  | i | amt |  |  |  |  |
    NatofPassThrghIncome |  | i | samt |  |  |  |  |
    OthersGross |  | i | amt |  |  |  |  |
    PassThrIncOSChrgblSplRate |  | i | amt |  |  |  |  |
    ProfitChargTaxUs59 |  | i | amt |  |  |  |  |
    RentFromMachPlantBldgs |  | i | amt |  |  |  |  |
    SumRecdPrYrBusTRU562xii |  | i | amt |  |  |  |  |
    SumRecdPrYrLifIns562xiii |  | i | amt |  |  |  |  |
    Tot562x |  | i | amt |  |  |  |  |
    UnDsclsdInvstmntsUs69B |  | i | amt |  |  |  |  |
    UnExplndExpndtrUs69C |  | i | amt |  |  |  |  |
    UnExplndInvstmntsUs69 |  | i | amt |  |  |  |  |
    UnExplndMoneyUs69A |  | i | amt |  |  |  |  |
    Deductions |  | o |  |  |  |  |  |
      DeductionUs57iia |  | i | amt |  |  |  |  |
      Depreciation |  | i | amt |  |  |  |  |
      Expenses |  | i | amt |  |  |  |  |
      IntExp57 |  | i | amt |  |  |  |  |
      TotDeductions |  | i | amt |  |  |  |  |
      UsrIntExp57 |  | i | amt |  |  |  |  |
    IncChargblSplRateOS |  | o |  |  |  |  |  |
      TotalAmtTaxUsDTAASchOs |  | i | amt |  |  |  |  |
      NRIOsDTAA |  | o |  |  |  |  |  |
        NRIDTAADtlsSchOS |  | a |  |  |  |  |  |
          ApplicableRate |  | n | 0.. |  |  |  |  |
          DTAAamt |  | i | amt |  |  |  |  |
          RateAsPerITAct |  | n | 0.. |  |  |  |  |
          RateAsPerTreaty |  | n | 0.. |  |  |  |  |
          CountryCodeExcludingIndia |  | s |  |  | @COUNTRY_251 |  |  |
          CountryName |  | s |  | @TEXT |  |  |  |
          DTAAarticle |  | s |  | @TEXT |  |  |  |
          ItemNoincl |  | s |  |  | @NRIDTAADTLS_SCH_OS_ITEM_NOINCL |  |  |
          NatureOfIncome |  | s |  |  | @NATURE_OF_INCOME |  |  |
          TaxRescertifiedFlag |  | s |  |  | @YES_NO |  |  |
    IncomeNotified89ATypeOS |  | a |  |  |  |  |  |
      NOT89AAmount |  | i | amt |  |  |  |  |
      NOT89ACountrycode |  | s |  |  | @COUNTRY_89A |  |  |
    OthersGrossDtls |  | a |  |  |  |  |  |
      SourceAmount |  | i | amt |  |  |  |  |
      SourceDescription |  | s |  |  | @SOURCE_DESCRIPTION |  |  |
    OthersInc |  | o |  |  |  |  |  |
      OthersIncDtls |  | a |  |  |  |  |  |
        OthAmount |  | i | amt |  |  |  |  |
        OthNatOfInc |  | s |  | @TEXT |  |  |  |
    PTIOthersGrossDtls |  | a |  |  |  |  |  |
      SourceAmount |  | i | amt |  |  |  |  |
      SourceDescription |  | s |  |  | @PTIOTHERS_GROSS_DTLS_SOURCE_DESCRIPTION |  |  |
    TaxAccumulatedBalRecPF |  | o |  |  |  |  |  |
      TotalIncomeBenefit |  | i | amt |  |  |  |  |
      TotalTaxBenefit |  | i | amt |  |  |  |  |
      TaxAccmltdBalRecPFDtls |  | a |  |  |  |  |  |
        IncomeBenefit |  | i | amt |  |  |  |  |
        TaxBenefit |  | i | amt |  |  |  |  |
        AssessmentYear |  | s |  |  | @ASSESSMENT_YEAR |  |  |
  NOT89A |  | o |  |  |  |  |  |
    DateRange |  | o |  |  |  |  |  |
      Upto15Of6 |  | i | amt |  |  |  |  |
      Upto15Of9 |  | i | amt |  |  |  |  |
      Up16Of9To15Of12 |  | i | amt |  |  |  |  |
      Up16Of12To15Of3 |  | i | amt |  |  |  |  |
      Up16Of3To31Of3 |  | i | amt |  |  |  |  |
  ScheduleOS.ScheduleOS_Gr5 | GROUP | o |  |  |  |  | scheduleos-scheduleos_gr5 |
  ScheduleOS.ScheduleOS_Gr73 | GROUP | o |  |  |  |  | scheduleos-scheduleos_gr73 |
`;

// ITR-2 keys the five accrual cells of every row alike.
export const TABLE_ScheduleOS = inSharedWording(scheduleOSRows(() => TABLE10_BUCKETS), OWN_COLUMNS);
