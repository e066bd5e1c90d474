// English texts of the screens' own keys, used while the loaded translation
// files do not carry them (a key that translates to itself).

export const SCREEN_TEXTS: Record<string, string> = {
  'common.buttons.ok': 'OK',
  'common.buttons.cancel': 'Cancel',
  'common.buttons.proceed': 'Proceed',
  'common.buttons.yes': 'Yes',
  'common.buttons.no': 'No',
  'common.buttons.back': 'Back',
  'common.buttons.save': 'Save',
  'common.buttons.add_another': 'Add Another',
  'common.buttons.edit': 'Edit',
  'common.buttons.delete': 'Delete',
  'common.buttons.upload_csv': 'Upload CSV',
  'common.buttons.download_csv': 'Download CSV Template',
  'common.labels.confirmation': 'Confirmation',
  'common.labels.delete_confirm': 'Are you sure you want to delete?',
  'common.labels.loading': 'Loading',
  'common.labels.indicate_mandatory': 'Indicates mandatory fields',
  'common.labels.csv_errors': 'Errors in the CSV file',
  'common.labels.csv_column': 'Column',
  'common.labels.csv_row': 'Row',
  'common.labels.csv_error': 'Error',
  'labels.popupOpen': 'Pop-up open',
  'messages.server_error': 'Something went wrong, please try again after sometime',
  'common.errors.csv_header_mismatch': "Please import the details in correct template. You may download the same from 'Download CSV Template'",
  'common.errors.csv_row_skip': 'There were some rows which did not follow the template, hence were skipped',
};

/** The translation, or our own text when the files left the key untranslated. */
export function screenText(key: string, translated: string): string {
  return translated === key || translated === '' ? (SCREEN_TEXTS[key] ?? translated) : translated;
}
