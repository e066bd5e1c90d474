import { HostBridgeService } from './host-bridge.service';
import * as HostApp from './host/App';

type Calls = { name: string; args: unknown[] }[];

function fakeHost(answer: unknown = 'ok'): Calls {
  const calls: Calls = [];
  const names = [
    'DeleteDraft', 'DownloadAsset', 'DownloadFile', 'DownloadPDF', 'GetApplicableITRString', 'GetAssessmentYear',
    'GetDrafts', 'GetRootServiceData', 'GetVersion', 'HandleAPI', 'HandleDAPI', 'HandleEAPI', 'OpenExternalURL',
    'RelayFailure', 'ReplaceDraft', 'SaveDraft', 'SaveRootServiceData', 'WindowPrint',
  ];
  const app: Record<string, unknown> = {};
  for (const name of names) {
    app[name] = (...args: unknown[]) => {
      calls.push({ name, args });
      return Promise.resolve(answer);
    };
  }
  (window as any).orvane = { App: app };
  return calls;
}

describe('HostBridgeService.callHost', () => {
  afterEach(() => delete (window as any).orvane);

  const admitted = [
    'GetAssessmentYear', 'GetApplicableITRString', 'GetVersion', 'HandleAPI', 'HandleDAPI', 'RelayFailure', 'SaveDraft', 'GetDrafts',
    'DeleteDraft', 'ReplaceDraft', 'WindowPrint', 'DownloadFile', 'DownloadPDF', 'DownloadAsset', 'OpenExternalURL',
  ];

  it('admits exactly the fifteen operations, in order', () => {
    expect([...HostBridgeService.hostFunctions]).toEqual(admitted);
  });

  it.each(admitted)('forwards %s to the host and returns its answer', async (name) => {
    const calls = fakeHost('answer of ' + name);
    await expect(HostBridgeService.callHost(name, 'a')).resolves.toBe('answer of ' + name);
    expect(calls).toEqual([{ name, args: ['a'] }]);
  });

  it.each(['HandleEAPI', 'GetRootServiceData', 'SaveRootServiceData', 'Nope', '', 'getdrafts'])(
    'refuses %j though a host is present',
    async (name) => {
      const calls = fakeHost();
      await expect(HostBridgeService.callHost(name)).rejects.toBe('No such function is being exported from Host');
      expect(calls).toEqual([]);
    },
  );

  it('rejects every admitted call outside the desktop window', async () => {
    for (const name of admitted) {
      await expect(HostBridgeService.callHost(name)).rejects.toBe('Host functions not found');
    }
  });

  it('checks the name before the window', async () => {
    await expect(HostBridgeService.callHost('HandleEAPI')).rejects.toBe('No such function is being exported from Host');
  });

  it.each([
    ['GetDrafts', []],
    ['DeleteDraft', ['K_FORM_ITR1_26-27']],
    ['SaveDraft', ['k', 'dmFsdWU=', 'aW5mbw==']],
    ['ReplaceDraft', ['abcde1234f_PREFILL_26', 'ABCDE1234F_PREFILL_26', 'dmFsdWU=', 'aW5mbw==']],
    ['HandleAPI', ['prod', 'Login', '{"a":1}', 'true']],
  ] as [string, unknown[]][])('passes the arguments of %s exactly', async (name, args) => {
    const calls = fakeHost();
    await HostBridgeService.callHost(name, ...args);
    expect(calls[0].args).toEqual(args);
    expect(calls[0].args.length).toBe(args.length);
  });

  it('passes a host failure on as a rejection', async () => {
    (window as any).orvane = { App: { GetVersion: () => Promise.reject(new Error('boom')) } };
    await expect(HostBridgeService.callHost('GetVersion')).rejects.toThrow('boom');
  });
});

describe('bridge/host/App', () => {
  afterEach(() => delete (window as any).orvane);

  it.each([
    ['DeleteDraft', 1], ['DownloadAsset', 2], ['DownloadFile', 2], ['DownloadPDF', 2], ['GetApplicableITRString', 0],
    ['GetAssessmentYear', 0], ['GetDrafts', 0], ['GetRootServiceData', 0], ['GetVersion', 0], ['HandleAPI', 4],
    ['HandleDAPI', 4], ['HandleEAPI', 3], ['OpenExternalURL', 1], ['RelayFailure', 0], ['ReplaceDraft', 4], ['SaveDraft', 3], ['SaveRootServiceData', 1],
    ['WindowPrint', 0],
  ] as [string, number][])('%s forwards %i arguments', async (name, count) => {
    const calls = fakeHost('r');
    const fn = (HostApp as any)[name] as (...a: string[]) => Promise<unknown>;
    expect(fn.length).toBe(count);
    const args = Array.from({ length: count }, (_, i) => `arg${i}`);
    await expect(fn(...args)).resolves.toBe('r');
    expect(calls).toEqual([{ name, args }]);
  });

  it('has exactly the nineteen host operations', () => {
    expect(Object.keys(HostApp).length).toBe(19);
  });
});
