// Personal_Information: status, profile, contact and addresses, nature of
// employment, filing status and tax regime, seventh proviso, representative,
// bank accounts and the refund due.
export const TABLE_Personal_Information = `
Personal_Information | =Personal_Information | o | | | | | personal_information | Part A General - Personal Information
  Status | =PersonalInfo.Status | s! | | | @STATUS | | | Status
  Profile | NA | o | | | | | personal_information-profile | Profile
    FirstName | =PersonalInfo.AssesseeName.FirstName | s | 0..25 | @TEXT | | | | First Name
    MiddleName | =PersonalInfo.AssesseeName.MiddleName | s | 0..25 | @TEXT | | | | Middle Name
    SurNameOrOrgName | =PersonalInfo.AssesseeName.SurNameOrOrgName | s! | 1..75 | @TEXT | | | | Last Name / Name of HUF or Firm
    PAN | =PersonalInfo.PAN | s! | 0..10 | @PAN | | | | PAN
    DOB | =PersonalInfo.DOB | s! | | @DOB | | | | Date of Birth / Formation
    AadhaarCardNo | =PersonalInfo.AadhaarCardNo | s | 0..12 | @AADHAAR | | | | Aadhaar Number
  Contact | NA | o! | | | | | personal_information-contact | Contact Details
    ContactDetails | NA | o | | | | | | Details to be provided for communication purposes:
      Phone | NA | o | | | | | | Residential/Office Phone Number
        STDcode | =PersonalInfo.Address.Phone.STDcode | i | 0..99999 | | | | | STD Code
        PhoneNo | =PersonalInfo.Address.Phone.PhoneNo | s | | @LANDLINE | | | | Residential/Office Phone Number
      EmailAddress | =PersonalInfo.Address.EmailAddress | s! | 0..125 | @EMAIL | | | | Primary Email ID of the taxpayer
      Mobile_No1 | NA | o! | | | | | | Primary Mobile No.
        CountryCodeMobile | =PersonalInfo.Address.CountryCodeMobile | i! | | @CC | | | | Country code
        MobileNo | =PersonalInfo.Address.MobileNo | i! | | @MOBILE | | | | Mobile No.
      EmailAddressSec | =PersonalInfo.Address.EmailAddressSec | s | 0..125 | @EMAIL | | | | Secondary Email ID
      Mobile_No2 | NA | o | | | | | | Secondary Mobile No.
        CountryCodeMobileNoSec | =PersonalInfo.Address.CountryCodeMobileNoSec | i | | @CC | | | | Country code
        MobileNoSec | =PersonalInfo.Address.MobileNoSec | i | | @MOBILE | | | | Mobile No.
    Address | NA | o | | | | | | Addresses to be provided for communication purposes:
      AddressDetails | NA | o! | | | | | | Primary Address
        ResidenceNo | =PersonalInfo.Address.ResidenceNo | s! | 1..50 | @TEXT | | | | Flat/ Door/ Block No.
        ResidenceName | =PersonalInfo.Address.ResidenceName | s | 0..50 | @TEXT | | | | Name of Premises / Building / Village
        RoadOrStreet | =PersonalInfo.Address.RoadOrStreet | s | 0..50 | @TEXT | | | | Road/ Street/Post Office
        LocalityOrArea | =PersonalInfo.Address.LocalityOrArea | s! | 1..50 | @TEXT | | | | Area/ Locality
        CityOrTownOrDistrict | =PersonalInfo.Address.CityOrTownOrDistrict | s! | 1..50 | @TEXT | | | | Town/ City/ District
        StateCode | =PersonalInfo.Address.StateCode | s! | | @TEXT | @STATE | | | State
        CountryCode | =PersonalInfo.Address.CountryCode | s! | | @TEXT | @COUNTRY | | | Country/Region
        PinCode | =PersonalInfo.Address.PinCode | i | 100000..999999 | @PIN | | | | PIN Code
        ZipCode | =PersonalInfo.Address.ZipCode | s | 1..8 | @TEXT | | | | ZIP Code
      SecondaryAdd | =PersonalInfo.SecondaryAdd | s! | | | @YN | | | Is the secondary address same as primary address?
      AlternateAddress | NA | o | | | | | | Secondary Address:
        ResidenceNo | =PersonalInfo.AlternateAddress.ResidenceNo | s | 1..50 | @TEXT | | | | Flat/ Door/ Block No.
        ResidenceName | =PersonalInfo.AlternateAddress.ResidenceName | s | 0..50 | @TEXT | | | | Name of Premises / Building / Village
        RoadOrStreet | =PersonalInfo.AlternateAddress.RoadOrStreet | s | 1..50 | @TEXT | | | | Road/ Street/Post Office
        LocalityOrArea | =PersonalInfo.AlternateAddress.LocalityOrArea | s | 1..50 | @TEXT | | | | Area/ Locality
        CityOrTownOrDistrict | =PersonalInfo.AlternateAddress.CityOrTownOrDistrict | s | 1..50 | @TEXT | | | | Town/ City/ District
        StateCode | =PersonalInfo.AlternateAddress.StateCode | s | | @TEXT | @STATE | | | State
        CountryCode | =PersonalInfo.AlternateAddress.CountryCode | s | | @TEXT | @COUNTRY | | | Country/Region
        PinCode | =PersonalInfo.AlternateAddress.PinCode | i | 100000..999999 | @PIN | | | | PIN Code
        ZipCode | =PersonalInfo.AlternateAddress.ZipCode | s | 1..8 | @TEXT | | | | ZIP Code
  EmployerCategory | =PersonalInfo.EmployerCategory | s! | | | @EMPLOYER_CATEGORY | | | Nature of Employment
  FilingStatus | NA | o! | | | | | | Filing Status
    ItrFilingDueDate | =FilingStatus.ItrFilingDueDate | s! | 0..10 | @DUE_DATE | | | | Due date for filing of return
    ReturnFileSec | =FilingStatus.ReturnFileSec | i! | 11..21 | | @RETURN_FILE_SEC | | | Filed u/s
    ReturnDetails | NA | o | | | | | | Return Details
      ReceiptNo | =FilingStatus.ReceiptNo | s | | @RECEIPT | | | | Receipt No. of original return
      OrigRetFiledDate | =FilingStatus.OrigRetFiledDate | s | | @DATE | | | | Date of filing of original return
      NoticeNo | =FilingStatus.NoticeNo | s | 1..100 | @NOTICE | | | | Notice No./Unique number/Document Identification Number
      NoticeDateUnderSec | =FilingStatus.NoticeDateUnderSec | s | | @DATE | | | | Date of Notice/Order
    TaxRegimeDetails | NA | o | | | | | | Tax Regime
      Form10IEAEarlierAYOldRegime | =FilingStatus.Form10IEAEarlierAYOldRegime | s | | | @YN_NA | | | (A23) Have you filed form 10IEA within due date for any earlier assessment year for choosing old tax regime?
      Note_dummy | NA | i | | | | | | Note : Form 10IEA is required to be filed in case of business income so If you have filed form 10IEA within due date for any earlier assessment year along with ITR 3/4 then select 'Yes'
      Form10IEAAssYear | =FilingStatus.Form10IEAAssYear | s | | | @OLD_REGIME_YEARS | | | Assessment year for which form 10IEA for choosing old tax regime was filed
      Form10IEAEarlierAYAckOldRegime | =FilingStatus.Form10IEAEarlierAYAckOldRegime | i | 100000000000000..999999999999999 | | | | | Acknowledgement number of form 10-IEA
      F10IEAEarlierAYNewRegime | =FilingStatus.F10IEAEarlierAYNewRegime | s | | | @YN | | | (A)(ii) Have you filed ITR 3/4 in past and have re-entered new tax regime by filing form 10IEA for any assessment year subsequent to assessment year in which first form 10IEA was filed for choosing old tax regime?
      AssYrF10IEANewTaxReg | =FilingStatus.AssYrF10IEANewTaxReg | s | | | @NEW_REGIME_YEARS | | | Assessment year for which form 10IEA for choosing new tax regime was filed
      Form10IEAEarlierAYAckNewRegime | =FilingStatus.Form10IEAEarlierAYAckNewRegime | i | 100000000000000..999999999999999 | | | | | Acknowledgement number of form 10-IEA
      F10IEACurrAYNewRegime | =FilingStatus.F10IEACurrAYNewRegime | s | | | @YN | | | (b) Have you furnished form 10IEA for re-entering in new tax regime in current assessment year?
      F10IEADateCurrAYNewTax | =FilingStatus.F10IEADateCurrAYNewTax | s | | @DATE | | | | Date of filing of form 10-IEA for AY 2026-27 for re-entering in new tax regime
      F10IEAAckNoCurrAYNewTax | =FilingStatus.F10IEAAckNoCurrAYNewTax | i | 100000000000000..999999999999999 | | | | | Acknowledgement number of form 10-IEA for AY 2026-27 filed for re-entering in new tax regime
      F10IEACurrAYOldRegime | =FilingStatus.F10IEACurrAYOldRegime | s | | | @YN | | | B. Have you furnished form 10IEA within due date for current assessment year for choosing old tax regime?
      F10IEADateCurrAYOldTax | =FilingStatus.F10IEADateCurrAYOldTax | s | | @DATE | | | | Date of filing of Form 10-IEA for AY 2026-27 filed for choosing old tax regime
      F10IEAAckNoCurrAYOldTax | =FilingStatus.F10IEAAckNoCurrAYOldTax | i | 100000000000000..999999999999999 | | | | | Acknowledgement number of Form 10-IEA for AY 2026-27 filed for choosing old tax regime
      Note_Dummy1 | NA_Dummy | i | | | | | | Note- The default regime under section 115BAC(1A) is the ‘new regime’. ‘Old regime’ can be chosen by opting out of new regime u/s. 115BAC(6) by filing form 10IEA, which should be exercised on or before the due date for furnishing the return of income u/s 139(1).
    Dummy1_warning | =Dummy1_warning | i | | | | | | Tax calculator
    SeventhProvisio139Details | NA | o | | | | | | Seventh Proviso to Section 139(1)
      SeventhProvisio139 | =FilingStatus.SeventhProvisio139 | s | | @YN | @YN | | | Are you filing return of income under Seventh proviso to section 139(1) but otherwise not required to furnish return of income?
      IncrExpAggAmt2LkTrvFrgnCntryFlg | =FilingStatus.IncrExpAggAmt2LkTrvFrgnCntryFlg | s | | @YN | @YN | | | Have you incurred expenditure of an amount or aggregate of amount exceeding Rs. 2 lakhs for travel to a foreign country for yourself or for any other person?
      AmtSeventhProvisio139ii | =FilingStatus.AmtSeventhProvisio139ii | i | 200001..99999999999999 | | | | | Amount (Rs)
      IncrExpAggAmt1LkElctrctyPrYrFlg | =FilingStatus.IncrExpAggAmt1LkElctrctyPrYrFlg | s | | @YN | @YN | | | Have you incurred expenditure of amount or aggregate of amount exceeding Rs. 1 lakh on payment of electricity bill?
      AmtSeventhProvisio139i | =FilingStatus.AmtSeventhProvisio139iii | i | 100001..99999999999999 | | | | | Amount (Rs)
      DepAmtAggAmtExcd1CrPrYrFlg | =FilingStatus.DepAmtAggAmtExcd1CrPrYrFlg | s | | @YN | @YN | | | Have you deposited an amount or aggregate of amounts exceeding Rs. 1 Crore in one or more current accounts maintained with a banking company or a co-operative bank?
      AmtSeventhProvisio139iii | =FilingStatus.AmtSeventhProvisio139i | i | 10000000..99999999999999 | | | | | Amount (Rs)
      Clauseiv7provisio139i | =FilingStatus.clauseiv7provisio139i | s | | @YN | @YN | | | Are you required to file a return as per other conditions prescribed under clause (iv) of seventh proviso to section 139(1)?
      Clauseiv7provisio139iDtls | =FilingStatus.clauseiv7provisio139iDtls | a | 0..4 | | | | | Conditions of clause (iv)
        Clauseiv7provisio139iNature | =FilingStatus.clauseiv7provisio139iDtls.clauseiv7provisio139iNature | s! | | | @CLAUSE_IV_NATURE | | | Nature of condition
        Clauseiv7provisio139iAmount | =FilingStatus.clauseiv7provisio139iDtls.clauseiv7provisio139iAmount | i! | 0.. | | | | | Amount (Rs)
    AsseseeRepFlg | =FilingStatus.AsseseeRepFlg | s! | | @YN | @YN | | | Whether this return is being filed by a representative assessee?
    AssesseeDetails | NA | o | | | | | | Representative Assessee
      AssesseeRepDetails | NA | o | | | | | | If yes, please furnish following information
        RepName | =FilingStatus.AssesseeRep.RepName | s! | 1..125 | @TEXT | | | | 1. Name of the representative assessee
        RepEmailID | =FilingStatus.AssesseeRep.RepEmailID | s! | 0..125 | @REP_EMAIL | | | | 2. Email-ID of the representative assessee
        Repcontact | NA | o | | | | | | 3. Contact no of the representative assessee
          CountryCodeRepMobileNo | =FilingStatus.AssesseeRep.CountryCodeRepMobileNo | i! | 1..99999 | @CC | | | | Country code
          RepMobileNo | =FilingStatus.AssesseeRep.RepMobileNo | i! | 0..9999999999 | @MOBILE | | | | Mobile No.
  Bank_Details | NA | o! | | | | | | Bank Account Details
    BankAccountDtls | NA | o! | | | | | | Bank Accounts
      AddtnlBankDetails | =Refund.BankAccountDtls.AddtnlBankDetails | a! | 1..0 | | | | | Details of all Bank Accounts held in India at any time during the previous year (excluding dormant accounts)
        IFSCCode | =Refund.BankAccountDtls.AddtnlBankDetails.IFSCCode | s! | | @IFSC | | | | IFS Code of the Bank
        BankName | =Refund.BankAccountDtls.AddtnlBankDetails.BankName | s! | 1..125 | @TEXT | | 1 | | Name of the Bank
        BankAccountNo | =Refund.BankAccountDtls.AddtnlBankDetails.BankAccountNo | s! | 1..20 | @ACCOUNT_NO | | | | Account Number
        AccountType | =Refund.BankAccountDtls.AddtnlBankDetails.AccountType | s! | | | @ACCOUNT_TYPE | | | Type of Account
        UseForRefund | =Refund.BankAccountDtls.AddtnlBankDetails.UseForRefund | s! | | @TEXT | @TRUE_FALSE | | | Select Account for Refund Credit
  RefundDue | =Refund.RefundDue | i! | 0.. | | | 3 | | Refund Due
`;
