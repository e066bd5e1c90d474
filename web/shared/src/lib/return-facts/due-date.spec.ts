import { auditDueDate, dueDateReads, formDueDate, originalDueDate, type AuditIds } from './due-date';

const IDS: AuditIds = {
  audit44AB: 'A', otherAudits: ['O'], transferPricing: 'T', spouse44AB: 'SA', spouse92E: 'ST',
  firms: { table: 'F', audited: 'fa', transferPricing: 'ft' }, ownDueDate: 'D',
};
const answers = (a: Record<string, unknown>) => (id: string) => a[id];

describe('the due date of the return', () => {
  it.each([
    ['no audit', {}, '2026-08-31'],
    ['a tax audit', { A: 'Y' }, '2026-10-31'],
    ['an audit under another law', { O: [{ x: 1 }] }, '2026-10-31'],
    ["the spouse's books audited", { SA: 'Y' }, '2026-10-31'],
    ['a partner firm audited', { F: [{ fa: 'N' }, { fa: 'Y' }] }, '2026-10-31'],
    ['a transfer-pricing report over an audit', { A: 'Y', T: 'Y' }, '2026-11-30'],
    ["a partner firm's transfer-pricing report without its audit", { F: [{ fa: 'N', ft: 'Y' }] }, '2026-11-30'],
    ["the spouse's transfer-pricing report", { ST: 'Y' }, '2026-11-30'],
  ])('%s', (_, a, date) => expect(auditDueDate(IDS, answers(a))).toBe(date));

  it("a modified return's original: the date it names when it is one of the year's, else its audits'", () => {
    expect(originalDueDate(IDS, answers({ D: '2026-10-31' }))).toBe('2026-10-31');
    expect(originalDueDate(IDS, answers({ D: '2026-09-30', T: 'Y' }))).toBe('2026-11-30');
  });

  it("each form's fixed date, and the answers it reads", () => {
    expect(['ITR1', 'ITR2', 'ITR3', 'ITR4'].map(formDueDate)).toEqual(['2026-07-31', '2026-07-31', '2026-08-31', '2026-08-31']);
    expect(dueDateReads(IDS)).toEqual(['A', 'O', 'T', 'SA', 'ST', 'F', 'F.fa', 'F.ft', 'D']);
  });
});
