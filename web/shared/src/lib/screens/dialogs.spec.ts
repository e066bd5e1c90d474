import { deleteConfirmResult, documentResultToast, hostResultToast, isConfirmed, SERVER_ERROR_KEY, toastData, yesNoResult } from './dialogs';

describe('dialog results and toasts', () => {
  it.each([
    ['proceed', { event: 'true' }],
    ['cancel', { event: 'false' }],
    ['close', { event: 'false' }],
  ] as const)('yes/no %s closes with %j', (b, r) => expect(yesNoResult(b)).toEqual(r));

  it.each([
    ['yes', { event: 'true' }, true],
    ['close', { event: 'false' }, false],
    ['no', undefined, false],
  ] as const)('delete confirmation %s gives %j, confirmed %s', (b, r, ok) => {
    expect(deleteConfirmResult(b)).toEqual(r);
    expect(isConfirmed(deleteConfirmResult(b))).toBe(ok);
  });

  it.each([null, '', 'true', { event: 'True' }])('%j is a refusal', (r) => expect(isConfirmed(r)).toBe(false));

  it.each([
    ['ok', SERVER_ERROR_KEY],
    ['', SERVER_ERROR_KEY],
    [undefined, SERVER_ERROR_KEY],
    ['common.errors.csv_row_skip', 'common.errors.csv_row_skip'],
  ])('toast %j shows %s', (m, shown) => {
    expect(toastData(m)).toEqual({ message: shown, icon: 'warning' });
  });

  it('host results: "err:" is an error, a path a success naming the file only', () => {
    expect(hostResultToast('err: disk full')).toEqual({ message: 'err: disk full', icon: 'error' });
    expect(hostResultToast('/home/u/Downloads/Form16_Sample.pdf')).toEqual({
      message: 'common.labels.download_saved', icon: 'success', translateOptions: { FILE: 'Form16_Sample.pdf' },
    });
  });

  const long = 'x'.repeat(252) + '.csv';
  it.each([
    ['a name too long', 'err:not allowed to write onto the folder', long, 'common.errors.download_long_name', long],
    ['a name too long in bytes', 'err:not allowed to write onto the folder', 'अ'.repeat(90) + '.csv', 'common.errors.download_long_name', 'अ'.repeat(90) + '.csv'],
    ['no name', 'err:not allowed to write onto the folder', '..', 'common.errors.download_bad_name', '..'],
    ['a folder that cannot be written', 'err:not allowed to write onto the folder', 'a.csv', 'common.errors.download_not_written', 'a.csv'],
    ['no home folder', 'err:cannot find home directory path', 'a.csv', 'common.errors.download_no_home', 'a.csv'],
    ['a missing document', 'err:cannot find asset', 'Form16_Sample.pdf', 'common.errors.download_no_document', 'Form16_Sample.pdf'],
  ])('a refused download with %s says why', (_what, result, name, message, file) => {
    expect(hostResultToast(result, name)).toEqual({ message, icon: 'error', translateOptions: { FILE: file } });
  });
});

describe('portal document results', () => {
  it.each([
    ['the relay\'s failure', 'err:Internal Server Error', 'common.errors.document_not_fetched'],
    ['any other relay text', 'err: timed out', 'common.errors.document_not_fetched'],
    ['a folder that cannot be written', 'err:not allowed to write onto the folder', 'common.errors.document_not_written'],
    ['no home folder', 'err:cannot find home directory path', 'common.errors.document_no_home'],
  ])('%s is said in the page\'s words, not the host\'s', (_what, result, message) => {
    expect(documentResultToast(result)).toEqual({ message, icon: 'error' });
  });

  it('a saved document names its file', () => {
    expect(documentResultToast('/home/u/Downloads/ACK123.pdf')).toEqual({
      message: 'common.labels.download_saved', icon: 'success', translateOptions: { FILE: 'ACK123.pdf' },
    });
  });
});
