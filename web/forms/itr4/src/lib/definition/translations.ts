// The English ITR-4 translation file: the entries the field table implies,
// the drop-down announcements, the summary's tile notes and the screens' texts.
import { dropdownAnnouncements, fieldTranslations, type TranslationTree } from 'orvane-shared/lib/form-kit/write-translations';
import { TREE_SCREEN_TEXTS } from 'orvane-shared/lib/screens/tree-screen-texts';
import { TAX_SUMMARY_TEXTS } from 'orvane-shared/lib/screens/tax-summary-texts';
import { TAX_NOTES } from './tax-notes';
import { PERSONAL_INFORMATION_NOTES } from './personal-information-notes';
import { INCOME_NOTES } from './income-notes';
import { DEDUCTION_NOTES } from './deduction-notes';
import { staticMapITR4 } from './itr4-definition';
import { CHAPTER_VIA_PREVIEW_LABELS } from '../preview/chapter-via-preview';

/** Codes shown from the shared lists (state, country and business names). */
const SHARED_CODE_FIELDS = /(StateCode|CountryCode|NatOfBus)/;

export const DASHBOARD_NOTES: Record<string, string> = {
  personal_information: 'Details of personal information, contact details, and bank account details',
  gross_total_income: 'Please verify your income sources as collected from various sources and proceed',
  disclosure_exempt_income: 'Kindly furnish information for the purpose of reporting',
  ltcg112a: 'Long Term capital gains u/s 112A not chargeable to Income-tax',
  total_deductions: 'Please verify your deduction details and proceed further',
  tax_paid: 'Please verify details of taxes paid by you in the last financial year and proceed further',
  total_tax_liability: 'Please verify your tax liability details and proceed further',
};

export function formTranslations(): TranslationTree {
  const { labels, errors, warnings, enums } = fieldTranslations(staticMapITR4, SHARED_CODE_FIELDS);
  const dropdowns = dropdownAnnouncements(staticMapITR4, labels);
  return {
    itr4: {
      form: { labels, notes: { ...DASHBOARD_NOTES, ...TAX_NOTES, ...PERSONAL_INFORMATION_NOTES, ...INCOME_NOTES, ...DEDUCTION_NOTES }, faqs: {}, radio_notes: {}, errors, warnings, enums, pdf_labels: { ...CHAPTER_VIA_PREVIEW_LABELS }, popups: {}, dropdowns },
      screens: { ...TREE_SCREEN_TEXTS, ...TAX_SUMMARY_TEXTS },
    },
  };
}
