import { downloadAsset, downloadText, SAMPLE_DOCUMENTS } from './host-downloads';
import { base64ToText } from '../bridge/text-base64';

describe('downloads through the host', () => {
  it.each([
    ['/home/u/Downloads/a.csv', { message: 'common.labels.download_saved', icon: 'success', translateOptions: { FILE: 'a.csv' } }],
    ['err:permission denied', { message: 'err:permission denied', icon: 'error' }],
  ])('a text file: host answer %s gives %j', async (answer, toast) => {
    const call = vi.fn(() => Promise.resolve(answer));
    expect(await downloadText(call, '"Name ""x""",', 'a.csv')).toEqual(toast);
    const [fn, b64, name] = call.mock.calls[0] as unknown as [string, string, string];
    expect([fn, base64ToText(b64), name]).toEqual(['DownloadFile', '"Name ""x""",', 'a.csv']);
  });

  it('a refused host call is an error toast, never a success', async () => {
    const t = await downloadAsset(() => Promise.reject('Host functions not found'), ...SAMPLE_DOCUMENTS[0]);
    expect(t).toEqual({ message: 'err:Host functions not found', icon: 'error' });
  });

  it('samples are asked for under the documents folder with their download names', async () => {
    const call = vi.fn(() => Promise.resolve('/p'));
    for (const [file, name] of SAMPLE_DOCUMENTS) await downloadAsset(call, file, name);
    expect(call.mock.calls[7]).toEqual(['DownloadAsset', 'assets/orvane-shared/documents/8_Investment_Premium.pdf', 'Investment_Premium.pdf']);
    expect(call).toHaveBeenCalledTimes(8);
  });
});
