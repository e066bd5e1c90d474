// The English ITR-1 translation file: the entries the field table implies
// and the texts of the pages.
import { fieldTranslations, type TranslationTree } from '../../../../../shared/src/lib/form-kit/write-translations';
import { staticMapITR1 } from './itr1-definition';
import { DASHBOARD_NOTES, SCREEN_TEXTS } from '../pages/page-texts';

const SHARED_CODE_FIELDS = /(^|\.)(StateCode|CountryCode)$/;

export function formTranslations(): TranslationTree {
  const { labels, errors, warnings, enums } = fieldTranslations(staticMapITR1, SHARED_CODE_FIELDS);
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
