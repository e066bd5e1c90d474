// No field of Part A General falls back to the common "Field is mandatory"
// where the form words a missing value of its own.
import { staticMapITR3 } from '../definition/itr3-definition';

const PI = 'PartA_GEN1.PersonalInfo.';
const FS = 'PartA_GEN1.FilingStatus.';
const AI = 'PartA_GEN2.AuditInfo.';

/** Fields that are never required, so never missing. */
const OPTIONAL = [
  `${PI}AssesseeName.FirstName`, `${PI}AssesseeName.MiddleName`, `${PI}DateofBusCommencement`, `${PI}AadhaarCardNo`,
  `${PI}Address.ResidenceName`, `${PI}Address.RoadOrStreet`, `${PI}Address.EmailAddressSec`, `${PI}Address.MobileNoSec`,
  `${PI}AlternateAddress.ResidenceName`, `${PI}AlternateAddress.RoadOrStreet`,
  `${FS}TotalPrStayIndiaPrevYr`, `${FS}TotalPrStayIndia4PrecYr`,
  ...['P44AD', 'P44ADA', 'P44AE', 'P44BB'].map((k) => `${AI}BiiDetails.${k}`), `${AI}AudFrmAadhaar`, `${AI}AuditDetails.OthAuditDtls`,
  `${AI}AuditReportDetails.OthAuditDtlsOthThanITAct`, 'PartA_GEN2.NatOfBus.NatureOfBusiness.TradeName1', 'PartA_GEN2.NatOfBus.NatureOfBusiness.Description',
];
/** Required fields the form words no missing text for: the common one is theirs. */
const COMMON_TEXT = [
  `${PI}AssesseeName.SurNameOrOrgName`, `${PI}PAN`, `${PI}Address.Phone.STDcode`, `${PI}Address.Phone.PhoneNo`,
  `${FS}Clauseiv7provisio139i`, `${FS}NumberOfUsers`, `${FS}LEIDtls.ValidUptoDate`,
  `${AI}AuditDetails.AuditedSection`, `${AI}AuditDetails.DateOfAudit`, `${AI}AuditReportDetails.OtherITActFlag`, `${AI}AuditReportDetails.DateOfAudit`,
];

describe('ITR-3 Part A General: own texts', () => {
  const leaves = [...staticMapITR3].filter(([id, r]) => /^PartA_GEN[12]\./.test(id) && r.DataType !== 'object' && r.DataType !== 'array');

  it('every field that can be missing has its own text, but for those worded with the common one', () => {
    const fallback = leaves.filter(([id, r]) => !r.ErrorMessages.basic[0] && !OPTIONAL.includes(id)).map(([id]) => id);
    expect(fallback.sort()).toEqual([...COMMON_TEXT].sort());
  });

  it.each([
    [`${PI}Address.EmailAddress`, 3, 'Invalid E-mail ID. Please retry in schedule Part A General'],
    [`${PI}AlternateAddress.CountryCode`, 0, 'Country is mandatory in tab: Part A General Information in Part A General'],
    [`${PI}AlternateAddress.RoadOrStreet`, 2, "Road/ Street/Post office cannot be more than 50 characters in schedule Part A General under Personal Information'"],
    [`${PI}Address.CountryCodeMobile`, 0, 'Country Code in Mobile Number1 in Sheet: Personal Information is mandatory in Part A General .'],
    [`${FS}ReceiptNo`, 3, 'Invalid Receipt number. Please retry in schedule Part A General'],
    [`${FS}NoticeDate`, 0, 'Please enter the date of Notice u/s 139(9)/142(1)/148/153C/119(2)(b)/section 139 read with section 92CD in schedule Part A General'],
    [`${FS}F10IEADateCurrAYOldTax`, 3, 'Please enter correct date in dd/mm/yyyy format for Form 10IEA for AY 2026-27.'],
    [`${FS}SeventhProvisio139`, 0,
      "Selection of either of the options for 'Are you filing return of income under Seventh proviso to Section 139(1)' is mandatory in Part A General Information in Part A General Information"],
    [`${FS}BenefitUs115HFlg`, 0, 'Please select whether you want to claim the benefit u/s 115H or not in Part A General'],
    [`${FS}LEIDtls.LEINumber`, 0, 'Please enter the valid LEI Number in schedule Part A General.'],
    [`${FS}LEIDtls.LEINumber`, 3, 'Please enter the valid LEI Number in schedule Part A General'],
  ])('%s slot %i reads as written', (id, slot, text) => {
    expect(staticMapITR3.get(id)!.ErrorMessages.basic[slot]).toBe(text);
  });
});
