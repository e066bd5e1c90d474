// Help notes of the tax and taxes-paid pages, the summary's info notes and
// the place of verification, by field id.
import { messageFieldKey } from 'orvane-shared/lib/engine/messages';
import { PAID, SUMMARY, TAX } from '../rules/tax-liability.ids';

const CREDIT_ONCE = 'Please be noted that credit will be allowed only once.';

export const TAX_NOTES_BY_ID: Record<string, string> = {
  [TAX.totalIncome]: 'Note: The Total Income Field includes LTCG u/s 112A . However, no tax would be payable on the said income.',
  [PAID.tds1Group]: '[As per FORM 16 issued by Employer(s)]',
  'Tax_Paid.TDSonOthThanSals': '[As per Form 16 A issued by Deductor(s)]',
  'Tax_Paid.ScheduleTDS3Dtls': '[As per Form 16C / 16D furnished by Payer(s)]',
  [TAX.relief89]:
    'If the return is being filed u/s 139(8A), then relief u/s 89, credit for which has not been claimed in earlier return needs to be disclosed after Schedule IT-2. Please be noted that credit will be provided only once.',
  [SUMMARY.advanceTax]: `If the return is being filed u/s 139(8A), then Details of payments of Advance Tax, credit for which has not been claimed in the earlier return needs to be disclosed in Schedule IT-2. ${CREDIT_ONCE}`,
  // Shown with the place of verification on the preview and submit page.
  'Verification.Place': 'Please mention the place from where the return is being uploaded.',
  [SUMMARY.selfAssessmentTax]: `If the return is being filed u/s 139(8A), then Details of payments of Self-Assessment Tax, credit for which has not been claimed in the earlier return needs to be disclosed separately in Schedule IT-2 as the credit for the same is not to be allowed under section 140B (2).${CREDIT_ONCE}`,
};

/** The notes under their translation keys (below "itr4.form.notes."). */
export const TAX_NOTES: Record<string, string> = Object.fromEntries(
  Object.entries(TAX_NOTES_BY_ID).map(([id, text]) => [messageFieldKey(id), text]),
);
