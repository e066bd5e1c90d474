// PARTA_BS: the balance sheet as on 31 March 2026 (sources and application of
// funds, each with its totals), and the four balances kept without books.
export const TABLE_PARTA_BS = `
PARTA_BS |  | o! |  |  |  |  | parta_bs | Part A - Balance Sheet
  FundSrc |  | o! |  |  |  |  | parta_bs-fundsrc | A. Sources of Funds
    PropFund |  | o! |  |  |  |  |  | 1. Proprietor's fund
      PropCap |  | i! | samt |  |  |  |  | a. Proprietor's capital
      ResrNSurp |  | o! |  |  |  |  |  | b. Reserves and Surplus
        RevResr |  | i! | amt |  |  |  |  | (i). Revaluation Reserve
        CapResr |  | i! | amt |  |  |  |  | (ii). Capital Reserve
        StatResr |  | i! | amt |  |  |  |  | (iii). Statutory Reserve
        OthResr |  | i! | amt |  |  |  |  | (iv). Any other Reserve
        TotResrNSurp |  | i! | amt |  |  |  |  | (v). Total (bi + bii + biii + biv)
      TotPropFund |  | i! | samt |  |  |  |  | c. Total proprietor's fund (a + bv)
    LoanFunds |  | o! |  |  |  |  |  | 2. Loan funds
      SecrLoan |  | o! |  |  |  |  |  | a. Secured loans
        ForeignCurrLoan |  | i! | amt |  |  |  |  | i. Foreign Currency Loans
        RupeeLoan |  | o! |  |  |  |  |  | ii. Rupee Loans
          FrmBank |  | i! | amt |  |  |  |  | A. From Banks
          FrmOthrs |  | i! | amt |  |  |  |  | B. From others
          TotRupeeLoan |  | i! | amt |  |  |  |  | C. Total (iiA + iiB)
        TotSecrLoan |  | i! | amt |  |  |  |  | iii. Total (ai + iiC)
      UnsecrLoan |  | o! |  |  |  |  |  | b. Unsecured loans (including deposits)
        FrmBank |  | i! | amt |  |  |  |  | i. From Banks
        FrmOthrs |  | i! | amt |  |  |  |  | ii. From others
        TotUnSecrLoan |  | i! | amt |  |  |  |  | iii. Total (bi + bii)
      TotLoanFund |  | i | amt |  |  |  |  | c. Total Loan Funds(aiii + biii)
    DeferredTax |  | i! | amt |  |  |  |  | 3. Deferred tax liability
    Advances |  | o! |  |  |  |  |  | 4. Advances
      FromPrsn |  | i! | amt |  |  |  |  | i. From persons specified in section 40A(2)(b) of the I.T. Act
      FromOthers |  | i! | amt |  |  |  |  | ii. From Others
      TotalAdvances |  | i! | amt |  |  |  |  | iii. Total Advances(i+ii)
    TotFundSrc |  | i | samt |  |  |  |  | 5. Sources of funds (1c + 2c + 3 + 4iii)
  FundApply |  | o! |  |  |  |  | parta_bs-fundapply | B. Application of Funds
    FixedAsset |  | o! |  |  |  |  |  | 1. Fixed assets
      GrossBlock |  | i! | amt |  |  |  |  | a. Gross: Block
      Depreciation |  | i! | amt |  |  |  |  | b. Depreciation
      NetBlock |  | i! | amt |  |  |  |  | c. Net Block (1a − 1b)
      CapWrkProg |  | i! | amt |  |  |  |  | d. Capital work-in-progress
      TotFixedAsset |  | i! | amt |  |  |  |  | e. Total (1c + 1d )
    Investments |  | o! |  |  |  |  |  | 2. Investments
      LongTermInv |  | o! |  |  |  |  |  | a. Long-term investments
        GovtOthSecQuoted |  | i! | amt |  |  |  |  | i. Government and other Securities- Quoted
        GovOthSecUnQoted |  | i! | amt |  |  |  |  | ii. Government and other Securities- Unquoted
        TotLongTermInv |  | i! | amt |  |  |  |  | iii. Total (ai + aii)
      TradeInv |  | o! |  |  |  |  |  | b. Short-term investments
        EquityShares |  | i! | amt |  |  |  |  | i. Equity Shares, including share application money
        PreferShares |  | i! | amt |  |  |  |  | ii. Preference Shares
        Debenture |  | i! | amt |  |  |  |  | iii. Debentures
        TotTradeInv |  | i! | amt |  |  |  |  | iv. Total (bi + bii + biii)
      TotInvestments |  | i! | amt |  |  |  |  | c. Total investments (aiii+biv)
    CurrAssetLoanAdv |  | o! |  |  |  |  |  | 3. Current assets, loans and advances
      CurrAsset |  | o! |  |  |  |  |  | a. Current assets
        Inventories |  | o! |  |  |  |  |  | i. Inventories
          StoresConsumables |  | i! | amt |  |  |  |  | A. Stores/consumables including packing material
          RawMatl |  | i! | amt |  |  |  |  | B. Raw materials
          StkInProcess |  | i! | amt |  |  |  |  | C. Stock in process
          FinOrTradGood |  | i! | amt |  |  |  |  | D. Finished Goods/Traded Goods
          TotInventries |  | i! | amt |  |  |  |  | E. Total (iA + iB + iC + iD)
        SndryDebtors |  | i! | amt |  |  |  |  | ii. Sundry Debtors
        CashOrBankBal |  | o! |  |  |  |  |  | iii. Cash and Bank Balances
          CashinHand |  | i! | amt |  |  |  |  | A. Cash-in-hand
          BankBal |  | i! | samt |  |  |  |  | B. Balance with banks
          TotCashOrBankBal |  | i! |  |  |  |  |  | C. Total (iiiA + iiiB)
        OthCurrAsset |  | i! | amt |  |  |  |  | iv. Other Current Assets
        TotCurrAsset |  | i! | samt |  |  |  |  | v. Total current assets  (iE +aii + iiiC + aiv)
      LoanAdv |  | o! |  |  |  |  |  | b. Loans and advances
        AdvRecoverable |  | i! | amt |  |  |  |  | i. Advances recoverable in cash or in kind or for value  to be received
        Deposits |  | i! | amt |  |  |  |  | ii. Deposits, loans and advances to corporates and others
        BalWithRevAuth |  | i! | amt |  |  |  |  | iii. Balance with Revenue Authorities
        TotLoanAdv |  | i! | amt |  |  |  |  | iv. Total (bi + bii + biii)
      TotCurrAssetLoanAdv |  | i! | samt |  |  |  |  | c. Total of current assets, and loans and advances (av + biv)
      CurrLiabilitiesProv |  | o! |  |  |  |  |  | d. Current liabilities and provisions
        CurrLiabilities |  | o! |  |  |  |  |  | i. Current liabilities
          SundryCred |  | i! | amt |  |  |  |  | A. Sundry Creditors
          LiabForLeasedAsset |  | i! | amt |  |  |  |  | B. Liability for leased Assets
          AccrIntonLeasedAsset |  | i! | amt |  |  |  |  | C. Interest Accrued on above
          AccrIntNotDue |  | i! | amt |  |  |  |  | D. Interest accrued but not due on loans
          TotCurrLiabilities |  | i! | amt |  |  |  |  | E. Total (iA + iB + iC + iD)
        Provisions |  | o! |  |  |  |  |  | ii. Provisions
          ITProvision |  | i! | amt |  |  |  |  | A. Provision for Income Tax
          ELSuperAnnGratProvision |  | i! | amt |  |  |  |  | B. Provision for leave encashment/Superannuation/Gratuity
          OthProvision |  | i! | amt |  |  |  |  | C. Other Provisions
          TotProvisions |  | i! | amt |  |  |  |  | D. Total (iiA + iiB + iiC)
        TotCurrLiabilitiesProvision |  | i! | amt |  |  |  |  | iii. Total (iE + iiD)
      NetCurrAsset |  | i! | samt |  |  |  |  | e. Net current assets (3c − diii)
    MiscAdjust |  | o! |  |  |  |  |  | 4. Miscellaneous expenditure and balances
      MiscExpndr |  | i! | amt |  |  |  |  | 4a. Miscellaneous expenditure not written off or adjusted
      DefTaxAsset |  | i! | amt |  |  |  |  | 4b. Deferred tax asset
      AccumaltedLosses |  | i! | amt |  |  |  |  | 4c. Profit and loss account/Accumulated balance
      TotMiscAdjust |  | i! | amt |  |  |  |  | 4d. Total (4a + 4b + 4c)
    TotFundApply |  | i | samt |  |  |  |  | 5. Total, application of funds (1e + 2c + 3e + 4d)
  PARTA_BS_Gr179 | GROUP | o |  |  |  |  |  | 6. In a case where regular books of account of business or profession are not maintained - (furnish the following information as on 31st day of March, 2026, in respect of business or profession)
    NoBooksOfAccBS |  | o |  |  |  |  |  | No books of account
      TotSundryDbtAmt |  | i | amt |  |  |  |  | a. Amount of total sundry debtors
      TotSundryCrdAmt |  | i | amt |  |  |  |  | b. Amount of total sundry creditors
      TotStkInTradAmt |  | i | amt |  |  |  |  | c. Amount of total stock-in-trade
      CashBalAmt |  | i | amt |  |  |  |  | d. Amount of the cash balance
`;
