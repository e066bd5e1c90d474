// Other sources' pre-fill copies: interest, dividends, winnings and the other
// incomes the statement lists.
import type { CopyLine } from 'orvane-shared/lib/form-kit/prefill-kit';

/** The plain copies into Schedule OS. */
export const OTHER_SOURCES_LINES: readonly CopyLine[] = [
  { to: 'ScheduleOS.IncOthThanOwnRaceHorse', from: 'form26as', lower: ['IntrstFrmTermDeposit'] },
  { to: 'ScheduleOS.IncOthThanOwnRaceHorse', from: 'form24q', lower: ['IntrstFrmSavingBank'] },
  {
    to: 'ScheduleOS.IncOthThanOwnRaceHorse', from: 'form26as.scheduleOS.incOthThanOwnRaceHorse',
    same: ['DividendOthThan22e'],
    lower: ['IntrstFrmOthers', 'LtryPzzlChrgblUs115BB', 'RentFromMachPlantBldgs'],
    named: { IncChrgblUs115BBJ: 'IncChrgblUs115BBJWin' },
  },
  {
    to: 'ScheduleOS.IncOthThanOwnRaceHorse.OthersInc.OthersIncDtls', from: 'form26as.scheduleOS.incOthThanOwnRaceHorse.othersInc.othersIncDtls', rows: true,
    lower: ['OthAmount', 'OthNatOfInc'],
  },
  { to: 'ScheduleOS.IncOthThanOwnRaceHorse', from: 'ais.ScheduleOS.IncOthThanOwnRaceHorse', same: ['UnExplndMoneyUs69A'] },
  { to: 'ScheduleOS.IncFromOwnHorse', from: 'form26as.scheduleOS.incFromOwnHorse', lower: ['Receipts'] },
];
