// No field of a form's personal information falls back to the common "Field
// is mandatory" where the form words a missing value of its own: the fields on
// the common text are exactly those the form gives no such text (ITR-3's own
// check stands beside its Part A General rules).
import type { FieldTable } from '../../../shared/src/lib/engine/types';
import { createStaticMap as itr1, staticMapITR1 } from '../../../forms/itr1/src/lib/definition/itr1-definition';
import { createStaticMap as itr2, staticMapITR2 } from '../../../forms/itr2/src/lib/definition/itr2-definition';
import { createStaticMap as itr4, staticMapITR4 } from '../../../forms/itr4/src/lib/definition/itr4-definition';

const P = 'Personal_Information.';

/** The leaves of a section that take the common missing-value text. */
function onCommonText(fields: FieldTable, section: RegExp): string[] {
  return [...fields]
    .filter(([id, r]) => section.test(id) && r.DataType !== 'object' && r.DataType !== 'array' && !r.ErrorMessages.basic[0])
    .map(([id]) => id)
    .sort();
}

describe('personal information: missing values told in the form\'s own words', () => {
  it('ITR-1: only fields the form words no text for (optional, locked or computed ones) take the common one', () => {
    itr1();
    expect(onCommonText(staticMapITR1, /^Personal_Information\./)).toEqual([
      `${P}Bank_Details.BankAccountDtls.AddtnlBankDetails.UseForRefund`, `${P}Bank_Details.RefundDue_Unused1`,
      `${P}Contact.AddressDetails.Address.ResidenceName`, `${P}Contact.AddressDetails.Address.RoadOrStreet`,
      `${P}Contact.AddressDetails.AlternateAddress.ResidenceName`, `${P}Contact.AddressDetails.AlternateAddress.RoadOrStreet`,
      `${P}Contact.ContactDetails.EmailAddressSec`, `${P}Contact.ContactDetails.Mobile_No2.MobileNoSec`,
      `${P}FilingStatus.Dummy1_warning`, `${P}FilingStatus.ItrFilingDueDate`,
      `${P}Profile.AadhaarCardNo`, `${P}Profile.FirstName`, `${P}Profile.MiddleName`,
    ]);
  });

  it('ITR-1: the texts it gives stand in the field table', () => {
    itr1();
    expect(staticMapITR1.get(`${P}Contact.ContactDetails.EmailAddress`)!.ErrorMessages.basic[0]).not.toBe('');
    expect(staticMapITR1.get(`${P}FilingStatus.ReturnFileSec`)!.ErrorMessages.basic[0]).not.toBe('');
  });

  it('ITR-2: Part A General words its checks on save and change, never a missing value of its own', () => {
    itr2();
    const leaves = [...staticMapITR2].filter(([id, r]) => /^PartA_GEN1\./.test(id) && r.DataType !== 'object' && r.DataType !== 'array');
    expect(leaves.length).toBeGreaterThan(80);
    expect(onCommonText(staticMapITR2, /^PartA_GEN1\./)).toEqual(leaves.map(([id]) => id).sort());
  });

  it('ITR-4: only fields the form words no text for take the common one', () => {
    itr4();
    const FS = `${P}FilingStatus.`;
    expect(onCommonText(staticMapITR4, /^Personal_Information\./)).toEqual([
      `${P}Bank_Details.BankAccountDtls.AddtnlBankDetails.UseForRefund`,
      `${P}Contact.Address.AddressDetails.ResidenceName`, `${P}Contact.Address.AddressDetails.RoadOrStreet`,
      `${P}Contact.Address.AlternateAddress.ResidenceName`, `${P}Contact.Address.AlternateAddress.RoadOrStreet`,
      `${P}Contact.ContactDetails.EmailAddressSec`, `${P}Contact.ContactDetails.Mobile_No2.MobileNoSec`,
      `${P}Contact.ContactDetails.Phone.PhoneNo`, `${P}Contact.ContactDetails.Phone.STDcode`,
      `${FS}Dummy1_warning`, `${FS}ItrFilingDueDate`,
      `${FS}ReturnDetails.OrigRetFiledDate`, `${FS}ReturnDetails.ReceiptNo`,
      `${FS}SeventhProvisio139Details.AmtSeventhProvisio139iii`, `${FS}SeventhProvisio139Details.Clauseiv7provisio139i`,
      `${FS}SeventhProvisio139Details.DepAmtAggAmtExcd1CrPrYrFlg`, `${FS}SeventhProvisio139Details.IncrExpAggAmt1LkElctrctyPrYrFlg`,
      `${FS}SeventhProvisio139Details.IncrExpAggAmt2LkTrvFrgnCntryFlg`,
      `${FS}TaxRegimeDetails.F10IEACurrAYNewRegime`, `${FS}TaxRegimeDetails.Note_Dummy1`, `${FS}TaxRegimeDetails.Note_dummy`,
      `${P}Profile.AadhaarCardNo`, `${P}Profile.DOB`, `${P}Profile.FirstName`, `${P}Profile.MiddleName`, `${P}Profile.PAN`,
      `${P}Profile.SurNameOrOrgName`, `${P}RefundDue`,
    ].sort());
  });
});
