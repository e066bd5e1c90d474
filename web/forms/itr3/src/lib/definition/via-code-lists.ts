// Patterns and code lists of Schedule VI-A.
import type { CodeList } from 'orvane-shared/lib/form-kit/table-format';

export const VIA_PATTERNS: Record<string, string> = {
  // Fifteen digits, not all zeros.
  VIA_ACK15: '^(?!0{15}$)[0-9]{15}$',
  VIA_PRAN: '[a-zA-Z0-9]{12}',
  // Letters, digits and blanks, at least one letter or digit.
  VIA_IDENTIFIER_TEXT: '^(?=.*[a-zA-Z0-9])[a-zA-Z0-9 ]*$',
};

export const VIA_CODE_LISTS: Record<string, CodeList> = {
  VIA_DDB_TYPE: [['1', 'Self or dependent'], ['2', 'Senior Citizen - Self or dependent']],
  VIA_DDB_DISEASE: [
    ['a', 'Dementia'], ['b', 'Dystonia Musculorum Deformans'], ['c', 'Motor Neuron Disease'], ['d', 'Ataxia'], ['e', 'Chorea'],
    ['f', 'Hemiballismus'], ['g', 'Aphasia'], ['h', 'Parkinsons Disease'], ['i', 'Malignant Cancers'],
    ['j', 'Full Blown Acquired Immuno-Deficiency Syndrome (AIDS)'], ['k', 'Chronic Renal failure'], ['l', 'Hematological disorders'],
    ['m', 'Hemophilia'], ['n', 'Thalassaemia'],
  ],
};
