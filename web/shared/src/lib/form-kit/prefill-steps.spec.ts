import { prefillRun, type PrefillTarget } from './prefill-kit';
import { dividendInFirstWindow, exemptAllowanceRow, representativeGiven } from './prefill-steps';

/** A document and a record as plain maps; every field takes text or numbers. */
function memoryTarget(doc: Record<string, unknown>): PrefillTarget & { record: Map<string, unknown> } {
  const record = new Map<string, unknown>();
  return { record, globals: new Map(), read: (p) => doc[p], write: (id, v) => record.set(id, v), typeOf: (id) => (/Amount|DateRange/.test(id) ? 'number' : 'string') };
}

describe('pre-fill steps the forms share', () => {
  it('puts a statement dividend whole in the first window and 0 in the others', () => {
    const t = memoryTarget({ os: [{ othSrcNatureDesc: 'DIV', othSrcOthAmount: 4200 }] });
    prefillRun(t).rows('OS', 'os', (r) => dividendInFirstWindow(r));
    expect([...t.record].filter(([id]) => id.includes('DateRange'))).toEqual([
      ['OS.0.DividendInc.DateRange.Upto15Of6', 4200],
      ...['Upto15Of9', 'Up16Of9To15Of12', 'Up16Of12To15Of3', 'Up16Of3To31Of3'].map((f) => [`OS.0.DividendInc.DateRange.${f}`, 0]),
    ]);
  });

  it('keeps each allowance by its code, one without an amount only where the form asks', () => {
    const doc = { a: [{ salNatureDesc: '10(5)', salOthAmount: 900 }, { salNatureDesc: '10(13A)' }, { salOthAmount: 5 }] };
    const kept = (keepAbsent: boolean) => {
      const t = memoryTarget(doc);
      const run = prefillRun(t);
      run.rows('AL', 'a', exemptAllowanceRow(run.g, keepAbsent));
      return [...t.globals];
    };
    expect(kept(false)).toEqual([['10(5)', 900]]);
    expect(kept(true)).toEqual([['10(5)', 900], ['10(13A)', undefined]]);
  });

  it('names a representative only by a key given with a value', () => {
    const t = memoryTarget({ 'assesseeRep.repName': '', 'assesseeRep.repPAN': 'ABCDE1234F' });
    expect([representativeGiven(t, ['repName']), representativeGiven(t, ['repName', 'repPAN'])]).toEqual([false, true]);
  });
});
