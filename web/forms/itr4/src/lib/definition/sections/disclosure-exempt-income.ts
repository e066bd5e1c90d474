// Disclosure_Exempt_Income: the financial particulars of the business, the
// turnover reported for GST and the exempt income.
const FP = 'ScheduleBP.FinanclPartclrOfBusiness';
const EI = 'TaxExmpIntIncDtls.OthersInc';

export const TABLE_Disclosure_Exempt_Income = `
Disclosure_Exempt_Income | =Disclosure_Exempt_Income | o | | | | | disclosure_exempt_income | Disclosure Exempt Income
  FinanclPartclrOfBusiness | NA | o | | | | | disclosure_exempt_income-financlpartclrofbusiness | Financial Particulars of the Business
    PartnerMemberOwnCapital | =${FP}.PartnerMemberOwnCapital | i | 0.. | | | | | E11. Partners/ Members own capital
    SecuredLoans | =${FP}.SecuredLoans | i | 0.. | | | | | E12. Secured loans
    UnSecuredLoans | =${FP}.UnSecuredLoans | i | 0.. | | | | | E13. Unsecured loans
    Advances | =${FP}.Advances | i | 0.. | | | | | E14. Advances
    SundryCreditors | =${FP}.SundryCreditors | i | 0.. | | | | | E15. Sundry creditors
    OthrCurrLiab | =${FP}.OthrCurrLiab | i | 0.. | | | | | E16. Other liabilities
    TotCapLiabilities | =${FP}.TotCapLiabilities | i | 0.. | | | | | E17. Total capital and liabilities (E11+E12+E13+E14+E15+E16)
    FixedAssets | =${FP}.FixedAssets | i | 0.. | | | | | E18. Fixed assets
    Investments | =${FP}.Investments | i | 0.. | | | | | E18a. Investments
    Inventories | =${FP}.Inventories | i | 0.. | | | | | E19. Inventories
    SundryDebtors | =${FP}.SundryDebtors | i | 0.. | | | | | E20. Sundry debtors
    BalWithBanks | =${FP}.BalWithBanks | i | 0.. | | | | | E21. Balance with banks
    CashInHand | =${FP}.CashInHand | i | 0.. | | | | | E22. Cash-in-hand
    LoansAndAdvances | =${FP}.LoansAndAdvances | i | 0.. | | | | | E23. Loans and advances
    OtherAssets | =${FP}.OtherAssets | i | 0.. | | | | | E24. Other Assets
    TotalAssets | =${FP}.TotalAssets | i | 0.. | | | | | E25. Total assets (E18+E18a+E19+E20+E21+E22+E23+E24)
    Dummy_note | NA | i | | | | | | Note: E15, E19, E20, E21, E22 are mandatory and others if available
  TurnoverGrsRcptForGSTINObj | NA | o | | | | | | Information Regarding Turnover/Gross Receipt Reported for GST
    TurnoverGrsRcptForGSTIN | =ScheduleBP.TurnoverGrsRcptForGSTIN | a | | | | | disclosure_exempt_income-turnovergrsrcptforgstinobj-turnovergrsrcptforgstin | Annual Value of Outward Supplies as per the GST Return Filed
      GSTINNo | =ScheduleBP.TurnoverGrsRcptForGSTIN.GSTINNo | s | | [0-9]{2}[A-Z]{5}[0-9]{4}[A-Z][0-9A-Z]{3} | | | | GSTIN No.(s)
      AmtTurnGrossRcptGSTIN | =ScheduleBP.TurnoverGrsRcptForGSTIN.AmtTurnGrossRcptGSTIN | i | 0.. | | | | | Annual Value of Outward Supplies as per the GST Return Filed
    TotalTurnoverGrsRcptGSTIN | =ScheduleBP.TotalTurnoverGrsRcptGSTIN | i | 0.. | | | | | Total of value of Outward Supplies as per the GST return filed
  Exempt_Income | NA | o | | | | | | D20. Exempt Income only for Reporting Purpose (If agricultural income is more than Rs.5,000/-, use ITR 3/5) and Income on which no tax is payable
    ExemptUs10Dtls | =${EI}.OthersIncDtls | a | | | | | disclosure_exempt_income-exempt_income-exemptus10dtls | Exempt Income
      Category | =${EI}.OthersIncDtls.Category | s! | | @TEXT | @EI_CATEGORY | | | Category
      SubCategory | =${EI}.OthersIncDtls.SubCategory | s! | | @TEXT | @EI_SUBCATEGORY | | | Sub-Category
      OthAmount | =${EI}.OthersIncDtls.OthAmount | i! | 0.. | | | | | Amount
      Description | =${EI}.OthersIncDtls.Description | s | 1..125 | @TEXT | | | | Description
    ExemptUs10Total | =${EI}.OthersTotalTaxExe | i | 0.. | | | | | Total Amount
`;
