// The pre-fill mapping of ITR-4 comes with its own change; until then a
// pre-filled return starts from the status and the questionnaire's answers.
import type { PrefillResult } from '../../../../../shared/src/lib/root/form-registration';

export const PrefillITR4 = {
  importPrefillITR4(): PrefillResult {
    return { skipped: [] };
  },
};
