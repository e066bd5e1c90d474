// The notes of the personal-information pages: the contact page's purpose,
// the tooltips of the regime questions and of the seventh proviso.
const FS = 'personal_information_filingstatus_';

export const PERSONAL_INFORMATION_NOTES: Record<string, string> = {
  personal_information_contact: 'Details furnished here will be used for communication purposes',
  [`${FS}taxregimedetails_form10ieaearlierayoldregime`]:
    'Under the new tax regime, which applies unless you opt out of it, a loss under the head house property cannot be set off against other income, and these cannot be claimed: ' +
    'certain allowances under section 10; deductions under section 16 such as entertainment allowance and professional tax; ' +
    'interest on borrowed capital for a self-occupied house property; the deductions under Chapter VI-A other than the employer\u2019s contribution under section 80CCD(2).',
  [`${FS}taxregimedetails_f10ieacurraynewregime`]: 'If\u00a0No, then\u00a0furnish ITR in old tax regime.',
  [`${FS}taxregimedetails_f10ieacurrayoldregime`]: 'If answer to A23(B) is No, furnish ITR in new tax regime',
  [`${FS}seventhprovisio139details_seventhprovisio139`]:
    'To be \ufb01lled only if a person is not required to furnish a return of  income under section 139(1). But it is mandated to \ufb01le the return  due to one of three conditions mentioned below. Please note that  you can select more than one condition if applicable',
};
