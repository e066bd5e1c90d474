// ScheduleOS: other sources: interest, dividends, special-rate income, race horses, accrual by quarter.
export const TABLE_ScheduleOS = `
ScheduleOS |  | o |  |  |  |  | scheduleos | Schedule Other Sources
  IncChargeable |  | i | amt |  |  |  |  | Income Chargeable
  TotOthSrcNoRaceHorse |  | i | amt |  |  |  |  | Total Other Src No. Race Horse
  DividendDTAA |  | o |  |  |  |  |  | Dividend DTAA
    DateRange |  | o |  |  |  |  |  | Amount by date of receipt or accrual
      Upto15Of6 |  | i | amt |  |  |  |  | Up to 15/6
      Upto15Of9 |  | i | amt |  |  |  |  | From 16/6 to 15/9
      Up16Of9To15Of12 |  | i | amt |  |  |  |  | From 16/9 to 15/12
      Up16Of12To15Of3 |  | i | amt |  |  |  |  | From 16/12 to 15/3
      Up16Of3To31Of3 |  | i | amt |  |  |  |  | From 16/3 to 31/3
  DividendIncUs115A1aA |  | o |  |  |  |  |  | Dividend Income u/s 115A 1a A
    DateRange |  | o |  |  |  |  |  | Amount by date of receipt or accrual
      Upto15Of6 |  | i | amt |  |  |  |  | Up to 15/6
      Upto15Of9 |  | i | amt |  |  |  |  | From 16/6 to 15/9
      Up16Of9To15Of12 |  | i | amt |  |  |  |  | From 16/9 to 15/12
      Up16Of12To15Of3 |  | i | amt |  |  |  |  | From 16/12 to 15/3
      Up16Of3To31Of3 |  | i | amt |  |  |  |  | From 16/3 to 31/3
  DividendIncUs115A1ai |  | o |  |  |  |  |  | Dividend Income u/s 115A 1ai
    DateRange |  | o |  |  |  |  |  | Amount by date of receipt or accrual
      Upto15Of6 |  | i | amt |  |  |  |  | Up to 15/6
      Upto15Of9 |  | i | amt |  |  |  |  | From 16/6 to 15/9
      Up16Of9To15Of12 |  | i | amt |  |  |  |  | From 16/9 to 15/12
      Up16Of12To15Of3 |  | i | amt |  |  |  |  | From 16/12 to 15/3
      Up16Of3To31Of3 |  | i | amt |  |  |  |  | From 16/3 to 31/3
  DividendIncUs115AC |  | o |  |  |  |  |  | Dividend Income u/s 115AC
    DateRange |  | o |  |  |  |  |  | Amount by date of receipt or accrual
      Upto15Of6 |  | i | amt |  |  |  |  | Up to 15/6
      Upto15Of9 |  | i | amt |  |  |  |  | From 16/6 to 15/9
      Up16Of9To15Of12 |  | i | amt |  |  |  |  | From 16/9 to 15/12
      Up16Of12To15Of3 |  | i | amt |  |  |  |  | From 16/12 to 15/3
      Up16Of3To31Of3 |  | i | amt |  |  |  |  | From 16/3 to 31/3
  DividendIncUs115ACA |  | o |  |  |  |  |  | Dividend Income u/s 115ACA
    DateRange |  | o |  |  |  |  |  | Amount by date of receipt or accrual
      Upto15Of6 |  | i | amt |  |  |  |  | Up to 15/6
      Upto15Of9 |  | i | amt |  |  |  |  | From 16/6 to 15/9
      Up16Of9To15Of12 |  | i | amt |  |  |  |  | From 16/9 to 15/12
      Up16Of12To15Of3 |  | i | amt |  |  |  |  | From 16/12 to 15/3
      Up16Of3To31Of3 |  | i | amt |  |  |  |  | From 16/3 to 31/3
  DividendIncUs115AD1i |  | o |  |  |  |  |  | Dividend Income u/s 115AD 1i
    DateRange |  | o |  |  |  |  |  | Amount by date of receipt or accrual
      Upto15Of6 |  | i | amt |  |  |  |  | Up to 15/6
      Upto15Of9 |  | i | amt |  |  |  |  | From 16/6 to 15/9
      Up16Of9To15Of12 |  | i | amt |  |  |  |  | From 16/9 to 15/12
      Up16Of12To15Of3 |  | i | amt |  |  |  |  | From 16/12 to 15/3
      Up16Of3To31Of3 |  | i | amt |  |  |  |  | From 16/3 to 31/3
  DividendIncUs115BBDA |  | o |  |  |  |  |  | Dividend Income u/s 115BBDA
    DateRange |  | o |  |  |  |  |  | Amount by date of receipt or accrual
      Upto15Of6 |  | i | amt |  |  |  |  | Up to 15/6
      Upto15Of9 |  | i | amt |  |  |  |  | From 16/6 to 15/9
      Up16Of9To15Of12 |  | i | amt |  |  |  |  | From 16/9 to 15/12
      Up16Of12To15Of3 |  | i | amt |  |  |  |  | From 16/12 to 15/3
      Up16Of3To31Of3 |  | i | amt |  |  |  |  | From 16/3 to 31/3
  DividendIncUs115BBDAaiii |  | o |  |  |  |  |  | Dividend Income u/s 115BBD Aaiii
    DateRange |  | o |  |  |  |  |  | Amount by date of receipt or accrual
      Upto15Of6 |  | i | amt |  |  |  |  | Up to 15/6
      Upto15Of9 |  | i | amt |  |  |  |  | From 16/6 to 15/9
      Up16Of9To15Of12 |  | i | amt |  |  |  |  | From 16/9 to 15/12
      Up16Of12To15Of3 |  | i | amt |  |  |  |  | From 16/12 to 15/3
      Up16Of3To31Of3 |  | i | amt |  |  |  |  | From 16/3 to 31/3
  IncFrmLottery |  | o |  |  |  |  |  | Income Frm Lottery
    DateRange |  | o |  |  |  |  |  | Amount by date of receipt or accrual
      Upto15Of6 |  | i | amt |  |  |  |  | Up to 15/6
      Upto15Of9 |  | i | amt |  |  |  |  | From 16/6 to 15/9
      Up16Of9To15Of12 |  | i | amt |  |  |  |  | From 16/9 to 15/12
      Up16Of12To15Of3 |  | i | amt |  |  |  |  | From 16/12 to 15/3
      Up16Of3To31Of3 |  | i | amt |  |  |  |  | From 16/3 to 31/3
  IncFrmOnGames |  | o |  |  |  |  |  | Income Frm On Games
    DateRange |  | o |  |  |  |  |  | Amount by date of receipt or accrual
      Upto15Of6 |  | i | amt |  |  |  |  | Up to 15/6
      Upto15Of9 |  | i | amt |  |  |  |  | From 16/6 to 15/9
      Up16Of9To15Of12 |  | i | amt |  |  |  |  | From 16/9 to 15/12
      Up16Of12To15Of3 |  | i | amt |  |  |  |  | From 16/12 to 15/3
      Up16Of3To31Of3 |  | i | amt |  |  |  |  | From 16/3 to 31/3
  IncFromOwnHorse |  | o |  |  |  |  |  | Income From Own Horse
    AmtNotDeductibleUs58 |  | i | amt |  |  |  |  | Amount Not Deductible u/s 58
    BalanceOwnRaceHorse |  | i | samt |  |  |  |  | Balance Own Race Horse
    DeductSec57 |  | i | amt |  |  |  |  | Deduct Section 57
    ProfitChargTaxUs59 |  | i | amt |  |  |  |  | Profit Charg Tax u/s 59
    Receipts |  | i | amt |  |  |  |  | Receipts
  IncOthThanOwnRaceHorse |  | o |  |  |  |  |  | Income Other Than Own Race Horse
    Aggrtvaluewithoutcons562x |  | i | amt |  |  |  |  | Aggrtvaluewithoutcons 562x
    AmtBrwdRepaidOnHundiUs69D |  | i | amt |  |  |  |  | Amount Brwd Repaid On Hundi u/s 69D
    AmtNotDeductibleUs58 |  | i | amt |  |  |  |  | Amount Not Deductible u/s 58
    AnyOtherIncome |  | i | amt |  |  |  |  | Any Other Income
    Anyotherpropinadeqcons562x |  | i | amt |  |  |  |  | Anyotherpropinadeqcons 562x
    Anyotherpropwithoutcons562x |  | i | amt |  |  |  |  | Anyotherpropwithoutcons 562x
    BalanceNoRaceHorse |  | i | samt |  |  |  |  | Balance No. Race Horse
    CashCreditsUs68 |  | i | amt |  |  |  |  | Cash Credits u/s 68
    Dividend22e |  | i | amt |  |  |  |  | Dividend 22e
    Dividend22f |  | i | amt |  |  |  |  | Dividend 22f
    DividendGross |  | i | amt |  |  |  |  | Dividend Gross
    DividendOthThan22e |  | i | amt |  |  |  |  | Dividend Other Than 22e
    FamilyPension |  | i | amt |  |  |  |  | Family Pension
    GrossIncChrgblTaxAtAppRate |  | i | samt |  |  |  |  | Gross Income Chargeable Tax At App Rate
    Immovpropinadeqcons562x |  | i | amt |  |  |  |  | Immovpropinadeqcons 562x
    Immovpropwithoutcons562x |  | i | amt |  |  |  |  | Immovpropwithoutcons 562x
    IncChargeableSpecialRates |  | i | amt |  |  |  |  | Income Chargeable Special Rates
    IncChrgblUs115BBE |  | i | amt |  |  |  |  | Income Chargeable u/s 115BBE
    IncChrgblUs115BBJ |  | i | amt |  |  |  |  | Income Chargeable u/s 115BBJ
    IncomeNotified89AOS |  | i | amt |  |  |  |  | Income Notified 89AOS
    IncomeNotifiedOther89AOS |  | i | amt |  |  |  |  | Income Notified Other 89AOS
    IncomeNotifiedPrYr89AOS |  | i | amt |  |  |  |  | Income Notified Pr Year 89AOS
    Increliefus89AOS |  | i | amt |  |  |  |  | Increliefus 89AOS
    InterestGross |  | i | samt |  |  |  |  | Interest Gross
    IntrstFrmIncmTaxRefund |  | i | amt |  |  |  |  | Interest Frm Income Tax Refund
    IntrstFrmOthers |  | i | amt |  |  |  |  | Interest Frm Others
    IntrstFrmSavingBank |  | i | amt |  |  |  |  | Interest Frm Saving Bank
    IntrstFrmTermDeposit |  | i | amt |  |  |  |  | Interest Frm Term Deposit
    IntrstSec10XIFirstProviso |  | i | amt |  |  |  |  | Interest Section 10XI First Proviso
    IntrstSec10XIIFirstProviso |  | i | amt |  |  |  |  | Interest Section 10XII First Proviso
    IntrstSec10XIISecondProviso |  | i | amt |  |  |  |  | Interest Section 10XII Second Proviso
    IntrstSec10XISecondProviso |  | i | amt |  |  |  |  | Interest Section 10XI Second Proviso
    LtryPzzlChrgblUs115BB |  | i | amt |  |  |  |  | Ltry Pzzl Chargeable u/s 115BB
    NatofPassThrghIncome |  | i | samt |  |  |  |  | Natof Pass Thrgh Income
    OthersGross |  | i | amt |  |  |  |  | Others Gross
    PassThrIncOSChrgblSplRate |  | i | amt |  |  |  |  | Pass Thr Income OS Chargeable Special Rate
    ProfitChargTaxUs59 |  | i | amt |  |  |  |  | Profit Charg Tax u/s 59
    RentFromMachPlantBldgs |  | i | amt |  |  |  |  | Rent From Mach Plant Bldgs
    SumRecdPrYrBusTRU562xii |  | i | amt |  |  |  |  | Sum Recd Pr Year Bus TRU 562xii
    SumRecdPrYrLifIns562xiii |  | i | amt |  |  |  |  | Sum Recd Pr Year Lif Insurance 562xiii
    Tot562x |  | i | amt |  |  |  |  | Total 562x
    UnDsclsdInvstmntsUs69B |  | i | amt |  |  |  |  | Un Dsclsd Invstmnts u/s 69B
    UnExplndExpndtrUs69C |  | i | amt |  |  |  |  | Un Explnd Expndtr u/s 69C
    UnExplndInvstmntsUs69 |  | i | amt |  |  |  |  | Un Explnd Invstmnts u/s 69
    UnExplndMoneyUs69A |  | i | amt |  |  |  |  | Un Explnd Money u/s 69A
    Deductions |  | o |  |  |  |  |  | Deductions
      DeductionUs57iia |  | i | amt |  |  |  |  | Deduction u/s 57iia
      Depreciation |  | i | amt |  |  |  |  | Depreciation
      Expenses |  | i | amt |  |  |  |  | Expenses
      IntExp57 |  | i | amt |  |  |  |  | Int Expenditure 57
      TotDeductions |  | i | amt |  |  |  |  | Total Deductions
      UsrIntExp57 |  | i | amt |  |  |  |  | Usr Int Expenditure 57
    IncChargblSplRateOS |  | o |  |  |  |  |  | Income Chargbl Special Rate OS
      TotalAmtTaxUsDTAASchOs |  | i | amt |  |  |  |  | Total Amount Tax u/s DTAA Sch Os
      NRIOsDTAA |  | o |  |  |  |  |  | NRI Os DTAA
        NRIDTAADtlsSchOS |  | a |  |  |  |  |  | NRIDTAA Details Sch OS
          ApplicableRate |  | n | 0.. |  |  |  |  | Applicable Rate
          DTAAamt |  | i | amt |  |  |  |  | DTA Aamt
          RateAsPerITAct |  | n | 0.. |  |  |  |  | Rate As Per IT Act
          RateAsPerTreaty |  | n | 0.. |  |  |  |  | Rate As Per Treaty
          CountryCodeExcludingIndia |  | s |  |  | @COUNTRY_251 |  |  | Country code
          CountryName |  | s |  | @TEXT |  |  |  | Name of the country
          DTAAarticle |  | s |  | @TEXT |  |  |  | DTA Aarticle
          ItemNoincl |  | s |  |  | @NRIDTAADTLS_SCH_OS_ITEM_NOINCL |  |  | Item Noincl
          NatureOfIncome |  | s |  |  | @NATURE_OF_INCOME |  |  | Nature Of Income
          TaxRescertifiedFlag |  | s |  |  | @YES_NO |  |  | Tax Rescertified Flag
    IncomeNotified89ATypeOS |  | a |  |  |  |  |  | Income Notified 89A Type OS
      NOT89AAmount |  | i | amt |  |  |  |  | NOT 89A Amount
      NOT89ACountrycode |  | s |  |  | @COUNTRY_89A |  |  | NOT 89A Countrycode
    OthersGrossDtls |  | a |  |  |  |  |  | Others Gross Details
      SourceAmount |  | i | amt |  |  |  |  | Source Amount
      SourceDescription |  | s |  |  | @SOURCE_DESCRIPTION |  |  | Source Description
    OthersInc |  | o |  |  |  |  |  | Others Income
      OthersIncDtls |  | a |  |  |  |  |  | Others Income Details
        OthAmount |  | i | amt |  |  |  |  | Amount
        OthNatOfInc |  | s |  | @TEXT |  |  |  | Description
    PTIOthersGrossDtls |  | a |  |  |  |  |  | PTI Others Gross Details
      SourceAmount |  | i | amt |  |  |  |  | Source Amount
      SourceDescription |  | s |  |  | @PTIOTHERS_GROSS_DTLS_SOURCE_DESCRIPTION |  |  | Source Description
    TaxAccumulatedBalRecPF |  | o |  |  |  |  |  | Tax Accumulated Balance Receipt PF
      TotalIncomeBenefit |  | i | amt |  |  |  |  | Total Income Benefit
      TotalTaxBenefit |  | i | amt |  |  |  |  | Total Tax Benefit
      TaxAccmltdBalRecPFDtls |  | a |  |  |  |  |  | Tax Accmltd Balance Receipt PF Details
        IncomeBenefit |  | i | amt |  |  |  |  | Income Benefit
        TaxBenefit |  | i | amt |  |  |  |  | Tax Benefit
        AssessmentYear |  | s |  |  | @ASSESSMENT_YEAR |  |  | Assessment year
  NOT89A |  | o |  |  |  |  |  | NOT 89A
    DateRange |  | o |  |  |  |  |  | Amount by date of receipt or accrual
      Upto15Of6 |  | i | amt |  |  |  |  | Up to 15/6
      Upto15Of9 |  | i | amt |  |  |  |  | From 16/6 to 15/9
      Up16Of9To15Of12 |  | i | amt |  |  |  |  | From 16/9 to 15/12
      Up16Of12To15Of3 |  | i | amt |  |  |  |  | From 16/12 to 15/3
      Up16Of3To31Of3 |  | i | amt |  |  |  |  | From 16/3 to 31/3
  ScheduleOS.ScheduleOS_Gr5 | GROUP | o |  |  |  |  | scheduleos-scheduleos_gr5 | Income other than from owning race horses
  ScheduleOS.ScheduleOS_Gr73 | GROUP | o |  |  |  |  | scheduleos-scheduleos_gr73 | Income chargeable at special rates
`;
