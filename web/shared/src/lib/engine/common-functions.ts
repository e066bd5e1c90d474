// Where a figure of the return lives in each form, for the engine's flow
// pages. `read` is the record's typed read; the payment figures read through `Readers`.

import type { Readers } from '../form-kit/values';
import { recordModelOf } from './form-constants';

type Read = (id: string) => unknown;
const section = (formId: string) => recordModelOf(formId) === 'section';

export const getReturnFileSec = (formId: string, read: Read) =>
  read(section(formId) ? 'Personal_Information.FilingStatus.ReturnFileSec' : 'PartA_GEN1.FilingStatus.ReturnFileSec');

export const getResidentialStatus = (formId: string, read: Read) =>
  section(formId) ? 'RES' : read('PartA_GEN1.FilingStatus.ResidentialStatus');

export const getVerificationPan = (read: Read) => read('Verification.Declaration.AssesseeVerPAN');

export const getPan = (formId: string, read: Read) =>
  read(section(formId) ? 'Personal_Information.Profile.PAN' : 'PartA_GEN1.PersonalInfo.PAN');

export const getCapacity = (read: Read) => read('Verification.Capacity');

export const getStatus = (read: Read) => read('PartA_GEN1.PersonalInfo.Status');

/** The schedule of ITR-3 that asks for a payment figure. */
export type PaymentSource = 'PartB_TTI' | 'ScheduleTPSA';

export function paymentFigures(formId: string, r: Readers, from: PaymentSource = 'PartB_TTI') {
  const tpsa = formId === 'ITR3' && from === 'ScheduleTPSA';
  if (tpsa) {
    return {
      educationCess: r.n('ScheduleTPSA.HealthEducationCess'),
      totalInterest: 0,
      surcharge: r.n('ScheduleTPSA.Surcharge12Perc'),
      totalTaxPaid: r.n('ScheduleTPSA.TaxesPaid'),
      penalty: 0,
      others: 0,
      totalAmount: r.n('ScheduleTPSA.NetTaxPayables'),
    };
  }
  if (section(formId)) {
    const fee = r.n('Total_Tax_Liability.Total_Int_fee.LateFilingFee234F');
    const bal = r.n('TaxSummaryDetails.Amount_Payable.BalTaxPayable');
    return {
      educationCess: r.n('Total_Tax_Liability.Computatin_of_Tax.EducationCess'),
      totalInterest: r.n('Total_Tax_Liability.Total_Int_fee.TotalIntrstPay') - fee,
      surcharge: 0,
      totalTaxPaid: r.n(formId === 'ITR1' ? 'TaxSummaryDetails.Calculation_Taxable_Payable.TTP_Summary.TotalTaxesPaid_Dummy1' : 'Tax_Paid.TotalTaxesPaid'),
      penalty: 0,
      others: Math.min(bal, fee),
      totalAmount: bal,
    };
  }
  const c = 'PartB_TTI.ComputationOfTaxLiability';
  const fee = r.n(`${c}.IntrstPay.LateFilingFee234F`);
  const bal = r.n('PartB_TTI.TaxPaid.BalTaxPayable');
  const itr3 = formId === 'ITR3';
  return {
    educationCess: r.n(itr3 ? `${c}.TaxPayableOnTI.EducationCess` : `${c}.EducationCess`),
    totalInterest: r.n(`${c}.IntrstPay.TotalIntrstPay`) - fee,
    surcharge: r.n(itr3 ? `${c}.TaxPayableOnTI.TotalSurcharge` : `${c}.TotalSurcharge`),
    totalTaxPaid: r.n('PartB_TTI.TaxPaid.TaxesPaid.TotalTaxesPaid'),
    penalty: 0,
    others: Math.min(bal, fee),
    totalAmount: bal,
  };
}

/** [only e-verify now, options to offer] for the verification page; `pt` leaves every choice open. */
export function getEVerifyNowOptions(
  formId: string,
  read: Read,
  validateSuccessFlag: unknown,
  eVerifyNowOptionsRequired: string[],
  pt = false,
): [boolean, string[]] {
  if (pt) return [false, eVerifyNowOptionsRequired];
  if (validateSuccessFlag === 'true' || validateSuccessFlag === true) return [true, ['verifyUsingDSC']];
  const sec = String(getReturnFileSec(formId, read));
  const only =
    sec === '21' || (formId === 'ITR3' && read('PartA_GEN2.AuditInfo.LiableSec44ABflg') === 'Y');
  return [only, eVerifyNowOptionsRequired];
}

/** The route of a form's personal-information page below the form (the bank account pages hang below it too). */
export const personalInfoPage = (formId: string): string =>
  section(formId) ? 'personal_information' : formId === 'ITR2' ? 'parta_gen1' : 'parta_gen';

export function getPersonalInfoReturnUrl(formId: string, routingAy: string): string {
  const n = formId.replace(/^ITR/, '');
  return `/foreturns-ay${routingAy}/fo-orvane-form${n}/${personalInfoPage(formId)}`;
}
