// What the personal-information rules read (see definition/reads.ts).
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { ADDRESS_READS } from './addresses';

const P = 'Personal_Information.';
const FS = `${P}FilingStatus.`;
const ADDR = `${P}Contact.AddressDetails.Address.`;
const ALT = `${P}Contact.AddressDetails.AlternateAddress.`;
const SEC = `${FS}ReturnFileSec`;

const formula: Record<string, string[]> = {
  [`${P}Contact.ContactDetails.Mobile_No1.CountryCodeMobile`]: [`${ADDR}CountryCode`],
  [`${P}Contact.ContactDetails.Mobile_No2.CountryCodeMobileNoSec`]: [
    `${P}Contact.ContactDetails.Mobile_No2.MobileNoSec`,
    `${P}Contact.ContactDetails.Mobile_No1.CountryCodeMobile`,
  ],
  [`${FS}ReceiptDate.ReceiptNo`]: [SEC],
  [`${FS}ReceiptDate.OrigRetFiledDate`]: [SEC],
  [`${FS}ReceiptDate.NoticeNo`]: [SEC],
  [`${FS}ReceiptDate.NoticeDateUnderSec`]: [SEC],
  // Its pass also drops the PIN of a foreign address and the ZIP code of an Indian one.
  [`${FS}OptOutNewTaxRegime`]: [SEC, `${ADDR}StateCode`, `${ADDR}CountryCode`, `${ALT}StateCode`, `${ALT}CountryCode`],
  [`${FS}SeventhProvisio139`]: [SEC],
  [`${P}Bank_Details.RefundDue_Unused1`]: [
    'Tax_Paid.Grp3.TotalTaxesPaid',
    'Total_Tax_Liability.Total_Tax_Fee_Intrst.TotTaxPlusIntrstPay',
  ],
  [`${P}Bank_Details.BankAccountDtls.AddtnlBankDetails.BankName`]: [`${P}Bank_Details.BankAccountDtls.AddtnlBankDetails.IFSCCode`],
};

const checks: Record<string, string[]> = {
  [`${P}Contact.ContactDetails.Mobile_No1.MobileNo`]: [`${P}Contact.ContactDetails.Mobile_No1.CountryCodeMobile`],
  [`${P}Contact.ContactDetails.Mobile_No2.CountryCodeMobileNoSec`]: [`${P}Contact.ContactDetails.Mobile_No2.MobileNoSec`],
  [`${FS}ReceiptDate.OrigRetFiledDate`]: [SEC],
  [`${FS}ReceiptDate.NoticeDateUnderSec`]: [SEC],
  [`${FS}IncrExpAggAmt2LkTrvFrgnCntryFlg`]: [`${FS}SeventhProvisio139`],
  [`${FS}AmtSeventhProvisio139ii`]: [`${FS}IncrExpAggAmt2LkTrvFrgnCntryFlg`],
  [`${FS}IncrExpAggAmt1LkElctrctyPrYrFlg`]: [`${FS}SeventhProvisio139`],
  [`${FS}AmtSeventhProvisio139iii`]: [`${FS}IncrExpAggAmt1LkElctrctyPrYrFlg`],
  [`${FS}Clauseiv7provisio139i`]: [`${FS}SeventhProvisio139`],
  [`${FS}Clauseiv7provisio139iDtls`]: [`${FS}Clauseiv7provisio139i`],
  [`${FS}Clauseiv7provisio139iDtls.Clauseiv7provisio139iAmount`]: [
    `${FS}Clauseiv7provisio139iDtls.Clauseiv7provisio139iNature`,
    `${P}Profile.DOB`,
  ],
  [`${FS}AssesseeRep`]: [`${FS}AsseseeRepFlg`],
  [`${FS}AssesseeRep.Repcontact.RepMobileNo`]: [`${FS}AssesseeRep.Repcontact.CountryCodeRepMobileNo`],
};

export const PERSONAL_INFORMATION_READS = declareReads('ITR1', { formula, checks });
// Both addresses: what the shared address rules read.
export const ADDRESS_BLOCK_READS = ADDRESS_READS.map((r) => declareReads('ITR1', r));
