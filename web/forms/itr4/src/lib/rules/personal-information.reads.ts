// What the rules of Part A General read: the inverse gives the field table's
// AffectedIDs_Formula (recompute) and AffectedIDs (check again).
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { addressReads } from 'orvane-shared/lib/form-kit/address-rules';
import { form10IeaReads } from 'orvane-shared/lib/schedules/general/form-10iea-rules';
import { ADDRESS_SPECS, BANK, CD, FS, ID, PI, REP, SP, TR } from './personal-information.ids';

const RD = FS + 'ReturnDetails.';
const returnDetails = ['ReceiptNo', 'OrigRetFiledDate', 'NoticeNo', 'NoticeDateUnderSec'].map((f) => RD + f);

for (const spec of [ADDRESS_SPECS.primary, ADDRESS_SPECS.secondary]) declareReads('ITR4', addressReads(spec));

declareReads('ITR4', {
  formula: {
    [PI + 'Profile.SurNameOrOrgName']: [ID.status, PI + 'Profile.FirstName', PI + 'Profile.MiddleName'],
    [ID.employerCategory]: [ID.status],
    [CD + 'Mobile_No1.CountryCodeMobile']: [ID.country],
    [CD + 'Mobile_No2.CountryCodeMobileNoSec']: [ID.country, CD + 'Mobile_No2.MobileNoSec'],
    ...Object.fromEntries(returnDetails.map((f) => [f, [ID.returnFileSec]])),
    ...form10IeaReads(TR, [ID.status]),
    [SP + 'SeventhProvisio139']: [ID.returnFileSec],
    [SP + 'IncrExpAggAmt2LkTrvFrgnCntryFlg']: [SP + 'SeventhProvisio139'],
    [SP + 'IncrExpAggAmt1LkElctrctyPrYrFlg']: [SP + 'SeventhProvisio139'],
    [SP + 'Clauseiv7provisio139i']: [SP + 'SeventhProvisio139'],
    [SP + 'AmtSeventhProvisio139ii']: [SP + 'IncrExpAggAmt2LkTrvFrgnCntryFlg'],
    [SP + 'AmtSeventhProvisio139i']: [SP + 'IncrExpAggAmt1LkElctrctyPrYrFlg'],
    [ID.clauseIv]: [SP + 'Clauseiv7provisio139i'],
    [FS + 'AssesseeDetails']: [FS + 'AsseseeRepFlg'],
    [BANK + '.BankName']: [BANK + '.IFSCCode'],
    [ID.refundDue]: ['TaxSummaryDetails.Amount_Payable.TotalTaxesPaid_Dummy2', 'TaxSummaryDetails.Amount_Payable.TotTaxPlusIntrstPay_Dummy2'],
  },
  checks: {
    [CD + 'Phone.PhoneNo']: [CD + 'Phone.STDcode'],
    [CD + 'Mobile_No1.MobileNo']: [CD + 'Mobile_No1.CountryCodeMobile'],
    [CD + 'Mobile_No2.MobileNoSec']: [CD + 'Mobile_No2.CountryCodeMobileNoSec'],
    [REP + 'Repcontact.RepMobileNo']: [REP + 'Repcontact.CountryCodeRepMobileNo'],
    [TR + 'AssYrF10IEANewTaxReg']: [TR + 'Form10IEAAssYear'],
    [ID.clauseIv + '.Clauseiv7provisio139iAmount']: [ID.dob],
    [BANK + '.UseForRefund']: [BANK + '.AccountType'],
  },
});
