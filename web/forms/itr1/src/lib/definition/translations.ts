// The English translation entries the ITR-1 field table implies: labels,
// the fields' own error and warning texts, and code labels. Double quotes
// inside a message are shown as single quotes.
import { messageFieldKey } from '../engine-api';
import { staticMapITR1 } from './itr1-definition';
import { DASHBOARD_NOTES, SCREEN_TEXTS } from '../pages/page-texts';

type Tree = Record<string, unknown>;

const SHARED_CODE_FIELDS = /(^|\.)(StateCode|CountryCode)$/;
const quotes = (t: string) => t.replace(/"/g, "'");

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
  return {
    itr1: {
      form: {
        labels,
        notes: DASHBOARD_NOTES,
        faqs: {},
        radio_notes: {
          personal_information_filingstatus_optoutnewtaxregime_N:
            "By selecting this option your income and tax computation shall be as per 'NEW TAX REGIME'",
          personal_information_filingstatus_optoutnewtaxregime_Y:
            "By selecting this option your income and tax computation shall be as per 'OLD TAX REGIME'",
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
        dropdowns: {},
      },
      screens: SCREEN_TEXTS,
    },
  };
}
