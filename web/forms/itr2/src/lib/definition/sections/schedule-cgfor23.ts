// ScheduleCGFor23: capital gains: short- and long-term items, deductions u/s 54 to 115F, losses set off, accrual by quarter.
export const TABLE_ScheduleCGFor23 = `
ScheduleCGFor23 |  | o |  |  |  |  | schedulecgfor23 | Schedule Capital Gains
  IncmFromVDATrnsf |  | i | amt |  |  |  |  | Income From VDA Transfer
  SumOfCGIncm |  | i | samt |  |  |  |  | Sum Of CG Income
  TotScheduleCGFor23 |  | i | samt |  |  |  |  | Total Schedule CG For 23
  EditAutopoulatedDetail |  | s |  |  | @YES_NO |  |  | Edit Autopoulated Detail
  AccruOrRecOfCG |  | o |  |  |  |  |  | Accru Or Receipt Of CG
    LongTermUnder12_5Per |  | o |  |  |  |  |  | Long Term Under 12 5 Per
      DateRange |  | o |  |  |  |  |  | Amount by date of receipt or accrual
        Upto15Of6 |  | i | amt |  |  |  |  | Up to 15/6
        Upto15Of9 |  | i | amt |  |  |  |  | From 16/6 to 15/9
        Up16Of9To15Of12 |  | i | amt |  |  |  |  | From 16/9 to 15/12
        Up16Of12To15Of3 |  | i | amt |  |  |  |  | From 16/12 to 15/3
        Up16Of3To31Of3 |  | i | amt |  |  |  |  | From 16/3 to 31/3
    LongTermUnderDTAARate |  | o |  |  |  |  |  | Long Term Under DTAA Rate
      DateRange |  | o |  |  |  |  |  | Amount by date of receipt or accrual
        Upto15Of6 |  | i | amt |  |  |  |  | Up to 15/6
        Upto15Of9 |  | i | amt |  |  |  |  | From 16/6 to 15/9
        Up16Of9To15Of12 |  | i | amt |  |  |  |  | From 16/9 to 15/12
        Up16Of12To15Of3 |  | i | amt |  |  |  |  | From 16/12 to 15/3
        Up16Of3To31Of3 |  | i | amt |  |  | 4 |  | From 16/3 to 31/3
    ShortTermUnder20Per |  | o |  |  |  |  |  | Short Term Under 20 Per
      DateRange |  | o |  |  |  |  |  | Amount by date of receipt or accrual
        Upto15Of6 |  | i | amt |  |  |  |  | Up to 15/6
        Upto15Of9 |  | i | amt |  |  |  |  | From 16/6 to 15/9
        Up16Of9To15Of12 |  | i | amt |  |  |  |  | From 16/9 to 15/12
        Up16Of12To15Of3 |  | i | amt |  |  |  |  | From 16/12 to 15/3
        Up16Of3To31Of3 |  | i | amt |  |  |  |  | From 16/3 to 31/3
    ShortTermUnder30Per |  | o |  |  |  | 4 |  | Short Term Under 30 Per
      DateRange |  | o |  |  |  |  |  | Amount by date of receipt or accrual
        Upto15Of6 |  | i | amt |  |  |  |  | Up to 15/6
        Upto15Of9 |  | i | amt |  |  |  |  | From 16/6 to 15/9
        Up16Of9To15Of12 |  | i | amt |  |  |  |  | From 16/9 to 15/12
        Up16Of12To15Of3 |  | i | amt |  |  |  |  | From 16/12 to 15/3
        Up16Of3To31Of3 |  | i | amt |  |  |  |  | From 16/3 to 31/3
    ShortTermUnderAppRate |  | o |  |  |  | 4 |  | Short Term Under App Rate
      DateRange |  | o |  |  |  |  |  | Amount by date of receipt or accrual
        Upto15Of6 |  | i | amt |  |  |  |  | Up to 15/6
        Upto15Of9 |  | i | amt |  |  |  |  | From 16/6 to 15/9
        Up16Of9To15Of12 |  | i | amt |  |  |  |  | From 16/9 to 15/12
        Up16Of12To15Of3 |  | i | amt |  |  |  |  | From 16/12 to 15/3
        Up16Of3To31Of3 |  | i | amt |  |  |  |  | From 16/3 to 31/3
    ShortTermUnderDTAARate |  | o |  |  |  | 4 |  | Short Term Under DTAA Rate
      DateRange |  | o |  |  |  |  |  | Amount by date of receipt or accrual
        Upto15Of6 |  | i | amt |  |  |  |  | Up to 15/6
        Upto15Of9 |  | i | amt |  |  |  |  | From 16/6 to 15/9
        Up16Of9To15Of12 |  | i | amt |  |  |  |  | From 16/9 to 15/12
        Up16Of12To15Of3 |  | i | amt |  |  |  |  | From 16/12 to 15/3
        Up16Of3To31Of3 |  | i | amt |  |  | 4 |  | From 16/3 to 31/3
    VDATrnsfGainsUnder30Per |  | o |  |  |  |  |  | VDA Transfer Gains Under 30 Per
      DateRange |  | o |  |  |  |  |  | Amount by date of receipt or accrual
        Upto15Of6 |  | i | amt |  |  |  |  | Up to 15/6
        Upto15Of9 |  | i | amt |  |  |  |  | From 16/6 to 15/9
        Up16Of9To15Of12 |  | i | amt |  |  |  |  | From 16/9 to 15/12
        Up16Of12To15Of3 |  | i | amt |  |  |  |  | From 16/12 to 15/3
        Up16Of3To31Of3 |  | i | amt |  |  |  |  | From 16/3 to 31/3
  CurrYrLosses |  | o |  |  |  |  |  | Current Year Losses
    InLossSetOff |  | o |  |  |  |  |  | In Loss Set Off
      LtclSetOff12_5Per |  | i | amt |  |  |  |  | Ltcl Set Off 12 5 Per
      LtclSetOffDTAARate |  | i | amt |  |  |  |  | Ltcl Set Off DTAA Rate
      StclSetoff20Per |  | i | amt |  |  |  |  | Short-term capital loss set off (20%)
      StclSetoff30Per |  | i | amt |  |  |  |  | Short-term capital loss set off (30%)
      StclSetoffAppRate |  | i | amt |  |  |  |  | Short-term capital loss set off (applicable rate)
      StclSetoffDTAARate |  | i | amt |  |  |  |  | Short-term capital loss set off (DTAA rate)
    InLtcg12_5Per |  | o |  |  |  |  |  | In Ltcg 12 5 Per
      CurrYearIncome |  | i | amt |  |  |  |  | Current year income
      CurrYrCapGain |  | i | samt |  |  |  |  | Current year capital gain
      LtclSetOffDTAARate |  | i | amt |  |  |  |  | Ltcl Set Off DTAA Rate
      StclSetoff20Per |  | i | amt |  |  |  |  | Short-term capital loss set off (20%)
      StclSetoff30Per |  | i | amt |  |  |  |  | Short-term capital loss set off (30%)
      StclSetoffAppRate |  | i | amt |  |  |  |  | Short-term capital loss set off (applicable rate)
      StclSetoffDTAARate |  | i | amt |  |  |  |  | Short-term capital loss set off (DTAA rate)
    InLtcgDTAARate |  | o |  |  |  |  |  | In Ltcg DTAA Rate
      CurrYearIncome |  | i | amt |  |  |  |  | Current year income
      CurrYrCapGain |  | i | samt |  |  |  |  | Current year capital gain
      LtclSetOff12_5Per |  | i | amt |  |  |  |  | Ltcl Set Off 12 5 Per
      StclSetoff20Per |  | i | amt |  |  |  |  | Short-term capital loss set off (20%)
      StclSetoff30Per |  | i | amt |  |  |  |  | Short-term capital loss set off (30%)
      StclSetoffAppRate |  | i | amt |  |  |  |  | Short-term capital loss set off (applicable rate)
      StclSetoffDTAARate |  | i | amt |  |  |  |  | Short-term capital loss set off (DTAA rate)
    InStcg20Per |  | o |  |  |  |  |  | In Stcg 20 Per
      CurrYearIncome |  | i | amt |  |  |  |  | Current year income
      CurrYrCapGain |  | i | samt |  |  |  |  | Current year capital gain
      StclSetoff30Per |  | i | amt |  |  |  |  | Short-term capital loss set off (30%)
      StclSetoffAppRate |  | i | amt |  |  |  |  | Short-term capital loss set off (applicable rate)
      StclSetoffDTAARate |  | i | amt |  |  |  |  | Short-term capital loss set off (DTAA rate)
    InStcg30Per |  | o |  |  |  |  |  | In Stcg 30 Per
      CurrYearIncome |  | i | amt |  |  |  |  | Current year income
      CurrYrCapGain |  | i | samt |  |  |  |  | Current year capital gain
      StclSetoff20Per |  | i | amt |  |  |  |  | Short-term capital loss set off (20%)
      StclSetoffAppRate |  | i | amt |  |  |  |  | Short-term capital loss set off (applicable rate)
      StclSetoffDTAARate |  | i | amt |  |  |  |  | Short-term capital loss set off (DTAA rate)
    InStcgAppRate |  | o |  |  |  |  |  | In Stcg App Rate
      CurrYearIncome |  | i | amt |  |  |  |  | Current year income
      CurrYrCapGain |  | i | samt |  |  |  |  | Current year capital gain
      StclSetoff20Per |  | i | amt |  |  |  |  | Short-term capital loss set off (20%)
      StclSetoff30Per |  | i | amt |  |  |  |  | Short-term capital loss set off (30%)
      StclSetoffDTAARate |  | i | amt |  |  |  |  | Short-term capital loss set off (DTAA rate)
    InStcgDTAARate |  | o |  |  |  |  |  | In Stcg DTAA Rate
      CurrYearIncome |  | i | amt |  |  |  |  | Current year income
      CurrYrCapGain |  | i | samt |  |  |  |  | Current year capital gain
      StclSetoff20Per |  | i | amt |  |  |  |  | Short-term capital loss set off (20%)
      StclSetoff30Per |  | i | amt |  |  |  |  | Short-term capital loss set off (30%)
      StclSetoffAppRate |  | i | amt |  |  |  |  | Short-term capital loss set off (applicable rate)
    LossRemainSetOff |  | o |  |  |  |  |  | Loss Remain Set Off
      LtclSetOff12_5Per |  | i | amt |  |  |  |  | Ltcl Set Off 12 5 Per
      LtclSetOffDTAARate |  | i | amt |  |  |  |  | Ltcl Set Off DTAA Rate
      StclSetoff20Per |  | i | amt |  |  |  |  | Short-term capital loss set off (20%)
      StclSetoff30Per |  | i | amt |  |  |  |  | Short-term capital loss set off (30%)
      StclSetoffAppRate |  | i | amt |  |  |  |  | Short-term capital loss set off (applicable rate)
      StclSetoffDTAARate |  | i | amt |  |  |  |  | Short-term capital loss set off (DTAA rate)
    TotLossSetOff |  | o |  |  |  |  |  | Total Loss Set Off
      LtclSetOff12_5Per |  | i | amt |  |  |  |  | Ltcl Set Off 12 5 Per
      LtclSetOffDTAARate |  | i | amt |  |  |  |  | Ltcl Set Off DTAA Rate
      StclSetoff20Per |  | i | amt |  |  |  |  | Short-term capital loss set off (20%)
      StclSetoff30Per |  | i | amt |  |  |  |  | Short-term capital loss set off (30%)
      StclSetoffAppRate |  | i | amt |  |  |  |  | Short-term capital loss set off (applicable rate)
      StclSetoffDTAARate |  | i | amt |  |  |  |  | Short-term capital loss set off (DTAA rate)
  DeducClaimInfo |  | o |  |  |  |  |  | Deduc Claim Info
    TotDeductClaim |  | i | amt |  |  |  |  | Total Deduct Claim
    DeducClaimDtlsUs115F |  | a |  |  |  |  | schedulecgfor23-deducclaiminfo-deducclaimdtlsus115f | Deduc Claim Details u/s 115F
      AmtDeducted |  | i | amt |  |  |  |  | Amount Deducted
      AmtInvested |  | i | amt |  |  |  |  | Amount Invested
      DateofInvestment |  | s |  | @DATE |  |  |  | Dateof Investment
      DateofTransfer |  | s |  | @DATE |  |  |  | Date of transfer
    DeducClaimDtlsUs54 |  | a |  |  |  |  | schedulecgfor23-deducclaiminfo-deducclaimdtlsus54 | Deduc Claim Details u/s 54
      AmtDeducted |  | i | amt |  |  |  |  | Amount Deducted
      AmtDeposited |  | i | amt |  |  |  |  | Amount Deposited
      CostofNewResHouse |  | i | amt |  |  |  |  | Costof New Res House
      AccountNo |  | s |  | @TEXT |  |  |  | Account No.
      DateofPurchase |  | s |  | @DATE |  |  |  | Dateof Purchase
      DateofTransfer |  | s |  | @DATE |  |  |  | Date of transfer
      DepositDate |  | s |  | @DATE |  |  |  | Deposit Date
      IFSC |  | s |  | @IFSC |  |  |  | IFSC
    DeducClaimDtlsUs54B |  | a |  |  |  |  | schedulecgfor23-deducclaiminfo-deducclaimdtlsus54b | Deduc Claim Details u/s 54B
      AmtDeducted |  | i | amt |  |  |  |  | Amount Deducted
      AmtDeposited |  | i | amt |  |  |  |  | Amount Deposited
      CostofNewAgriLand |  | i | amt |  |  |  |  | Costof New Agri Land
      AccountNo |  | s |  | @TEXT |  |  |  | Account No.
      DateofPurchase |  | s |  | @DATE |  |  |  | Dateof Purchase
      DateofTransfer |  | s |  | @DATE |  |  |  | Date of transfer
      DepositDate |  | s |  | @DATE |  |  |  | Deposit Date
      IFSC |  | s |  | @IFSC |  |  |  | IFSC
    DeducClaimDtlsUs54EC |  | a |  |  |  |  | schedulecgfor23-deducclaiminfo-deducclaimdtlsus54ec | Deduc Claim Details u/s 54EC
      AmtDeducted |  | i | amt |  |  |  |  | Amount Deducted
      AmtInvested |  | i | amt |  |  |  |  | Amount Invested
      DateofInvestment |  | s |  | @DATE |  |  |  | Dateof Investment
      DateofTransfer |  | s |  | @DATE |  |  |  | Date of transfer
    DeducClaimDtlsUs54F |  | a |  |  |  |  | schedulecgfor23-deducclaiminfo-deducclaimdtlsus54f | Deduc Claim Details u/s 54F
      AmtDeducted |  | i | amt |  |  |  |  | Amount Deducted
      AmtDeposited |  | i | amt |  |  |  |  | Amount Deposited
      CostofNewResHouse |  | i | amt |  |  |  |  | Costof New Res House
      AccountNo |  | s |  | @TEXT |  |  |  | Account No.
      DateofPurchase |  | s |  | @DATE |  |  |  | Dateof Purchase
      DateofTransfer |  | s |  | @DATE |  |  |  | Date of transfer
      DepositDate |  | s |  | @DATE |  |  |  | Deposit Date
      IFSC |  | s |  | @IFSC |  |  |  | IFSC
  LongTermCapGain23 |  | o |  |  |  |  |  | Long Term Capital Gain 23
    AmtDeemedLtcg |  | i | amt |  |  |  |  | Amount Deemed Ltcg
    PassThrIncNatureLTCG |  | i | samt |  |  |  |  | Pass Thr Income Nature LTCG
    PassThrIncNatureLTCG12_5Per |  | i | samt |  |  |  |  | Pass Thr Income Nature LTCG 12 5 Per
    PassThrIncNatureLTCGUs112A12_5Per |  | i | samt |  |  |  |  | Pass Thr Income Nature LTCG u/s 112A 12 5 Per
    TotalAmtDeemedLtcg |  | i | amt |  |  |  |  | Total Amount Deemed Ltcg
    TotalAmtNotTaxUsDTAALtcg |  | i | amt |  |  |  |  | Total Amount Not Tax u/s DTAA Ltcg
    TotalAmtTaxUsDTAALtcg |  | i | amt |  |  |  |  | Total Amount Tax u/s DTAA Ltcg
    TotalCapitalLossBuyBackShares |  | i | samt |  |  |  |  | Total Capital Loss Buy Back Shares
    TotalLTCG |  | i | samt |  |  |  |  | Total LTCG
    UnutilizedLtcgFlag |  | s |  |  | @UNUTILIZED_LTCG_FLAG |  |  | Unutilized Ltcg Flag
    CapitalLossBuyBackShares |  | o |  |  |  |  |  | Capital Loss Buy Back Shares
      TotalCapitalLossBuyBackShares |  | i | samt |  |  |  |  | Total Capital Loss Buy Back Shares
    NRICgDTAA |  | o |  |  |  |  |  | NRI Cg DTAA
      NRIDTAADtls |  | a | 1..0 |  |  |  |  | NRIDTAA Details
        ApplicableRate |  | n | 0.. |  |  |  |  | Applicable Rate
        DTAAamt |  | i | amt |  |  |  |  | DTA Aamt
        RateAsPerITAct |  | n | 0.. |  |  |  |  | Rate As Per IT Act
        RateAsPerTreaty |  | n | 0.. |  |  |  |  | Rate As Per Treaty
        CountryCodeExcludingIndia |  | s |  |  | @COUNTRY_249 |  |  | Country code
        CountryName |  | s |  | @TEXT |  |  |  | Name of the country
        DTAAarticle |  | s |  | @TEXT |  |  |  | DTA Aarticle
        ItemNoincl |  | s |  |  | @ITEM_NOINCL |  |  | Item Noincl
        SecITAct |  | s |  | @TEXT |  |  |  | Section IT Act
        TaxRescertifiedFlag |  | s |  |  | @YES_NO |  |  | Tax Rescertified Flag
    NRIOnSec112and115 |  | o |  |  |  |  |  | NRI On Section 112and 115
      NRIOnSec112and115Dtls |  | a | 1..3 |  |  |  | longtermcapgain23-nrionsec112and115-nrionsec112and115dtls | NRI On Section 112and 115 Details
        BalanceCG |  | i | samt |  |  |  |  | Balance
        CapgainonAssets |  | i | samt |  |  |  |  | Capital gain
        DeductionUs54F |  | i | amt |  |  |  |  | Deduction under section 54F
        FairMrktValueUnqshr |  | i | amt |  |  |  |  | Fair Mrkt Value Unqshr
        FullConsideration |  | i | amt |  |  |  |  | Full value of consideration
        FullValueConsdOthUnqshr |  | i | amt |  |  |  |  | Full Value Consd Other Unqshr
        FullValueConsdRecvUnqshr |  | i | amt |  |  |  |  | Full Value Consd Received Unqshr
        FullValueConsdSec50CA |  | i | amt |  |  |  |  | Full Value Consd Section 50CA
        SectionCode |  | s |  |  | @SECTION_CODE |  |  | Section Code
        DeductSec48 |  | o |  |  |  |  |  | Deductions under section 48
          AquisitCost |  | i | amt |  |  |  |  | Cost of acquisition
          ExpOnTrans |  | i | amt |  |  |  |  | Expenditure wholly and exclusively in connection with transfer
          ImproveCost |  | i | amt |  |  |  |  | Cost of improvement
          TotalDedn |  | i | amt |  |  |  |  | Total deductions
    NRIProvisoSec48 |  | o |  |  |  |  | schedulecgfor23-longtermcapgain23-nriprovisosec48 | NRI Proviso Section 48
      BalanceCG |  | i | samt |  |  |  |  | Balance
      DeductionUs54F |  | i | amt |  |  |  |  | Deduction under section 54F
      LTCGWithoutBenefit |  | i | samt |  |  |  |  | LTCG Without Benefit
    NRISaleOfEquityShareUs112A |  | o |  |  |  |  | schedulecgfor23-longtermcapgain23-nrisaleofequityshareus112a | NRI Sale Of Equity Share u/s 112A
      BalanceCG |  | i | samt |  |  |  |  | Balance
      CapgainonAssets |  | i | samt |  |  |  |  | Capital gain
      DeductionUs54F |  | i | amt |  |  |  |  | Deduction under section 54F
    NRISaleofForeignAsset |  | o |  |  |  |  | schedulecgfor23-longtermcapgain23-nrisaleofforeignasset | NRI Saleof Foreign Asset
      BalonSpeciAsset |  | i | samt |  |  |  |  | Balon Speci Asset
      DednSpecAssetus115 |  | i | amt |  |  |  |  | Deduction Specified Assetus 115
      SaleonSpecAsset |  | i | samt |  |  |  |  | Saleon Specified Asset
    Proviso112Applicable |  | a | 0..2 |  |  |  | schedulecgfor23-longtermcapgain23-proviso112applicable | Proviso 112 Applicable
      Proviso112SectionCode |  | s |  |  | @PROVISO112_SECTION_CODE |  |  | Proviso 112 Section Code
      Proviso112Applicabledtls |  | o |  |  |  |  |  | Proviso 112 Applicabledtls
        BalanceCG |  | i | samt |  |  |  |  | Balance
        CapgainonAssets |  | i | samt |  |  |  |  | Capital gain
        DeductionUs54F |  | i | amt |  |  |  |  | Deduction under section 54F
        FullConsideration |  | i | amt |  |  |  |  | Full value of consideration
        DeductSec48 |  | o |  |  |  |  |  | Deductions under section 48
          AquisitCost |  | i | amt |  |  |  |  | Cost of acquisition
          ExpOnTrans |  | i | amt |  |  |  |  | Expenditure wholly and exclusively in connection with transfer
          ImproveCost |  | i | amt |  |  |  |  | Cost of improvement
          TotalDedn |  | i | amt |  |  |  |  | Total deductions
    SaleOfEquityShareUs112A |  | o |  |  |  |  | schedulecgfor23-longtermcapgain23-saleofequityshareus112a | Sale Of Equity Share u/s 112A
      BalanceCG |  | i | samt |  |  |  |  | Balance
      CapgainonAssets |  | i | samt |  |  |  |  | Capital gain
      DeductionUs54F |  | i | amt |  |  |  |  | Deduction under section 54F
    SaleofAssetNA |  | o |  |  |  |  |  | Saleof Asset NA
      BalanceCG |  | i | samt |  |  |  |  | Balance
      CapgainonAssets |  | i | samt |  |  |  |  | Capital gain
      DeductionUs54F |  | i | amt |  |  |  |  | Deduction under section 54F
      FairMrktValueUnqshr |  | i | amt |  |  |  |  | Fair Mrkt Value Unqshr
      FullConsideration |  | i | amt |  |  |  |  | Full value of consideration
      FullValueConsdOthUnqshr |  | i | amt |  |  |  |  | Full Value Consd Other Unqshr
      FullValueConsdRecvUnqshr |  | i | amt |  |  |  |  | Full Value Consd Received Unqshr
      FullValueConsdSec50CA |  | i | amt |  |  |  |  | Full Value Consd Section 50CA
      DeductSec48 |  | o |  |  |  |  |  | Deductions under section 48
        AquisitCost |  | i | amt |  |  |  |  | Cost of acquisition
        ExpOnTrans |  | i | amt |  |  |  |  | Expenditure wholly and exclusively in connection with transfer
        ImproveCost |  | i | amt |  |  |  |  | Cost of improvement
        TotalDedn |  | i | amt |  |  |  |  | Total deductions
    SaleofAssetNADtls |  | o |  |  |  |  | schedulecgfor23-longtermcapgain23-saleofassetnadtls | Saleof Asset NA Details
      SaleofAssetNA |  | o |  |  |  |  |  | Saleof Asset NA
        BalanceCG |  | i | samt |  |  |  |  | Balance
        CapgainonAssets |  | i | samt |  |  |  |  | Capital gain
        DeductionUs54F |  | i | amt |  |  |  |  | Deduction under section 54F
        ExemptionOrDednUs54 |  | i | amt |  |  |  |  | Exemption Or Deduction u/s 54
        FairMrktValueUnqshr |  | i | amt |  |  |  |  | Fair Mrkt Value Unqshr
        FullConsideration |  | i | amt |  |  |  |  | Full value of consideration
        FullValueConsdOthUnqshr |  | i | amt |  |  |  |  | Full Value Consd Other Unqshr
        FullValueConsdRecvUnqshr |  | i | amt |  |  |  |  | Full Value Consd Received Unqshr
        FullValueConsdSec50CA |  | i | amt |  |  |  |  | Full Value Consd Section 50CA
        DeductSec48 |  | o |  |  |  |  |  | Deductions under section 48
          AquisitCost |  | i | amt |  |  |  |  | Cost of acquisition
          ExpOnTrans |  | i | amt |  |  |  |  | Expenditure wholly and exclusively in connection with transfer
          ImproveCost |  | i | amt |  |  |  |  | Cost of improvement
          TotalDedn |  | i | amt |  |  |  |  | Total deductions
    SaleofLandBuild |  | o |  |  |  |  |  | Saleof Land Build
      TotalExcessTax |  | i | amt |  |  |  |  | Total Excess Tax
      TotalLTCGImmblPrprty |  | i | samt |  |  |  |  | Total LTCG Immovable Property
      SaleofLandBuildDtls |  | a |  |  |  |  | longtermcapgain23-saleoflandbuild-saleoflandbuilddtls | Saleof Land Build Details
        AquisitCost |  | i | amt |  |  |  |  | Cost of acquisition
        AquisitCostIndex |  | i | amt |  |  |  |  | Aquisit Cost Index
        Balance |  | i | samt |  |  |  |  | Balance
        BalanceForEiB |  | i | amt |  |  |  |  | Balance For Ei B
        ExcessAmtSec1121a |  | i | amt |  |  |  |  | Excess Amount Section 1121a
        ExpOnTrans |  | i | amt |  |  |  |  | Expenditure wholly and exclusively in connection with transfer
        FullConsideration |  | i | amt |  |  |  |  | Full value of consideration
        FullConsideration50C |  | i | amt |  |  |  |  | Full Consideration 50C
        LTCGonImmvblPrprty |  | i | samt |  |  |  |  | LTCG on Immvbl Property
        LTCGonImmvblPrprtyBE |  | i | samt |  |  |  |  | LTCG on Immvbl Property BE
        PropertyValuation |  | i | amt |  |  |  |  | Property Valuation
        TaxSec1121a |  | i | amt |  |  |  |  | Tax Section 1121a
        TaxSec1121aiiB |  | i | amt |  |  |  |  | Tax Section 1121aii B
        TotalDedn |  | i | amt |  |  |  |  | Total deductions
        TotalDednForEiB |  | i | amt |  |  |  |  | Total Deduction For Ei B
        ChargeableUS455A |  | s |  |  | @YES_NO |  |  | Chargeable US 455A
        DateofCompletionCertificate |  | s |  | @DATE |  |  |  | Dateof Completion Certificate
        DateofPurchase |  | s |  | @DATE |  |  |  | Dateof Purchase
        DateofSale |  | s |  | @DATE |  |  |  | Dateof Sale
        CostOfImprovements |  | o |  |  |  |  |  | Cost Of Improvements
          TotalImprovecost |  | i | amt |  |  |  |  | Total Improvecost
          TotalindexImprovecost |  | i | amt |  |  |  |  | Totalindex Improvecost
          CostOfImprovementsDtls |  | a |  |  |  |  |  | Cost Of Improvements Details
            CostOfImpIndex |  | i | amt |  |  |  |  | Cost Of Imp Index
            ImproveCost |  | i | amt |  |  |  |  | Cost of improvement
            Slno | =slno | i | 0..999 |  |  | 3 |  | Slno
            ImproveDate |  | s |  |  | @IMPROVE_DATE |  |  | Improve Date
        ExemptionOrDednUs54 |  | o |  |  |  |  |  | Exemption Or Deduction u/s 54
          ExemptionGrandTotal |  | i | amt |  |  |  |  | Exemption Grand Total
          ExemptionOrDednUs54Dtls |  | a | 0..5 |  |  |  |  | Exemption Or Deduction u/s 54 Details
            ExemptionAmount |  | i | amt |  |  |  |  | Exemption Amount
            ExemptionSecCode |  | s |  |  | @EXEMPTION_SEC_CODE |  |  | Exemption Section Code
        TrnsfImmblPrprty |  | o |  |  |  |  |  | Transfer Immovable Property
          TrnsfImmblPrprtyDtls |  | a |  |  |  |  |  | Transfer Immovable Property Details
            Amount |  | i | amt |  |  |  |  | Amount
            PercentageShare |  | i | amt |  |  |  |  | Percentage Share
            PinCode |  | i |  | @PIN |  |  |  | PIN Code
            AaadhaarOfBuyer |  | s |  | @TEXT |  |  |  | Aadhaar Of Buyer
            AddressOfProperty |  | s |  | @TEXT |  |  |  | Address Of Property
            CountryCode |  | s |  |  | @COUNTRY_251 |  |  | Country
            NameOfBuyer |  | s |  | @TEXT |  |  |  | Name Of Buyer
            PANofBuyer |  | s |  | @PAN |  |  |  | PAN of Buyer
            StateCode |  | s |  |  | @STATE |  |  | State
            ZipCode |  | s |  | @ZIP |  |  |  | ZIP Code
    UnutilizedCg |  | o |  |  |  |  |  | Unutilized Cg
      UnutilizedCgPrvYrDtls |  | a | 1..4 |  |  |  |  | Unutilized Cg Previous Year Details
        AmtUnutilized |  | i | amt |  |  |  |  | Amount Unutilized
        AmtUtilized |  | i | amt |  |  |  |  | Amount Utilized
        PrvYrInWhichAsstTrnsfrd |  | s |  |  | @PRV_YR_IN_WHICH_ASST_TRNSFRD |  |  | Previous Year In Which Asst Trnsfrd
        SectionClmd |  | s |  |  | @SECTION_CLMD |  |  | Section Claimed
        YrInWhichAssetAcq |  | s |  |  | @YR_IN_WHICH_ASSET_ACQ |  |  | Year In Which Asset Acquisition
  ShortTermCapGainFor23 |  | o |  |  |  |  |  | Short Term Capital Gain For 23
    AmountCapitalLossBuyBackShares |  | i | amt |  |  |  |  | Amount Capital Loss Buy Back Shares
    AmtDeemedStcg |  | i | amt |  |  |  |  | Amount Deemed Stcg
    PassThrIncNatureSTCG |  | i | samt |  |  |  |  | Pass Thr Income Nature STCG
    PassThrIncNatureSTCG20Per |  | i | samt |  |  |  |  | Pass Thr Income Nature STCG 20 Per
    PassThrIncNatureSTCG30Per |  | i | samt |  |  |  |  | Pass Thr Income Nature STCG 30 Per
    PassThrIncNatureSTCGAppRate |  | i | samt |  |  |  |  | Pass Thr Income Nature STCG App Rate
    TotalAmtDeemedStcg |  | i | amt |  |  |  |  | Total Amount Deemed Stcg
    TotalAmtNotTaxUsDTAAStcg |  | i | amt |  |  |  |  | Total Amount Not Tax u/s DTAA Stcg
    TotalAmtTaxUsDTAAStcg |  | i | amt |  |  |  |  | Total Amount Tax u/s DTAA Stcg
    TotalCapitalLossBuyBackShares |  | i | samt |  |  |  |  | Total Capital Loss Buy Back Shares
    TotalSTCG |  | i | samt |  |  |  |  | Total STCG
    UnutilizedStcgFlag |  | s |  |  | @UNUTILIZED_LTCG_FLAG |  |  | Unutilized Stcg Flag
    CapitalLossBuyBackShares |  | o |  |  |  |  |  | Capital Loss Buy Back Shares
      TotalCapitalLossBuyBackShares |  | i | samt |  |  |  |  | Total Capital Loss Buy Back Shares
      CapitalLossBuyBackSharesDtls |  | a | 0..3 |  |  |  |  | Capital Loss Buy Back Shares Details
        Amount |  | i | samt |  |  |  |  | Amount
        Rate |  | s |  |  | @RATE |  |  | Rate
    EquityMFonSTT |  | a | 0..2 |  |  |  | schedulecgfor23-shorttermcapgainfor23-equitymfonstt | Equity MF on STT
      MFSectionCode |  | s |  |  | @MFSECTION_CODE |  |  | MF Section Code
      EquityMFonSTTDtls |  | o |  |  |  |  |  | Equity MF on STT Details
        BalanceCG |  | i | samt |  |  |  |  | Balance
        CapgainonAssets |  | i | samt |  |  |  |  | Capital gain
        FullConsideration |  | i | amt |  |  |  |  | Full value of consideration
        LossSec94of7Or94of8 |  | i | amt |  |  |  |  | Loss Section 94of 7 Or 94of 8
        DeductSec48 |  | o |  |  |  |  |  | Deductions under section 48
          AquisitCost |  | i | amt |  |  |  |  | Cost of acquisition
          ExpOnTrans |  | i | amt |  |  |  |  | Expenditure wholly and exclusively in connection with transfer
          ImproveCost |  | i | amt |  |  |  |  | Cost of improvement
          TotalDedn |  | i | amt |  |  |  |  | Total deductions
    NRICgDTAA |  | o |  |  |  |  |  | NRI Cg DTAA
      NRIDTAADtls |  | a | 1..0 |  |  |  |  | NRIDTAA Details
        ApplicableRate |  | n | 0.. |  |  |  |  | Applicable Rate
        DTAAamt |  | i | amt |  |  |  |  | DTA Aamt
        RateAsPerITAct |  | n | 0.. |  |  |  |  | Rate As Per IT Act
        RateAsPerTreaty |  | n | 0.. |  |  |  |  | Rate As Per Treaty
        CountryCodeExcludingIndia |  | s |  |  | @COUNTRY_251 |  |  | Country code
        CountryName |  | s |  | @TEXT |  |  |  | Name of the country
        DTAAarticle |  | s |  | @TEXT |  |  |  | DTA Aarticle
        ItemNoincl |  | s |  |  | @NRIDTAADTLS_ITEM_NOINCL |  |  | Item Noincl
        SecITAct |  | s |  | @TEXT |  |  |  | Section IT Act
        TaxRescertifiedFlag |  | s |  |  | @YES_NO |  |  | Tax Rescertified Flag
    NRISecur115AD |  | o |  |  |  |  | schedulecgfor23-shorttermcapgainfor23-nrisecur115ad | NRI Secur 115AD
      BalanceCG |  | i | samt |  |  |  |  | Balance
      CapgainonAssets |  | i | samt |  |  |  |  | Capital gain
      FairMrktValueUnqshr |  | i | amt |  |  |  |  | Fair Mrkt Value Unqshr
      FullConsideration |  | i | amt |  |  |  |  | Full value of consideration
      FullValueConsdOthUnqshr |  | i | amt |  |  |  |  | Full Value Consd Other Unqshr
      FullValueConsdRecvUnqshr |  | i | amt |  |  |  |  | Full Value Consd Received Unqshr
      FullValueConsdSec50CA |  | i | amt |  |  |  |  | Full Value Consd Section 50CA
      LossSec94of7Or94of8 |  | i | amt |  |  |  |  | Loss Section 94of 7 Or 94of 8
      DeductSec48 |  | o |  |  |  |  |  | Deductions under section 48
        AquisitCost |  | i | amt |  |  |  |  | Cost of acquisition
        ExpOnTrans |  | i | amt |  |  |  |  | Expenditure wholly and exclusively in connection with transfer
        ImproveCost |  | i | amt |  |  |  |  | Cost of improvement
        TotalDedn |  | i | amt |  |  |  |  | Total deductions
    NRITransacSec48Dtl |  | o |  |  |  |  | schedulecgfor23-shorttermcapgainfor23-nritransacsec48dtl | NRI Transac Section 48 Details
      NRItaxSTTNotPaid |  | i | samt |  |  |  |  | NR Itax STT Not Paid
      NRItaxSTTPaid |  | i | samt |  |  |  |  | NR Itax STT Paid
    SaleOnOtherAssets |  | o |  |  |  |  | schedulecgfor23-shorttermcapgainfor23-saleonotherassets | Sale On Other Assets
      BalanceCG |  | i | samt |  |  |  |  | Balance
      CapgainonAssets |  | i | samt |  |  |  |  | Capital gain
      FairMrktValueUnqshr |  | i | amt |  |  |  |  | Fair Mrkt Value Unqshr
      FullConsideration |  | i | amt |  |  |  |  | Full value of consideration
      FullValueConsdOthUnqshr |  | i | amt |  |  |  |  | Full Value Consd Other Unqshr
      FullValueConsdRecvUnqshr |  | i | amt |  |  |  |  | Full Value Consd Received Unqshr
      FullValueConsdSec50CA |  | i | amt |  |  |  |  | Full Value Consd Section 50CA
      LossSec94of7Or94of8 |  | i | amt |  |  |  |  | Loss Section 94of 7 Or 94of 8
      DeductSec48 |  | o |  |  |  |  |  | Deductions under section 48
        AquisitCost |  | i | amt |  |  |  |  | Cost of acquisition
        ExpOnTrans |  | i | amt |  |  |  |  | Expenditure wholly and exclusively in connection with transfer
        ImproveCost |  | i | amt |  |  |  |  | Cost of improvement
        TotalDedn |  | i | amt |  |  |  |  | Total deductions
    SaleofLandBuild |  | o |  |  |  |  |  | Saleof Land Build
      SaleofLandBuildDtls |  | a |  |  |  |  | shorttermcapgainfor23-saleoflandbuild-saleoflandbuilddtls | Saleof Land Build Details
        AquisitCost |  | i | amt |  |  |  |  | Cost of acquisition
        Balance |  | i | samt |  |  |  |  | Balance
        DeductionUs54B |  | i | amt |  |  |  |  | Deduction u/s 54B
        ExpOnTrans |  | i | amt |  |  |  |  | Expenditure wholly and exclusively in connection with transfer
        FullConsideration |  | i | amt |  |  |  |  | Full value of consideration
        FullConsideration50C |  | i | amt |  |  |  |  | Full Consideration 50C
        ImproveCost |  | i | amt |  |  |  |  | Cost of improvement
        PropertyValuation |  | i | amt |  |  |  |  | Property Valuation
        STCGonImmvblPrprty |  | i | samt |  |  |  |  | STCG on Immvbl Property
        TotalDedn |  | i | amt |  |  |  |  | Total deductions
        ChargeableUS455A |  | s |  |  | @YES_NO |  |  | Chargeable US 455A
        DateofCompletionCertificate |  | s |  | @DATE |  |  |  | Dateof Completion Certificate
        DateofPurchase |  | s |  | @DATE |  |  |  | Dateof Purchase
        DateofSale |  | s |  | @DATE |  |  |  | Dateof Sale
        TrnsfImmblPrprty |  | o |  |  |  |  |  | Transfer Immovable Property
          TrnsfImmblPrprtyDtls |  | a |  |  |  |  |  | Transfer Immovable Property Details
            Amount |  | i | amt |  |  |  |  | Amount
            PercentageShare |  | i | amt |  |  |  |  | Percentage Share
            PinCode |  | i |  | @PIN |  |  |  | PIN Code
            AaadhaarOfBuyer |  | s |  | @TEXT |  |  |  | Aadhaar Of Buyer
            AddressOfProperty |  | s |  | @TEXT |  |  |  | Address Of Property
            CountryCode |  | s |  |  | @COUNTRY_249 |  |  | Country
            NameOfBuyer |  | s |  | @TEXT |  |  |  | Name Of Buyer
            PANofBuyer |  | s |  | @PAN |  |  |  | PAN of Buyer
            StateCode |  | s |  |  | @STATE |  |  | State
            ZipCode |  | s |  | @ZIP |  |  |  | ZIP Code
    UnutilizedCg |  | o |  |  |  |  |  | Unutilized Cg
      UnutilizedCgPrvYrDtls |  | a | 1..0 |  |  |  |  | Unutilized Cg Previous Year Details
        AmtUnutilized |  | i | amt |  |  |  |  | Amount Unutilized
        AmtUtilized |  | i | amt |  |  |  |  | Amount Utilized
        PrvYrInWhichAsstTrnsfrd |  | s |  |  | @UNUTILIZED_CG_PRV_YR_DTLS_PRV_YR_IN_WHICH_ASST_TRNSFRD |  |  | Previous Year In Which Asst Trnsfrd
        SectionClmd |  | s |  |  | @UNUTILIZED_CG_PRV_YR_DTLS_SECTION_CLMD |  |  | Section Claimed
        YrInWhichAssetAcq |  | s |  |  | @YR_IN_WHICH_ASSET_ACQ |  |  | Year In Which Asset Acquisition
  ScheduleCGFor23.ScheduleCGFor23_Gr149 | GROUP | o |  |  |  |  | schedulecgfor23-schedulecgfor23_gr149 | Short-term capital gains
  ScheduleCGFor23.ScheduleCGFor23_Gr173 | GROUP | o |  |  |  |  | schedulecgfor23-schedulecgfor23_gr173 | Short-term capital gains taxable at special rates
  ScheduleCGFor23.ScheduleCGFor23_Gr183 | GROUP | o |  |  |  |  | schedulecgfor23-schedulecgfor23_gr183 | Amount deemed to be short-term capital gains
  ScheduleCGFor23.ScheduleCGFor23_Gr439 | GROUP | o |  |  |  |  | schedulecgfor23-schedulecgfor23_gr439 | Long-term capital gains
  ScheduleCGFor23.ScheduleCGFor23_Gr463 | GROUP | o |  |  |  |  | schedulecgfor23-schedulecgfor23_gr463 | Amount deemed to be long-term capital gains
  ScheduleCGFor23.ScheduleCGFor23_Gr473 | GROUP | o |  |  |  |  | schedulecgfor23-schedulecgfor23_gr473 | Income chargeable under the head Capital Gains
`;
