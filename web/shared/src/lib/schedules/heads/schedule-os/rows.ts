// ScheduleOS: item 1 at normal rates, item 2 at special rates with the
// treaty rows, the section 57 deductions, race horses, the head total and the
// accrual of incomes by period (item 10).
import type { Table10Category } from '../other-sources';

/** The rows of item 10 in screen order, by label; each splits its income over five periods. */
const ACCRUAL_LABELS: Record<Table10Category, string> = {
  IncFrmLottery: 'Income by way of winnings from lotteries, crossword puzzles, races, games, gambling, betting etc. referred to in section 2(24)(ix)',
  IncFrmOnGames: 'Income by way of winnings from online games u/s 115BBJ',
  DividendIncUs115BBDA: 'Dividend Income referred in Sl. No. 1a(i)',
  DividendIncUs115BBDAaiii: 'Dividend Income referred in Sl. No. 1a(iii)',
  DividendIncUs115A1ai: 'Dividend Income u/s 115A(1)(a)(i) other than as per proviso to sec 115A(1)(a)(A)  @ 20% (Including PTI Income)',
  DividendIncUs115A1aA: 'Dividend Income as per proviso to sec 115A(1)(a)(A) @10% (Including PTI Income)',
  DividendIncUs115AC: 'Dividend Income u/s 115AC @ 10%',
  DividendIncUs115ACA: 'Dividend Income u/s 115ACA (1)(a) @ 10% (Including PTI Income)',
  DividendIncUs115AD1i: 'Dividend Income (other than units referred to in section 115AB) u/s 115AD(1)(i) @ 20% (Including PTI Income)',
  DividendDTAA: 'Dividend income taxable at DTAA rates',
  NOT89A: 'Income from retirement benefit account maintained in a notified country u/s 89A (Taxable portion after reducing relief u/s 89A)',
};
const PERIODS = ['Upto 15/6', 'From 16/6 to 15/9', 'From 16/9 to 15/12', 'From 16/12 to 15/3', 'From 16/3 to 31/3'];
const NUMERALS = ['(i)', '(ii)', '(iii)', '(iv)', '(v)'];
// These rows set every numeral apart; the others only the first.
const SPACED = new Set(['IncFrmOnGames', 'DividendIncUs115BBDAaiii', 'DividendIncUs115A1aA']);

/** The rows of item 10, each with the five cells the form keys as `cells` gives them. */
const accrualRows = (cells: (row: Table10Category) => readonly string[]) => (Object.keys(ACCRUAL_LABELS) as Table10Category[]).map((row) =>
  [
    `      ${row} |  | o |  |  |  |  |  | ${ACCRUAL_LABELS[row]}`,
    '        DateRange |  | o |  |  |  |  |  | Date of accrual or receipt',
    ...cells(row).map(
      (key, i) => `          ${key} |  | i | amt |  |  |  |  | ${PERIODS[i]}${i === 0 || SPACED.has(row) ? ' ' : ''}${NUMERALS[i]}`,
    ),
  ].join('\n'),
).join('\n');

/** Schedule OS with the accrual cells the form keys. */
export const scheduleOSRows = (cells: (row: Table10Category) => readonly string[]) => `
ScheduleOS |  | o |  |  |  |  | scheduleos | Schedule OS - Income from other sources
  IncOthThanOwnRaceHorse |  | o |  |  |  |  |  | 1. Income other than from owning race horse(s)
    ScheduleOS.ScheduleOS_Gr5 | GROUP | o |  |  |  |  | scheduleos-scheduleos_gr5 | 1. Gross income chargeable to tax at normal applicable rates
      DividendGross |  | i | amt |  |  |  |  | 1a. Dividends, Gross (ai + aii + aiii)
      DividendOthThan22e |  | i! | amt |  |  |  |  | 1ai. Dividend income [other than (ii) and (iii)]
      Dividend22e |  | i! | amt |  |  |  |  | 1aii. Dividend income u/s 2(22)(e)
      Dividend22f |  | i | amt |  |  |  |  | 1aiii. Dividend income u/s 2(22)(f)
      InterestGross |  | i | samt |  |  |  |  | 1b. Interest, Gross (bi + bii + biii + biv + bv + bvi + bvii + bviii + bix)
      IntrstFrmSavingBank |  | i! | amt |  |  |  |  | i. From Savings Bank
      IntrstFrmTermDeposit |  | i! | amt |  |  |  |  | ii. From Deposits (Bank/ Post Office/ Co-operative Society)
      IntrstFrmIncmTaxRefund |  | i! | amt |  |  |  |  | iii. From Income-tax Refund
      NatofPassThrghIncome |  | i! | samt |  |  |  |  | iv. In the nature of Pass through income/ Loss
      IntrstSec10XIFirstProviso |  | i | amt |  |  |  |  | v. Interest accrued on contributions to provident fund to the extent taxable as per first proviso to section 10(11)
      IntrstSec10XISecondProviso |  | i | amt |  |  |  |  | vi. Interest accrued on contributions to provident fund to the extent taxable as per second proviso to section 10(11)
      IntrstSec10XIIFirstProviso |  | i | amt |  |  |  |  | vii. Interest accrued on contributions to provident fund to the extent taxable as per first proviso to section 10(12)
      IntrstSec10XIISecondProviso |  | i | amt |  |  |  |  | viii. Interest accrued on contributions to provident fund to the extent taxable as per second proviso to section 10(12)
      IntrstFrmOthers |  | i! | amt |  |  |  |  | ix. Others (including interest from companies, NBFCs and HFCs)
      RentFromMachPlantBldgs |  | i! | amt |  |  |  |  | 1c. Rental income from machinery, plants, buildings, etc., Gross
      Tot562x |  | i | amt |  |  |  |  | 1d. Income of the nature referred to in section 56(2)(x) which is chargeable to tax (di + dii + diii + div + dv)
      Aggrtvaluewithoutcons562x |  | i! | amt |  |  |  |  | i. Aggregate value of sum of money received without consideration
      Immovpropwithoutcons562x |  | i! | amt |  |  |  |  | ii. In case immovable property is received without consideration, stamp duty value of property
      Immovpropinadeqcons562x |  | i! | amt |  |  |  |  | iii. In case immovable property is received for inadequate consideration, stamp duty value of property in excess of such consideration
      Anyotherpropwithoutcons562x |  | i! | amt |  |  |  |  | iv. In case any other property is received without consideration, fair market value of property
      Anyotherpropinadeqcons562x |  | i! | amt |  |  |  |  | v. In case any other property is received for inadequate consideration, fair market value of property in excess of such consideration
      AnyOtherIncome |  | i | amt |  |  |  |  | 1e. Any other income (please specify nature)
      FamilyPension |  | i! | amt |  |  |  |  | Family Pension
      IncomeNotified89AOS |  | i | amt |  |  |  |  | Income from retirement benefit account maintained in a notified country u/s 89A
      IncomeNotified89ATypeOS |  | a |  |  |  |  | scheduleos-incoththanownracehorse-incomenotified89atypeos | Income from retirement benefit account maintained in a notified country u/s 89A
        NOT89ACountrycode |  | s! |  |  | @COUNTRY_89A |  |  | Country
        NOT89AAmount |  | i! | amt |  |  |  |  | Amount
      IncomeNotifiedOther89AOS |  | i | amt |  |  |  |  | Income from retirement benefit account maintained in a country other than notified country u/s 89A
      IncomeNotifiedPrYr89AOS |  | i | amt |  |  |  |  | Income taxable during the previous year on which relief u/s 89A was claimed in any earlier previous year
      SumRecdPrYrBusTRU562xii |  | i | amt |  |  |  |  | Any specified sum received by a unit holder from a business trust during the previous year as referred to in section 56(2)(xii)
      SumRecdPrYrLifIns562xiii |  | i | amt |  |  |  |  | Any sum received, including the amount allocated by way of bonus, under a life insurance policy as referred to in section 56(2)(xiii)
      OthersInc |  | o |  |  |  |  |  | Others
        OthersIncDtls |  | a |  |  |  |  | incoththanownracehorse-othersinc-othersincdtls | Others
          OthNatOfInc |  | s! | 1..50 | @TEXT |  |  |  | Nature
          OthAmount |  | i! | amt |  |  |  |  | Amount
      GrossIncChrgblTaxAtAppRate |  | i | samt |  |  |  |  | Total (1a + 1b + 1c + 1d + 1e)
    ScheduleOS.ScheduleOS_Gr73 | GROUP | o |  |  |  |  | scheduleos-scheduleos_gr73 | 2. Income chargeable at special rates (2a + 2b + 2c + 2d + 2e + 2f related to Sl. No. 1)
      IncChargeableSpecialRates |  | i | amt |  |  |  |  | 2. Income chargeable at special rates (2a + 2b + 2c + 2d + 2e + 2f related to Sl. No. 1)
      LtryPzzlChrgblUs115BB |  | i! | amt |  |  |  |  | 2a(i). Winnings from lotteries, crossword puzzles, races, card games etc. chargeable u/s 115BB
      ScheduleOS.ScheduleOS_Gr840 | GROUP | o |  |  |  |  |  | 2a(ii). Income by way of winnings from online games
        IncChrgblUs115BBJ |  | i! | amt |  |  |  |  | 2a(ii). Income by way of winnings from online games chargeable u/s 115BBJ
      IncChrgblUs115BBE |  | i | amt |  |  |  |  | 2b. Income chargeable u/s 115BBE (bi + bii + biii + biv + bv + bvi)
      CashCreditsUs68 |  | i! | amt |  |  |  |  | i. Cash credits u/s 68
      UnExplndInvstmntsUs69 |  | i! | amt |  |  |  |  | ii. Unexplained investments u/s 69
      UnExplndMoneyUs69A |  | i! | amt |  |  |  |  | iii. Unexplained money etc. u/s 69A
      UnDsclsdInvstmntsUs69B |  | i! | amt |  |  |  |  | iv. Undisclosed investments etc. u/s 69B
      UnExplndExpndtrUs69C |  | i! | amt |  |  |  |  | v. Unexplained expenditure etc. u/s 69C
      AmtBrwdRepaidOnHundiUs69D |  | i! | amt |  |  |  |  | vi. Amount borrowed or repaid on hundi u/s 69D
      TaxAccumulatedBalRecPF |  | o |  |  |  |  |  | 2c. Accumulated balance of recognised provident fund taxable u/s 111
        TaxAccmltdBalRecPFDtls |  | a |  |  |  |  | incoththanownracehorse-taxaccumulatedbalrecpf-taxaccmltdbalrecpfdtls | Accumulated balance of recognised provident fund
          AssessmentYear |  | s! |  |  | @ASSESSMENT_YEAR |  |  | Assessment Year
          IncomeBenefit |  | i! | amt |  |  |  |  | Income Benefit
          TaxBenefit |  | i! | amt |  |  |  |  | Tax Benefit
        TotalIncomeBenefit |  | i | amt |  |  |  |  | Total Income Benefit
        TotalTaxBenefit |  | i | amt |  |  |  |  | Total Tax Benefit
      ScheduleOS.ScheduleOS_Gr105 | GROUP | o |  |  |  |  |  | 2d. Any other income chargeable at special rate
        OthersGrossDtls |  | a |  |  |  |  | scheduleos-incoththanownracehorse-othersgrossdtls | 2d. Any other income chargeable at special rate
          SourceDescription |  | s! |  |  | @SOURCE_DESCRIPTION |  |  | Nature of income
          SourceAmount |  | i | amt |  |  |  |  | Amount
        OthersGross |  | i | amt |  |  |  |  | Total of 2d
      ScheduleOS.ScheduleOS_Gr115 | GROUP | o |  |  |  |  |  | 2e. Pass through income in the nature of income from other sources chargeable at special rates
        PTIOthersGrossDtls |  | a |  |  |  |  | scheduleos-incoththanownracehorse-ptiothersgrossdtls | 2e. Pass through income in the nature of income from other sources chargeable at special rates
          SourceDescription |  | s! |  |  | @PTIOTHERS_GROSS_DTLS_SOURCE_DESCRIPTION |  |  | Nature of income
          SourceAmount |  | i | amt |  |  |  |  | Amount
        PassThrIncOSChrgblSplRate |  | i | amt |  |  |  |  | Total of 2e
      IncChargblSplRateOS |  | o |  |  |  |  |  | 2f. Amount included in 1 and 2 above, which is chargeable at special rates in India as per DTAA
        NRIOsDTAA |  | o |  |  |  |  |  | DTAA
          NRIDTAADtlsSchOS |  | a |  |  |  |  | incchargblsplrateos-nriosdtaa-nridtaadtlsschos | 2f. Amount included in 1 and 2 above, which is chargeable at special rates in India as per DTAA
            DTAAamt |  | i! | amt |  |  |  |  | Amount of income (2)
            NatureOfIncome |  | s! |  |  | @NATURE_OF_INCOME |  |  | Item No. 1ai, 1aiii, 1b to 1d, 2ai, 2aii, 2d & 2e in which included (3)
            CountryCodeExcludingIndia |  | s! |  |  | @COUNTRY_NO_IN |  |  | Country name & Code (4)
            CountryName |  | s | 1..55 | @TEXT |  |  |  | Name of the country
            DTAAarticle |  | s! | 1..16 | @TEXT |  |  |  | Article of DTAA (5)
            RateAsPerTreaty |  | n! | 0..100 |  |  |  |  | Rate as per Treaty (enter NIL, if not chargeable) (6)
            TaxRescertifiedFlag |  | s |  |  | @YES_NO |  |  | Whether TRC obtained (Y/N) (7)
            ItemNoincl |  | s! |  |  | @NRIDTAADTLS_SCH_OS_ITEM_NOINCL |  |  | Section of I.T. Act (8)
            RateAsPerITAct |  | n! | 0..100 |  |  |  |  | Rate as per I.T. Act (9)
            ApplicableRate |  | n | 0..100 |  |  |  |  | Applicable rate [lower of (6) or (9)] (10)
        TotalAmtTaxUsDTAASchOs |  | i | amt |  |  |  |  | Total amount of income chargeable as per DTAA
    Deductions |  | o |  |  |  |  |  | 3. Deductions under section 57 (other than those relating to income chargeable at special rates under 2a, 2b, 2c, 2d, 2e & 2f)
      Expenses |  | i | amt |  |  |  |  | 3a(i). Expenses / Deductions (other than 3a(ii)), in case other than family pension
      ScheduleOS.ScheduleOS_Gr163 | GROUP | o |  |  |  |  |  | 3a(ii). Interest expenditure u/s 57(1)
        UsrIntExp57 |  | i | amt |  |  |  |  | 3a(ii). Interest expenditure claimed u/s 57(1)
        IntExp57 |  | i | amt |  |  |  |  | 3a(iia). Eligible amount of interest expenditure u/s 57(1) - computed value
      DeductionUs57iia |  | i | 0..25000 |  |  |  |  | 3a(iii). Deduction u/s 57(iia) (in case of family pension only)
      Depreciation |  | i! | amt |  |  |  |  | 3b. Depreciation (available only if income offered in 1.c of Schedule OS)
      TotDeductions |  | i | amt |  |  |  |  | 3c. Total (3a(i) + 3a(iia) + 3a(iii) + 3b)
    AmtNotDeductibleUs58 |  | i | amt |  |  |  |  | 4. Amounts not deductible u/s 58
    ProfitChargTaxUs59 |  | i | amt |  |  |  |  | 5. Profits chargeable to tax u/s 59
    Increliefus89AOS |  | i | amt |  |  |  |  | 5a. Income claimed for relief from taxation u/s 89A
    BalanceNoRaceHorse |  | i | samt |  |  |  |  | 6. Net income from other sources chargeable at normal applicable rates (1 - 3 + 4 + 5 - 5a) (If negative take the figure to 3i of schedule CYLA)
  TotOthSrcNoRaceHorse |  | i | amt |  |  |  |  | 7. Income from other sources (other than from owning race horses) (2 + 6) (enter 6 as nil, if negative)
  IncFromOwnHorse |  | o |  |  |  |  |  | 8. Income from the activity of owning race horses
    Receipts |  | i! | amt |  |  |  |  | 8a. Receipts
    DeductSec57 |  | i! | amt |  |  |  |  | 8b. Deductions under section 57 in relation to receipts at 8a only
    AmtNotDeductibleUs58 |  | i | amt |  |  |  |  | 8c. Amounts not deductible u/s 58
    ProfitChargTaxUs59 |  | i | amt |  |  |  |  | 8d. Profit chargeable to tax u/s 59
    BalanceOwnRaceHorse |  | i | samt |  |  |  |  | 8e. Balance (8a - 8b + 8c + 8d) (if negative take the figure to 6xi of Schedule CFL)
  IncChargeable |  | i | amt |  |  |  |  | 9. Income under the head "Income from other sources" (7 + 8e) (take 8e as nil if negative)
  ScheduleOS.ScheduleOS_Gr195 | GROUP | o |  |  |  |  |  | 10. Information about accrual/receipt of income from Other Sources
    ScheduleOS.ScheduleOS_Gr197 | GROUP | o |  |  |  |  |  | Other Source Income
${accrualRows(cells)}
`;
