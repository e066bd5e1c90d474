// No field of Part A General shows the common "Field is mandatory" where the
// form words a missing value of its own.
import { staticMapITR4 } from './itr4-definition';

const PI = 'Personal_Information.';
const CD = `${PI}Contact.ContactDetails.`;
const A = `${PI}Contact.Address.AddressDetails.`;
const ALT = `${PI}Contact.Address.AlternateAddress.`;
const FS = `${PI}FilingStatus.`;
const TR = `${FS}TaxRegimeDetails.`;
const REP = `${FS}AssesseeDetails.AssesseeRepDetails.`;

const OWN: Array<[string, string]> = [
  [`${PI}Status`, 'Status is mandatory'],
  [`${PI}EmployerCategory`, 'Nature of Employment is mandatory'],
  [`${CD}EmailAddress`, 'Primary Email ID of the taxpayer is mandatory in tab: Part A General Information.'],
  [`${CD}Mobile_No1.CountryCodeMobile`, 'Country Code in Primary Mobile No. is mandatory.'],
  [`${CD}Mobile_No1.MobileNo`, 'Primary Mobile No. in Sheet: Personal Information is mandatory.'],
  [`${CD}Mobile_No2.CountryCodeMobileNoSec`, 'Country Code in Secondary Mobile No. in Sheet: Personal Information is mandatory.'],
  [`${A}ResidenceNo`, 'Flat/Door/Block No. is mandatory.'],
  [`${A}LocalityOrArea`, 'Area/Locality is mandatory.'],
  [`${A}CityOrTownOrDistrict`, 'Town/City/District is mandatory'],
  [`${A}PinCode`, 'Pin code is mandatory'],
  [`${A}StateCode`, 'State is mandatory'],
  [`${A}CountryCode`, 'Country is mandatory.'],
  [`${PI}Contact.Address.SecondaryAdd`, 'Is the secondary address same as primary address? is mandatory'],
  [`${ALT}ResidenceNo`, 'Flat/Door/Block No. is mandatory'],
  [`${ALT}LocalityOrArea`, 'Area/Locality is mandatory'],
  [`${ALT}CityOrTownOrDistrict`, 'Town/City/District is mandatory'],
  [`${ALT}StateCode`, 'State is mandatory.'],
  [`${ALT}PinCode`, 'Pin code is mandatory'],
  [`${FS}ReturnFileSec`, 'Filing section is mandatory'],
  [`${FS}ReturnDetails.NoticeNo`, "'Unique number/ DIN is mandatory for 'Filed in response to notice u/s' is '139(9)/142(1)/148/153C' or Filed u/s is '119(2)(b)'"],
  [`${TR}Form10IEAEarlierAYAckOldRegime`, "'Acknowledgement number of form 10-IEA' is mandatory."],
  [`${TR}Form10IEAEarlierAYAckNewRegime`, 'Acknowledgement Number of Form 10IEA is mandatory.'],
  [`${TR}F10IEAAckNoCurrAYNewTax`, 'Acknowledgement Number of Form 10IEA is mandatory.'],
  [`${TR}F10IEAAckNoCurrAYOldTax`, 'Acknowledgement Number of Form 10IEA is mandatory.'],
  [`${FS}SeventhProvisio139Details.SeventhProvisio139`,
    "Selection of either of the options for 'Are you filing return of income under Seventh proviso to section 139(1) but otherwise not required to furnish return of income?' is mandatory."],
  [`${FS}SeventhProvisio139Details.Clauseiv7provisio139iDtls.Clauseiv7provisio139iAmount`, 'Amount field is mandatory for the selected drop-down'],
  [`${REP}RepName`, 'Please enter the Name of representative assessee'],
  [`${REP}RepEmailID`, 'Email Address is mandatory'],
  [`${REP}Repcontact.CountryCodeRepMobileNo`, 'Country Code in  Contact No. of Representative assessee in Sheet: Personal Information is mandatory.'],
  [`${REP}Repcontact.RepMobileNo`, 'Mobile No. in  Contact No. of Representative assessee in Sheet: Personal Information is mandatory.'],
  [`${PI}Bank_Details.BankAccountDtls.AddtnlBankDetails.IFSCCode`, 'IFS code is mandatory in bank details'],
];

describe('ITR-4 Part A General: own texts of a missing value', () => {
  it.each(OWN)('%s', (id, text) => {
    expect(staticMapITR4.get(id)?.ErrorMessages.basic[0]).toBe(text);
  });
});
