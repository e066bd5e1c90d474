// PartA_GEN1: personal information, address, filing status, residential status, representative, directorships, unlisted shares held.
export const TABLE_PartA_GEN1 = `
PartA_GEN1 |  | o |  |  |  |  | parta_gen1 | Part A - General Personal Information
  FilingStatus |  | o |  |  |  |  |  | Filing Status
    AmtSeventhProvisio139i |  | i | amt |  |  |  |  | Amount
    AmtSeventhProvisio139ii |  | i | amt |  |  |  |  | Amount
    AmtSeventhProvisio139iii |  | i | amt |  |  |  |  | Amount
    ReturnFileSec |  | i |  |  | @RETURN_FILE_SEC |  |  | Filed u/s
    AsseseeRepFlg |  | s |  |  | @YES_NO |  |  | Whether this return is being filed by a representative assessee?
    BenefitUs115HFlg |  | s |  |  | @YES_NO |  |  | Benefit u/s 115H Flag
    Clauseiv7provisio139i | =clauseiv7provisio139i | s |  |  | @YES_NO |  |  | Are you required to file a return as per other conditions prescribed under clause (iv) of seventh proviso to section 139(1)?
    CompDirectorPrvYrFlg |  | s |  |  | @YES_NO |  |  | Whether you were a Director in a company at any time during the previous year?
    ConditionsResStatus |  | s |  |  | @CONDITIONS_RES_STATUS |  |  | Conditions for residential status (applicable for individuals only)
    DepAmtAggAmtExcd1CrPrYrFlg |  | s |  |  | @YES_NO |  |  | Deposit Amount Aggregate Amount Excd 1 Cr Pr Year Flag
    FiiFpiFlag |  | s |  |  | @YES_NO |  |  | Whether you are an FII / FPI?
    HeldUnlistedEqShrPrYrFlg |  | s |  |  | @YES_NO |  |  | Whether you have held unlisted equity shares at any time during the previous year?
    IncrExpAggAmt1LkElctrctyPrYrFlg |  | s |  |  | @YES_NO |  |  | Incr Expenditure Aggregate Amount 1 Lk Elctrcty Pr Year Flag
    IncrExpAggAmt2LkTrvFrgnCntryFlg |  | s |  |  | @YES_NO |  |  | Incr Expenditure Aggregate Amount 2 Lk Trv Frgn Cntry Flag
    ItrFilingDueDate |  | s |  | 2026-07-31 |  |  |  | Due date for filing the return
    NoticeDate |  | s |  | @DATE |  |  |  | Date of Notice
    NoticeNo |  | s |  | @TEXT |  |  |  | Notice Number
    OptOutNewTaxRegime |  | s |  |  | @YES_NO |  |  | Do you wish to exercise the option u/s 115BAC(6) of opting out of the new tax regime?
    OrigRetFiledDate |  | s |  | @DATE_OR_NIL |  |  |  | Date of filing of the original return
    PortugeseCC5A |  | s |  |  | @YES_NO |  |  | Are you governed by Portuguese Civil Code as per section 5A?
    ReceiptNo |  | s |  | @TEXT |  |  |  | Acknowledgement Number of the original return
    ResidentialStatus |  | s |  |  | @RESIDENTIAL_STATUS |  |  | Residential status in India
    SebiRegnNo |  | s |  | @SEBI |  |  |  | If yes, provide SEBI Registration Number
    SeventhProvisio139 |  | s |  |  | @YES_NO | 3 |  | Are you filing return of income under Seventh proviso to section 139(1)?
    AssesseeRep |  | o |  |  |  |  |  | Details of representative assessee
      CountryCodeRepMobileNo |  | i | 1..99999 |  |  |  |  | Country code
      RepMobileNo |  | i |  | @MOBILE |  |  |  | Mobile number of the representative
      RepEmailID |  | s |  | @EMAIL |  |  |  | E-mail ID of the representative
      RepName |  | s |  | @TEXT |  |  |  | Name of the representative
    Clauseiv7provisio139iDtls | =clauseiv7provisio139iDtls | a | 0..2 |  |  |  |  | Conditions under clause (iv) of seventh proviso to section 139(1)
      Clauseiv7provisio139iAmount | =clauseiv7provisio139iAmount | i | amt |  |  |  |  | Amount
      Clauseiv7provisio139iNature | =clauseiv7provisio139iNature | s |  |  | @CLAUSEIV7PROVISIO139I_NATURE |  |  | Condition
    CompDirectorPrvYr |  | o |  |  |  |  |  | Directorships held
      CompDirectorPrvYrDtls |  | a |  |  |  |  | filingstatus-compdirectorprvyr-compdirectorprvyrdtls | If yes, please furnish the following information
        CompanyType |  | s |  |  | @COMPANY_TYPE |  |  | Type of company
        DIN |  | s |  | @DIN |  |  |  | DIN
        NameOfCompany |  | s |  | @TEXT |  |  |  | Name of company
        PAN |  | s |  | @PAN |  |  |  | PAN
        SharesTypes |  | s |  |  | @SHARES_TYPES |  |  | Whether its shares are listed or unlisted
    HeldUnlistedEqShrPrYr |  | o |  |  |  |  |  | Unlisted equity shares held
      HeldUnlistedEqShrPrYrDtls |  | a |  |  |  |  | filingstatus-heldunlistedeqshrpryr-heldunlistedeqshrpryrdtls | If yes, please furnish the following information in respect of equity shares
        ClsngBalCostOfAcquisition |  | i | amt |  |  |  |  | Closing balance: cost of acquisition
        ClsngBalNumberOfShares |  | i | amt |  |  |  |  | Closing balance: no. of shares
        FaceValuePerShare |  | i | amt |  |  |  |  | Face value per share
        IssuePricePerShare |  | i | amt |  |  |  |  | Issue price per share (in case of fresh issue)
        OpngBalCostOfAcquisition |  | i | amt |  |  |  |  | Opening balance: cost of acquisition
        OpngBalNumberOfShares |  | i | amt |  |  |  |  | Opening balance: no. of shares
        PurchasePricePerShare |  | i | amt |  |  |  |  | Purchase price per share (in case of purchase from existing shareholder)
        ShrAcqDurYrNumberOfShares |  | i | amt |  |  |  |  | Shares acquired during the year: no. of shares
        ShrTrnfNumberOfShares |  | i | amt |  |  |  |  | Shares transferred during the year: no. of shares
        ShrTrnfSaleConsideration |  | i | amt |  |  |  |  | Shares transferred during the year: sale consideration
        CompanyType |  | s |  |  | @COMPANY_TYPE |  |  | Type of company
        DateOfSubscrPurchase |  | s |  | @DATE |  |  |  | Date of subscription / purchase
        NameOfCompany |  | s |  | @TEXT |  |  |  | Name of company
        PAN |  | s |  | @PAN |  |  |  | PAN
    JurisdictionResPrevYr |  | o |  |  |  |  |  | Jurisdiction of residence during the previous year
      JurisdictionResPrevYrDtls |  | a |  |  |  |  |  | Please specify the jurisdiction(s) of residence during the previous year
        JurisdictionResidence |  | s |  |  | @COUNTRY_NO_IN |  |  | Jurisdiction(s) of residence
        TIN |  | s |  | @TEXT |  |  |  | TIN
    LEIDtls |  | o |  |  |  |  |  | Legal Entity Identifier (LEI) details (mandatory if refund is 50 crore or more)
      LEINumber |  | s |  | @LEI |  |  |  | LEI number
      ValidUptoDate |  | s |  | @DATE |  |  |  | Valid upto date
    PartA_GEN1.PartA_GEN1_Gr135 | GROUP | o |  |  |  |  |  | Total period of stay in India
      TotalPrStayIndia4PrecYr |  | i | 0..1461 |  |  |  |  | Total Pr Stay India 4 Prec Year
      TotalPrStayIndiaPrevYr |  | i | 0..365 |  |  |  |  | Total period of stay in India during the previous year (in days)
  PersonalInfo |  | o |  |  |  |  |  | Personal Information
    AadhaarCardNo |  | s |  | @AADHAAR |  |  |  | Aadhaar Number
    DOB |  | s |  | @DATE_OR_NIL |  |  |  | Date of Birth
    PAN |  | s |  | @PAN |  |  |  | PAN
    Status |  | s |  |  | @STATUS |  |  | Status
    Address |  | o |  |  |  |  |  | Address
      CountryCodeMobile |  | i | 1..99999 |  |  |  |  | Country Code
      CountryCodeMobileNoSec |  | i | 1..99999 |  |  |  |  | Country Code
      MobileNo |  | i |  | @MOBILE |  |  |  | Primary Mobile no of the taxpayer
      MobileNoSec |  | i |  | @MOBILE |  |  |  | Secondary Mobile No
      PinCode |  | i |  | @PIN |  |  |  | PIN Code
      CityOrTownOrDistrict |  | s |  | @TEXT |  |  |  | Town/City/District
      CountryCode |  | s |  |  | @COUNTRY_251 |  |  | Country
      EmailAddress |  | s |  | @EMAIL |  |  |  | Email Address (Self)
      EmailAddressSec |  | s |  | @EMAIL |  |  |  | Secondary e-mail address
      LocalityOrArea |  | s |  | @TEXT |  |  |  | Area/Locality
      ResidenceName |  | s |  | @TEXT |  |  |  | Name of Premises/Building/Village
      ResidenceNo |  | s |  | @TEXT |  |  |  | Flat/Door/Block No.
      RoadOrStreet |  | s |  | @TEXT |  |  |  | Road/Street/Post Office
      StateCode |  | s |  |  | @STATE |  |  | State
      ZipCode |  | s |  |  |  |  |  | ZIP Code
      Phone |  | o |  |  |  |  |  | Phone
        STDcode |  | i | 0..99999 |  |  |  |  | STD Code
        PhoneNo |  | s |  | @TEXT |  |  |  | Residential/Office Phone Number
    AlternateAddress |  | o |  |  |  |  |  | Secondary address
      PinCode |  | i |  | @PIN |  |  |  | PIN Code
      CityOrTownOrDistrict |  | s |  | @TEXT |  |  |  | Town/City/District
      CountryCode |  | s |  |  | @COUNTRY_PLAIN |  |  | Country
      LocalityOrArea |  | s |  | @TEXT |  |  |  | Area/Locality
      ResidenceName |  | s |  | @TEXT |  |  |  | Name of Premises/Building/Village
      ResidenceNo |  | s |  | @TEXT |  |  |  | Flat/Door/Block No.
      RoadOrStreet |  | s |  | @TEXT |  |  |  | Road/Street/Post Office
      StateCode |  | s |  |  | @STATE_PLAIN |  |  | State
      ZipCode |  | s |  |  |  |  |  | ZIP Code
    AssesseeName |  | o |  |  |  |  |  | Name
      FirstName |  | s |  | @TEXT |  |  |  | First Name
      MiddleName |  | s |  | @TEXT |  |  |  | Middle Name
      SurNameOrOrgName |  | s |  | @TEXT |  |  |  | Last Name
    PartA_GEN1.PartA_GEN1_Gr849 | GROUP | o |  |  |  |  |  | Is the secondary address the same as the primary address?
      SecondaryAdd |  | s |  |  | @YES_NO |  |  | Is the secondary address the same as the primary address?
  PartA_GEN1.PartA_GEN1_Gr7 | GROUP | o |  |  |  |  | parta_gen1-parta_gen1_gr7 | Personal Information
  PartA_GEN1.PartA_GEN1_Gr843 | GROUP | o |  |  |  |  | parta_gen1-parta_gen1_gr843 | Filing Status
`;
