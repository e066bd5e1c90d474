// ScheduleCGFor23: capital gains in the order and words of the printed schedule: A (short-term items), B (long-term items), C (income of the head), D (deductions claimed), E (set-off of the year's losses) and F (accrual by quarter).
import { accrualTable, buyers, deductionTables, exemptions, sec48, setOffTable, treatyColumns, unquoted } from 'orvane-shared/lib/schedules/capital-gains/table-rows';
import { ACCRUAL, ASSETS_SOLD, BUYERS_LABEL, DEDUCTIONS, LONG_TOTAL, SECURITIES_SOLD, SET_OFF, buyerColumns, earlierYears, treatyKinds } from './cg-words';

export const TABLE_ScheduleCGFor23 = `
ScheduleCGFor23 |  | o |  |  |  |  | schedulecgfor23 | Schedule Capital Gains
  ShortTermCapGainFor23 |  | o |  |  |  |  |  | A. Short-term capital gain (STCG) (Items 3 and 4 are not applicable for residents)
    SaleofLandBuild |  | o |  |  |  |  |  | 1. From sale of land or building or both
      SaleofLandBuildDtls |  | a |  |  |  |  | shorttermcapgainfor23-saleoflandbuild-saleoflandbuilddtls | 1. From sale of land or building or both
        DateofPurchase |  | s |  | @DATE |  |  |  | Date of purchase/acquisition
        DateofSale |  | s |  | @DATE |  |  |  | Date of sale/transfer
        ChargeableUS455A |  | s |  |  | @YES_NO |  |  | Whether the capital gain is chargeable under section 45(5A)?
        DateofCompletionCertificate |  | s |  | @DATE |  |  |  | Date of issue of the certificate of completion of the project
        FullConsideration |  | i | amt |  |  |  |  | ai. Full value of consideration received/receivable
        PropertyValuation |  | i | amt |  |  |  |  | aii. Value of property as per stamp valuation authority
        FullConsideration50C |  | i | amt |  |  |  |  | aiii. Full value of consideration adopted as per section 50C for the purpose of Capital Gains [in case (aii) does not exceed 1.10 times (ai), take this figure as (ai), or else take (aii)]
        AquisitCost |  | i | amt |  |  |  |  | bi. Cost of acquisition without indexation
        ImproveCost |  | i | amt |  |  |  |  | bii. Cost of Improvement without indexation
        ExpOnTrans |  | i | amt |  |  |  |  | biii. Expenditure wholly and exclusively in connection with transfer
        TotalDedn |  | i | amt |  |  |  |  | biv. Total (bi + bii + biii)
        Balance |  | i | samt |  |  |  |  | c. Balance (aiii - biv)
        DeductionUs54B |  | i | amt |  |  |  |  | d. Deduction under section 54B (Specify details in item D below)
        STCGonImmvblPrprty |  | i | samt |  |  |  |  | e. Short-term Capital Gains on Immovable property (1c - 1d)
${buyers(4, BUYERS_LABEL, 'Details of the buyer', buyerColumns('COUNTRY_249'))}
    EquityMFonSTT |  | a | 0..2 |  |  |  | schedulecgfor23-shorttermcapgainfor23-equitymfonstt | 2. From sale of equity share or unit of equity oriented Mutual Fund (MF) or unit of a business trust on which STT is paid under section 111A or 115AD(1)(ii) proviso (for FII)
      MFSectionCode |  | s |  |  | @MFSECTION_CODE |  |  | Section
      EquityMFonSTTDtls |  | o |  |  |  |  |  | Details
        FullConsideration |  | i | amt |  |  |  |  | a. Full value of consideration
${sec48(4)}
        BalanceCG |  | i | samt |  |  |  |  | c. Balance (2a - biv)
        LossSec94of7Or94of8 |  | i | amt |  |  |  |  | d. Loss to be disallowed u/s 94(7) or 94(8), for example if asset bought/acquired within 3 months prior to record date and dividend/income/bonus units are received, then loss arising out of sale of such asset to be ignored (Enter positive values only)
        CapgainonAssets |  | i | samt |  |  |  |  | e. Short-term capital gain on equity share or equity oriented MF (STT paid) (2c + 2d)
    NRITransacSec48Dtl |  | o |  |  |  |  | schedulecgfor23-shorttermcapgainfor23-nritransacsec48dtl | 3. For NON-RESIDENT, not being an FII - from sale of shares or debentures of an Indian company (to be computed with foreign exchange adjustment under first proviso to section 48)
      NRItaxSTTPaid |  | i | samt |  |  |  |  | a. STCG on transactions on which securities transaction tax (STT) is paid
      NRItaxSTTNotPaid |  | i | samt |  |  |  |  | b. STCG on transactions on which securities transaction tax (STT) is not paid
    NRISecur115AD |  | o |  |  |  |  | schedulecgfor23-shorttermcapgainfor23-nrisecur115ad | 4. For NON-RESIDENTS - from sale of securities (other than those at A2 above) by an FII as per section 115AD
${unquoted(3, SECURITIES_SOLD, 'iii. Total (ic + ii)')}
${sec48(3)}
      BalanceCG |  | i | samt |  |  |  |  | c. Balance (4aiii - biv)
      LossSec94of7Or94of8 |  | i | amt |  |  |  |  | d. Loss to be disallowed u/s 94(7) or 94(8), for example if asset bought/acquired within 3 months prior to record date and dividend/income/bonus units are received, then loss arising out of sale of such asset to be ignored (Enter positive values only)
      CapgainonAssets |  | i | samt |  |  |  |  | e. Short-term capital gain on sale of securities by an FII (other than those at A2) (4c + 4d)
    SaleOnOtherAssets |  | o |  |  |  |  | schedulecgfor23-shorttermcapgainfor23-saleonotherassets | 5. From sale of assets other than at A1 or A2 or A3 or A4 above
${unquoted(3, ASSETS_SOLD, 'iii. Total (ic + ii)', 'assets')}
${sec48(3)}
      BalanceCG |  | i | samt |  |  |  |  | c. Balance (5aiii - biv)
      LossSec94of7Or94of8 |  | i | amt |  |  |  |  | d. In case of asset (security/unit) loss to be disallowed u/s 94(7) or 94(8), for example if asset bought/acquired within 3 months prior to record date and dividend/income/bonus units are received, then loss arising out of sale of such asset to be ignored (Enter positive values only)
      CapgainonAssets |  | i | samt |  |  |  |  | e. STCG on assets other than at A1 or A2 or A3 or A4 above (5c + 5d)
    UnutilizedStcgFlag |  | s |  |  | @UNUTILIZED_LTCG_FLAG |  |  | 6a. Whether any amount of unutilized capital gain on asset transferred during the previous years shown below was deposited in the Capital Gains Accounts Scheme within due date for that year?
${earlierYears(2, '1..0', 'UNUTILIZED_CG_PRV_YR_DTLS_PRV_YR_IN_WHICH_ASST_TRNSFRD', 'UNUTILIZED_CG_PRV_YR_DTLS_SECTION_CLMD')}
    AmtDeemedStcg |  | i | amt |  |  |  |  | 6b. Amount deemed to be short-term capital gains u/s 54B, other than at 'a'
    TotalAmtDeemedStcg |  | i | amt |  |  |  |  | 6. Total amount deemed to be short-term capital gains (Xi + Xii + b)
    PassThrIncNatureSTCG20Per |  | i | samt |  |  |  |  | 7a. Pass Through Income/Loss in the nature of Short Term Capital Gain, chargeable @ 20%
    PassThrIncNatureSTCG30Per |  | i | samt |  |  |  |  | 7b. Pass Through Income/Loss in the nature of Short Term Capital Gain, chargeable @ 30%
    PassThrIncNatureSTCGAppRate |  | i | samt |  |  |  |  | 7c. Pass Through Income/Loss in the nature of Short Term Capital Gain, chargeable at applicable rates
    PassThrIncNatureSTCG |  | i | samt |  |  |  |  | 7. Pass Through Income/Loss in the nature of Short Term Capital Gain (Fill up schedule PTI) (A7a + A7b + A7c)
    NRICgDTAA |  | o |  |  |  |  |  | 8. Amount of STCG included in A1-A7 but not chargeable to tax or chargeable at special rates in India as per DTAA
      NRIDTAADtls |  | a | 1..0 |  |  |  |  | Treaty row
${treatyColumns(4, { kinds: treatyKinds('COUNTRY_251'), items: 'NRIDTAADTLS_ITEM_NOINCL', amountLabel: 'Amount of income (2)', itemLabel: 'Item No. A1 to A7 above in which included (3)', nameLabel: 'Name of the country' })}
    TotalAmtNotTaxUsDTAAStcg |  | i | amt |  |  |  |  | 8a. Total amount of STCG not chargeable to tax as per DTAA
    TotalAmtTaxUsDTAAStcg |  | i | amt |  |  |  |  | 8b. Total amount of STCG chargeable to tax at special rates as per DTAA
    CapitalLossBuyBackShares |  | o |  |  |  |  |  | A(A). Capital loss on buy back of shares [Short-term capital loss @ 20% / 30% / applicable rate] (can be claimed only if the respective dividend income u/s 2(22)(f) is offered in 1a(iii) or Sl. No. 2d/2e of Schedule OS)
      CapitalLossBuyBackSharesDtls |  | a | 0..3 |  |  |  |  | Capital loss on buy back of shares
        Rate |  | s |  |  | @RATE |  |  | Rate
        Amount |  | i | samt |  |  |  |  | Amount
      TotalCapitalLossBuyBackShares |  | i | samt |  |  |  |  | Total capital loss on buy back of shares
    AmountCapitalLossBuyBackShares |  | i | amt |  |  |  |  | Amount of capital loss on buy back of shares
    TotalCapitalLossBuyBackShares |  | i | samt |  |  |  |  | A(A). Total capital loss on buy back of shares (short term)
    TotalSTCG |  | i | samt |  |  |  |  | A9. Total short-term capital gain (A1e + A2e + A3a + A3b + A4e + A5e + A6 + A7 - A8a + A(A))
  LongTermCapGain23 |  | o |  |  |  |  |  | B. Long-term capital gain (LTCG) (Items 4, 5, 6 and 7 are not applicable for residents)
    SaleofLandBuild |  | o |  |  |  |  |  | 1. From sale of land or building or both
      SaleofLandBuildDtls |  | a |  |  |  |  | longtermcapgain23-saleoflandbuild-saleoflandbuilddtls | From sale of land or building or both (from a to f)
        DateofPurchase |  | s |  | @DATE |  |  |  | Date of purchase/acquisition
        DateofSale |  | s |  | @DATE |  |  |  | Date of sale/transfer
        ChargeableUS455A |  | s |  |  | @YES_NO |  |  | Whether the capital gain is chargeable under section 45(5A)?
        DateofCompletionCertificate |  | s |  | @DATE |  |  |  | Date of issue of the certificate of completion of the project
        FullConsideration |  | i | amt |  |  |  |  | ai. Full value of consideration received/receivable
        PropertyValuation |  | i | amt |  |  |  |  | aii. Value of property as per stamp valuation authority
        FullConsideration50C |  | i | amt |  |  |  |  | aiii. Full value of consideration adopted as per section 50C for the purpose of Capital Gains [in case (aii) does not exceed 1.10 times (ai), take this figure as (ai), or else take (aii)]
        AquisitCost |  | i | amt |  |  |  |  | bi. Cost of acquisition without indexation
        AquisitCostIndex |  | i | amt |  |  |  |  | bia. Cost of acquisition with indexation (applicable only for residents, for computational purposes under the second proviso to section 112(1)(a), where acquisition is before 23rd July 2024)
        CostOfImprovements |  | o |  |  |  |  |  | bii. Cost of Improvement without indexation
          CostOfImprovementsDtls |  | a |  |  |  |  |  | Improvements
            Slno | =slno | i | 0..999 |  |  | 3 |  | Sl. No.
            ImproveCost |  | i | amt |  |  |  |  | a. Cost of Improvement without indexation
            ImproveDate |  | s |  |  | @IMPROVE_DATE |  |  | b. Year of Improvement
            CostOfImpIndex |  | i | amt |  |  |  |  | c. Cost of Improvement with indexation
          TotalImprovecost |  | i | amt |  |  |  |  | Total cost of improvement without indexation
          TotalindexImprovecost |  | i | amt |  |  |  |  | Total cost of improvement with indexation
        ExpOnTrans |  | i | amt |  |  |  |  | biii. Expenditure wholly and exclusively in connection with transfer
        TotalDedn |  | i | amt |  |  |  |  | biv. Total (bi + bii + biii)
        TotalDednForEiB |  | i | amt |  |  |  |  | biva. Total (bia + indexed cost of improvement + biii) (only for computing eiB)
        Balance |  | i | samt |  |  |  |  | c. Balance (aiii - biv)
        BalanceForEiB |  | i | amt |  |  |  |  | ca. Balance (aiii - biva) (only for computing eiB, nil if negative)
${exemptions(4, 'd. Deduction under section 54/54B/54EC/54F (Specify details in item D below)', 5, 'EXEMPTION_SEC_CODE')}
        LTCGonImmvblPrprty |  | i | samt |  |  |  |  | e. Long-term Capital Gains on Immovable property (1c - 1d)
        LTCGonImmvblPrprtyBE |  | i | samt |  |  |  |  | ea. Long-term Capital Gains on Immovable property (1ca - 1d) (only for computing eiB, nil if negative)
        TaxSec1121aiiB |  | i | amt |  |  |  |  | eiA. Tax as per section 112(1)(a)(ii)(B) (1e x 12.5%)
        TaxSec1121a |  | i | amt |  |  |  |  | eiB. Tax for the purpose of second proviso to section 112(1)(a) (1ea x 20%)
        ExcessAmtSec1121a |  | i | amt |  |  |  |  | eii. Excess amount, if any, that is required to be ignored as per second proviso to section 112(1)(a) (for residents only) [B1ei(A) - B1ei(B)]
${buyers(4, BUYERS_LABEL, 'Details of the buyer', buyerColumns('COUNTRY_251'))}
      TotalLTCGImmblPrprty |  | i | samt |  |  |  |  | g. Total long-term capital gains on all immovable properties (sum of B1e)
      TotalExcessTax |  | i | amt |  |  |  |  | h. Total excess tax to be ignored (sum of B1eii)
    Proviso112Applicable |  | a | 0..2 |  |  |  | schedulecgfor23-longtermcapgain23-proviso112applicable | 2. From sale of (i) listed securities (other than a unit) or zero coupon bonds where proviso under section 112(1) is applicable; (ii) GDR of an Indian company referred in section 115ACA
      Proviso112SectionCode |  | s |  |  | @PROVISO112_SECTION_CODE |  |  | Section
      Proviso112Applicabledtls |  | o |  |  |  |  |  | Details
        FullConsideration |  | i | amt |  |  |  |  | a. Full value of consideration
${sec48(4, undefined, LONG_TOTAL)}
        BalanceCG |  | i | samt |  |  |  |  | c. Balance (2a - biv)
        DeductionUs54F |  | i | amt |  |  |  |  | d. Deduction under section 54F (Specify details in item D below)
        CapgainonAssets |  | i | samt |  |  |  |  | e. Long-term Capital Gains on assets at B2 above (2c - 2d)
    SaleOfEquityShareUs112A |  | o |  |  |  |  | schedulecgfor23-longtermcapgain23-saleofequityshareus112a | 3. From sale of equity share in a company or unit of equity oriented fund or unit of a business trust on which STT is paid under section 112A
      BalanceCG |  | i | samt |  |  |  |  | a. LTCG u/s 112A (column 14 of Schedule 112A)
      DeductionUs54F |  | i | amt |  |  |  |  | b. Deduction under section 54F (Specify details in item D below)
      CapgainonAssets |  | i | samt |  |  |  |  | c. Long-term Capital Gains on sale of capital assets at B3 above (3a - 3b)
    NRIProvisoSec48 |  | o |  |  |  |  | schedulecgfor23-longtermcapgain23-nriprovisosec48 | 4. For NON-RESIDENTS - from sale of unlisted shares of an Indian company (to be computed with foreign exchange adjustment under first proviso to section 48)
      LTCGWithoutBenefit |  | i | samt |  |  |  |  | a. LTCG computed without indexation benefit
      DeductionUs54F |  | i | amt |  |  |  |  | b. Deduction under section 54F (Specify details in item D below)
      BalanceCG |  | i | samt |  |  |  |  | c. LTCG on shares or debentures (4a - 4b)
    NRIOnSec112and115 |  | o |  |  |  |  |  | 5. For NON-RESIDENTS - from sale of (i) unlisted securities as per section 112(1)(c), (ii) bonds or GDR as referred in section 115AC, (iii) securities by FII as referred to in section 115AD (other than securities referred to in section 112A, for which column B6 is to be filled up)
      NRIOnSec112and115Dtls |  | a | 1..3 |  |  |  | longtermcapgain23-nrionsec112and115-nrionsec112and115dtls | 5. For NON-RESIDENTS - from sale of (i) unlisted securities as per section 112(1)(c), (ii) bonds or GDR as referred in section 115AC, (iii) securities by FII as referred to in section 115AD
        SectionCode |  | s |  |  | @SECTION_CODE |  |  | Section
${unquoted(4, SECURITIES_SOLD, 'iii. Total (ic + ii)')}
${sec48(4, undefined, LONG_TOTAL)}
        BalanceCG |  | i | samt |  |  |  |  | c. Balance (5aiii - biv)
        DeductionUs54F |  | i | amt |  |  |  |  | d. Deduction under section 54F (Specify details in item D below)
        CapgainonAssets |  | i | samt |  |  |  |  | e. Long-term Capital Gains on assets at B5 above in case of NON-RESIDENT (5c - 5d)
    NRISaleOfEquityShareUs112A |  | o |  |  |  |  | schedulecgfor23-longtermcapgain23-nrisaleofequityshareus112a | 6. For NON-RESIDENTS - from sale of equity share in a company or unit of equity oriented fund or unit of a business trust on which STT is paid under section 112A
      BalanceCG |  | i | samt |  |  |  |  | a. LTCG u/s 112A (column 14 of Schedule 115AD(1)(b)(iii) proviso)
      DeductionUs54F |  | i | amt |  |  |  |  | b. Deduction under section 54F (Specify details in item D below)
      CapgainonAssets |  | i | samt |  |  |  |  | c. Long-term Capital Gains on sale of capital assets at B6 above (6a - 6b)
    NRISaleofForeignAsset |  | o |  |  |  |  | schedulecgfor23-longtermcapgain23-nrisaleofforeignasset | 7. For NON-RESIDENT INDIANS - from sale of foreign exchange asset (if opted under chapter XII-A)
      SaleonSpecAsset |  | i | samt |  |  |  |  | a. LTCG on sale of specified asset (computed without indexation)
      DednSpecAssetus115 |  | i | amt |  |  |  |  | b. Less deduction under section 115F (Specify details in item D below)
      BalonSpeciAsset |  | i | samt |  |  |  |  | c. Balance LTCG on sale of specified asset (7a - 7b)
    SaleofAssetNADtls |  | o |  |  |  |  | schedulecgfor23-longtermcapgain23-saleofassetnadtls | 8. From sale of assets where B1 to B7 above are not applicable
      SaleofAssetNA |  | o |  |  |  |  |  | 8. From sale of assets where B1 to B7 above are not applicable
${unquoted(4, ASSETS_SOLD, 'iii. Total (ic + ii)', 'assets')}
${sec48(4, undefined, LONG_TOTAL)}
        BalanceCG |  | i | samt |  |  |  |  | c. Balance (8aiii - biv)
        DeductionUs54F |  | i | amt |  |  |  |  | d. Deduction under section 54F (Specify details in item D below)
        ExemptionOrDednUs54 |  | i | amt |  |  |  |  | Deduction under section 54F claimed against the asset
        CapgainonAssets |  | i | samt |  |  |  |  | e. Long-term Capital Gains on assets at B8 above (8c - 8d)
    SaleofAssetNA |  | o |  |  |  |  |  | 8. From sale of assets where B1 to B7 above are not applicable (as filed in an earlier version of the return)
${unquoted(3, ASSETS_SOLD, 'iii. Total (ic + ii)', 'assets')}
${sec48(3, undefined, LONG_TOTAL)}
      BalanceCG |  | i | samt |  |  |  |  | c. Balance (8aiii - biv)
      DeductionUs54F |  | i | amt |  |  |  |  | d. Deduction under section 54F (Specify details in item D below)
      CapgainonAssets |  | i | samt |  |  |  |  | e. Long-term Capital Gains on assets at B8 above (8c - 8d)
    UnutilizedLtcgFlag |  | s |  |  | @UNUTILIZED_LTCG_FLAG |  |  | 9a. Whether any amount of unutilized capital gain on asset transferred during the previous years shown below was deposited in the Capital Gains Accounts Scheme within due date for that year?
${earlierYears(2, '1..4', 'PRV_YR_IN_WHICH_ASST_TRNSFRD', 'SECTION_CLMD')}
    AmtDeemedLtcg |  | i | amt |  |  |  |  | 9b. Amount deemed to be long-term capital gains, other than at 'a'
    TotalAmtDeemedLtcg |  | i | amt |  |  |  |  | 9. Total amount deemed to be long-term capital gains (Xi + Xii + Xiii + b)
    PassThrIncNatureLTCGUs112A12_5Per |  | i | samt |  |  |  |  | 10a1. Pass Through Income/Loss in the nature of Long Term Capital Gain, chargeable @ 12.5% u/s 112A
    PassThrIncNatureLTCG12_5Per |  | i | samt |  |  |  |  | 10a2. Pass Through Income/Loss in the nature of Long Term Capital Gain, chargeable @ 12.5% other than u/s 112A
    PassThrIncNatureLTCG |  | i | samt |  |  |  |  | 10. Pass Through Income/Loss in the nature of Long Term Capital Gain (Fill up schedule PTI) (B10a1 + B10a2)
    NRICgDTAA |  | o |  |  |  |  |  | 11. Amount of LTCG included in items B1 to B10 but not chargeable to tax or chargeable at special rates in India as per DTAA
      NRIDTAADtls |  | a | 1..0 |  |  |  |  | Treaty row
${treatyColumns(4, { kinds: treatyKinds('COUNTRY_249'), items: 'ITEM_NOINCL', amountLabel: 'Amount of income (2)', itemLabel: 'Item No. B1 to B10 above in which included (3)', nameLabel: 'Name of the country' })}
    TotalAmtNotTaxUsDTAALtcg |  | i | amt |  |  |  |  | 11a. Total amount of LTCG not chargeable to tax under DTAA
    TotalAmtTaxUsDTAALtcg |  | i | amt |  |  |  |  | 11b. Total amount of LTCG chargeable to tax at special rates as per DTAA
    CapitalLossBuyBackShares |  | o |  |  |  |  |  | B(A). Capital loss on buy back of shares
      TotalCapitalLossBuyBackShares |  | i | samt |  |  |  |  | B(A). Capital loss on buy back of shares [Long-term capital loss @ 12.5%] (can be claimed only if the respective dividend income u/s 2(22)(f) is offered in 1a(iii) or Sl. No. 2d/2e of Schedule OS)
    TotalCapitalLossBuyBackShares |  | i | samt |  |  |  |  | B(A). Total capital loss on buy back of shares (long term)
    TotalLTCG |  | i | samt |  |  |  |  | B12. Total long-term capital gain chargeable under I.T. Act [B1g + B2e + B3c + B4c + B5e + B6c + B7c + B8e + B9 + B10 - B11a + B(A)]
  SumOfCGIncm |  | i | samt |  |  |  |  | C1. Sum of Capital Gain Income (6ii + 6iii + 6iv + 6v + 6vi + 6vii of table E below)
  IncmFromVDATrnsf |  | i | amt |  |  |  |  | C2. Income from transfer of Virtual Digital Assets (Item No. B of Schedule VDA)
  TotScheduleCGFor23 |  | i | samt |  |  |  |  | C3. Income chargeable under the head "CAPITAL GAINS" (C1 + C2)
${deductionTables(1, DEDUCTIONS)}
  EditAutopoulatedDetail |  | s |  |  | @YES_NO |  |  | Do you want to edit the details auto-populated in table above ?
${setOffTable(1, SET_OFF)}
${accrualTable(1, ACCRUAL)}
  ScheduleCGFor23.ScheduleCGFor23_Gr149 | GROUP | o |  |  |  |  | schedulecgfor23-schedulecgfor23_gr149 | Short-term capital gains
  ScheduleCGFor23.ScheduleCGFor23_Gr173 | GROUP | o |  |  |  |  | schedulecgfor23-schedulecgfor23_gr173 | Short-term capital gains taxable at special rates
  ScheduleCGFor23.ScheduleCGFor23_Gr183 | GROUP | o |  |  |  |  | schedulecgfor23-schedulecgfor23_gr183 | Amount deemed to be short-term capital gains
  ScheduleCGFor23.ScheduleCGFor23_Gr439 | GROUP | o |  |  |  |  | schedulecgfor23-schedulecgfor23_gr439 | Long-term capital gains
  ScheduleCGFor23.ScheduleCGFor23_Gr463 | GROUP | o |  |  |  |  | schedulecgfor23-schedulecgfor23_gr463 | Amount deemed to be long-term capital gains
  ScheduleCGFor23.ScheduleCGFor23_Gr473 | GROUP | o |  |  |  |  | schedulecgfor23-schedulecgfor23_gr473 | Income chargeable under the head Capital Gains
`;
