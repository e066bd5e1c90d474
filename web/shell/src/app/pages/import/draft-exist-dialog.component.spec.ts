import { keptDraftKey } from './draft-exist-dialog.component';

describe('the kept draft a new filing replaces', () => {
  const drafts = {
    'ABCDE1234F_FORM_ITR1_26-27': 'a',
    'ABCDE1234F_FORM_ITR1_26-27_Info': 'i',
    'ABCDE1234F_FORM_ITR2_26-27': 'b',
    'ABCDE1234F_PREFILL_26_Info': 'i',
    'ABCDE1234F_PREFILL_26': 'c',
  };
  const vars = (mode: string, itr = 'ITR2') => ({ modeOfDataImport: mode, selectedITR: itr, assessmentYear: '2026', routingAy: '26' });
  it.each([
    ['import_json', 'ITR2', 'ABCDE1234F', 'ABCDE1234F_FORM_ITR2_26-27'],
    ['import_json', 'ITR3', 'ABCDE1234F', undefined],
    ['import_prefill', 'ITR2', 'abcde1234f', 'ABCDE1234F_PREFILL_26'],
    ['download_prefill', 'ITR2', 'ZZZZZ9999Z', undefined],
  ])('%s %s %s', (mode, itr, pan, key) => expect(keptDraftKey(drafts, vars(mode, itr), pan)).toBe(key));
});
