// ITR-2's Schedule OS: every accrual row's first cell takes what the later
// cells leave of the row's income, the 57(1) claim is a fifth of 1a(i) and 1a(ii).
import { TABLE10_BUCKETS } from 'orvane-shared/lib/schedules/heads/other-sources';
import type { OtherSourcesForm } from 'orvane-shared/lib/schedules/heads/schedule-os';
import { OS_TEXTS, TABLE10_TEXTS } from '../../definition/messages-os';
import { REGIME } from '../regime';
import { f } from './ids';

export const ITR2_OTHER_SOURCES: OtherSourcesForm = {
  form: 'ITR2',
  regime: REGIME,
  interestClaimBase: [f('DividendOthThan22e'), f('Dividend22e')],
  dividendNoteAfter: '1965-04-01',
  hufClears89A: false,
  texts: OS_TEXTS,
  accrualCells: () => TABLE10_BUCKETS,
  firstCell: () => true,
  firstCellLocked: true,
  hufLocks89ARow: true,
  accrualText: (row) => TABLE10_TEXTS[row],
};
