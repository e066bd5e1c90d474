// The English translation entries the ITR-1 field table implies: labels,
// the fields' own error and warning texts, and code labels. Double quotes
// inside a message are shown as single quotes.
import { messageFieldKey } from '../engine-api';
import { staticMapITR1 } from './itr1-definition';
import { DASHBOARD_NOTES, SCREEN_TEXTS } from '../pages/page-texts';
import { FIELD_NOTES, RADIO_NOTES } from './field-notes';

type Tree = Record<string, unknown>;

const SHARED_CODE_FIELDS = /(^|\.)(StateCode|CountryCode)$/;
const quotes = (t: string) => t.replace(/"/g, "'");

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

/** The drop-down fields of the screens: every field offering codes (state and country lists included). */
export function dropDownFieldIds(): string[] {
  return [...staticMapITR1].filter(([, r]) => r.Enum.size > 0 && r.JSONTag !== 'NA_Dummy').map(([id]) => id);
}

/** What a screen reader announces for each drop-down: "select <label>" and "<value> selected in <label>". */
function dropdownAnnouncements(labels: Record<string, string>): Record<string, string> {
  const out: Record<string, string> = {};
  for (const id of dropDownFieldIds()) {
    const key = messageFieldKey(id);
    const label = labels[key] ?? '';
    out[`${key}_select`] = `select ${label}`;
    out[`${key}_selected`] = `{{value}} selected in ${label}`;
  }
  return out;
}

export function formTranslations(): Tree {
  const labels: Record<string, string> = {};
  const errors: Record<string, Tree> = {};
  const warnings: Record<string, Tree> = {};
  const enums: Record<string, Record<string, string>> = {};
  for (const [id, r] of staticMapITR1) {
    const key = messageFieldKey(id);
    if (r.FieldName !== '') labels[key] = r.FieldName;
    const basic: Record<string, string> = {};
    r.ErrorMessages.basic.forEach((t, i) => {
      if (t !== '') basic[String(i)] = quotes(t);
    });
    const validation: Record<string, string> = {};
    r.ErrorMessages.validation.forEach((t, i) => (validation[String(i)] = quotes(t)));
    if (Object.keys(basic).length || Object.keys(validation).length) {
      errors[key] = { ...(Object.keys(basic).length ? { basic } : {}), ...(Object.keys(validation).length ? { validation } : {}) };
    }
    if (r.WarningMessages.length) warnings[key] = Object.fromEntries(r.WarningMessages.map((t, i) => [String(i), quotes(t)]));
    if (r.Enum.size > 0 && !SHARED_CODE_FIELDS.test(id)) {
      enums[key] = Object.fromEntries([...r.Enum].map(([c, l]) => [String(c), l]));
    }
  }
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
        dropdowns: dropdownAnnouncements(labels),
      },
      screens: SCREEN_TEXTS,
    },
  };
}
