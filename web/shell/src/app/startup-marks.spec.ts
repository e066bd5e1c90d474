// The page's start-up marks reach the host's listener when it listens, and
// do nothing (and never fail) when it does not.
import { startupMark } from './startup-marks';

describe('startupMark', () => {
  afterEach(() => delete (globalThis as Record<string, unknown>)['webkit']);

  it('posts the name to the host listener', () => {
    const posted: string[] = [];
    (globalThis as Record<string, unknown>)['webkit'] = { messageHandlers: { orvaneMark: { postMessage: (n: string) => posted.push(n) } } };
    startupMark('year read');
    expect(posted).toEqual(['year read']);
  });

  it.each<[string, unknown]>([
    ['no webkit object', undefined],
    ['no listener', { messageHandlers: {} }],
    ['a listener that throws', { messageHandlers: { orvaneMark: { postMessage: () => { throw new Error('gone'); } } } }],
  ])('%s: nothing happens', (_, webkit) => {
    if (webkit !== undefined) (globalThis as Record<string, unknown>)['webkit'] = webkit;
    expect(() => startupMark('app started')).not.toThrow();
  });
});
