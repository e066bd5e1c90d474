// ITR3ScheduleBP: income from business or profession. Section A adjusts the
// profit of the accounts (lines 1 to 38), B and C are the speculative and
// the specified (section 35AD) business, D the head total and E the set-off
// of a loss of A against B and C within the head.

/** The sections whose deemed profit line 35 carries and line 4a takes out again. */
export const DEEMED_SECTIONS = ['44AD', '44ADA', '44AE', '44B', '44BB', '44BBA', '44BBC', '44BBD', '44DA'] as const;
/** Line 35's sections that come from the non-resident rows of the accounts. */
export const NON_RESIDENT_SECTIONS = ['44B', '44BB', '44BBA', '44BBC', '44BBD'] as const;

/** The clauses of section 35AD(5), in the order of the statute. */
export const CLAUSES_35AD: ReadonlyArray<readonly [string, string]> = [
  ['a', 'laying and operating a cross-country natural gas or crude or petroleum oil pipeline network for distribution, including storage facilities being an integral part of such network'],
  ['aa', 'building and operating, anywhere in India, a new hotel of two-star or above category as classified by the Central Government'],
  ['ab', 'building and operating, anywhere in India, a new hospital with at least one hundred beds for patients'],
  ['ac', 'developing and building a housing project under a scheme for slum redevelopment or rehabilitation framed by the Central Government or a State Government, as the case may be, and which is notified by the Board in this behalf in accordance with the guidelines as may be prescribed'],
  ['ad', 'developing and building a housing project under a scheme for affordable housing framed by the Central Government or a State Government, as the case may be, and notified by the Board in this behalf in accordance with the guidelines as may be prescribed'],
  ['ae', 'production of fertilizer in a new plant or in a newly installed capacity in an existing plant'],
  ['af', 'setting up and operating an inland container depot or a container freight station notified or approved under the Customs Act, 1962'],
  ['ag', 'bee-keeping and production of honey and beeswax'],
  ['ah', 'setting up and operating a warehousing facility for storage of sugar'],
  ['ai', 'laying and operating a slurry pipeline for the transportation of iron ore'],
  ['aj', 'setting up and operating a semi-conductor wafer fabrication manufacturing unit, if such unit is notified by the Board in accordance with the prescribed guidelines'],
  ['ak', 'developing or operating and maintaining or developing, operating and maintaining, any infrastructure facility'],
  ['b', 'in all other cases not falling under any of the above clauses'],
];

const clauseEnum = CLAUSES_35AD.map(([c, text]) => `${c}=(${c}) ${text}`).join(';');
const deemedRows = (prefix: string, label: (s: string, i: number) => string) =>
  DEEMED_SECTIONS.map((s, i) => `${prefix}${s} |  | i! | amt |  |  |  |  | ${label(s, i)}`).join('\n');
const ROMAN_35 = ['i', 'ii', 'iii', 'iv', 'v', 'via', 'vib', 'vic', 'vii'];

export const TABLE_ITR3ScheduleBP = `
ITR3ScheduleBP |  | o |  |  |  |  | itr3schedulebp | Schedule BP
  BusinessIncOthThanSpec |  | o! |  |  |  |  | itr3schedulebp-businessincoththanspec | A. From business or profession other than speculative business and specified business
    ProfBfrTaxPL |  | i | samt |  |  |  |  | 1. Profit before tax as per profit and loss account (item 60, 61(ii), 62(ii), 63(ii), 64(iii) and 65(iv) of Part A-P&L)
    NetPLFromSpecBus |  | i! | samt |  |  |  |  | 2a. Net profit or loss from speculative business included in 1 (enter –ve sign in case of loss)
    NetPLFromSpecifiedBus |  | i! | samt |  |  |  |  | 2b. Net profit or Loss from Specified Business u/s 35AD included in 1 (enter –ve sign in case of loss)
    IncRecCredPLOthHeadDtls |  | o! |  |  |  |  |  | 3. Income/ receipts credited to profit and loss account considered under other heads of income or chargeable u/s 115BBF/ 115BBG/ 115BBH
      Salary |  | i! | amt |  |  |  |  | 3a. Salaries
      HouseProperty |  | i! | amt |  |  |  |  | 3b. House property
      CapitalGains |  | i! | amt |  |  |  |  | 3c. Capital gains
      OtherSources |  | i! | amt |  |  |  |  | 3d. Other sources (3d(i) + 3d(ii))
      Dividend |  | i! | amt |  |  |  |  | 3d(i). Dividend Income
      OtherThanDividend |  | i! | amt |  |  |  |  | 3d(ii). Other than Dividend Income
      Us115BBF |  | i! | amt |  |  |  |  | 3e. u/s 115BBF
      Us115BBG |  | i! | amt |  |  |  |  | 3f. u/s 115BBG
      115BBH |  | i! | amt |  |  |  |  | 3g. u/s 115BBH (net of Cost of Acquisition)
    ITR3ScheduleBP.ITR3ScheduleBP_Gr31 | GROUP | o |  |  |  |  |  | 4a. Profit or loss included in 1, which is referred to in section 44AD/ 44ADA/ 44AE/ 44B/ 44BB/ 44BBA/ 44BBC/ 44BBD/ 44DA/ Chapter-XII-G/ First Schedule of Income-tax Act
      PLUs44sChapXIIG |  | i! | amt |  |  |  |  | 4a. Total of profit or loss referred to in sections 44AD to 44DA (4a(1) to 4a(9))
      ProfitLossInclRefrdSec |  | o! |  |  |  |  |  | Profit or loss included in 1 by section
${deemedRows('        ProfitLossUs', (s, i) => `4a(${i + 1}). Section ${s}`)}
    ITR3ScheduleBP.ITR3ScheduleBP_Gr51 | GROUP | o |  |  |  |  |  | 4b. Profit and gains from activities covered under rule 7, 7A, 7B(1), 7B(1A) and 8
      TotalProfitFrmActCvrd |  | i! | amt |  |  |  |  | 4b. Total profit from activities covered under rules 7, 7A, 7B(1), 7B(1A) and 8 (4b(i) to 4b(v))
      ProfitFrmActCvrd |  | o! |  |  |  |  |  | Profit from activities covered under the rules
        ProfitFrmActCvrdUndrRule7 |  | i! | amt |  |  |  |  | 4b(i). Profit from activities covered under rule 7
        ProfitFrmActCvrdUndrRule7A |  | i! | amt |  |  |  |  | 4b(ii). Profit from activities covered under rule 7A
        ProfitFrmActCvrdUndrRule7B1 |  | i! | amt |  |  |  |  | 4b(iii). Profit from activities covered under rule 7B(1)
        ProfitFrmActCvrdUndrRule7B1A |  | i! | amt |  |  |  |  | 4b(iv). Profit from activities covered under rule 7B(1A)
        ProfitFrmActCvrdUndrRule8 |  | i! | amt |  |  |  |  | 4b(v). Profit from activities covered under rule 8
    IncCredPL |  | o! |  |  |  |  |  | 5. Income credited to Profit and Loss account (included in 1) which is exempt
      FirmShareInc |  | i! | amt |  |  |  |  | 5a. Share of income from firm(s)
      AOPBOISharInc |  | i! | amt |  |  |  |  | 5b. Share of income from AOP/ BOI
      OthExempInc |  | i! | amt |  |  |  |  | 5c. Any other exempt income (5c(i) + 5c(ii))
      OtherExmptIncDtl |  | o! |  |  |  |  |  | Any other exempt income (specify nature and amount)
        OperatingDividendName |  | s! |  |  | Dividend=Dividend |  |  | 5c(i). Nature
        OperatingDividendAmt |  | i! | amt |  |  |  |  | 5c(i). Dividend Income
        OtherExmptIncDtls |  | a |  |  |  |  | inccredpl-otherexmptincdtl-otherexmptincdtls | Any other exempt Income (specify nature and amount)
          OperatingRevenueName |  | s! | 1..50 | @TEXT |  |  |  | Nature
          OperatingRevenueAmt |  | i! | amt |  |  |  |  | Amount
      TotExempIncPL |  | i! | amt |  |  |  |  | 5d. Total exempt income (5a + 5b + 5c)
    IncCredPLNotChargable |  | i | amt |  |  |  |  | 5A. Income/ receipts credited to profit and loss account but not chargeable to tax
    BalancePLOthThanSpecBus |  | i! | samt |  |  |  |  | 6. Balance (1 – 2a – 2b – 3a – 3b – 3c – 3d – 3e – 3f – 3g – 4a – 4b – 5d – 5A)
    ExpDebToPLOthHeadDtls |  | o! |  |  |  |  |  | 7. Expenses debited to profit and loss account considered under other heads of income or related to income chargeable u/s 115BBF/ 115BBG/ 115BBH
      Salary |  | i! | amt |  |  |  |  | 7a. Salaries
      HouseProperty |  | i! | amt |  |  |  |  | 7b. House property
      CapitalGains |  | i! | amt |  |  |  |  | 7c. Capital gains
      OtherSources |  | i! | amt |  |  |  |  | 7d. Other sources
      Us115BBF |  | i! | amt |  |  |  |  | 7e. u/s 115BBF
      Us115BBG |  | i! | amt |  |  |  |  | 7f. u/s 115BBG
      115BBH |  | i! | amt |  |  |  |  | 7g. u/s 115BBH (other than Cost of Acquisition)
    ExpDebToPLExemptInc |  | i! | amt |  |  |  |  | 8a. Expenses debited to profit and loss account which relate to exempt income
    ExpDebToPLExemptIncDisAllwUs14A |  | i! | amt |  |  |  |  | 8b. Expenses debited to profit and loss account which relate to exempt income and disallowed u/s 14A (16 of Part A-OI)
    TotExpDebPL |  | i! | amt |  |  |  |  | 9. Total (7a + 7b + 7c + 7d + 7e + 7f + 7g + 8a + 8b)
    AdjustedPLOthThanSpecBus |  | i! | samt |  |  |  |  | 10. Adjusted profit or loss (6 + 9)
    DepreciationDebPLCosAct |  | i! | amt |  |  |  |  | 11. Depreciation and amortisation debited to profit and loss account
    DepreciationAllowITAct32 |  | o! |  |  |  |  |  | 12. Depreciation allowable under Income-tax Act
      DepreciationAllowUs32_1_ii |  | i! | amt |  |  |  |  | 12i. Depreciation allowable under section 32(1)(ii) and 32(1)(iia) (item 6 of Schedule DEP)
      DepreciationAllowUs32_1_i |  | i! | amt |  |  |  |  | 12ii. Depreciation allowable under section 32(1)(i) (Make your own computation refer Appendix-IA of IT Rules)
      TotDeprAllowITAct |  | i! | amt |  |  |  |  | 12iii. Total (12i + 12ii)
    AdjustPLAfterDeprOthSpecInc |  | i! | samt |  |  |  |  | 13. Profit or loss after adjustment for depreciation (10 + 11 – 12iii)
    AmtDebPLDisallowUs36 |  | i! | amt |  |  |  |  | 14. Amounts debited to the profit and loss account, to the extent disallowable under section 36 (6r of Part A-OI)
    AmtDebPLDisallowUs37 |  | i! | amt |  |  |  |  | 15. Amounts debited to the profit and loss account, to the extent disallowable under section 37 (7j of Part A-OI)
    AmtDebPLDisallowUs40 |  | i! | amt |  |  |  |  | 16. Amounts debited to the profit and loss account, to the extent disallowable under section 40 (8Aj of Part A-OI)
    AmtDebPLDisallowUs40A |  | i! | amt |  |  |  |  | 17. Amounts debited to the profit and loss account, to the extent disallowable under section 40A (9f of Part A-OI)
    AmtDebPLDisallowUs43B |  | i! | amt |  |  |  |  | 18. Any amount debited to profit and loss account of the previous year but disallowable under section 43B (11h of Part A-OI)
    InterestDisAllowUs23SMEAct |  | i! | amt |  |  |  |  | 19. Interest disallowable under section 23 of the Micro, Small and Medium Enterprises Development Act, 2006
    DeemIncUs41 |  | i! | amt |  |  |  |  | 20. Deemed income under section 41
    ITR3ScheduleBP.ITR3ScheduleBP_Gr135 | GROUP | o |  |  |  |  |  | 21. Deemed income under section 32AD/ 33AB/ 33ABA/ 35ABA/ 35ABB/ 40A(3A)/ 72A/ 80HHD/ 80-IA
      DeemIncUs3380HHD80IA |  | i! | amt |  |  |  |  | 21. Total deemed income (21a to 21i)
      DeemIncUs32AD |  | i | amt |  |  |  |  | 21a. Section 32AD
      DeemIncUs33AB |  | i | amt |  |  |  |  | 21b. Section 33AB
      DeemIncUs33ABA |  | i | amt |  |  |  |  | 21c. Section 33ABA
      DeemIncUs35ABA |  | i | amt |  |  |  |  | 21d. Section 35ABA
      DeemIncUs35ABB |  | i | amt |  |  |  |  | 21e. Section 35ABB
      DeemIncUs40A3A |  | i | amt |  |  |  |  | 21f. Section 40A(3A)
      DeemIncUs72A |  | i | amt |  |  |  |  | 21g. Section 72A
      DeemIncUs80HHD |  | i | amt |  |  |  |  | 21h. Section 80HHD
      DeemIncUs80IA |  | i | amt |  |  |  |  | 21i. Section 80-IA
    DeemIncUs43CA |  | i! | amt |  |  |  |  | 22. Deemed income under section 43CA
    OthItemDisallowUs28To44DA |  | i! | amt |  |  |  |  | 23. Any other item of addition under sections 28 to 44DA
    ITR3ScheduleBP.ITR3ScheduleBP_Gr161 | GROUP | o |  |  |  |  |  | 24. Any other income not included in profit and loss account/ any other expense not allowable
      AnyOthIncNotInclInExpDisallowPL |  | i! | amt |  |  |  |  | 24. Total (24a + 24b + 24c + 24d + 24e)
      AnyOthIncNotInclInSalary |  | i! | amt |  |  |  |  | 24a. Salary
      AnyOthIncNotInclInBonus |  | i! | amt |  |  |  |  | 24b. Bonus
      AnyOthIncNotInclInCommission |  | i! | amt |  |  |  |  | 24c. Commission
      AnyOthIncNotInclInInterest |  | i! | amt |  |  |  |  | 24d. Interest
      AnyOthIncNotInclInOthers |  | i! | amt |  |  |  |  | 24e. Others
    IncProfDecLossAccICDSAdj |  | i! | amt |  |  |  |  | 25. Increase in profit or decrease in loss because of deviation, if any, as per Income Computation Disclosure Standards notified under section 145(2) (column 3a + 4d of Part A-OI)
    TotAfterAddToPLDeprOthSpecInc |  | i! |  |  |  |  |  | 26. Total of 14 to 25
    DeductUs32_1_iii |  | i! | amt |  |  |  |  | 27. Deduction allowable under section 32(1)(iii)
    DebPLUs35ExcessAmt |  | i! | amt |  |  |  |  | 28. Deduction allowable under section 35 or 35CCC or 35CCD in excess of the amount debited to profit and loss account (item x(4) of Schedule ESR)
    AmtDisallUs40NowAllow |  | i! | amt |  |  |  |  | 29. Amount of deduction under section 40 which was disallowed in an earlier year and is allowable now (8B of Part A-OI)
    AmtDisallUs43BNowAllow |  | i! | amt |  |  |  |  | 30. Amount of deduction under section 43B which was disallowed in an earlier year and is allowable now (10h of Part A-OI)
    AnyOthAmtAllDeduct |  | i! | amt |  |  |  |  | 31. Any other amount allowable as deduction
    DecProfIncLossAccICDSAdj |  | i! | amt |  |  |  |  | 32. Decrease in profit or increase in loss because of deviation, if any, as per Income Computation Disclosure Standards notified under section 145(2) (column 3b + 4e of Part A-OI)
    TotDeductionAmts |  | i! | amt |  |  |  |  | 33. Total of 27 to 32
    PLAftAdjDedBusOthThanSpec |  | i! | samt |  |  |  |  | 34. Income (13 + 26 – 33)
    DeemedProfitBusUs |  | o! |  |  |  |  |  | 35. Deemed income under section 44AD/ 44ADA/ 44AE/ 44B/ 44BB/ 44BBA/ 44BBC/ 44BBD/ 44DA/ Chapter-XII-G/ First Schedule of Income-tax Act
${deemedRows('      Section', (s, i) => `35${ROMAN_35[i]}. Section ${s}`)}
      TotDeemedProfitBusUs |  | i! | amt |  |  |  |  | 35viii. Total (35i to 35vii)
    NetPLAftAdjBusOthThanSpec |  | i! | samt |  |  |  |  | 36. Net profit or loss from business or profession other than speculative and specified business (34 + 35viii)
    ITR3ScheduleBP.ITR3ScheduleBP_Gr215 | GROUP | o |  |  |  |  |  | 37. Net profit or loss from business or profession other than speculative business and specified business, after applying rule 7A, 7B or 8, if applicable
      ChrgblIncUndrRule7 |  | i! | amt |  |  |  |  | 37a. Income chargeable under Rule 7
      DeemedChrgblIncUndrRule7A |  | i! | amt |  |  |  |  | 37b. Deemed income chargeable under Rule 7A
      DeemedChrgblIncUndrRule7B1 |  | i! | amt |  |  |  |  | 37c. Deemed income chargeable under Rule 7B(1)
      DeemedChrgblIncUndrRule7B1A |  | i! | amt |  |  |  |  | 37d. Deemed income chargeable under Rule 7B(1A)
      DeemedChrgblIncUndrRule8 |  | i! | amt |  |  |  |  | 37e. Deemed income chargeable under Rule 8
      IncomeOtherThanRule |  | i! | samt |  |  |  |  | 37f. Income other than Rule 7A, 7B and 8 (item 36)
      NetPLBusOthThanSpec7A7B7C |  | i! | samt |  |  |  |  | 37g. Total (37a + 37b + 37c + 37d + 37e + 37f)
    BalIncDeemedFrmAgri |  | i! | amt |  |  |  |  | 38. Balance of income deemed to be from agriculture, after applying Rule 7, 7A, 7B(1), 7B(1A) and 8 for the purpose of aggregation of income (4b – (37a + 37b + 37c + 37d + 37e))
  SpecBusinessInc |  | o! |  |  |  |  |  | B. Computation of income from speculative business
    NetPLFrmSpecBus |  | i! | samt |  |  |  |  | 39. Net profit or loss from speculative business as per profit or loss account (item 2a)
    AdditionUs28to44DA |  | i! | amt |  |  |  |  | 40. Additions in accordance with section 28 to 44DA
    DeductUs28to44DA |  | i! | amt |  |  |  |  | 41. Deductions in accordance with section 28 to 44DA
    AdjustedPLFrmSpecuBus |  | i! | samt |  |  |  |  | 42. Income from speculative business (39 + 40 – 41) (if loss, take the figure to 6ix of schedule CFL)
  SpecifiedBusinessInc |  | o! |  |  |  |  |  | C. Computation of income from specified business under section 35AD
    NetPLFrmSpecifiedBus |  | i! | samt |  |  |  |  | 43. Net profit or loss from specified business as per profit or loss account (item 2b)
    AddSec28to44DA |  | i! | amt |  |  |  |  | 44. Additions in accordance with section 28 to 44DA
    DedSec28to44DAOTDedSec35AD |  | i! | amt |  |  |  |  | 45. Deductions in accordance with section 28 to 44DA (other than deduction under section (i) 35AD, (ii) 32 or 35 on which deduction u/s 35AD is claimed)
    ProfitLossSpecifiedBusiness |  | i! | samt |  |  |  |  | 46. Profit or loss from specified business (43 + 44 – 45)
    DeductionUs35AD |  | i | amt |  |  |  |  | 47. Deductions in accordance with section 35AD(1)
    PLFrmSpecifiedBus |  | i! | samt |  |  |  |  | 48. Income from Specified Business (46 – 47) (if loss, take the figure to 7ix of schedule CFL)
    DedUs35ADSubSec5Dtls |  | a |  |  |  |  |  | 49. Relevant clause of sub-section (5) of section 35AD which covers the specified business
      DedUs35ADSubSec5 |  | s |  | @CLAUSE_35AD | ${clauseEnum} |  |  | Relevant clause of section 35AD(5)
  IncChrgUnHdProftGain |  | i! | samt |  |  |  |  | D. Income chargeable under the head 'Profits and gains from business or profession' (A37 + B42 + C48) (take B42 and C48 as nil, if loss)
  BusSetoffCurrYr |  | o! |  |  |  |  |  | E. Intra head set off of business loss of current year
    ITR3ScheduleBP.ITR3ScheduleBP_Gr265 | GROUP | o |  |  |  |  |  | Type of Business Income
    ITR3ScheduleBP.ITR3ScheduleBP_Gr267 | GROUP | o |  |  |  |  |  | i. Loss to be set off (Fill this row only if figure is negative)
      LossSetOffOnBusLoss |  | i! | samt |  |  |  |  | i. Loss to be set off (1) (amount of A37g as a positive figure)
    SpeculativeInc |  | o |  |  |  |  |  | ii. Income from speculative business
      IncOfCurYrUnderThatHead |  | i! | amt |  |  |  |  | ii. Income of current year (1)
      BusLossSetoff |  | i! | amt |  |  |  |  | ii. Business loss set off (2)
      IncOfCurYrAfterSetOff |  | i! | samt |  |  |  |  | ii. Business income remaining after set off (3) = (1) – (2)
    SpecifiedInc |  | o |  |  |  |  |  | iii. Income from specified business
      IncOfCurYrUnderThatHead |  | i! | amt |  |  |  |  | iii. Income of current year (1)
      BusLossSetoff |  | i! | amt |  |  |  |  | iii. Business loss set off (2)
      IncOfCurYrAfterSetOff |  | i! | samt |  |  |  |  | iii. Business income remaining after set off (3) = (1) – (2)
    ITR3ScheduleBP.ITR3ScheduleBP_Gr287 | GROUP | o |  |  |  |  |  | iv. Total loss set off (ii + iii)
      TotLossSetOffOnBus |  | i! | samt |  |  |  |  | iv. Total loss set off (2)
    ITR3ScheduleBP.ITR3ScheduleBP_Gr291 | GROUP | o |  |  |  |  |  | v. Loss remaining after set off (i – iv)
      LossRemainSetOffOnBus |  | i! | samt |  |  |  |  | v. Loss remaining after set off (1)
`;
