// PartA_GEN1: personal information, address, filing status, residential status, representative, directorships, unlisted shares held.
export const TABLE_PartA_GEN1 = `
PartA_GEN1 |  | o |  |  |  |  | parta_gen1 | Part A - General Personal Information
  FilingStatus |  | o |  |  |  |  |  | Filing Status
    AmtSeventhProvisio139i |  | i | amt |  |  |  |  | Amount Seventh Provisio 139i
    AmtSeventhProvisio139ii |  | i | amt |  |  |  |  | Amount Seventh Provisio 139ii
    AmtSeventhProvisio139iii |  | i | amt |  |  |  |  | Amount Seventh Provisio 139iii
    ReturnFileSec |  | i |  |  | @RETURN_FILE_SEC |  |  | Filed u/s
    AsseseeRepFlg |  | s |  |  | @YES_NO |  |  | Assesee Rep Flag
    BenefitUs115HFlg |  | s |  |  | @YES_NO |  |  | Benefit u/s 115H Flag
    Clauseiv7provisio139i | =clauseiv7provisio139i | s |  |  | @YES_NO |  |  | Clauseiv 7provisio 139i
    CompDirectorPrvYrFlg |  | s |  |  | @YES_NO |  |  | Comp Director Previous Year Flag
    ConditionsResStatus |  | s |  |  | @CONDITIONS_RES_STATUS |  |  | Conditions Res Status
    DepAmtAggAmtExcd1CrPrYrFlg |  | s |  |  | @YES_NO |  |  | Deposit Amount Aggregate Amount Excd 1 Cr Pr Year Flag
    FiiFpiFlag |  | s |  |  | @YES_NO |  |  | Fii Fpi Flag
    HeldUnlistedEqShrPrYrFlg |  | s |  |  | @YES_NO |  |  | Held Unlisted Eq Shr Pr Year Flag
    IncrExpAggAmt1LkElctrctyPrYrFlg |  | s |  |  | @YES_NO |  |  | Incr Expenditure Aggregate Amount 1 Lk Elctrcty Pr Year Flag
    IncrExpAggAmt2LkTrvFrgnCntryFlg |  | s |  |  | @YES_NO |  |  | Incr Expenditure Aggregate Amount 2 Lk Trv Frgn Cntry Flag
    ItrFilingDueDate |  | s |  | 2026-07-31 |  |  |  | Due date for filing the return
    NoticeDate |  | s |  | @DATE |  |  |  | Date of Notice
    NoticeNo |  | s |  | @TEXT |  |  |  | Notice Number
    OptOutNewTaxRegime |  | s |  |  | @YES_NO |  |  | Do you wish to exercise the option u/s 115BAC(6) of opting out of the new tax regime?
    OrigRetFiledDate |  | s |  | @DATE_OR_NIL |  |  |  | Date of filing of the original return
    PortugeseCC5A |  | s |  |  | @YES_NO |  |  | Portugese CC 5A
    ReceiptNo |  | s |  | @TEXT |  |  |  | Acknowledgement Number of the original return
    ResidentialStatus |  | s |  |  | @RESIDENTIAL_STATUS |  |  | Residential Status
    SebiRegnNo |  | s |  | @SEBI |  |  |  | Sebi Regn No.
    SeventhProvisio139 |  | s |  |  | @YES_NO | 3 |  | Seventh Provisio 139
    AssesseeRep |  | o |  |  |  |  |  | Assessee Rep
      CountryCodeRepMobileNo |  | i | 1..99999 |  |  |  |  | Country Code Rep Mobile No.
      RepMobileNo |  | i |  | @MOBILE |  |  |  | Rep Mobile No.
      RepEmailID |  | s |  | @EMAIL |  |  |  | Rep Email ID
      RepName |  | s |  | @TEXT |  |  |  | Rep Name
    Clauseiv7provisio139iDtls | =clauseiv7provisio139iDtls | a | 0..2 |  |  |  |  | Clauseiv 7provisio 139i Details
      Clauseiv7provisio139iAmount | =clauseiv7provisio139iAmount | i | amt |  |  |  |  | Clauseiv 7provisio 139i Amount
      Clauseiv7provisio139iNature | =clauseiv7provisio139iNature | s |  |  | @CLAUSEIV7PROVISIO139I_NATURE |  |  | Clauseiv 7provisio 139i Nature
    CompDirectorPrvYr |  | o |  |  |  |  |  | Comp Director Previous Year
      CompDirectorPrvYrDtls |  | a |  |  |  |  | filingstatus-compdirectorprvyr-compdirectorprvyrdtls | Comp Director Previous Year Details
        CompanyType |  | s |  |  | @COMPANY_TYPE |  |  | Company Type
        DIN |  | s |  | @DIN |  |  |  | DIN
        NameOfCompany |  | s |  | @TEXT |  |  |  | Name Of Company
        PAN |  | s |  | @PAN |  |  |  | PAN
        SharesTypes |  | s |  |  | @SHARES_TYPES |  |  | Shares Types
    HeldUnlistedEqShrPrYr |  | o |  |  |  |  |  | Held Unlisted Eq Shr Pr Year
      HeldUnlistedEqShrPrYrDtls |  | a |  |  |  |  | filingstatus-heldunlistedeqshrpryr-heldunlistedeqshrpryrdtls | Held Unlisted Eq Shr Pr Year Details
        ClsngBalCostOfAcquisition |  | i | amt |  |  |  |  | Clsng Balance Cost Of Acquisition
        ClsngBalNumberOfShares |  | i | amt |  |  |  |  | Clsng Balance Number Of Shares
        FaceValuePerShare |  | i | amt |  |  |  |  | Face Value Per Share
        IssuePricePerShare |  | i | amt |  |  |  |  | Issue Price Per Share
        OpngBalCostOfAcquisition |  | i | amt |  |  |  |  | Opng Balance Cost Of Acquisition
        OpngBalNumberOfShares |  | i | amt |  |  |  |  | Opng Balance Number Of Shares
        PurchasePricePerShare |  | i | amt |  |  |  |  | Purchase Price Per Share
        ShrAcqDurYrNumberOfShares |  | i | amt |  |  |  |  | Shr Acquisition Dur Year Number Of Shares
        ShrTrnfNumberOfShares |  | i | amt |  |  |  |  | Shr Trnf Number Of Shares
        ShrTrnfSaleConsideration |  | i | amt |  |  |  |  | Shr Trnf Sale Consideration
        CompanyType |  | s |  |  | @COMPANY_TYPE |  |  | Company Type
        DateOfSubscrPurchase |  | s |  | @DATE |  |  |  | Date Of Subscr Purchase
        NameOfCompany |  | s |  | @TEXT |  |  |  | Name Of Company
        PAN |  | s |  | @PAN |  |  |  | PAN
    JurisdictionResPrevYr |  | o |  |  |  |  |  | Jurisdiction Res Previous Year
      JurisdictionResPrevYrDtls |  | a |  |  |  |  |  | Jurisdiction Res Previous Year Details
        JurisdictionResidence |  | s |  |  | @COUNTRY_NO_IN |  |  | Jurisdiction Residence
        TIN |  | s |  | @TEXT |  |  |  | TIN
    LEIDtls |  | o |  |  |  |  |  | LEI Details
      LEINumber |  | s |  | @LEI |  |  |  | LEI Number
      ValidUptoDate |  | s |  | @DATE |  |  |  | Valid Upto Date
    PartA_GEN1.PartA_GEN1_Gr135 | GROUP | o |  |  |  |  |  | Total period of stay in India
      TotalPrStayIndia4PrecYr |  | i | 0..1461 |  |  |  |  | Total Pr Stay India 4 Prec Year
      TotalPrStayIndiaPrevYr |  | i | 0..365 |  |  |  |  | Total Pr Stay India Previous Year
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
      EmailAddressSec |  | s |  | @EMAIL |  |  |  | Email Address (Secondary)
      LocalityOrArea |  | s |  | @TEXT |  |  |  | Area/Locality
      ResidenceName |  | s |  | @TEXT |  |  |  | Name of Premises/Building/Village
      ResidenceNo |  | s |  | @TEXT |  |  |  | Flat/Door/Block No.
      RoadOrStreet |  | s |  | @TEXT |  |  |  | Road/Street/Post Office
      StateCode |  | s |  |  | @STATE |  |  | State
      ZipCode |  | s |  |  |  |  |  | ZIP Code
      Phone |  | o |  |  |  |  |  | Phone
        STDcode |  | i | 0..99999 |  |  |  |  | STD Code
        PhoneNo |  | s |  | @TEXT |  |  |  | Residential/Office Phone Number
    AlternateAddress |  | o |  |  |  |  |  | Alternate Address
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
