// Personal_Information: profile, contact, nature of employment, filing
// status and the refund bank accounts.
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';

export const TABLE_Personal_Information = `
Personal_Information | NA | o | | | | | personal_information | Personal Information
  Profile | =PersonalInfo | o | | | | | personal_information-profile | Profile
    FirstName | +AssesseeName.FirstName | s | 0..25 | @TEXT | | | | First Name
    MiddleName | +AssesseeName.MiddleName | s | 0..25 | @TEXT | | | | Middle Name
    SurNameOrOrgName | +AssesseeName.SurNameOrOrgName | s | 1..75 | @TEXT | | | | Last Name
    PAN | | s | | @PAN | | | | PAN
    DOB | | s | | @DATE | | | | Date of Birth
    AadhaarCardNo | | s | | @AADHAAR | | | | Aadhaar Number
  Contact | =PersonalInfo.Address | o | | | | | personal_information-contact | Contact Details
    ContactDetails | NA | o | | | | | | Contact Details
      Mobile_No1 | NA | o | | | | | | Primary Mobile Number
        CountryCodeMobile | | i | 0..99999 | @CC | | | | Country Code
        MobileNo | | i | 10000..9999999999 | @MOBILE | | | | Mobile No.
      Mobile_No2 | NA | o | | | | | | Secondary Mobile Number
        CountryCodeMobileNoSec | | i | 0..99999 | @CC | | | | Country Code
        MobileNoSec | | i | 0..9999999999 | @MOBILE | | | | Mobile No.
      EmailAddress | | s | 0..125 | @EMAIL | | | | Primary Email Address
      EmailAddressSec | | s | 0..125 | @EMAIL | | | | Secondary Email Address
    AddressDetails | NA | o | | | | | | Address Details
      Address | NA | o | | | | | | Address
        ResidenceNo | | s | 1..50 | @TEXT | | | | Flat/Door/Block No.
        ResidenceName | | s | 0..50 | @TEXT | | | | Name of Premises/Building/Village
        RoadOrStreet | | s | 0..50 | @TEXT | | | | Road/Street/Post Office
        LocalityOrArea | | s | 1..50 | @TEXT | | | | Area/Locality
        CityOrTownOrDistrict | | s | 1..50 | @TEXT | | | | Town/City/District
        StateCode | | s | | | @STATE_TP | | | State
        CountryCode | | s | | | @COUNTRY_TP | | | Country
        PinCode | | i | 0..999999 | @PIN | | | | PIN Code
        ZipCode | | s | 1..8 | @TEXT | | | | ZIP Code
      SecondaryAdd | =PersonalInfo.SecondaryAdd | s | | @YN | @YN | | | Is the secondary address same as primary address?
      AlternateAddress | =PersonalInfo.AlternateAddress | o | | | | | | Secondary Address
        ResidenceNo | | s | 0..50 | @TEXT | | | | Flat/Door/Block No.
        ResidenceName | | s | 0..50 | @TEXT | | | | Name of Premises/Building/Village
        RoadOrStreet | | s | 0..50 | @TEXT | | | | Road/Street/Post Office
        LocalityOrArea | | s | 0..50 | @TEXT | | | | Area/Locality
        CityOrTownOrDistrict | | s | 0..50 | @TEXT | | | | Town/City/District
        StateCode | | s | | | @STATE_TP | | | State
        CountryCode | | s | | | @COUNTRY_TP | | | Country
        PinCode | | i | 0..999999 | @PIN | | | | PIN Code
        ZipCode | | s | 1..8 | @TEXT | | | | ZIP Code
  EmployerCategory | =PersonalInfo.EmployerCategory | s | | | @EMPLOYER_CATEGORY | | | Nature of Employment
  FilingStatus | =FilingStatus | o | | | | | | Filing Status
    ReturnFileSec | | i | | | @RETURN_FILE_SEC | | | Filed u/s
    ReceiptDate | NA | o | | | | | | Receipt and Notice Details
      ReceiptNo | | s | 15..15 | @RECEIPT | | | | Receipt No. of original return
      OrigRetFiledDate | | s | | @DATE | | | | Date of filing of original return
      NoticeNo | | s | 1..100 | @NOTICE | | | | Notice No./Unique number/Document Identification Number
      NoticeDateUnderSec | | s | | @DATE | | | | Date of Notice/Order
    ItrFilingDueDate | | s | | @DATE | | | | Due date for filing of return
    OptOutNewTaxRegime | | s | | @YN | @YN | | | Do you wish to exercise the option u/s 115BAC(6) of Opting out of new tax regime?
    SeventhProvisio139 | | s | | @YN | @YN | 3 | | Are you filing return of income under Seventh proviso to section 139(1) but otherwise not required to furnish return of income?
    IncrExpAggAmt2LkTrvFrgnCntryFlg | | s | | @YN | @YN | | | Have you incurred expenditure of an amount or aggregate of amount exceeding Rs. 2 lakhs for travel to a foreign country for yourself or for any other person?
    AmtSeventhProvisio139ii | | i | 200001..99999999999999 | | | | | Amount (Rs)
    IncrExpAggAmt1LkElctrctyPrYrFlg | | s | | @YN | @YN | | | Have you incurred expenditure of amount or aggregate of amount exceeding Rs. 1 lakh on payment of electricity bill?
    AmtSeventhProvisio139iii | | i | 100001..99999999999999 | | | | | Amount (Rs)
    Clauseiv7provisio139i | +clauseiv7provisio139i | s | | @YN | @YN | | | Are you required to file a return as per other conditions prescribed under clause (iv) of seventh proviso to section 139(1)?
    Clauseiv7provisio139iDtls | +clauseiv7provisio139iDtls | a | ..2 | | | | | Conditions under clause (iv) of seventh proviso to section 139(1)
      Clauseiv7provisio139iNature | +clauseiv7provisio139iNature | s | | | @CLAUSE_IV_NATURE | | | Nature of condition
      Clauseiv7provisio139iAmount | +clauseiv7provisio139iAmount | i | amt | | | | | Amount (Rs)
    AsseseeRepFlg | | s | | @YN | @YN | | | Whether return is being filed by a representative assessee?
    AssesseeRep | | o | | | | | | Details of Representative Assessee
      RepName | | s | 1..125 | @TEXT | | | | Name of the representative
      RepEmailID | | s | 0..125 | @EMAIL | | | | Email ID of the representative
      Repcontact | NA | o | | | | | | Mobile No. of the representative
        CountryCodeRepMobileNo | | i | 1..99999 | @CC | | | | Country Code
        RepMobileNo | | i | 10000..9999999999 | @MOBILE | | | | Mobile No.
    Dummy1_warning | =Dummy1_warning | s | | | | | | Know more about the new tax regime
  Bank_Details | NA | o | | | | | | Bank Details
    BankAccountDtls | =Refund.BankAccountDtls | o | | | | | | Details of all Bank Accounts held in India at any time during the previous year
      AddtnlBankDetails | | a | 1..0 | | | | | Bank Account Details
        IFSCCode | | s | | @IFSC | | | | IFSC Code of the Bank
        BankName | | s | 1..125 | @TEXT | | 1 | | Name of the Bank
        BankAccountNo | | s | 1..20 | @LOANACC | | | | Account Number
        AccountType | | s | | | @ACCOUNT_TYPE | | | Type of Account
        UseForRefund | | s | | | @TRUE_FALSE | | | Select Account for Refund Credit
    RefundDue_Unused1 | =Refund.RefundDue | i | amt | | | 3 | | Amount of refund due
`;

const MOBILE_10 = 'Please enter a valid 10 digit Primary Mobile No.';

export const MESSAGES_Personal_Information: Record<string, FieldMessagesSpec> = {
  'Profile.SurNameOrOrgName': { b: { 0: 'Last Name is mandatory' } },
  'Profile.PAN': { b: { 0: 'PAN is mandatory', 3: 'Invalid PAN. PAN format should be First 5 alphabets, then 4 digits, then alphabet' } },
  'Profile.DOB': {
    b: { 0: 'Date of Birth is mandatory', 3: 'Please enter a valid date in dd/mm/yyyy format' },
    v: ['The date should not be on or after "01/04/2026" for AY 2026-27.'],
  },
  'Profile.AadhaarCardNo': {
    b: { 3: 'Please enter the Aadhaar number in valid format' },
    v: ['Please enter valid aadhaar number'],
  },
  Contact: { v: ['Is the secondary address same as primary address? is mandatory'] },
  'Contact.ContactDetails.Mobile_No1.CountryCodeMobile': { b: { 0: 'Country code is mandatory' } },
  'Contact.ContactDetails.Mobile_No1.MobileNo': {
    b: { 0: 'Primary Mobile No. in Sheet: Personal Information is mandatory.', 1: MOBILE_10, 3: MOBILE_10 },
    v: [MOBILE_10, 'Please enter a valid Primary Mobile No.', "Primary Mobile No. cannot begin with '0'."],
  },
  'Contact.ContactDetails.Mobile_No2.CountryCodeMobileNoSec': { b: { 0: 'Country code is mandatory' } },
  'Contact.ContactDetails.Mobile_No2.MobileNoSec': {
    b: { 3: 'Please enter a valid 10 digit Secondary mobile number.' },
    v: ['Please enter a valid 10 digit Secondary mobile number.', "Secondary mobile number cannot begin with '0'."],
  },
  'Contact.ContactDetails.EmailAddress': {
    b: { 0: 'Primary Email ID of the taxpayer is mandatory in tab: Part A General Information.', 3: 'Please enter a valid Email ID' },
  },
  'Contact.ContactDetails.EmailAddressSec': { b: { 3: 'Please enter a valid Email ID' } },
  'Contact.AddressDetails.Address.ResidenceNo': { b: { 0: 'Flat/Door/Block No. is mandatory' } },
  'Contact.AddressDetails.Address.LocalityOrArea': { b: { 0: 'Area/Locality is mandatory' } },
  'Contact.AddressDetails.Address.CityOrTownOrDistrict': { b: { 0: 'Town/City/District is mandatory' } },
  'Contact.AddressDetails.Address.StateCode': {
    b: { 0: 'State is mandatory' },
    v: ['Country cannot be other than India as you have selected an Indian state'],
  },
  'Contact.AddressDetails.Address.CountryCode': {
    b: { 0: 'Country is mandatory' },
    v: [
      'Country cannot be India since state is Foreign',
      'Country cannot be other than India as you have selected an Indian state',
      'Please select state as "Foreign" if country is selected other than India.',
    ],
  },
  'Contact.AddressDetails.Address.PinCode': {
    b: { 0: 'Pin code is mandatory', 1: 'Pin Code must be exactly 6 digits and should not start with zero', 2: 'Pin Code must be exactly 6 digits and should not start with zero', 3: 'Pin Code must be exactly 6 digits and should not start with zero' },
  },
  'Contact.AddressDetails.Address.ZipCode': { b: { 0: 'Zip Code is compulsory, if there is no Zip Code then select ""No ZIP Code""' } },
  'Contact.AddressDetails.SecondaryAdd': { b: { 0: 'Is the secondary address same as primary address? is mandatory' } },
  'Contact.AddressDetails.AlternateAddress.ResidenceNo': { b: { 0: 'Flat/Door/Block No. is mandatory' } },
  'Contact.AddressDetails.AlternateAddress.LocalityOrArea': { b: { 0: 'Area/Locality is mandatory' } },
  'Contact.AddressDetails.AlternateAddress.CityOrTownOrDistrict': { b: { 0: 'Town/City/District is mandatory' } },
  'Contact.AddressDetails.AlternateAddress.StateCode': {
    b: { 0: 'State is mandatory' },
    v: ['Country cannot be other than India as you have selected an Indian state'],
  },
  'Contact.AddressDetails.AlternateAddress.CountryCode': {
    b: { 0: 'Country is mandatory' },
    v: [
      'State cannot be outside India, as you have selected country – India',
      'Country cannot be other than India as you have selected an Indian state',
      'Please select state as "Foreign" if country is selected other than India.',
    ],
  },
  'Contact.AddressDetails.AlternateAddress.PinCode': {
    b: { 0: 'Pin code is mandatory', 1: 'Pin Code must be exactly 6 digits and should not start with zero', 2: 'Pin Code must be exactly 6 digits and should not start with zero', 3: 'Pin Code must be exactly 6 digits and should not start with zero' },
  },
  'Contact.AddressDetails.AlternateAddress.ZipCode': { b: { 0: 'Zip Code is compulsory, if there is no Zip Code then select ""No ZIP Code""' } },
  EmployerCategory: { b: { 0: 'Nature of Employment is mandatory' } },
  'FilingStatus.ReturnFileSec': {
    b: { 0: 'Filing section is mandatory' },
    w: ['119(2)(b)- After condonation of delay should be filed after expiry of due date mentioned in 139(1)/139(4).'],
  },
  'FilingStatus.ReceiptDate.ReceiptNo': { b: { 0: 'Receipt number is mandatory', 2: 'Receipt number must be exactly 15 digits', 3: 'Receipt number must be exactly 15 digits' } },
  'FilingStatus.ReceiptDate.OrigRetFiledDate': {
    b: { 0: 'Date of filing of original return is mandatory', 3: 'Please enter a valid date in dd/mm/yyyy format' },
    v: ['Date of filing of original return cannot be prior to 01/04/2026 of AY 26-27', 'Date of filing of original return shall not be beyond system date'],
  },
  'FilingStatus.ReceiptDate.NoticeNo': { b: { 0: 'Notice number is mandatory', 3: 'Notice number can contain only letters, digits and "/"' } },
  'FilingStatus.ReceiptDate.NoticeDateUnderSec': {
    b: { 0: 'Date of Notice/Order is mandatory', 3: 'Please enter a valid date in dd/mm/yyyy format' },
    v: ['Date of Notice/Order cannot be prior to 01/04/2026', "Date of Notice/Order cannot be greater than system's date."],
  },
  'FilingStatus.OptOutNewTaxRegime': {
    b: { 0: 'Selection of either of the options for Do you wish to exercise the option u/s 115BAC(6) of Opting out of new tax regime ?  is mandatory' },
  },
  'FilingStatus.SeventhProvisio139': { b: { 0: 'Please select whether you are filing return under seventh proviso to section 139(1)' } },
  'FilingStatus.IncrExpAggAmt2LkTrvFrgnCntryFlg': { b: { 0: 'Please select Yes or No for expenditure on foreign travel' } },
  'FilingStatus.AmtSeventhProvisio139ii': { b: { 0: 'Amount entered cannot be less than or equal to Rs 2 Lakhs', 1: 'Amount entered cannot be less than or equal to Rs 2 Lakhs' } },
  'FilingStatus.IncrExpAggAmt1LkElctrctyPrYrFlg': { b: { 0: 'Please select Yes or No for expenditure on electricity' } },
  'FilingStatus.AmtSeventhProvisio139iii': { b: { 0: 'Amount entered cannot be less than or equal to Rs 1 Lakhs', 1: 'Amount entered cannot be less than or equal to Rs 1 Lakhs' } },
  'FilingStatus.Clauseiv7provisio139i': {
    b: { 0: 'Please select Yes or No for the conditions under clause (iv) of seventh proviso to section 139(1)' },
    v: ['Please select atleast one of the conditions prescribed under clause (iv) of seventh proviso to section 139(1)'],
  },
  'FilingStatus.Clauseiv7provisio139iDtls.Clauseiv7provisio139iNature': { b: { 0: 'Please select the nature of condition' } },
  'FilingStatus.Clauseiv7provisio139iDtls.Clauseiv7provisio139iAmount': {
    b: { 0: 'Please enter the amount' },
    v: [
      'Please select radio button as "No" if aggregate of tax deducted at source and tax collected at source during the previous year, in the case of the person, is less than twenty-five thousand rupees (or fifty-thousand for senior citizen)',
      'Please select radio button as "No" if total deposits in a savings bank account is less than fifty lakh rupees in the previous year',
    ],
  },
  'FilingStatus.AsseseeRepFlg': { b: { 0: 'Please select whether return is filed by Representative assessee.' } },
  'FilingStatus.AssesseeRep.RepName': { b: { 0: 'Name of the representative is mandatory' } },
  'FilingStatus.AssesseeRep.RepEmailID': { b: { 0: 'Email ID of the representative is mandatory', 3: 'Please enter a valid Email ID' } },
  'FilingStatus.AssesseeRep.Repcontact.CountryCodeRepMobileNo': { b: { 0: 'Country code is mandatory' } },
  'FilingStatus.AssesseeRep.Repcontact.RepMobileNo': {
    b: { 0: 'Mobile Number of the representative is mandatory' },
    v: ['Please enter a valid 10 digit Mobile Number.', "Mobile Number cannot begin with '0'."],
  },
  'Bank_Details.BankAccountDtls.AddtnlBankDetails': {
    v: [
      'Please select atleast one account in which you prefer to get your refund',
      'Bank account with type “Others” cannot be selected for refund credit as its not eligible for refund.',
    ],
  },
  'Bank_Details.BankAccountDtls.AddtnlBankDetails.IFSCCode': {
    b: { 0: 'IFS code is mandatory in bank details', 3: 'Please enter a valid IFSC in Bank Details.' },
    v: ['Please enter a valid IFSC in Bank Details.'],
  },
  'Bank_Details.BankAccountDtls.AddtnlBankDetails.BankName': { b: { 0: 'Name of the Bank is mandatory in bank details' } },
  'Bank_Details.BankAccountDtls.AddtnlBankDetails.BankAccountNo': { b: { 0: 'Please enter the Account Number in bank details', 3: 'Please enter a valid Account Number in bank details' } },
  'Bank_Details.BankAccountDtls.AddtnlBankDetails.AccountType': { b: { 0: 'please select type of account' } },
  'Bank_Details.BankAccountDtls.AddtnlBankDetails.UseForRefund': { v: ['Bank account with type “Others” cannot be selected for refund credit as its not eligible for refund.'] },
};
