// ScheduleIF (the partnership firms the taxpayer is a partner in) and
// ScheduleSPI (the specified persons whose income is included).
export const TABLE_ScheduleIF = `
ScheduleIF |  | o |  |  |  |  | scheduleif | Schedule IF - Information regarding partnership firms in which you are partner
  PartnerFirmDetails |  | a | 1..0 |  |  |  | scheduleif-partnerfirmdetails | Partnership firms in which you are partner
    FirmName |  | s! | 1..125 | @TEXT |  |  |  | Name of the Firm
    FirmPAN |  | s! | 0..10 | @PAN |  |  |  | PAN of the firm
    IsLiableToAudit |  | s! |  |  | @YES_NO |  |  | Whether the firm is liable for audit? (Yes/No)
    Sec92EFirmFlag |  | s! |  |  | @YES_NO |  |  | Whether section 92E is applicable to firm? (Yes/ No)
    ProfitSharePercent |  | n! | 0..100 | @SHARE_PERCENT |  |  |  | Percentage Share in the profit of the firm
    ProfitShareAmt |  | i! | samt |  |  |  |  | Amount of share in the profit
    IntrstAmtDueOrRecv |  | i | amt |  |  |  |  | Amount of interest due or received
    RemunernAmtDueOrRecv |  | i | amt |  |  |  |  | Amount of remuneration due or received
    FirmCapBalOn31Mar |  | i! | samt |  |  |  |  | Capital balance as on 31st March in the firm
  TotalProfitShareAmt |  | i! | samt |  |  |  |  | Total of share in the profit
  TotalIntrstAmtDueOrRecv |  | i! | amt |  |  |  |  | Total interest due or received
  TotalRemunernAmtDueOrRecv |  | i! | amt |  |  |  |  | Total remuneration due or received
  TotalFirmCapBalOn31Mar |  | i! | samt |  |  |  |  | Total capital balance as on 31st March
`;

// Schedule SPI: the shared rows.
export { SCHEDULE_SPI_ROWS as TABLE_ScheduleSPI } from 'orvane-shared/lib/schedules/pass-through/schedule-spi/rows';
