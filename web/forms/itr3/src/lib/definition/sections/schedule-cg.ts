// ScheduleCGFor23: capital gains. Block A (short-term items), block B
// (long-term items), C (head totals), D (deductions claimed), E (set-off of
// the year's losses) and F (accrual by instalment period).
import { accrualTable, buyers, deductionTables, exemptions, sec48, setOffTable, unquoted } from 'orvane-shared/lib/schedules/capital-gains/table-rows';
import { ACCRUAL, DEDUCTIONS, SET_OFF, buyerColumns, earlierYears, treatyRows } from './cg-words';

const A1_LABEL = 'f. In case of transfer of immovable property please furnish following details (See Note) -';
const B1_LABEL = 'f. In case of transfer of immovable property, please furnish the following details';

export const TABLE_ScheduleCGFor23 = `
ScheduleCGFor23 |  | o |  |  |  |  | schedulecgfor23 | Schedule CG
  ShortTermCapGainFor23 |  | o |  |  |  |  |  | A(I). Short-term capital gain
    SaleofLandBuild |  | o |  |  |  |  |  | 1. From sale of land or building or both
      SaleofLandBuildDtls |  | a |  |  |  |  | shorttermcapgainfor23-saleoflandbuild-saleoflandbuilddtls | 1. From sale of land or building or both
        DateofPurchase |  | s | 0..10 | @DATE |  |  |  | Date of purchase/acquisition
        DateofSale |  | s | 0..10 | @DATE |  |  |  | Date of sale/transfer
        FullConsideration |  | i | amt |  |  |  |  | ai. Full value of consideration received / receivable
        PropertyValuation |  | i | amt |  |  |  |  | aii. Value of property as per stamp valuation authority
        FullConsideration50C |  | i | amt |  |  |  |  | aiii. Full value of consideration adopted as per section 50C for the purpose of Capital Gains [in case (aii) does not exceed 1.10  times (ai), take this figure as (ai), or else take (aii)]
        AquisitCost |  | i | amt |  |  |  |  | bi. Cost of acquisition without indexation
        ImproveCost |  | i | amt |  |  |  |  | bii. Cost of Improvement without indexation
        ExpOnTrans |  | i | amt |  |  |  |  | biii. Expenditure wholly and exclusively in connection with transfer
        TotalDedn |  | i | amt |  |  |  |  | biv. Total (bi + bii +biii)
        Balance |  | i | samt |  |  |  |  | c. Balance (aiii – biv)
${exemptions(4, 'd. Deduction under section 54B/54G/54GA (Specify details in item D below)', 4, 'A1_EXEMPTION')}
        CapgainonAssets |  | i | samt |  |  |  |  | e. Short-term Capital Gains on Immovable property (1c - 1d)
${buyers(4, A1_LABEL, A1_LABEL, buyerColumns(false))}
    SlumpSaleInStcg |  | o |  |  |  |  | schedulecgfor23-shorttermcapgainfor23-slumpsaleinstcg | 2. From Slump Sale
      FMV11UAEii |  | i | amt |  |  |  |  | ai. Fair market value as per Rule 11UAE(2)
      FMV11UAEiii |  | i | amt |  |  |  |  | aii. Fair market value as per Rule 11UAE(3)
      FullConsideration |  | i | amt |  |  |  |  | aiii. Full value of consideration(higher of ai or aii)
      NetWorthOfDivision |  | i | amt |  |  |  |  | b. Net worth of the under taking or division (6(e) of Form 3CEA)
      CapgainonAssets |  | i | samt |  |  |  |  | c. Short-term Capital Gains from slump sale(2aiii − 2b)
    EquityMFonSTT |  | a | 0..2 |  |  |  | schedulecgfor23-shorttermcapgainfor23-equitymfonstt | 3. From sale of equity share or unit of equity oriented Mutual Fund (MF) or unit of a business trust on which STT is paid under section 111A or 115AD(1)(ii) proviso (for FII) (where A4 is not applicable)
      MFSectionCode |  | s |  |  | @MF_SECTION |  |  | Section
      EquityMFonSTTDtls |  | o |  |  |  |  |  | Details
        FullConsideration |  | i | amt |  |  |  |  | ia . Full value of consideration
${sec48(4, 'ib. Deductions under section 48')}
        BalanceCG |  | i | samt |  |  |  |  | ic . Balance (3a − 3biv)
        LossSec94of7Or94of8 |  | i | amt |  |  |  |  | id. Loss to be disallowed u/s 94(7) or 94(8) for example if asset bought/acquired within 3 months prior to record date and dividend/income/bonus units are received, then loss arising out of sale of such asset to be ignored (Enter positive values only)
        CapgainonAssets |  | i | samt |  |  |  |  | ie. Short-term capital gain on equity share or equity oriented MF (STT paid) u/s 111A (for others) (3ic + 3id)
    NRITransacSec48Dtl |  | o |  |  |  |  | schedulecgfor23-shorttermcapgainfor23-nritransacsec48dtl | 4. For NON-RESIDENT, not being an FII- from sale of shares or debentures of an Indian company (to be computed with foreign exchange adjustment under first proviso to section 48)
      NRItaxSTTPaid |  | i | samt |  |  |  |  | a. STCG on transactions covered u/s 111A
      NRItaxSTTNotPaid |  | i | samt |  |  |  |  | b. STCG from sale of shares not covered in sl.no. 4a or sale of debentures
    NRISecur115AD |  | o |  |  |  |  | schedulecgfor23-shorttermcapgainfor23-nrisecur115ad | 5. For NON-RESIDENT- from sale of securities (other than those at A3 above) by an FII as per section 115AD
${unquoted(3, 'ai. In case securities sold include shares of a company other than quoted shares, enter the following details:', 'iii. Total (ic + ii)')}
${sec48(3)}
      BalanceCG |  | i | samt |  |  |  |  | c. Balance (5aiii − biv)
      LossSec94of7Or94of8 |  | i | amt |  |  |  |  | d. Loss to be disallowed under section 94(7) or 94(8) for example if asset bought/acquired within 3 months prior to record date and dividend/income/bonus units are received, then loss arising out of sale of such asset to be ignored (Enter positive values only)
      CapgainonAssets |  | i | samt |  |  |  |  | e. Short-term capital gain on sale of securities by an FII(other than those at A3)(5c + 5d)
    SaleOnOtherAssets |  | o |  |  |  |  | schedulecgfor23-shorttermcapgainfor23-saleonotherassets | 6. From sale of assets other than at A1 or A2 or A3 or A4 or A5 above
${unquoted(3, 'i. In case assets sold include shares of a company other than quoted shares, enter the following details:', 'iii. Total (ic + ii)')}
${sec48(3)}
      BalanceCG |  | i | samt |  |  |  |  | c. Balance (6aiii − biv)
      LossSec94of7Or94of8 |  | i | amt |  |  |  |  | d. In case of asset (security/unit) loss to be disallowed u/s 94(7) or 94(8)- for example if asset bought/acquired within 3 months prior to record date and dividend/income/bonus units are received, then loss arising out of sale of such asset to be ignored (Enter positive value only)
      DeemedStcgOnAssets |  | i | amt |  |  |  |  | e. Deemed short term capital gains on depreciable assets (6 of schedule- DCG)
${exemptions(3, 'f. Deduction under section 54G/54GA', 3, 'A6_EXEMPTION')}
      CapgainonAssets |  | i | samt |  |  |  |  | g. STCG on assets other than at A1 or A2 or A3 or A4 or A5 above (6c + 6d + 6e − 6f)
    ScheduleCGFor23.ScheduleCGFor23_Gr181 | GROUP | o |  |  |  |  | schedulecgfor23-schedulecgfor23_gr181 | 7.Amount deemed to be short term capital gains
      UnutilizedStcgFlag |  | s |  |  | @CG_YES_NO_NA |  |  | a. Whether any amount of unutilized capital gain on asset transferred during the previous years shown below was deposited in the Capital Gains Accounts Scheme within due date for that year?
${earlierYears(3, 'shorttermcapgainfor23-unutilizedcg-unutilizedcgprvyrdtls', 'If yes, then provide the details below', 'A7_SECTION', 'Previous year in which asset acquired/constructed')}
      AmtDeemedStcg |  | i | amt |  |  |  |  | b. Amount deemed to be short term capital gains u/s 54B/54G/54GA, other than at ‘a’
      TotalAmtDeemedStcg |  | i | amt |  |  |  |  | c. Total amount deemed to be short term capital gains (aXi + aXii +aXiii+b)
    ScheduleCGFor23.ScheduleCGFor23_Gr203 | GROUP | o |  |  |  |  | schedulecgfor23-schedulecgfor23_gr203 | 8. Pass Through Income/Loss in the nature of Short Term Capital Gain, (Fill up schedule PTI) (A8a + A8b + A8c)
      PassThrIncNatureSTCG20Per |  | i | samt |  |  |  |  | a. Pass Through Income/ Loss in the nature of Short Term Capital Gain, chargeable @ 20%
      PassThrIncNatureSTCG30Per |  | i | samt |  |  |  |  | b. Pass Through Income/Loss in the nature of Short Term Capital Gain, chargeable @ 30%
      PassThrIncNatureSTCGAppRate |  | i | samt |  |  |  |  | c. Pass Through Income/Loss in the nature of Short Term Capital Gain, chargeable at applicable rates
      PassThrIncNatureSTCG |  | i | samt |  |  |  |  | d. Pass Through Income/Loss in the nature of Short Term Capital Gain, (Fill up schedule PTI) (A8ai+A8aii + A8b + A8c)
${treatyRows(2, {
  group: 'ScheduleCGFor23.ScheduleCGFor23_Gr213', groupUrl: 'schedulecgfor23-schedulecgfor23_gr213',
  groupLabel: '9. Amount of  STCG included in A1-A8 but claimed as not chargeable to tax or chargeable at special rates in India as per DTAA (Applicable for Non-Residents only)',
  rowUrl: 'shorttermcapgainfor23-nricgdtaa-nridtaadtls', items: 'A9_ITEM', itemLabel: 'Item No. A1 to  A8 above in which included (3)',
  nameLabel: 'Country name, code (4)', amountLabel: 'Amount of income(2)',
})}
      TotalAmtNotTaxUsDTAAStcg |  | i | samt |  |  |  |  | 9a. Total amount of STCG claimed as not chargeable to tax as per DTAA
      TotalAmtTaxUsDTAAStcg |  | i | samt |  |  |  |  | 9b. Total amount of STCG claimed as chargeable to tax at special rates as per DTAA
    CapitalLossBuyBackShares |  | o |  |  |  |  |  | A(A) Capital Loss on buy back of shares [Short Term Capital loss @20% / 30% / Applicable rate] (can be claimed only if respective Dividend income u/s 2(22)(f) is offered in 1aiii or sl.no.2d/2e  of schedule OS)
      CapitalLossBuyBackSharesDtls |  | a | 0..3 |  |  |  |  | Capital loss on buy back of shares
        Rate |  | s |  |  | @BUY_BACK_RATE |  |  | Rate
        Amount |  | i | -99999999999999..0 |  |  |  |  | Amount
      TotalCapitalLossBuyBackShares |  | i | -99999999999999..0 |  |  |  |  | Total Capital Loss on buy back of shares
    TotalSTCG |  | i | samt |  |  |  |  | 10. Total short term capital gain (A1e+ A2c+ A3e+A4a+ A4b+ A5e+ A6g +A7+A8 - A9a+A(A))
  LongTermCapGain23 |  | o |  |  |  |  |  | B(I). Long-term capital gain (LTCG) (Items 5, 6 & 7 are not applicable for residents)
    SaleofLandBuild |  | o |  |  |  |  |  | 1. From sale of land or building or both
      SaleofLandBuildDtls |  | a |  |  |  |  | longtermcapgain23-saleoflandbuild-saleoflandbuilddtls | From sale of land or building or both (from a to f)
        DateofPurchase |  | s | 0..10 | @DATE |  |  |  | Date of purchase/acquisition
        DateofSale |  | s | 0..10 | @DATE |  |  |  | Date of sale / transfer
        FullConsideration |  | i | amt |  |  |  |  | ai. Full value of consideration received/receivable
        PropertyValuation |  | i | amt |  |  |  |  | aii. Value of property as per stamp valuation authority
        FullConsideration50C |  | i | amt |  |  |  |  | aiii. Full value of consideration adopted as per section 50C for the purpose of Capital Gains [in case (aii) does not exceed 1.10 times (ai), take this figure as (ai), or else take (aii)]
        AquisitCost |  | i | amt |  |  |  |  | bi. Cost of acquisition without indexation
        AquisitCostIndex |  | i | amt |  |  |  |  | biia. Cost of acquisition with indexation  (Applicable only for: Residents for computational purposes under second proviso to section 112(1)(a) where acquisition is before 23rd July 2024 )
        CostOfImprovements |  | o |  |  |  |  |  | biib. Total Cost of Improvement
          CostOfImprovementsDtls |  | a |  |  |  |  |  | biib. Total Cost of Improvement
            Slno | =slno | i | 0..999 |  |  |  |  | Sl. No.
            ImproveCost |  | i | amt |  |  |  |  | a. Cost of Improvement without indexation
            ImproveDate |  | s |  |  | @IMPROVE_YEAR |  |  | b. Year of Improvement
            CostOfImpIndex |  | i | amt |  |  |  |  | c. Cost of Improvement with indexation
          TotalImprovecost |  | i | amt |  |  |  |  | Total improve cost
          TotalindexImprovecost |  | i | amt |  |  |  |  | Total indexed improve cost
        ExpOnTrans |  | i | amt |  |  |  |  | biii. Expenditure wholly and exclusively in connection with transfer
        TotalDedn |  | i | amt |  |  |  |  | biv. Total (bi + ∑biib(a) + biii)
        TotalDednForEiB |  | i | amt |  |  |  |  | biva. Total (biia + ∑biib(c) + biii) (only for computing eiB)
        Balance |  | i | samt |  |  |  |  | c. Balance (aiii - biv)
        BalanceForEiB |  | i | amt |  |  |  |  | ca. Balance (aiii - biva) (only for computing eiB, nil if negative)
${exemptions(4, 'd. Deduction under section 54/54B/54D/54EC/54F/54G/54GA (Specify details in item D below)', 8, 'B1_EXEMPTION')}
        CapgainonAssets |  | i | samt |  |  |  |  | e. Long-term Capital Gains on Immovable property (1c - 1d)
        CapgainonAssets_1ea |  | i | amt |  |  |  |  | ea. Long-term Capital Gains on Immovable property (1ca - 1d) (only for computing eiB, nil if negative)
        TaxSec1121aiiB |  | i | amt |  |  |  |  | eiA. Tax as per Section 112(1)(a)(ii)(B) (1e*12.5%)
        TaxSec1121a |  | i | amt |  |  |  |  | eiB. Tax for the purpose of second proviso to Section 112(1)(a) (1ea*20%)
        ExcessAmtSec1121a |  | i | amt |  |  |  |  | eii. Excess amount, if any, that is required to be ignored as per second proviso to section 112(1)(a) (for residents only)[B1ei(A)- B1ei(B)]
${buyers(4, B1_LABEL, B1_LABEL, buyerColumns(true))}
      TotalLTCGImmblPrprty |  | i | samt |  |  |  |  | g. Total Long-term Capital Gains on all Immovable properties (ƩB1e)
      TotalExcessTax |  | i | amt |  |  |  |  | h. Total excess tax to be ignored (ƩB1eii)
    SlumpSaleInLtcgDtls |  | o |  |  |  |  | schedulecgfor23-longtermcapgain23-slumpsaleinltcgdtls | 2. From Slump Sale
      SlumpSaleInLtcg |  | o |  |  |  |  |  | 2. From Slump Sale
        FMV11UAEii |  | i | amt |  |  |  |  | 2ai. Fair market value as per Rule 11UAE(2)
        FMV11UAEiii |  | i | amt |  |  |  |  | 2aii. Fair market value as per Rule 11UAE(3)
        FullConsideration |  | i | amt |  |  |  |  | 2aiii. Full value of consideration (higher of ai or aii)
        NetWorthOfDivision |  | i | amt |  |  |  |  | b. Net worth of the under taking or division (6(e) of Form 3CEA)
        SlumpBalance |  | i | samt |  |  |  |  | c. Balance (2aiii – 2b)
${exemptions(4, 'd. Deduction u/s 54EC/54F (Specify details in item D below)', 3, 'B2_EXEMPTION')}
        CapgainonAssets |  | i | samt |  |  |  |  | e. Long term capital gains from slump sale (2c-2d)
    Proviso112Applicable |  | a | 0..2 |  |  |  | schedulecgfor23-longtermcapgain23-proviso112applicable | 3. From sale of(i) listed securities (other than a unit) or zero coupon bond as per Section 112(1); (ii) GDR of an Indian company referred in sec. 115ACA (applicable only for resident individuals)
      Proviso112SectionCode |  | s |  |  | @PROVISO112_SECTION |  |  | Section
      Proviso112Applicabledtls |  | o |  |  |  |  |  | Details
        FullConsideration |  | i | amt |  |  |  |  | a. Full value of consideration
${sec48(4)}
        BalanceCG |  | i | samt |  |  |  |  | c. Balance (3a – biv)
        DeductionUs54F |  | i | 0..100000000 |  |  |  |  | d. Deduction under sections 54F (Specify details in item D below)
        CapgainonAssets |  | i | samt |  |  |  |  | e. Long-term Capital Gains on assets at B3 above where transfer was (3c-3d)
    SaleOfEquityShareUs112A |  | o |  |  |  |  | schedulecgfor23-longtermcapgain23-saleofequityshareus112a | 4. From sale of equity share in a company or unit of equity oriented fund or unit of a business trust on which STT is paid under section 112A
      BalanceCG |  | i | samt |  |  |  |  | a. LTCG u/s 112A(column 14 of Schedule 112A)
      DeductionUs54F |  | i | amt |  |  |  |  | b. Deduction under sections 54F (Specify details in item D below)
      CapgainonAssets |  | i | samt |  |  |  |  | c. Long-term Capital Gains on assets at B4 above (4a-4b)
    NRIProvisoSec48 |  | o |  |  |  |  | schedulecgfor23-longtermcapgain23-nriprovisosec48 | 5. For NON-RESIDENTS- from sale of unlisted shares or listed debenture of  Indian company (to be computed with foreign exchange adjustment under first proviso to section 48)
      LTCGWithoutBenefit |  | i | samt |  |  |  |  | a. LTCG computed without indexation benefit in respect of on unlisted shares or listed debentures
      DeductionUs54F |  | i | amt |  |  |  |  | b. Deduction under sections 54F (Specify details in item D below)
      BalanceCG |  | i | samt |  |  |  |  | c. LTCG on unlisted shares or listed debentures (5a-5b)
    NRIOnSec112and115 |  | o |  |  |  |  |  | 6. For NON-RESIDENTS- from sale of, (i) unlisted securities as per sec. 112(1)(c), (ii) bonds or GDR as referred in sec. 115AC, (iii) securities by FII as referred to in sec. 115AD(other than securities referred to in Section 112A For which column B7 is to be filled up )
      NRIOnSec112and115Dtls |  | a | 1..3 |  |  |  | longtermcapgain23-nrionsec112and115-nrionsec112and115dtls | 6. For NON-RESIDENTS- from sale of, (i) unlisted securities as per sec. 112(1)(c), (ii) bonds or GDR as referred in sec. 115AC, (iii) securities by FII as referred to in sec. 115AD(other than securities referred to in Section 112A For which column B7 is to be filled up )
        SectionCode |  | s |  |  | @NRI_112_SECTION |  |  | Section
${unquoted(4, 'i. In case securities sold include shares of a company other than quoted shares, enter the following details:', 'iii.Total (ic + ii)')}
${sec48(4, '6b. Deductions under section 48')}
        BalanceCG |  | i | samt |  |  |  |  | c. Balance (6aiii – 6biv)
        DeductionUs54F |  | i | 0..100000000 |  |  |  |  | d. Deduction under sections 54F (Specify details in item D below)
        CapgainonAssets |  | i | samt |  |  |  |  | e. Long-term Capital Gains on assets at B6 in case of NON-RESIDENT(6c-6d)
    NRISaleOfEquityShareUs112A |  | o |  |  |  |  | schedulecgfor23-longtermcapgain23-nrisaleofequityshareus112a | 7. For FII/FPI  ( NON-RESIDENTS ) - From sale of equity share in a company or unit of equity oriented fund or unit of a business trust on which STT is paid under section 112A read with section 115AD
      BalanceCG |  | i | samt |  |  |  |  | a. LTCG u/s 112A (Column 14 of 115AD(1)(iii) proviso)
      DeductionUs54F |  | i | 0..100000000 |  |  |  |  | b. Deduction under sections 54F (Specify details in item D below)
      CapgainonAssets |  | i | samt |  |  |  |  | c. Long-term Capital Gains on assets at B7 above (7a-7b)
    NRISaleofForeignAsset |  | o |  |  |  |  | schedulecgfor23-longtermcapgain23-nrisaleofforeignasset | 8. From sale of foreign exchange asset by NON-RESIDENT INDIAN (If opted under chapter XII-A)
      SaleonSpecAsset |  | i | samt |  |  |  |  | a. LTCG on sale of foreign exchange asset (as per Section 115F) (computed without indexation)
      DednSpecAssetus115 |  | i | amt |  |  |  |  | b. Less deduction under section 115F (Specify details in item D below)
      BalonSpeciAsset |  | i | samt |  |  |  |  | c. Balance LTCG on sale of specified asset(8a – 8b)
    SaleofAssetNADtls |  | o |  |  |  |  | schedulecgfor23-longtermcapgain23-saleofassetnadtls | 9. From sale of assets where B1 to B8 above are not applicable
      SaleofAssetNA |  | o |  |  |  |  |  | 9. From sale of assets where B1 to B8 above are not applicable
${unquoted(4, 'a(i). In case assets sold include shares of a company other than quoted shares, enter the following details:', 'iii. Total (ic + ii)')}
${sec48(4)}
        BalanceCG |  | i | samt |  |  |  |  | c. Balance (9aiii – biv)
${exemptions(4, 'd. Deduction under sections 54D/54F/54G/54GA  (Specify details in item D below)', 5, 'B9_EXEMPTION')}
        CapgainonAssets |  | i | samt |  |  |  |  | e. Long-term Capital Gains on assets at B9 above (9c − 9d)
    ScheduleCGFor23.ScheduleCGFor23_Gr511 | GROUP | o |  |  |  |  | schedulecgfor23-schedulecgfor23_gr511 | 10. Amount deemed to be long-term capital gains
      UnutilizedLtcgFlag |  | s |  |  | @CG_YES_NO_NA |  |  | a. Whether any amount of unutilized capital gain on asset transferred during the previous years shown below was deposited in the Capital Gains Accounts Scheme within due date for that year?
${earlierYears(3, 'longtermcapgain23-unutilizedcg-unutilizedcgprvyrdtls', 'In case any amount is utilised out of Capital Gains account please fill sl. no C of schedule DI', 'B10_SECTION', 'Year in which asset acquired/constructed')}
      AmtDeemedLtcg |  | i | amt |  |  |  |  | b. Amount deemed to be long term capital gains, other than at 'a'
      TotalAmtDeemedLtcg |  | i | amt |  |  |  |  | c. Total Amount deemed to be long-term capital gains (aXi + aXii +aXiii+ b).
    ScheduleCGFor23.ScheduleCGFor23_Gr533 | GROUP | o |  |  |  |  | schedulecgfor23-schedulecgfor23_gr533 | 11. Pass Through Income/loss in the nature of Long Term Capital Gain,(Fill up schedule PTI) (B11a1 + B11a2)
      PassThrIncNatureLTCGUs112A12_5Per |  | i | samt |  |  |  |  | a1. Pass Through Income/ Loss in the nature of Long-Term Capital Gain, chargeable @ 12.5% u/s 112A
      PassThrIncNatureLTCG12_5Per |  | i | samt |  |  |  |  | a2. Pass Through Income/ Loss in the nature of Long-Term Capital Gain, chargeable @ 12.5% other than u/s 112A
      PassThrIncNatureLTCG |  | i | samt |  |  |  |  | b. Pass Through Income/loss in the nature of Long Term Capital Gain, (Fill up schedule PTI) (B11a1 + B11a2)
${treatyRows(2, {
  group: 'ScheduleCGFor23.ScheduleCGFor23_Gr543', groupUrl: 'schedulecgfor23-schedulecgfor23_gr543',
  groupLabel: '12. Amount of LTCG included in items B1 to B11 but claimed as not chargeable to tax or chargeable at special rates in India as per DTAA   (Applicable for Non-Residents only)',
  rowUrl: 'longtermcapgain23-nricgdtaa-nridtaadtls', items: 'B12_ITEM', itemLabel: 'Item No. B1 to B11 above in which included',
  nameLabel: 'Name of the country', amountLabel: 'Amount of income (2)',
})}
      TotalAmtNotTaxUsDTAALtcg |  | i | samt |  |  |  |  | a. Total amount of LTCG claimed as not chargeable to tax under DTAA
      TotalAmtTaxUsDTAALtcg |  | i | samt |  |  |  |  | b. Total amount of LTCG claimed as chargeable to tax at special rates as per DTAA
    CapitalLossBuyBackShares |  | o |  |  |  |  |  | B(A) Capital Loss on buy back of shares
      TotalCapitalLossBuyBackShares |  | i | -99999999999999..0 |  |  |  |  | B(A) Capital Loss on buy back of shares [Long Term Capital loss @12.5% (can be claimed only if respective Dividend income u/s 2(22)(f) is offered in 1aiii or sl.no.2d/2e of schedule OS)
    TotalLTCG |  | i | samt |  |  |  |  | B13. Total long term capital gain chargeable under I.T. Act  [B1g + B2e + B3e + B4c + B5c+ B6c + B7c + B8c+ B9e + B10 + B11 – B12a + B(A)]
  SumOfCGIncm |  | i | amt |  |  |  |  | C1. Sum of Capital Gain Income (8ii + 8iii + 8iv + 8v + 8vi + 8vii  of table E below)
  IncmFromVDATrnsf |  | i | amt |  |  |  |  | C2. Income from transfer of Virtual Digital Assets (Item No. B of Schedule VDA )
  TotScheduleCGFor23 |  | i | amt |  |  |  |  | C3. Income chargeable under the head “CAPITAL GAINS” (C1 + C2 )
${deductionTables(1, DEDUCTIONS)}
  EditAutopoulatedDetail |  | s |  |  | @YES_NO |  |  | Do you want to edit the detail auto-populated above?
${setOffTable(1, SET_OFF)}
${accrualTable(1, ACCRUAL)}
`;
