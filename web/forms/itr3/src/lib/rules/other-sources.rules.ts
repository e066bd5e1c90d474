// Schedule OS on ITR-3: the shared other-sources rules with ITR-3's regime
// test, accrual cells and wording. The 57(iia) cap is 25,000 only where the
// new-regime test holds (15,000 while the questions are unanswered).
import { type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import type { Table10Category } from 'orvane-shared/lib/schedules/heads/other-sources';
import { scheduleOSRules, type OtherSourcesForm } from 'orvane-shared/lib/schedules/heads/schedule-os';
import { f } from 'orvane-shared/lib/schedules/heads/schedule-os/ids';
import { declareOtherSourcesReads } from 'orvane-shared/lib/schedules/heads/schedule-os/reads';
import { ITR3_ACCRUAL_CELLS } from './other-sources.cells';
import { itr3AccrualText, ITR3_OS_TEXTS } from './other-sources.texts';
import { REGIME } from './regime';

// Only online games, 1a(iii) and DTAA dividends have a computed first period
// (what the later periods leave of the row's income); the other rows are typed whole.
const FIRST_CELLS: ReadonlySet<Table10Category> = new Set<Table10Category>(['IncFrmOnGames', 'DividendIncUs115BBDAaiii', 'DividendDTAA']);

export const ITR3_OTHER_SOURCES: OtherSourcesForm = {
  form: 'ITR3',
  regime: REGIME,
  interestClaimBase: [f('DividendGross')],
  hufClears89A: true,
  texts: ITR3_OS_TEXTS,
  accrualCells: ITR3_ACCRUAL_CELLS,
  firstCell: (row) => FIRST_CELLS.has(row),
  firstCellLocked: false,
  hufLocks89ARow: false,
  accrualText: itr3AccrualText,
};

declareOtherSourcesReads(ITR3_OTHER_SOURCES);

export const otherSourcesRules = (ctx: FormRuleContext): Record<string, RuleOverrides> => scheduleOSRules(ctx, ITR3_OTHER_SOURCES);
