import { deleteConfirmResult, hostResultToast, isConfirmed, SERVER_ERROR_KEY, toastData, yesNoResult } from './dialogs';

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

  it('host results: "err:" is an error, a path a success', () => {
    expect(hostResultToast('err: disk full').icon).toBe('error');
    expect(hostResultToast('/home/u/Downloads/Form16_Sample.pdf')).toEqual({ message: '/home/u/Downloads/Form16_Sample.pdf', icon: 'success' });
  });
});
