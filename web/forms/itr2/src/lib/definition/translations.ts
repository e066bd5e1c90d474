// The English ITR-2 translation file: the entries the field table implies,
// the labels that differ from a field's name, and the texts of the pages.
import { REGIME_LOCKED_BELATED } from 'orvane-shared/lib/form-kit/regime-texts';
import {
  dropdownAnnouncements,
  fieldTranslations,
  type TranslationTree,
} from 'orvane-shared/lib/form-kit/write-translations';
import { staticMapITR2 } from './itr2-definition';
import { FIELD_NOTES } from './field-notes';
import { PAGE_NOTES } from './page-notes';
import { SCREEN_TEXTS, tileNotes } from './screen-texts';

// Their lists are the engine's country and state lookups.
const SHARED_CODE_FIELDS = /(^|\.)(StateCode|CountryCode|CountryCodeExcludingIndia|JurisdictionResidence)$/;

const OWN_LABELS: Record<string, string> = {
  verification_declaration_assesseeverpan: 'PAN of the person verifying ' + '_'.repeat(10) + ' ',
  form_itr2: 'Form_ITR2',
  'AY2021-22': '2021-22',
  'AY2022-23': '2022-23',
  parta_gen1_filingstatus_assesseerep_countrycoderepmobileno_atlbl: 'Country Code',
  partb_tti_computationoftaxliability_taxrelief_section89_link_text: 'Fill Form 10E to claim relief',
  // The scrip tables have no name of their own (their CSV template is "_template.csv").
  schedule112a_schedule112adtls: 'Scrip-wise details',
  schedule115ad_schedule115addtls: 'Scrip-wise details',
};

const CSV_HELP = {
  '0': { linkText: 'Instructions for filling Schedule 112A/115AD(1)(b)(iii)(p) (including instructions to fill CSV file)' },
};

export function formTranslations(): TranslationTree {
  const own = fieldTranslations(staticMapITR2, SHARED_CODE_FIELDS);
  const labels = { ...own.labels, ...OWN_LABELS };
  return {
    itr2: {
      form: {
        labels,
        notes: { ...tileNotes(), ...PAGE_NOTES, ...FIELD_NOTES },
        faqs: { schedule112a: CSV_HELP, schedule115ad: CSV_HELP },
        radio_notes: {
          parta_gen1_filingstatus_optoutnewtaxregime_N:
            "By selecting this option your income and tax computation shall be as per 'NEW TAX REGIME'",
          parta_gen1_filingstatus_optoutnewtaxregime_Y:
            "By selecting this option your income and tax computation shall be as per 'OLD TAX REGIME'",
        },
        // Why a question is shown but cannot be answered here.
        locked_notes: { parta_gen1_filingstatus_optoutnewtaxregime: REGIME_LOCKED_BELATED },
        errors: own.errors,
        warnings: own.warnings,
        enums: own.enums,
        pdf_labels: {},
        popups: {},
        dropdowns: dropdownAnnouncements(staticMapITR2, labels),
      },
      screens: SCREEN_TEXTS,
    },
  };
}
