// PartA_GEN1: personal information, address, filing status, residential status, representative, directorships, unlisted shares held,
// in the form's order (name first); the return's keys keep their own order in the export.
export const TABLE_PartA_GEN1 = `
PartA_GEN1 |  | o |  |  |  |  | parta_gen1 | Part A - General Personal Information
  PersonalInfo |  | o |  |  |  |  |  | Personal Information
    AssesseeName |  | o |  |  |  |  |  | Name
      FirstName |  | s |  | @TEXT |  |  |  | First Name
      MiddleName |  | s |  | @TEXT |  |  |  | Middle Name
      SurNameOrOrgName |  | s |  | @TEXT |  |  |  | Last Name
    PAN |  | s |  | @PAN |  |  |  | PAN
    Status |  | s |  |  | @STATUS |  |  | Status
    AadhaarCardNo |  | s |  | @AADHAAR |  |  |  | Aadhaar Number
    DOB |  | s |  | @DATE_OR_NIL |  |  |  | Date of Birth
    Address |  | o |  |  |  |  |  | Address
      ResidenceNo |  | s |  | @TEXT |  |  |  | Flat/Door/Block No.
      ResidenceName |  | s |  | @TEXT |  |  |  | Name of Premises/Building/Village
      RoadOrStreet |  | s |  | @TEXT |  |  |  | Road/Street/Post Office
      LocalityOrArea |  | s |  | @TEXT |  |  |  | Area/Locality
      CityOrTownOrDistrict |  | s |  | @TEXT |  |  |  | Town/City/District
      StateCode |  | s |  |  | @STATE |  |  | State
      CountryCode |  | s |  |  | @COUNTRY_251 |  |  | Country
      PinCode |  | i |  | @PIN |  |  |  | PIN Code
      ZipCode |  | s |  |  |  |  |  | ZIP Code
      Phone |  | o |  |  |  |  |  | Phone
        STDcode |  | i | 0..99999 |  |  |  |  | STD Code
        PhoneNo |  | s |  | @TEXT |  |  |  | Residential/Office Phone Number
      CountryCodeMobile |  | i | 1..99999 |  |  |  |  | Country code of the primary mobile number
      MobileNo |  | i |  | @MOBILE |  |  |  | Primary Mobile no of the taxpayer
      CountryCodeMobileNoSec |  | i | 1..99999 |  |  |  |  | Country code of the secondary mobile number
      MobileNoSec |  | i |  | @MOBILE |  |  |  | Secondary Mobile No
      EmailAddress |  | s |  | @EMAIL |  |  |  | Email Address (Self)
      EmailAddressSec |  | s |  | @EMAIL |  |  |  | Secondary e-mail address
    PartA_GEN1.PartA_GEN1_Gr849 | GROUP | o |  |  |  |  |  | Is the secondary address the same as the primary address?
      SecondaryAdd |  | s |  |  | @YES_NO |  |  | Is the secondary address the same as the primary address?
    AlternateAddress |  | o |  |  |  |  |  | Secondary address
      ResidenceNo |  | s |  | @TEXT |  |  |  | Flat/Door/Block No.
      ResidenceName |  | s |  | @TEXT |  |  |  | Name of Premises/Building/Village
      RoadOrStreet |  | s |  | @TEXT |  |  |  | Road/Street/Post Office
      LocalityOrArea |  | s |  | @TEXT |  |  |  | Area/Locality
      CityOrTownOrDistrict |  | s |  | @TEXT |  |  |  | Town/City/District
      StateCode |  | s |  |  | @STATE_PLAIN |  |  | State
      CountryCode |  | s |  |  | @COUNTRY_PLAIN |  |  | Country
      PinCode |  | i |  | @PIN |  |  |  | PIN Code
      ZipCode |  | s |  |  |  |  |  | ZIP Code
  FilingStatus |  | o |  |  |  |  |  | Filing Status
    ReturnFileSec |  | i |  |  | @RETURN_FILE_SEC |  |  | Filed u/s
    ItrFilingDueDate |  | s |  | 2026-07-31 |  |  |  | Due date for filing the return
    OptOutNewTaxRegime |  | s |  |  | @YES_NO |  |  | Do you wish to exercise the option u/s 115BAC(6) of opting out of the new tax regime?
    SeventhProvisio139 |  | s |  |  | @YES_NO | 3 |  | Are you filing return of income under Seventh proviso to section 139(1)?
    DepAmtAggAmtExcd1CrPrYrFlg |  | s |  |  | @YES_NO |  |  | (i) Have you deposited amount or aggregate of amounts exceeding Rs. 1 Crore in one or more current accounts during the previous year?
    AmtSeventhProvisio139i |  | i | amt |  |  |  |  | Amount deposited in current accounts
    IncrExpAggAmt2LkTrvFrgnCntryFlg |  | s |  |  | @YES_NO |  |  | (ii) Have you incurred expenditure of an amount or aggregate of amounts exceeding Rs. 2 lakhs for travel to a foreign country for yourself or for any other person?
    AmtSeventhProvisio139ii |  | i | amt |  |  |  |  | Amount spent on foreign travel
    IncrExpAggAmt1LkElctrctyPrYrFlg |  | s |  |  | @YES_NO |  |  | (iii) Have you incurred expenditure of amount or aggregate of amounts exceeding Rs. 1 lakh on payment of electricity bill during the previous year?
    AmtSeventhProvisio139iii |  | i | amt |  |  |  |  | Amount spent on electricity
    Clauseiv7provisio139i | =clauseiv7provisio139i | s |  |  | @YES_NO |  |  | Are you required to file a return as per other conditions prescribed under clause (iv) of seventh proviso to section 139(1)?
    Clauseiv7provisio139iDtls | =clauseiv7provisio139iDtls | a | 0..2 |  |  |  |  | Conditions under clause (iv) of seventh proviso to section 139(1)
      Clauseiv7provisio139iAmount | =clauseiv7provisio139iAmount | i | amt |  |  |  |  | Amount
      Clauseiv7provisio139iNature | =clauseiv7provisio139iNature | s |  |  | @CLAUSEIV7PROVISIO139I_NATURE |  |  | Condition
    ReceiptNo |  | s |  | @TEXT |  |  |  | Acknowledgement Number of the original return
    OrigRetFiledDate |  | s |  | @DATE_OR_NIL |  |  |  | Date of filing of the original return
    NoticeNo |  | s |  | @TEXT |  |  |  | Notice Number
    NoticeDate |  | s |  | @DATE |  |  |  | Date of Notice
    ResidentialStatus |  | s |  |  | @RESIDENTIAL_STATUS |  |  | Residential status in India
    ConditionsResStatus |  | s |  |  | @CONDITIONS_RES_STATUS |  |  | Conditions for residential status (applicable for individuals only)
    JurisdictionResPrevYr |  | o |  |  |  |  |  | Jurisdiction of residence during the previous year
      JurisdictionResPrevYrDtls |  | a |  |  |  |  |  | Please specify the jurisdiction(s) of residence during the previous year
        JurisdictionResidence |  | s |  |  | @COUNTRY_NO_IN |  |  | Jurisdiction(s) of residence
        TIN |  | s |  | @TEXT |  |  |  | TIN
    PartA_GEN1.PartA_GEN1_Gr135 | GROUP | o |  |  |  |  |  | Total period of stay in India
      TotalPrStayIndiaPrevYr |  | i | 0..365 |  |  |  |  | Total period of stay in India during the previous year (in days)
      TotalPrStayIndia4PrecYr |  | i | 0..1461 |  |  |  |  | Total period of stay in India during the 4 preceding years (in days)
    BenefitUs115HFlg |  | s |  |  | @YES_NO |  |  | Do you want to claim the benefit under section 115H? (applicable in case of resident)
    PortugeseCC5A |  | s |  |  | @YES_NO |  |  | Are you governed by Portuguese Civil Code as per section 5A?
    AsseseeRepFlg |  | s |  |  | @YES_NO |  |  | Whether this return is being filed by a representative assessee?
    AssesseeRep |  | o |  |  |  |  |  | Details of representative assessee
      RepName |  | s |  | @TEXT |  |  |  | Name of the representative
      RepEmailID |  | s |  | @EMAIL |  |  |  | E-mail ID of the representative
      CountryCodeRepMobileNo |  | i | 1..99999 |  |  |  |  | Country code
      RepMobileNo |  | i |  | @MOBILE |  |  |  | Mobile number of the representative
    CompDirectorPrvYrFlg |  | s |  |  | @YES_NO |  |  | Whether you were a Director in a company at any time during the previous year?
    CompDirectorPrvYr |  | o |  |  |  |  |  | Directorships held
      CompDirectorPrvYrDtls |  | a |  |  |  |  | filingstatus-compdirectorprvyr-compdirectorprvyrdtls | If yes, please furnish the following information
        NameOfCompany |  | s |  | @TEXT |  |  |  | Name of company
        CompanyType |  | s |  |  | @COMPANY_TYPE |  |  | Type of company
        PAN |  | s |  | @PAN |  |  |  | PAN
        SharesTypes |  | s |  |  | @SHARES_TYPES |  |  | Whether its shares are listed or unlisted
        DIN |  | s |  | @DIN |  |  |  | DIN
    HeldUnlistedEqShrPrYrFlg |  | s |  |  | @YES_NO |  |  | Whether you have held unlisted equity shares at any time during the previous year?
    HeldUnlistedEqShrPrYr |  | o |  |  |  |  |  | Unlisted equity shares held
      HeldUnlistedEqShrPrYrDtls |  | a |  |  |  |  | filingstatus-heldunlistedeqshrpryr-heldunlistedeqshrpryrdtls | If yes, please furnish the following information in respect of equity shares
        NameOfCompany |  | s |  | @TEXT |  |  |  | Name of company
        CompanyType |  | s |  |  | @COMPANY_TYPE |  |  | Type of company
        PAN |  | s |  | @PAN |  |  |  | PAN
        OpngBalNumberOfShares |  | i | amt |  |  |  |  | Opening balance: no. of shares
        OpngBalCostOfAcquisition |  | i | amt |  |  |  |  | Opening balance: cost of acquisition
        ShrAcqDurYrNumberOfShares |  | i | amt |  |  |  |  | Shares acquired during the year: no. of shares
        DateOfSubscrPurchase |  | s |  | @DATE |  |  |  | Date of subscription / purchase
        FaceValuePerShare |  | i | amt |  |  |  |  | Face value per share
        IssuePricePerShare |  | i | amt |  |  |  |  | Issue price per share (in case of fresh issue)
        PurchasePricePerShare |  | i | amt |  |  |  |  | Purchase price per share (in case of purchase from existing shareholder)
        ShrTrnfNumberOfShares |  | i | amt |  |  |  |  | Shares transferred during the year: no. of shares
        ShrTrnfSaleConsideration |  | i | amt |  |  |  |  | Shares transferred during the year: sale consideration
        ClsngBalNumberOfShares |  | i | amt |  |  |  |  | Closing balance: no. of shares
        ClsngBalCostOfAcquisition |  | i | amt |  |  |  |  | Closing balance: cost of acquisition
    FiiFpiFlag |  | s |  |  | @YES_NO |  |  | Whether you are an FII / FPI?
    SebiRegnNo |  | s |  | @SEBI |  |  |  | If yes, provide SEBI Registration Number
    LEIDtls |  | o |  |  |  |  |  | Legal Entity Identifier (LEI) details (mandatory if refund is 50 crore or more)
      LEINumber |  | s |  | @LEI |  |  |  | LEI number
      ValidUptoDate |  | s |  | @DATE |  |  |  | Valid upto date
  PartA_GEN1.PartA_GEN1_Gr7 | GROUP | o |  |  |  |  | parta_gen1-parta_gen1_gr7 | Personal Information
  PartA_GEN1.PartA_GEN1_Gr843 | GROUP | o |  |  |  |  | parta_gen1-parta_gen1_gr843 | Filing Status
`;
