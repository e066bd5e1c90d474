// The plain copies of the ITR-3 pre-fill map walked pair by pair on the road's
// document: every (target, source) pair lands in its field, rows by position,
// inner rows under their own outer row, second sources after the first; the
// target spelling of a source key is never read.
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { describe, expect, it } from 'vitest';
import { getMapKey } from 'orvane-shared/lib/engine/paths';
import { lowerPath, type CopyLine } from 'orvane-shared/lib/form-kit/prefill-kit';
import { recordingTarget } from 'orvane-shared/lib/form-kit/prefill-testing';
import { staticMapITR3 } from '../definition/itr3-definition';
import { registerITR3 } from '../rules/engine-testing';
import { importPrefillITR3, PREFILL_LINES_ITR3 } from './prefill-itr3';

type Doc = Record<string, any>;
const FIXTURE: Doc = JSON.parse(readFileSync(resolve(process.cwd(), '../e2e/fixtures/itr3-prefill.json'), 'utf8'));

/** The pairs of a line: target key and source key. */
const pairsOf = (l: CopyLine): Array<[string, string]> => [
  ...(l.same ?? []).map((k) => [k, k] as [string, string]),
  ...(l.lower ?? []).map((k) => [k, lowerPath(k)] as [string, string]),
  ...Object.entries(l.named ?? {}),
];
const split = (path: string): [string, string | undefined] => {
  const [outer, inner] = path.split('[].');
  return [outer, inner];
};
const at = (o: unknown, path: string): unknown => path.split('.').reduce<any>((v, k) => (v !== null && typeof v === 'object' ? v[k] : undefined), o);
function put(o: Doc, path: string, v: unknown): void {
  const keys = path.split('.');
  const last = keys.pop() as string;
  keys.reduce((h, k) => (h[k] ??= {}), o)[last] = v;
}
function listAt(o: Doc, path: string): Doc[] {
  let v = at(o, path) as Doc[] | undefined;
  if (!Array.isArray(v)) put(o, path, (v = []));
  if (v.length === 0) v.push({});
  return v;
}
const typeOf = (id: string) => staticMapITR3.get(getMapKey(id))?.DataType;

/** Every source object (or row) a line reads, with the target row id it fills. */
function sources(doc: Doc, l: CopyLine, offset: (from: string, to: string) => number): Array<[Doc, string]> {
  const [fromOuter, fromInner] = split(l.from);
  const [toOuter, toInner] = split(l.to);
  if (!l.rows) return at(doc, l.from) ? [[at(doc, l.from) as Doc, l.to]] : [];
  const outer = (at(doc, fromOuter) ?? []) as Doc[];
  const start = offset(fromOuter, toOuter);
  if (fromInner === undefined) return outer.map((r, i) => [r, `${l.to}.${start + i}`]);
  const rows: Array<[Doc, string]> = [];
  outer.forEach((o, n) =>
    ((at(o, fromInner) ?? []) as Doc[]).forEach((r, j) => rows.push([r, toInner === undefined ? `${toOuter}.${start + rows.length}` : `${toOuter}.${start + n}.${toInner}.${j}`])),
  );
  return rows;
}

/**
 * The road's document with every pair's source present: a distinct value
 * where the document has none, and beside each source key spelled otherwise
 * than its target a decoy under the target's spelling.
 */
function walkedDocument(): Doc {
  const doc = structuredClone(FIXTURE);
  let n = 0;
  const readKeys = new Map<string, Set<string>>();
  for (const l of PREFILL_LINES_ITR3) for (const [, key] of pairsOf(l)) (readKeys.get(l.from) ?? readKeys.set(l.from, new Set()).get(l.from))!.add(key);
  for (const l of PREFILL_LINES_ITR3) {
    const [fromOuter, fromInner] = split(l.from);
    let holders: Doc[];
    if (!l.rows) holders = [at(doc, l.from) ?? (put(doc, l.from, {}), at(doc, l.from))] as Doc[];
    else if (fromInner === undefined) holders = listAt(doc, l.from);
    else holders = listAt(listAt(doc, fromOuter)[0], fromInner).concat(...(at(doc, fromOuter) as Doc[]).slice(1).map((o) => (at(o, fromInner) ?? []) as Doc[]));
    for (const [field, key] of pairsOf(l)) {
      const text = typeOf(`${l.to}.${field}`.replace(/\[\]/g, '')) === 'string';
      if (!holders.some((h) => at(h, key) !== undefined)) put(holders[0], key, text ? `V${++n}` : 1000 + ++n);
      if (key !== field && !readKeys.get(l.from)!.has(field)) for (const h of holders) if (at(h, key) !== undefined) put(h, field, text ? 'DECOY' : 7);
    }
  }
  return doc;
}

describe('ITR-3 pre-fill map', () => {
  const lines = PREFILL_LINES_ITR3;
  const pairs = lines.flatMap((l) => pairsOf(l).map(([field, key]) => ({ l, field, key, target: `${l.to}.${field}`.replace(/\[\]/g, '') })));

  it('holds the 579 pairs of the map, each target a field of the ITR-3 table', () => {
    expect(pairs.length).toBe(579);
    expect(pairs.filter((p) => !staticMapITR3.has(p.target)).map((p) => p.target)).toEqual([]);
  });

  describe('walked on the road\'s document', () => {
    const doc = walkedDocument();
    const engine = registerITR3('2026-10-15');
    engine.newReturn();
    engine.prefillJSON = structuredClone(doc) as never;
    const { target, unknownIds } = recordingTarget(engine);
    const { skipped } = importPrefillITR3(target);
    // Where each table's rows start: after the rows of the first source for an appended one.
    const rowsWritten = new Map<string, number>();
    const firstRow = new Map<string, number>();
    const walked: Array<{ target: string; source: unknown; landed: unknown }> = [];
    for (const l of lines) {
      const offset = (fromOuter: string, toOuter: string) =>
        l.from.includes('[]') && l.to.includes('[]') ? (firstRow.get(`${fromOuter} ${toOuter}`) ?? 0) : l.append ? (rowsWritten.get(toOuter) ?? 0) : 0;
      const rows = sources(doc, l, offset);
      if (l.rows && !l.to.includes('[]')) {
        const [fromOuter, toOuter] = [split(l.from)[0], l.to];
        firstRow.set(`${fromOuter} ${toOuter}`, offset(fromOuter, toOuter));
        rowsWritten.set(toOuter, offset(fromOuter, toOuter) + rows.length);
      }
      for (const [src, rowId] of rows)
        for (const [field, key] of pairsOf(l)) {
          const v = at(src, key);
          if (v === undefined) continue;
          const id = `${rowId}.${field}`;
          walked.push({ target: id, source: typeOf(id) === 'string' ? String(v) : typeOf(id) === 'integer' ? Math.trunc(Number(v)) : Number(v), landed: engine.record.getJsonDataByKey(id) });
        }
    }

    it('maps whole, writing only fields of the table', () => {
      expect(skipped).toEqual([]);
      expect(unknownIds).toEqual([]);
    });

    it('walks every pair at least once and each source value lands in its target', () => {
      const seen = new Set(walked.map((w) => w.target.replace(/\.\d+(?=\.|$)/g, '')));
      expect(pairs.filter((p) => !seen.has(p.target)).map((p) => p.target)).toEqual([]);
    const wrong = walked.filter((w) => w.landed !== w.source);
      expect(wrong).toEqual([]);
    });

    it('puts the statement\'s let-out property after the last return\'s two, each with its own tenants and loans', () => {
      const hp = (id: string) => engine.record.getJsonDataByKey(`ScheduleHP.PropertyDetails.${id}`);
      expect([hp('0.Rentdetails.Section24B.Section24BDtls.0.BankOrInstnName'), hp('1.TenantDetails.0.PANofTenant'), hp('2.TenantDetails.0.PANTANofTenant')]).toEqual([
        'STATE BANK OF INDIA',
        'BKTPS4567L',
        'JPRS23456E',
      ]);
      expect(hp('2.Rentdetails.AnnualLetableValue')).toBe(360000);
      expect((hp('0.CoOwners') as unknown[]).length).toBe(1);
    });

    it('fills refund accounts from every entry of the document\'s list, then the last return\'s', () => {
      const banks = engine.record.getJsonDataByKey('PartB_TTI.Refund.BankAccountDtls.AddtnlBankDetails') as Array<Record<string, unknown>>;
      expect(banks.map((b) => b['IFSCCode'])).toEqual(['SBIN0031234', 'HDFC0001234', 'PUNB0123400']);
    });
  });

  it.each([
    ['Schedule80G.Don50PercentApprReqd.DoneeWithPan.0.ArnNbr', { Schedule80G: { Don50PercentApprReqd: { DoneeWithPan: [{ DoneeARN: 'AAATS1234FE20214', ArnNbr: 'OTHER' }] } } }, 'AAATS1234FE20214'],
    ['Schedule80G.Don50PercentApprReqd.DoneeWithPan.0.ArnNbr', { Schedule80G: { Don50PercentApprReqd: { DoneeWithPan: [{ DoneePAN: 'AAATS1234F', ArnNbr: 'OTHER' }] } } }, ''],
    ['ScheduleAMTC.ScheduleAMTCDtls.0.AmtCreditFwd', { lastFiledITR: { scheduleAMTC: { scheduleAMTCDtls: [{ assYr: '2022-23', gross: 34000, AmtCreditFwd: 9 }] } } }, 34000],
    ['ScheduleAMTC.ScheduleAMTCDtls.0.AmtCreditFwd', { lastFiledITR: { scheduleAMTC: { scheduleAMTCDtls: [{ assYr: '2022-23', AmtCreditFwd: 9 }] } } }, 0],
    ['PartA_GEN1.PersonalInfo.Address.Phone.STDcode', { personalInfo: { address: { phone: { stDcode: 141, STDcode: 22 } } } }, 141],
    ['PartA_GEN1.PersonalInfo.Address.Phone.STDcode', { personalInfo: { address: { phone: { STDcode: 22, phoneNo: '2751234' } } } }, 0],
    ['PartA_GEN1.PersonalInfo.Address.PinCode', { personalInfo: { address: { PinCode: 302017 } } }, 0],
  ])('%s from %j is %j', (id, doc, expected) => {
    const engine = registerITR3();
    engine.newReturn();
    engine.prefillJSON = doc as never;
    importPrefillITR3(recordingTarget(engine).target);
    expect(engine.record.getJsonDataByKey(id)).toBe(expected);
  });
});
