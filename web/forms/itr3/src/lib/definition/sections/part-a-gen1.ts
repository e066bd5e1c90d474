// PartA_GEN1: personal information, both addresses and contact, and the
// filing status (return section, tax regime, seventh proviso, residence,
// representative, directorships, partnerships, unlisted shares, PE/SEP, FPI, LEI).
export const TABLE_PartA_GEN1 = `
PartA_GEN1 |  | o! |  |  |  |  |  | Part A - General Personal Information
  PersonalInfo |  | o! |  |  |  |  |  | Personal Information
    PartA_GEN1.PartA_GEN1_Gr7 | GROUP | o |  |  |  |  | parta_gen1-parta_gen1_gr7 | Personal Information
      Status |  | s! |  |  | @STATUS |  |  | A14. Status
      AssesseeName |  | o! |  |  |  |  |  | Name
        FirstName |  | s | 0..25 | @TEXT |  |  |  | A1. First Name
        MiddleName |  | s | 0..25 | @TEXT |  |  |  | A2. Middle Name
        SurNameOrOrgName |  | s! | 1..75 | @TEXT |  |  |  | A3. Last Name
      PAN |  | s! | 0..10 | @PAN |  |  |  | A4. PAN
      DOB |  | s! | 0..10 | @DATE_OR_NIL |  |  |  | A8.Date of Birth /Formation (DD/MM/YYYY)
      DateofBusCommencement |  | s | 0..10 | @DATE |  |  |  | A15. Date of Commencement of Business (DD/MM/YYYY)
      AadhaarCardNo |  | s | 0..12 | @AADHAAR |  |  |  | A16. Aadhaar Number (Please enter  Aadhaar Number. Applicable to Individual only)
    PartA_GEN.PartA_GEN_Gr905 | GROUP | o! |  |  |  |  | parta_gen-parta_gen_gr905 | Contact
      PartA_GEN.PartA_GEN_Gr917 | GROUP | o! |  |  |  |  |  | Addresses to be provided for communication purposes:
        Address |  | o! |  |  |  |  |  | Address
          PartA_GEN1.PartA_GEN1_Gr29 | GROUP | o! |  |  |  |  |  | Primary Address
            ResidenceNo |  | s! | 1..50 | @TEXT |  |  |  | A5a. Flat/ Door/ Block No.
            ResidenceName |  | s | 0..50 | @TEXT |  |  |  | A6a. Name of Premises / Building / Village
            RoadOrStreet |  | s | 0..50 | @TEXT |  |  |  | A7a. Road/ Street/Post office
            LocalityOrArea |  | s! | 1..50 | @TEXT |  |  |  | A9a. Area/ Locality
            CityOrTownOrDistrict |  | s! | 1..50 | @TEXT |  |  |  | A10a.Town/ City/ District
            StateCode |  | s! |  |  | @STATE |  |  | A11a. State
            CountryCode |  | s! | 1..4 |  | @COUNTRY |  |  | A13a. Country/Region
            PinCode |  | i | 100000..999999 | @PIN |  |  |  | A12a. Pin Code
            ZipCode |  | s | 1..8 | @TEXT |  |  |  | ZIP Code
          PartA_GEN1.PartA_GEN1_Gr49 | GROUP | o! |  |  |  |  |  | Details to be provided for communication purposes:
            Phone |  | o |  |  |  |  |  | A17. Std/ISD Code
              STDcode |  | i | 0..99999 |  |  |  |  | STD/ISD Code
              PhoneNo |  | s | 0..12 | @PHONE |  |  |  | Residential/Office Phone Number
            EmailAddress |  | s! | 1..125 | @EMAIL |  |  |  | A18. Primary Email ID of the taxpayer
            EmailAddressSec |  | s | 0..125 | @EMAIL |  |  |  | Secondary Email ID
            PartA_GEN1.PartA_GEN1_Gr59 | GROUP | o |  |  |  |  |  | Primary Mobile no. of the taxpayer
              CountryCodeMobile |  | i! | 0..99999 | @CC |  |  |  | Country Code
              MobileNo |  | i! | 0..9999999999 | @MOBILE |  |  |  | Mobile Number
            PartA_GEN1.PartA_GEN1_Gr67 | GROUP | o |  |  |  |  |  | Secondary Mobile no.
              CountryCodeMobileNoSec |  | i | 0..99999 | @CC |  |  |  | Country Code
              MobileNoSec |  | i | 0..9999999999 | @MOBILE |  |  |  | Mobile Number
        SecondaryAdd |  | s! |  |  | @YES_NO |  |  | Is the secondary address same as primary address?
        AlternateAddress |  | o |  |  |  |  |  | Secondary Address
          ResidenceNo |  | s | 0..50 | @TEXT |  |  |  | A5b. Flat/ Door/ Block No.
          ResidenceName |  | s | 0..50 | @TEXT |  |  |  | A6b. Name of Premises / Building / Village
          RoadOrStreet |  | s | 0..50 | @TEXT |  |  |  | A7b. Road/ Street/Post office
          LocalityOrArea |  | s | 0..50 | @TEXT |  |  |  | A9b. Area/ Locality
          CityOrTownOrDistrict |  | s | 0..50 | @TEXT |  |  |  | A10b. Town/ City/ District
          StateCode |  | s |  |  | @STATE_SEC |  |  | A11b. State
          CountryCode |  | s |  |  | @COUNTRY_SEC |  |  | A13b. Country
          PinCode |  | i | 0..999999 | @PIN |  |  |  | A12b. PIN Code
          ZipCode |  | s | 0..8 |  |  |  |  | ZIP Code
  FilingStatus |  | o! |  |  |  |  |  | Filing Status
    ItrFilingDueDate |  | s! | 0..10 | @TEXT | @DUE_DATE |  |  | A(19)(ai). Due date for filing return of income
    ReturnFileSec |  | i! | 11..21 |  | @RETURN_FILE_SEC |  |  | A19(aii). Filed u/s
    PartA_GEN1.PartA_GEN1_Gr139 | GROUP | o |  |  |  |  |  | Revised, defective or modified return
      ReceiptNo |  | s | 0..15 | @RECEIPT |  |  |  | (d). If revised/defective/Modified, enter Receipt no
      OrigRetFiledDate |  | s | 0..10 | @DATE |  |  |  | Date of filing original return (DD/MM/YYYY)
    PartA_GEN1.PartA_GEN1_Gr145 | GROUP | o |  |  |  |  |  | E. If filed, in response to a notice u/s 139(9)/142(1)/148/153C or order u/s 119(2)(b), enter Unique Number/Document Identification Number and date of such notice/order, or if filed u/s 92CD enter date of advance pricing agreement
      NoticeNo |  | s | 0..100 | @NOTICE |  |  |  | Unique Number/ Document Identification Number
      NoticeDate |  | s | 0..10 | @DATE |  |  |  | Date or if filed u/s 92CD enter date of advance pricing agreement
    IncFrmBusOrProf |  | s! |  |  | @YES_NO |  |  | A19(b). Do you have income from business or profession for current Assessment Year?
    Form10IEAEarlierAYOldRegime |  | s |  |  | @YES_NO |  |  | A19(I). If answer to A19(b) is Yes, have you filed ITR 3/4 and have filed form10IEA within due date for any earlier assessment year for choosing old tax regime?
    PartA_GEN.PartA_GEN_Gr911 | GROUP | o |  |  |  |  |  | (I)(A)(i). Furnish form 10IEA acknowledgement number and assessment year for which this form for choosing old tax regime was filed.
      Form10IEAAssYear |  | s |  |  | @AY_10IEA_OLD |  |  | Assessment Year
      Form10IEAEarlierAYAckOldRegime |  | i | 100000000000000..999999999999999 |  |  |  |  | Acknowledgement Number
    F10IEAEarlierAYNewRegime |  | s |  |  | @YES_NO |  |  | (I)(A)(ii). Have you filed ITR 3/4 in past and have re-entered new tax regime by filing form 10IEA for any assessment year subsequent to assessment year in which first form 10IEA was filed for choosing old tax regime?
    PartA_GEN.PartA_GEN_Gr910 | GROUP | o |  |  |  |  |  | (I)(A)(ii)(a). If answer to (I)(A)(ii) is Yes,  provide the acknowledgement number of second form 10IEA and assessment year for which this form for choosing new tax regime was filed, and furnish ITR in new tax regime.
      AssYrF10IEANewTaxReg |  | s |  |  | @AY_10IEA_NEW |  |  | Assessment Year
      Form10IEAEarlierAYAckNewRegime |  | i | 100000000000000..999999999999999 | @ACK15 |  |  |  | Acknowledgement Number
    F10IEACurrAYNewRegime |  | s |  |  | @YES_NO |  |  | (I)(A)(ii)(b). If answer to (I)(A)(ii) is No, have you furnished form 10IEA for re-entering in new tax regime in current assessment year?
    PartA_GEN.PartA_GEN_Gr912 | GROUP | o |  |  |  |  |  | (I)(A)(ii)(b)(i). If yes, then  provide the acknowledgement number of form 10IEA and furnish ITR in new tax regime
      F10IEADateCurrAYNewTax |  | s | 0..10 | @DATE |  |  |  | Date of filing of Form 10-IEA for AY 2026-27
      F10IEAAckNoCurrAYNewTax |  | i | 100000000000000..999999999999999 |  |  |  |  | Acknowledgement Number
    F10IEACurrAYOldRegime |  | s |  |  | @YES_NO |  |  | (I)(B). If answer to (I) is No, have you furnished  form 10IEA within due date for current assessment year for choosing old tax regime?
    PartA_GEN.PartA_GEN_Gr913 | GROUP | o |  |  |  |  |  | (I)(B)(i). If answer to (I)(B) is Yes, provide the acknowledgement number of form 10IEA, and then furnish return in old tax regime,
      F10IEADateCurrAYOldTax |  | s | 0..10 | @DATE |  |  |  | Date of filing of Form 10-IEA for AY 2026-27
      F10IEAAckNoCurrAYOldTax |  | i | 100000000000000..999999999999999 |  |  |  |  | Acknowledgement Number
    OptOldRegimeCurrAY |  | s |  |  | @YES_NO |  |  | (II). Do you wish to opt for old tax regime for the current Assessment Year?
    SeventhProvisio139 |  | s | 0..1 | @YN | @YES_NO | 3 |  | Are you filing return of income under Seventh proviso to Section 139(1)
    DepAmtAggAmtExcd1CrPrYrFlg |  | s |  |  | @YES_NO |  |  | (ci). Have you deposited amount or aggregate of amounts exceeding Rs. 1 Crore in one or more current account during the previous year?
    AmtSeventhProvisio139i |  | i | 10000001.. |  |  |  |  | Amount
    IncrExpAggAmt2LkTrvFrgnCntryFlg |  | s |  |  | @YES_NO |  |  | (cii). Have you incurred expenditure of an amount or aggregate of amount exceeding Rs. 2 lakhs for travel to a foreign country for yourself or for any other person
    AmtSeventhProvisio139ii |  | i | 200001.. |  |  |  |  | Amount
    IncrExpAggAmt1LkElctrctyPrYrFlg |  | s |  |  | @YES_NO |  |  | (ciii). Have you incurred expenditure of amount or aggregate of amount exceeding Rs. 1 lakh on consumption of electricity during the previous year? (Yes/No)
    AmtSeventhProvisio139iii |  | i | 100001.. |  |  |  |  | Amount
    Clauseiv7provisio139i | =clauseiv7provisio139i | s |  |  | @YES_NO |  |  | (civ). Are you required to file a return as per other conditions  prescribed under clause (iv) of seventh proviso to section 139(1) (If yes, please select the relevant condition from the drop down menu)
    Clauseiv7provisio139iDtls | =clauseiv7provisio139iDtls | a | 0..4 |  |  |  |  | Conditions under clause (iv) of seventh proviso to section 139(1)
      Clauseiv7provisio139iNature | =clauseiv7provisio139iNature | s! |  |  | @CLAUSE_IV_NATURE |  |  | Nature
      Clauseiv7provisio139iAmount | =clauseiv7provisio139iAmount | i! | amt |  |  |  |  | Amount
    PartA_GEN1.PartA_GEN1_Gr151 | GROUP | o |  |  |  |  |  | Residential Status
      ResidentialStatus |  | s! |  |  | @RESIDENTIAL_STATUS |  |  | (f). Residential Status in India (For Individuals)
      ConditionsResStatus |  | s |  |  | @CONDITIONS_RES_STATUS |  |  | Conditions for Residential Status (Applicable for Individual only)
    PartA_GEN1.PartA_GEN1_Gr157 | GROUP | o |  |  |  |  |  | In case of Non-Resident
      JurisdictionResPrevYr |  | o |  |  |  |  |  | Jurisdiction of residence during the previous year
        JurisdictionResPrevYrDtls |  | a |  |  |  |  |  | i. Please specify the jurisdiction(s) of residence during the previous year -
          JurisdictionResidence |  | s! |  |  | @JURISDICTION |  |  | Jurisdiction(s) of residence
          TIN |  | s! | 1..75 | @TEXT |  |  |  | Taxpayer Identification Number(s)
      PartA_GEN1.PartA_GEN1_Gr167 | GROUP | o |  |  |  |  |  | ii. In case you are a Citizen of India or a Person of Indian Origin (POI), please specify -
        TotalPrStayIndiaPrevYr |  | i | 0..999 |  |  |  |  | Total period of stay in India during the previous year (in days)
        TotalPrStayIndia4PrecYr |  | i | 0..9999 |  |  |  |  | Total period of stay in India during the 4 preceding years (in days)
    PartA_GEN1.PartA_GEN1_Gr173 | GROUP | o |  |  |  |  |  | Sections 115H and 5A
      BenefitUs115HFlg |  | s |  |  | @YES_NO |  |  | (g). Do you want to claim the benefit u/s 115H (Applicable in case of  Resident)?
      PortugeseCC5A |  | s |  |  | @YES_NO |  |  | (h). Are you governed by Portuguese Civil Code as per section 5A ? (If “YES” please fill Schedule 5A)
    AsseseeRepFlg |  | s! |  |  | @YES_NO |  |  | i. Whether this return is being filed by a representative assessee?
    PartA_GEN1.PartA_GEN1_Gr183 | GROUP | o |  |  |  |  |  | Details of representative assessee
      AssesseeRep |  | o |  |  |  |  |  | Details of representative assessee
        RepName |  | s | 0..125 | @TEXT |  |  |  | (1). Name of the Representative assessee
        RepEmailID |  | s | 0..125 | @EMAIL_REP |  |  |  | (2). Email-id of the representative
        PartA_GEN.PartA_GEN_Gr922 | GROUP | o |  |  |  |  |  | (3). Contact number of the representative assessee
          CountryCodeRepMobileNo |  | i | 1..99999 | @CC |  |  |  | Country code
          RepMobileNo |  | i | 0..9999999999 | @MOBILE |  |  |  | Mobile No.
    PartA_GEN1.PartA_GEN1_Gr195 | GROUP | o |  |  |  |  |  | Directorships
      CompDirectorPrvYrFlg |  | s |  |  | @YES_NO |  |  | Whether you were a Director in a company at any time during the previous year?
      CompDirectorPrvYr |  | o |  |  |  |  |  | Directorships held
        CompDirectorPrvYrDtls |  | a |  |  |  |  | filingstatus-compdirectorprvyr-compdirectorprvyrdtls | If yes, please furnish following information
          NameOfCompany |  | s! | 1..125 | @TEXT |  |  |  | Name of company
          CompanyType |  | s! |  |  | @COMPANY_TYPE |  |  | Type of Company
          PAN |  | s | 0..10 | @PAN |  |  |  | PAN
          SharesTypes |  | s! |  |  | @SHARES_TYPES |  |  | Whether its shares are listed or unlisted
          DIN |  | s | 0..8 | @DIN |  |  |  | Director Identification Number (DIN)
    PartA_GEN1.PartA_GEN1_Gr213 | GROUP | o |  |  |  |  |  | Partnerships
      PartnerInFirmFlg |  | s! |  |  | @YES_NO |  |  | Whether you are a Partner in a Firm?
      PartnerInFirm |  | o! |  |  |  |  |  | Partnerships held
        PartnerInFirmDtls |  | a |  |  |  |  | filingstatus-partnerinfirm-partnerinfirmdtls | If yes, please furnish following information
          NameOfFirm |  | s! | 1..125 | @TEXT |  |  |  | Name of Firm
          PAN |  | s! | 0..10 | @PAN |  |  |  | PAN
    PartA_GEN1.PartA_GEN1_Gr225 | GROUP | o |  |  |  |  |  | Unlisted equity shares
      HeldUnlistedEqShrPrYrFlg |  | s! |  |  | @YES_NO |  |  | Whether you have held unlisted equity shares at any time during the previous year?
      HeldUnlistedEqShrPrYr |  | o |  |  |  |  |  | Unlisted equity shares held
        HeldUnlistedEqShrPrYrDtls |  | a |  |  |  |  | filingstatus-heldunlistedeqshrpryr-heldunlistedeqshrpryrdtls | If yes, please furnish following information in respect of equity shares -
          NameOfCompany |  | s! | 1..125 | @TEXT |  |  |  | Name of company
          CompanyType |  | s! |  |  | @COMPANY_TYPE |  |  | Type of Company
          PAN |  | s | 0..10 | @PAN |  |  |  | PAN
          PartA_GEN1.PartA_GEN1_Gr239 | GROUP | o |  |  |  |  |  | Opening balance
            OpngBalNumberOfShares |  | i! | amt |  |  |  |  | Opening balance - No. of shares
            OpngBalCostOfAcquisition |  | n! | amt |  |  |  |  | Opening balance - Cost of acquisition
          PartA_GEN1.PartA_GEN1_Gr245 | GROUP | o |  |  |  |  |  | Shares acquired during the year
            ShrAcqDurYrNumberOfShares |  | i | amt |  |  |  |  | Shares acquired during the year - No. of shares
            DateOfSubscrPurchase |  | s | 0..10 | @DATE |  |  |  | Shares acquired during the year - Date of subscription / purchase
            FaceValuePerShare |  | n | amt |  |  |  |  | Shares acquired during the year - Face value per share
            IssuePricePerShare |  | i | amt |  |  |  |  | Shares acquired during the year - Issue price per share (In case of Fresh Issue)
            PurchasePricePerShare |  | n | amt |  |  |  |  | Shares acquired during the year - Purchase price per share (in case of purchase from existing shareholder)
          PartA_GEN1.PartA_GEN1_Gr257 | GROUP | o |  |  |  |  |  | Shares transferred during the year
            ShrTrnfNumberOfShares |  | i | amt |  |  |  |  | Shares transferred during the year - No. of shares
            ShrTrnfSaleConsideration |  | n | amt |  |  |  |  | Shares transferred during the year - Sale consideration
          PartA_GEN1.PartA_GEN1_Gr263 | GROUP | o |  |  |  |  |  | Closing Balance
            ClsngBalNumberOfShares |  | i! | amt |  |  |  |  | Closing Balance - No. of shares
            ClsngBalCostOfAcquisition |  | n! | amt |  |  |  |  | Closing Balance - Cost of acquisition
    NriPEinIndia |  | s |  |  | @YES_NO |  |  | In case of non-resident, is there a permanent establishment (PE) in India?
    NriSEPinIndia |  | s |  |  | @NRI_SEP |  |  | In the case of non-resident, is there a Significant Economic Presence (SEP) in India
    AggrPaymentTransac |  | n | amt |  |  |  |  | a. aggregate of payments arising from the transaction or transactions during the previous year as referred in Explanation 2A(a) to Section 9(1)(i)
    NumberOfUsers |  | n | amt |  |  |  |  | b. number of users in India as referred in Explanation 2A(b) to Section 9(1)(i)
    ForeignExchangeFlag |  | s! |  |  | @YES_NO |  |  | Whether assessee has a unit in an International Financial Services Centre and derives income solely in convertible foreign exchange?
    FiiFpiFlag |  | s! | 0..1 | @YN | @YES_NO |  |  | Whether you are an FPI?
    SebiRegnNo |  | s | 12..12 | @SEBI |  |  |  | If yes, provide SEBI Registration Number.
    LEIDtls |  | o |  |  |  |  |  | Legal Entity Identifier (LEI) details (mandatory if refund is 50 Crores or more)
      LEINumber |  | s | 0..20 | @LEI |  |  |  | LEI number
      ValidUptoDate |  | s | 0..10 | @DATE |  |  |  | Valid upto date
`;
