// The English ITR-1 translation file: the entries the field table implies
// and the texts of the pages.
import { REGIME_LOCKED_BELATED } from 'orvane-shared/lib/form-kit/regime-texts';
import { dropdownAnnouncements, fieldTranslations, type TranslationTree } from 'orvane-shared/lib/form-kit/write-translations';
import { messageFieldKey } from '../engine-api';
import { staticMapITR1 } from './itr1-definition';
import { DASHBOARD_NOTES, SCREEN_TEXTS } from '../pages/page-texts';
import { FIELD_NOTES, LOCKED_NOTES, RADIO_NOTES } from './field-notes';

const SHARED_CODE_FIELDS = /(^|\.)(StateCode|CountryCode)$/;

const MOBILE = 'personal_information_contact_contactdetails_';
/** Labels beyond the fields': years, accessible names of the telephone controls, link texts. */
const LABEL_EXTRAS: Record<string, string> = {
  'AY2021-22': '2021-22',
  'AY2022-23': '2022-23',
  [`${MOBILE}mobile_no1_countrycodemobile_atlbl`]: 'Country Code',
  [`${MOBILE}mobile_no1_mobileno_atlbl`]: 'Mobile No.',
  [`${MOBILE}mobile_no2_countrycodemobilenosec_atlbl`]: 'Country Code',
  [`${MOBILE}mobile_no2_mobilenosec_atlbl`]: 'Mobile No.',
  personal_information_filingstatus_assesseerep_repcontact_countrycoderepmobileno_atlbl: 'Country Code',
  personal_information_filingstatus_dummy1_warning_link_pre_text: 'To know more about the new tax regime,',
  personal_information_filingstatus_dummy1_warning_link_text: 'click here',
  total_tax_liability_computatin_of_tax_dummy2_warning_link_text: 'Know more about relief u/s 89',
};

export function formTranslations(): TranslationTree {
  const { labels, errors, warnings, enums } = fieldTranslations(staticMapITR1, SHARED_CODE_FIELDS);
  const dropdowns = dropdownAnnouncements(staticMapITR1, labels);
  Object.assign(labels, LABEL_EXTRAS);
  const notes: Record<string, string> = { ...DASHBOARD_NOTES };
  for (const [id, t] of Object.entries(FIELD_NOTES)) notes[messageFieldKey(id)] = t;
  const radioNotes: Record<string, string> = {};
  for (const [id, byCode] of Object.entries(RADIO_NOTES)) {
    for (const [code, t] of Object.entries(byCode)) radioNotes[`${messageFieldKey(id)}_${code}`] = t;
  }
  return {
    itr1: {
      form: {
        labels,
        notes,
        faqs: {},
        radio_notes: radioNotes,
        // Why a question is shown but cannot be answered here.
        locked_notes: {
          personal_information_filingstatus_optoutnewtaxregime: REGIME_LOCKED_BELATED,
          ...Object.fromEntries(Object.entries(LOCKED_NOTES).map(([id, t]) => [messageFieldKey(id), t])),
        },
        errors,
        warnings,
        enums,
        pdf_labels: {
          gross_total_income_itr1_incomedeductions_income_from_os_othersincdtlsothsrc: 'B3 Income from Other Sources',
          gross_total_income_itr1_incomedeductions_exempt_income_exemptincagriothus10dtls:
            'Exempt Income : For reporting purpose and Income on which no tax is payable',
          total_deductions_schedulevia_sec80c_usrsection80c: 'Amount of Expenditure',
          total_deductions_schedulevia_sec80c_syssection80c: 'Amount of Eligble Deduction',
        },
        popups: {},
        dropdowns,
      },
      screens: SCREEN_TEXTS,
    },
  };
}
