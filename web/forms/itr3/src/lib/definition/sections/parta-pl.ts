// PARTA_PL: the profit and loss account (credits, debits, provisions and
// appropriations, speculative activity, the non-resident sections), then the
// presumptive items 61 to 63 and the no-books item 64. The presumptive
// ranges are the shared module's limits.
import { PRESUMPTIVE_2026_27 as LIMITS } from 'orvane-shared/lib/schedules/presumptive';

const AD_MAX = `0..${LIMITS.ad.turnoverLowCash}`;
const ADA_MAX = `0..${LIMITS.ada.receiptsLowCash}`;
const CREDITS = `
  CreditsToPL |  | o! |  |  |  |  | parta_pl-creditstopl | Credit to Profit and Loss Account
    GrossProfitTrnsfFrmTrdAcc |  | i | samt |  |  |  |  | 13. Gross profit transferred from Trading account (12+12b+12d)
    OthIncome |  | o! |  |  |  |  |  | 14. Other Income
      RentInc |  | i! | amt |  |  |  |  | i. Rent
      Comissions |  | i! | amt |  |  |  |  | ii. Commission
      Dividends |  | i! | amt |  |  |  |  | iii. Dividend Income
      InterestInc |  | i! | amt |  |  |  |  | iv. Interest Income
      ProfitOnSaleFixedAsset |  | i! | samt |  |  |  |  | v. Profit on sale of fixed assets
      ProfitOnInvChrSTT |  | i! | samt |  |  |  |  | vi. Profit on sale of investment being securities chargeable to Securities Transaction Tax(STT)
      ProfitOnOthInv |  | i! | samt |  |  |  |  | vii. Profit on sale of other investment
      ProfitOnCurrFluct |  | i! | samt |  |  |  |  | viii. Gain (loss) on account of foreign exchange fluctuation u/s 43AA
      ProfitOnCnvInvntryToCapAsst |  | i! | samt |  |  |  |  | ix. Profit on conversion of inventory into capital asset u/s 28(via) (Fair Market Value of inventory as on the date of conversion)
      ProfitOnAgriIncome |  | i! | samt |  |  |  |  | x. Agriculture income
      LiabilityWrittenBack |  | i | amt |  |  |  |  | a. Liabilities written back
      AmtofInterest |  | i | amt |  |  |  |  | b. Amount of interest due or received from partnership firm
      AmtofRem |  | i | amt |  |  |  |  | c. Amount of remuneration due or received from partnership firm
      OtherIncDtls |  | a |  |  |  |  |  | xi. Any other income (specify nature and amount).
        NatureOfIncome |  | s! | 1..125 | @PL_NATURE |  |  |  | Nature
        Amount |  | i! | amt |  |  |  |  | Amount
      MiscOthIncome |  | i! | amt |  |  | 3 |  | Total
      TotOthIncome |  | i! | samt |  |  |  |  | xii. Total of other income (i + ii + iii + iv + v + vi + vii + viii + ix + x+ xin)
    TotCreditsToPL |  | i! | samt |  |  |  |  | 15. Total of credits to profit and loss account (13+14xii)`;

const paidTo = (key: string, label: string) => `
    ${key} |  | o! |  |  |  |  |  | ${label}
      NonResOtherCompany |  | i! | amt |  |  |  |  | i. Paid outside India, or paid in India to a non-resident other than a company or a foreign company
      Others |  | i! | amt |  |  |  |  | ii. To others
      Total |  | i! | amt |  |  |  |  | iii. Total (i + ii)`;

const amounts = (lines: string, indent: string) =>
  lines
    .trim()
    .split('\n')
    .map((l) => {
      const [name, label] = l.split('=');
      return `${indent}${name.trim()} |  | i! | amt |  |  |  |  | ${label.trim()}`;
    })
    .join('\n');

const DEBITS = `
  DebitsToPL |  | o! |  |  |  |  | parta_pl-debitstopl | Debit to Profit and Loss Account
${amounts(`
Freight = 16. Freight Outward
ConsumptionOfStores = 17. Consumption of stores and spare parts
PowerFuel = 18. Power and Fuel
RentExpdr = 19. Rent
RepairsBldg = 20. Repairs to building
RepairMach = 21. Repairs to machinery`, '    ')}
    EmployeeComp |  | o! |  |  |  |  |  | 22. Compensation to employees
${amounts(`
SalsWages = i. Salaries and wages
Bonus = ii. Bonus
MedExpReimb = iii. Reimbursement of medical expenses
LeaveEncash = iv. Leave encashment
LeaveTravelBenft = v. Leave travel benefits
ContToSuperAnnFund = vi. Contribution to approved superannuation fund
ContToPF = vii. Contribution to recongnised provident fund
ContToGratFund = viii. Contribution to recognised gratuity fund
ContToOthFund = ix. Contribution to any other fund
OthEmpBenftExpdr = x. Any other benefits to employees in respect of which an expenditure has been incurrred`, '      ')}
      TotEmployeeComp |  | i! | amt |  |  | 3 |  | xi. Total compensation to employees (total of 22i to 22x)
      AnyCompPaidToNonRes |  | s |  |  | Y=Yes;N=No |  |  | xii. Whether any compensation, included in 22xi, paid to non-residents
      AmtPaidToNonRes |  | i | amt |  |  |  |  | If yes, amount paid to non-residents
    Insurances |  | o! |  |  |  |  |  | 23. Insurance
${amounts(`
MedInsur = i. Medical Insurance
LifeInsur = ii. Life Insurance
KeyManInsur = iii. Keyman's Insurance
OthInsur = iv. Other Insurance including factory, office , car, goods, etc.`, '      ')}
      TotInsurances |  | i! | amt |  |  |  |  | v. Total expenditure on insurance (23i + 23ii + 23iii + 23iv)
${amounts(`
StaffWelfareExp = 24. Workmen and staff welfare expenses
Entertainment = 25. Entertainment
Hospitality = 26. Hospitality
Conference = 27. Conference
SalePromoExp = 28. Sales promotion including publicity (other than advertisement)
Advertisement = 29. Advertisement`, '    ')}${paidTo('CommissionExpdrDtls', '30. Commission')}${paidTo('RoyalityDtls', '31. Royalty')}${paidTo(
  'ProfessionalConstDtls',
  '32. Professional / Consultancy fees / Fee for technical services',
)}
${amounts(`
HotelBoardLodge = 33. Hotel, boarding and Lodging
TravelExp = 34. Traveling expenses other than on foreign traveling
ForeignTravelExp = 35. Foreign traveling expenses
ConveyanceExp = 36. Conveyance expenses
TelephoneExp = 37. Telephone expenses
GuestHouseExp = 38. Guest House expenses
ClubExp = 39. Club expenses
FestivalCelebExp = 40. Festival celebration expenses
Scholarship = 41. Scholarship
Gift = 42. Gift
Donation = 43. Donation`, '    ')}
    RatesTaxesPays |  | o! |  |  |  |  |  | 44. Rates and taxes, paid or payable to Government or any local body (excluding taxes on income)
      ExciseCustomsVAT |  | o! |  |  |  |  |  | Rates and taxes, paid or payable
        UnionExciseDuty |  | i! | amt |  |  |  |  | i. Union excise duty
        ServiceTax |  | i! | amt |  |  |  |  | ii. Service tax
        VATorSaleTax |  | i! | amt |  |  |  |  | iii. VAT/SalesTax
        Cess |  | i | amt |  |  |  |  | iv. Cess
        CentralGoodServiceTax |  | i! | amt |  |  |  |  | v. Central Goods & Service Tax (CGST)
        StateGoodServiceTax |  | i! | amt |  |  |  |  | vi. State Goods & Services Tax (SGST)
        IntegratedGoodServiceTax |  | i! | amt |  |  |  |  | vii. Integrated Goods & Services Tax (IGST).
        UnionTerrGoodServiceTax |  | i! | amt |  |  |  |  | viii. Union Territory Goods & Services Tax  (UTGST).
        OthDutyTaxCess |  | i! | amt |  |  |  |  | ix. Any other rate, tax, duty or cess including STT and CTT
        TotExciseCustomsVAT |  | i! | amt |  |  |  |  | x. Total rates and taxes paid or payable (44i + 44ii +44iii +44iv + 44v + 44vi + 44vii + 44viii +44ix)
    AuditFee |  | i! | amt |  |  |  |  | 45. Audit fee
    PARTA_PL_Gr181 | GROUP | o |  |  |  |  |  | 46. Other expenses (Specify nature and amount)
      OtherExpensesDtls |  | a |  |  |  |  |  | Other expenses
        ExpenseNature |  | s! | 1..125 | @TEXT |  |  |  | Nature
        Amount |  | i! | amt |  |  |  |  | Amount
      OtherExpenses |  | i! | amt |  |  |  |  | Total
    BadDebtDtls |  | o! |  |  |  |  |  | 47. Bad debts
      BadDebtAmtDtls |  | a |  |  |  |  |  | i. Specify PAN/Aadhaar no. of the person, if available,  respect of whom aggregate amount of Bad Debt for amount of Rs. 1 lakh or more is claimed during the year and amount of bad debt
        PAN |  | s | 0..10 | @PAN |  |  |  | PAN
        Aadhaar |  | s | 0..12 | @AADHAAR |  |  |  | Aadhaar
        Amount |  | i! | amt |  |  |  |  | Amount
      BadDebtAmtDtlsTotal |  | i! | amt |  |  |  |  | Total
      OthersPANNotAvlblDtl |  | a |  |  |  |  | debitstopl-baddebtdtls-otherspannotavlbldtl | ii. Others (more than Rs. 1 lakh or more) where PAN/ Aadhaar No. is not available, (provide name and complete address)
        Name |  | s! | 1..125 | @TEXT |  |  |  | Name
        FlatDoorBlockNumber |  | s! | 1..50 | @TEXT |  |  |  | Flat/ Door/ Block No.
        PremisesBuildingName |  | s | 0..50 | @TEXT |  |  |  | Name of Premises/ Building/ Village
        RoadStreetPostOffice |  | s | 0..50 | @TEXT |  |  |  | Road/ Street/ Post Office
        AreaLocality |  | s! | 1..50 | @TEXT |  |  |  | Area/ Locality
        TownCityDistrict |  | s! | 1..50 | @TEXT |  |  |  | Town/ City/ District
        StateCode |  | s! |  |  | @STATE |  |  | State
        CountryCode |  | s! | 1..4 |  | @JURISDICTION |  |  | Country/Region
        PinCode |  | i | 100000..999999 | @PIN |  |  |  | PIN Code
        ZipCode |  | s | 1..8 | @TEXT |  |  |  | ZIP Code
        Amount |  | i! | amt |  |  |  |  | Amount
      OthersPANNotAvlblDtlTotal |  | i! | amt |  |  |  |  | Total
      OthersAmtLt1Lakh |  | i! | amt |  |  |  |  | iii. Other (amount less than Rs.  1 lakh)
      BadDebt |  | i! | amt |  |  |  |  | iv. Total Bad Debt (47i+47ii+47iii)
    ProvForBadDoubtDebt |  | i! | samt |  |  |  |  | 48. Provision for bad and doubtful debts
    OthProvisionsExpdr |  | i! | samt |  |  |  |  | 49. Other provisions
    PBIDTA |  | i! | samt |  |  |  |  | 50. Profit before interest, depreciation and taxes [15 – (16 to 21 + 22xi + 23v + 24 to 29 + 30iii + 31iii + 32iii + 33 to 43 + 44x + 45 + 46 + 47iv + 48 + 49)]
    InterestExpdrtDtls |  | o! |  |  |  |  |  | 51. Interest
      NonResOtherCompany |  | i! | amt |  |  |  |  | i. Paid outside India, or paid in India to a non-resident other than a company or a foreign company
      Others |  | i! | amt |  |  |  |  | ii. To others
      InterestExpdr |  | i! | amt |  |  |  |  | iii. Total (i+ii)
    DepreciationAmort |  | i! | amt |  |  |  |  | 52. Depreciation and amortisation
    PBT |  | i! | samt |  |  |  |  | 53. Net profit before taxes (50 − 51iii − 52)`;

const APPROPRIATIONS = `
  TaxProvAppr |  | o! |  |  |  |  |  | Provisions for tax  and Appropriations
    ProvForCurrTax |  | i! | samt |  |  |  |  | 54. Provision for current tax
    ProvDefTax |  | i! | samt |  |  |  |  | 55. Provision for Deferred Tax
    ProfitAfterTax |  | i! | samt |  |  |  |  | 56. Profit after Tax (53 − 54 − 55)
    BalBFPrevYr |  | i! | samt |  |  |  |  | 57. Balance brought forward from previous year
    AmtAvlAppr |  | i! | samt |  |  |  |  | 58. Amount available for appropriation (56+57)
    TrfToReserves |  | i! | samt |  |  |  |  | 59. Transferred to reserves and surplus
    ProprietorAccBalTrf |  | i! | samt |  |  |  |  | 60. Balance carried to balance sheet in proprietor's account (58 − 59)
  TurnverFrmSpecActivity |  | i! | amt |  |  |  |  | 65. i. Turnover from speculative activity
  GrossProfit |  | i | samt |  |  |  |  | 65. ii. Gross Profit
  Expenditure |  | i | amt |  |  |  |  | 65. iii. Expenditure, if any
  NetIncomeFrmSpecActivity |  | i! | samt |  |  |  |  | 65. iv. Net income from speculative activity(65ii − 65iii)
  PARTA_PL_Gr906 | GROUP | o |  |  |  |  |  | Non-Resident
    NonResidentPLDetails |  | a | 0..5 |  |  |  |  | 66. In case of Non-Resident, if the total income comprises of profits and gains from business referred to in sections 44B, 44BB, 44BBA, 44BBC or 44BBD
      Section |  | s! |  |  | @NR_SECTION |  |  | Section
      GrossReceipt |  | i | amt |  |  |  |  | (a) Gross receipts/ Turnover
      NetProfit |  | i | samt |  |  |  |  | (b) Net profit
    NonResidentPL |  | o |  |  |  |  |  | Total
      GrossReceipt |  | i | amt |  |  |  |  | (i) Gross receipts/ Turnover (Total)
      NetProfit |  | i | samt |  |  |  |  | (ii) Net Profit (Total)`;

const businessList = (key: string, code: string, list: string, label: string, nameLabel: string, url: string) => `
      ${key} |  | a | 0..3 |  |  |  | ${url} | ${label}
        ${code} |  | s! |  |  | @${list} |  |  | Business Code
        NameOfBusiness |  | s! | 1..75 | @TEXT |  |  |  | ${nameLabel}
        Description |  | s | 0..75 | @TEXT |  |  |  | Description`;

// Item 64 for a business and for a profession: the same lines, the profession's ids ending in "Prf".
const noBooksSide = (group: string, label: string, x: string) => `
      ${group} | GROUP | o |  |  |  |  |  | ${label}
        GrsRcptAccPayeeOrBankMode${x} |  | i! | amt |  |  |  |  | a1. Gross receipts through a/c payee cheque or a/c payee bank draft or bank electronic clearing system or other prescribed electronic modes
        GrsRcptOtherMode${x} |  | i! | amt |  |  |  |  | a2. Gross receipts through any other mode
        GrossReceipt${x} |  | i! | amt |  |  |  |  | a. Gros receipts (a1 + a2)
        GrossProfit${x} |  | i! | samt |  |  |  |  | b. Gross profit
        Expenses${x} |  | i! | amt |  |  |  |  | c. Expenses
        NetProfit${x} |  | i! | amt |  |  |  |  | d. Net profit`;

const PRESUMPTIVE = `
  PARTA_PL_Gr267 | GROUP | o |  |  |  |  |  | Presumptive Income
    PARTA_PL_Gr269 | GROUP | o |  |  |  |  | parta_pl-parta_pl_gr269 | 61. Computation of Presumptive Business Income under section 44AD${businessList(
  'NatOfBus44AD', 'CodeAD', 'CODES_44AD', 'Computation of Presumptive Business Income under section 44AD', 'Name of the business', 'parta_pl-natofbus44ad',
)}
      PersumptiveInc44AD |  | o |  |  |  |  |  | 61. Presumptive income under section 44AD
        GrsTrnOverBank |  | i | ${AD_MAX} |  |  |  |  | A. Through a/c payee cheque or a/c payee bank draft or bank electronic clearing system received or other prescribed electronic modes before specified date
        GrsTotalTrnOverInCash |  | i | ${AD_MAX} |  |  |  |  | B. Receipts in Cash
        GrsTrnOverAnyOthMode |  | i | ${AD_MAX} |  |  |  |  | C. Any mode other than A and B
        GrsTrnOverOrReceipt |  | i | ${AD_MAX} |  |  |  |  | 61(i). Gross Turnover or Gross Receipts  (iA + iB + ic) (61(i) limited to Rs.2 Crores, however if 61(iB) + 61(iC) is less than or equal to 5% of 61i then the limit under 61i is extended to Rs.3 Crores.)
        PersumptiveInc44AD6Per |  | i | amt |  |  |  |  | A. 6% of 61(iA), or the amount claimed to have been earned, whichever is higher
        PersumptiveInc44AD8Per |  | i | amt |  |  |  |  | B. 8% of [61(iB) + 61(iC)] , or the amount claimed to have been earned, whichever is higher
        TotPersumptiveInc44AD |  | i | amt |  |  |  |  | ii. Presumptive income under section 44AD (iiA + iiB)
    PARTA_PL_Gr293 | GROUP | o |  |  |  |  | parta_pl-parta_pl_gr293 | 62. Computation of Presumptive Income from Professions under section 44ADA${businessList(
  'NatOfBus44ADA', 'CodeADA', 'CODES_44ADA', 'Computation of Presumptive Income from Professions under section 44ADA', 'Name of Business/Profession',
  'parta_pl-natofbus44ada',
)}
      PersumptiveInc44ADA |  | o |  |  |  |  |  | 62. Presumptive income under section 44ADA
        GrsTrnOverBank44ADA |  | i | ${ADA_MAX} |  |  |  |  | A. Through a/c payee cheque or a/c payee bank draft or bank electronic clearing system or prescribed electronic modes received before specified date
        GrsTotalTrnOverInCash44ADA |  | i | ${ADA_MAX} |  |  |  |  | B. Receipts in Cash
        GrsTrnOverAnyOthMode44ADA |  | i | ${ADA_MAX} |  |  |  |  | C. Any mode other than A and B
        GrsReceipt |  | i | ${ADA_MAX} |  |  |  |  | i. Gross Receipts 62(i) limited to Rs.50 Lakhs, however if 62(iB) + 62(iC) is less than or equal to 5% of 62(i)then limit under 62(i) is extended to Rs.75 Lakhs.)'
        TotPersumptiveInc44ADA |  | i | amt |  |  |  |  | ii. Presumptive Income under section 44ADA (50% of 62i, or the amount claimed to have been earned, whichever is higher)
    PARTA_PL_Gr309 | GROUP | o |  |  |  |  | parta_pl-parta_pl_gr309 | 63. Computation of Presumptive Income from Goods Carriages under section 44AE${businessList(
  'NatOfBus44AE', 'CodeAE', 'CODES_44AE',
  'If income is less than 50% of Gross Receipts, it is mandatory to maintain books of accounts and have a tax audit under 44AB', 'Name of the Business',
  'parta_pl-natofbus44ae',
)}
      GoodsDtlsUs44AE |  | a |  |  |  |  | parta_pl-goodsdtlsus44ae | i. Details of Goods Carriages owned by you
        RegNumberGoodsCarriage |  | s! | 1..11 | @REG_CARRIAGE |  |  |  | 1. Registration No. of goods carriage
        OwnedLeasedHiredFlag |  | s! |  |  | @CARRIAGE_HOLDING |  |  | 2. Wheather owned/leased/hired
        TonnageCapacity |  | i! | 0..100 |  |  |  |  | 3. Tonnage capacity of goods carriage (in MT)
        HoldingPeriod |  | i! | 1..12 |  |  |  |  | 4.Number of months for which goods carriage was owned / leased / hired by assessee
        PresumptiveIncome |  | i! | ${LIMITS.ae.perMonth}.. |  |  |  |  | 5. Presumptive income u/s 44AE for the goods carriage (Computed @ Rs.1000 per tone per month in case tonnage exceeds 12MT, or else @ Rs.7500 per month) or the amount claimed to have been earned, whichever is higher
      TotalNumOfMonths |  | i | 0..${LIMITS.ae.maxMonths} |  |  |  |  | Total
      TotalPrsumptvIncUs44EGoods |  | i | amt |  |  |  |  | Total
      TotalPrsumptvIncUs44E |  | i | amt |  |  |  |  | ii. Total presumptive income from goods carriage u/s 44AE [total of column (5) of table at Point 63(i)
  PARTA_PL_Gr337 | GROUP | o |  |  |  |  |  | No Account Cases
    NoBooksOfAccPL |  | o! |  |  |  |  | parta_pl-nobooksofaccpl | 64. IF REGULAR BOOKS OF ACCOUNT OF BUSINESS OR PROFESSION ARE NOT MAINTAINED, furnish the following information for previous year 2025-26 in respect of business or profession
${noBooksSide('PARTA_PL_Gr341', 'i. FOR ASSESSEE CARRYING ON BUSINESS', '')}${noBooksSide('PARTA_PL_Gr355', 'ii. FOR ASSESSEE CARRYING ON PROFESSION', 'Prf')}
      TotBusinessProfession |  | i! |  |  |  |  |  | iii. Total Profit (64(i)d + 64(ii)d)`;

export const TABLE_PARTA_PL = `
PARTA_PL |  | o! |  |  |  |  | parta_pl | Part A - P & L${CREDITS}${DEBITS}${APPROPRIATIONS}${PRESUMPTIVE}
`;
