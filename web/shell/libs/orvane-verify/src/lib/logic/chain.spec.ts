import { runChain } from './chain';

describe('DSC three-leg chain', () => {
  const make = (first: any, middle: any, last: any) => {
    const calls: string[] = [];
    const seen: any[] = [];
    const legs = {
      first: async () => (calls.push('first'), first),
      middle: async (r: any) => {
        calls.push('middle');
        seen.push(r);
        if (middle instanceof Error) throw middle;
        return middle;
      },
      last: async (d: string) => (calls.push('last:' + d), last),
    };
    return { legs, calls, seen };
  };

  it('runs the legs in order and hands the portal reply over unchanged', async () => {
    const first = { opaque: { a: 1 } };
    const { legs, calls, seen } = make(first, { responseData: 'R' }, { tokenList: ['T'] });
    expect(await runChain(legs)).toEqual({ kind: 'done', reply: { tokenList: ['T'] } });
    expect(calls).toEqual(['first', 'middle', 'last:R']);
    expect(seen[0]).toBe(first);
  });

  it.each([
    ['empty portal reply', {}, { responseData: 'R' }, { kind: 'noPortalReply' }, ['first']],
    ['missing portal reply', null, { responseData: 'R' }, { kind: 'noPortalReply' }, ['first']],
    ['signing error', { a: 1 }, { errorMessage: 'Token not present' }, { kind: 'signingError', message: 'Token not present' }, ['first', 'middle']],
    ['error with data still an error', { a: 1 }, { responseData: 'R', errorMessage: 'Bad PIN' }, { kind: 'signingError', message: 'Bad PIN' }, ['first', 'middle']],
  ])('%s', async (_n, first, middle, want, calls) => {
    const m = make(first, middle, {});
    expect(await runChain(m.legs)).toEqual(want);
    expect(m.calls).toEqual(calls);
  });

  it('stops at an unreachable signing service', async () => {
    const m = make({ a: 1 }, new Error('Host Call Failed'), {});
    await expect(runChain(m.legs)).rejects.toThrow('Host Call Failed');
    expect(m.calls).toEqual(['first', 'middle']);
  });
});
