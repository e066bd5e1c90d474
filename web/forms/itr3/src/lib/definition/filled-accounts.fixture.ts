// A small trader's return and its business accounts as the form exports them:
// the balance sheet and the two accounts as the trader fills them on their
// screens, and Part A-OI, QD, ICDS and GST filled for an audited year.
export const TRADER = {
  ITR: {
    ITR3: {
      PartA_GEN1: {
        PersonalInfo: {
          Status: 'I',
          PAN: 'ABCPR1234K',
          DOB: '1980-04-15',
          AssesseeName: { FirstName: 'ASHA', SurNameOrOrgName: 'RAO' },
        },
        FilingStatus: { ReturnFileSec: 11, ResidentialStatus: 'RES' },
      },
    },
  },
};

/** The balance sheet, manufacturing and trading accounts, in the exported order of their keys. */
export const FILLED_ACCOUNTS: Record<string, unknown> = {
  PARTA_BS: {
    FundSrc: {
      PropFund: {
        PropCap: 300000,
        ResrNSurp: {
          RevResr: 0,
          CapResr: 0,
          StatResr: 0,
          OthResr: 0,
          TotResrNSurp: 0,
        },
        TotPropFund: 300000,
      },
      LoanFunds: {
        SecrLoan: {
          ForeignCurrLoan: 0,
          RupeeLoan: {
            FrmBank: 0,
            FrmOthrs: 0,
            TotRupeeLoan: 0,
          },
          TotSecrLoan: 0,
        },
        UnsecrLoan: {
          FrmBank: 50000,
          FrmOthrs: 0,
          TotUnSecrLoan: 50000,
        },
        TotLoanFund: 50000,
      },
      DeferredTax: 0,
      Advances: {
        FromPrsn: 0,
        FromOthers: 0,
        TotalAdvances: 0,
      },
      TotFundSrc: 350000,
    },
    FundApply: {
      FixedAsset: {
        GrossBlock: 120000,
        Depreciation: 20000,
        CapWrkProg: 0,
        NetBlock: 100000,
        TotFixedAsset: 100000,
      },
      Investments: {
        LongTermInv: {
          GovtOthSecQuoted: 0,
          GovOthSecUnQoted: 0,
          TotLongTermInv: 0,
        },
        TradeInv: {
          EquityShares: 0,
          PreferShares: 0,
          Debenture: 0,
          TotTradeInv: 0,
        },
        TotInvestments: 0,
      },
      CurrAssetLoanAdv: {
        CurrAsset: {
          Inventories: {
            StoresConsumables: 0,
            RawMatl: 15000,
            StkInProcess: 0,
            FinOrTradGood: 60000,
            TotInventries: 75000,
          },
          SndryDebtors: 90000,
          CashOrBankBal: {
            CashinHand: 20000,
            BankBal: 100000,
            TotCashOrBankBal: 120000,
          },
          OthCurrAsset: 0,
          TotCurrAsset: 285000,
        },
        LoanAdv: {
          AdvRecoverable: 0,
          Deposits: 0,
          BalWithRevAuth: 0,
          TotLoanAdv: 0,
        },
        CurrLiabilitiesProv: {
          CurrLiabilities: {
            SundryCred: 35000,
            LiabForLeasedAsset: 0,
            AccrIntonLeasedAsset: 0,
            AccrIntNotDue: 0,
            TotCurrLiabilities: 35000,
          },
          Provisions: {
            ITProvision: 0,
            ELSuperAnnGratProvision: 0,
            OthProvision: 0,
            TotProvisions: 0,
          },
          TotCurrLiabilitiesProvision: 35000,
        },
        TotCurrAssetLoanAdv: 285000,
        NetCurrAsset: 250000,
      },
      MiscAdjust: {
        MiscExpndr: 0,
        DefTaxAsset: 0,
        AccumaltedLosses: 0,
        TotMiscAdjust: 0,
      },
      TotFundApply: 350000,
    },
    NoBooksOfAccBS: {
      TotSundryDbtAmt: 90000,
      TotSundryCrdAmt: 35000,
      TotStkInTradAmt: 60000,
      CashBalAmt: 20000,
    },
  },
  ManufacturingAccount: {
    OpeningInventory: {
      OpngInvntryTotal: 10000,
      DirectExpenses: 0,
      TotalFactoryOverheads: 0,
      TotalDebtsManfctrngAcc: 55000,
      OpngStckRawMat: 10000,
      Purchases: 40000,
      DirectWages: 5000,
    },
    ClosingStock: {
      ClsngStckTotal: 15000,
      ClsngStckRawMaterial: 15000,
    },
    CostOfGoodsPrdcd: 40000,
  },
  TradingAccount: {
    OperatingRevenueTotal: 3000,
    DirectExpensesTotal: 2000,
    SalesGrossReceiptsTotal: 903000,
    DirectExpenses: 7000,
    TotRevenueFrmOperations: 903000,
    TardingAccTotCred: 963000,
    GoodsCostPrdcdFrmMA: 40000,
    GrossProfitFrmBusProf: 166000,
    SaleOfGoods: 900000,
    OtherOperatingRevenueDtls: [
      {
        OperatingRevenueName: 'Sale of scrap',
        OperatingRevenueAmt: 3000,
      },
    ],
    ClsngStckOfFinishedStcks: 60000,
    OpngStckOfFinishedStcks: 50000,
    Purchases: 700000,
    CarriageInward: 5000,
    OtherIncDtls: [
      {
        NatureOfIncome: 'Loading charges',
        Amount: 2000,
      },
    ],
    TurnoverIntradayTrd: 4000,
    IncomeIntradayTrd: 400,
  },
};

/** Part A-OI with 4c "Y", one QD item, two ICDS standards and one GSTIN. */
export const FILLED_OTHER_INFORMATION: Record<string, unknown> = {
  PARTA_OI: {
    MethodOfAcct: 'MERC',
    ChangeInAcctMethFlg: 'N',
    MethodOfValClgStk: {
      ValRawMaterial: '1',
      ValFinishedGoods: '2',
      ChngStockValMetFlg: 'Y',
      EffectOnPL: 1500,
      DecProOrIncLossUs145_A: 500,
    },
    NoCredToPLAmt: {
      OthItemInc: 2500,
      Section28Items: 0,
      ProformaCreditsDue: 0,
      PrevYrEscalClaim: 0,
      CapReceipt: 0,
      TotNoCredToPLAmt: 2500,
    },
    AmtDisallUs36: {
      EmpContributionCredits: 4000,
      OthDisallowances: 1000,
      StkInsurPrem: 0,
      EmpHealthInsurPrem: 0,
      EmpBonusCommSum: 0,
      IntOnBorrCap: 0,
      ZeroCoupBondDisc: 0,
      RecogPFContribAmt: 0,
      AppSuperAnnFundAmt: 0,
      PensionSchemeSec80CCD: 0,
      AppGratFundAmt: 0,
      OthFundAmt: 0,
      BadDebtDoubtAmt: 0,
      BadDebtDoubtProvn: 0,
      SpecResrvTranfr: 0,
      FamPlanPromoExp: 0,
      SecuritiesPaidAmt: 0,
      MrktLossOthExpLossICDS: 0,
      TotAmtDisallUs36: 5000,
    },
    AmtDisallUs37: {
      PersonalExp: 6000,
      CapitalNatureExp: 0,
      BusOrProfessnExp: 0,
      PoliticPartyExp: 0,
      LawVoilatPenalExp: 0,
      OthPenalFineExp: 0,
      OffenceExp: 0,
      ContigentLiability: 0,
      OthAmtNotAllowUs37: 0,
      TotAmtDisallUs37: 6000,
    },
    AmtDisallUs40: {
      NonComp40aiiChapXVIIBAmt: 12000,
      NonCompChapXVIIBAmt: 0,
      NonComp40aibChapXVIIBAmt: 0,
      NonComp40aiiiChapXVIIBAmt: 0,
      TaxAmtOnProfits: 0,
      WTAmt: 0,
      RolyatyOrServiceFee: 0,
      IntSalBonPartner: 0,
      OthDisallow: 0,
      AmtDisallUs40PyNowAll: 0,
      TotAmtDisallUs40: 12000,
    },
    AmtDisallUs40A: {
      AmtGT20kCash: 25000,
      AmtPaidUs40A2b: 0,
      ProvPmtGrat: 0,
      ContToSetupTrust: 0,
      OthDisallow: 0,
      TotAmtDisallUs40A: 25000,
    },
    AmtDisall43B: {
      AmtUs43B: {
        TaxDutyCesAmt: 3000,
        MSEPayable: 7000,
        ContToEmpPFSFGF: 0,
        EmpBonusComm: 0,
        IntPayaleToFI: 0,
        SumPayaleLoanBrToFinComp: 0,
        IntPayaleToFISchBank: 0,
        LeaveEncashPayable: 0,
        TotAmtUs43b: 10000,
      },
    },
    AmtExciseCustomsVATOutstanding: {
      ExciseCustomsVAT: {
        CentralGoodServiceTax: 900,
        StateGoodServiceTax: 900,
        UnionExciseDuty: 0,
        ServiceTax: 0,
        VATorSaleTax: 0,
        IntegratedGoodServiceTax: 0,
        UnionTerrGoodServiceTax: 0,
        OthDutyTaxCess: 0,
        TotExciseCustomsVAT: 1800,
      },
    },
    ProfTaxAmtUs41: 0,
    PriorAmtIncCrDrPL: -2000,
    ScheduleTPSAFlg: 'N',
    AmtDisallUs43BPyNowAll: {
      AmtUs43B: {
        TaxDutyCesAmt: 0,
        ContToEmpPFSFGF: 0,
        EmpBonusComm: 0,
        IntPayaleToFI: 0,
        SumPayaleLoanBrToFinComp: 0,
        IntPayaleToFISchBank: 0,
        LeaveEncashPayable: 0,
        TotAmtUs43b: 0,
      },
    },
    AmountOfExpDisAllwUs14A: 0,
    InterestDisAllowUs23SMEAct: 0,
    DeemedProfUs33ABs: 0,
    ProfDeviatDueAcctMeth: 15000,
    DecProOrIncLossUs145_2: 25000,
  },
  PARTA_QD: {
    TradingConcern: {
      QuantitDet: [
        {
          ItemName: 'Basmati rice',
          UnitOfMeasure: '102',
          OpeningStock: 500,
          PurchaseQty: 4000,
          SaleQty: 3900,
          ClgStock: 600,
          AnyShortExces: 0,
        },
      ],
    },
  },
  ScheduleICDS: {
    ConstContractsAmtDetl: {
      IncreaseInProfit: 10000,
      DecreaseInProfit: 25000,
      NetEffect: -15000,
    },
    RevenueRcgAmtDetl: {
      IncreaseInProfit: 5000,
      NetEffect: 5000,
    },
    TotalNetAmtDetl: {
      IncreaseInProfit: 15000,
      DecreaseInProfit: 25000,
    },
  },
  ScheduleGST: {
    TurnoverGrsRcptForGSTIN: [
      {
        GSTINNo: '27ABCDE1234F1Z5',
        AmtTurnGrossRcptGSTIN: 903000,
      },
    ],
  },
};
