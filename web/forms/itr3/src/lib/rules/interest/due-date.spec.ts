// The section of filing chosen by date follows the return's own due date.
import { correctedSection, sectionStates } from 'orvane-shared/lib/flow/return-section';
import { returnDueDate, setReturnAudits } from 'orvane-shared/lib/return-facts/due-date';
import { wholePassITR3 } from '../engine-testing';
import { AUDITS } from './due-date';

const FS = 'PartA_GEN1.FilingStatus.';
const AI = 'PartA_GEN2.AuditInfo.';

describe('ITR-3 section of filing by its due date', () => {
  beforeAll(() => setReturnAudits('ITR3', AUDITS));
  afterAll(() => setReturnAudits('ITR3', undefined));

  it.each([
    // inputs, date of filing, section found, section after (undefined: kept)
    [{ [`${AI}LiableSec44ABflg`]: 'Y' }, '2026-10-15', 11, undefined],
    [{ [`${AI}LiableSec44ABflg`]: 'Y' }, '2026-10-15', 12, 11],
    [{ [`${AI}LiableSec44ABflg`]: 'Y' }, '2026-11-01', 11, 12],
    [{ [`${AI}LiableSec92Eflg`]: 'Y' }, '2026-11-30', 11, undefined],
    [{ 'ScheduleIF.PartnerFirmDetails': [{ IsLiableToAudit: 'Y' }] }, '2026-10-15', 11, undefined],
    [{}, '2026-10-15', 11, 12],
    [{}, '2026-08-31', 12, 11],
  ])('%j filed on %s, section %i: %s', (inputs, date, found, after) => {
    const e = wholePassITR3({ ...inputs, [`${FS}ReturnFileSec`]: found }, date);
    const due = returnDueDate('ITR3', (id) => e.record.getRawDataByKey(id));
    expect(correctedSection('ITR3', found, date, due)).toBe(after);
  });

  it('an audited return on time in October cannot be marked belated; ITR-4 keeps 31 August', () => {
    const e = wholePassITR3({ [`${AI}LiableSec44ABflg`]: 'Y' }, '2026-10-15');
    const due = returnDueDate('ITR3', (id) => e.record.getRawDataByKey(id));
    expect(due).toBe('2026-10-31');
    expect(sectionStates('ITR3', 11, '2026-10-15', false, due).get(12)?.enabled).toBe(false);
    expect(returnDueDate('ITR4', () => 'Y')).toBe('2026-08-31');
    expect(correctedSection('ITR4', 11, '2026-10-15', returnDueDate('ITR4', () => 'Y'))).toBe(12);
  });
});
