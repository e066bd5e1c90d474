// Message texts of ITR-3's Schedules CYLA, BFLA and CFL, by field id; each
// list is in the order of the message numbers the checks raise.
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import {
  BFLA_DEP, BFLA_OUT, BFLA_SET, BFLA_TOTALS, bfla, CFL_YEARS, cflSummary, cflYearId, CYLA_BUS, CYLA_HOUSE, CYLA_OS, CYLA_OUT, CYLA_TOTALS,
  cyla, HEADS, KINDS, LONG_TERM, LOSS_HEADS, OS_CHECKED_HEADS, SHORT_TERM,
} from './ids';

export const T = {
  aboveIncome: 'Total Losses set off cannot exceed incomes available for set off in Column-1',
  otherSourceLossFirst:
    "Losses under Head 'Other sources' has to be set off against income under head 'Other sources' and balance if any, can be set off against other heads of income",
  otherSourceIncomeFirst:
    "Incomes under Head 'Other sources' has to be set off against losses under head 'Other sources' and balance if any, can be set off against other heads of losses",
  houseAboveLoss: 'Total loss set off at Sl.No. 2(xvii)can not be more than the amount of losss to be set off at Sl.No. 2(i).',
  houseLimit: 'Maximum loss that can be set off for house property is Rs 200000.',
  businessAboveLoss: 'Total loss set off at Sl.No. 3(xvii)can not be more than the amount of losss to be set off at Sl.No. 3(i).',
  otherSourceAboveLoss: 'Total loss set off at Sl.No. 4(xvii)can not be more than the amount of losss to be set off at Sl.No. 4(i)',
  mayNotCarry: 'Where maximum losses is not set off against the income available for set off, carry forward of such losses may not be allowed.',
  bflaAboveIncome: 'Sum of Column No. 2 + 3 + 4 should not exceed amount as referred in Column No. 1',
  bflaPoolsAboveIncome: 'Sum of Column No. 3 + 4 should not exceed amount as referred in Column No. 1',
  deemedLoss: 'B/F loss set off will be restricted to business income excluding income u/s 44BB',
  businessLoss: 'B/f business loss, other than speculation or specified business loss can be setoff against business income(excluding income u/s 44BB)',
  deemedDepreciation: 'B/F depreciation set off will be restricted to business income excluding income u/s 44BB',
  speculative: 'B/f normal business or speculation  loss can be setoff against speculative business income',
  specified: 'B/f normal business or specified business loss can be setoff against specified business income',
  shortTerm: 'B/f short-term capital losses can be setoff against short-term incomes',
  longTerm: 'B/f short-term or long-term capital loss can be setoff against long-term incomes',
  depreciationAboveUD: 'The value at Sl.No.3xvi of Schedule BFLA is not same as reflecting in Sl.No.4v of Schedule UD.',
  allowanceAboveUD: 'The amount at Sl.No.4xvi of Sch BFLA is not same as Sl.No.7v of Schedule UD.',
  aboveCarried: 'Total of brought forward losses adjusted in Schedule BFLA is more than total of carried forward losses in Sch CFL',
  aboveComputed: 'Entered Value is greater than Calculated Value',
  dateAfterToday: 'Date cannot be greater than system date',
};

export const yearDate = (earliest: string) => `${earliest.slice(8, 10)}/${earliest.slice(5, 7)}/${earliest.slice(0, 4)}`;

export const SET_OFF_MESSAGES: Record<string, FieldMessagesSpec> = {
  // CYLA
  ...Object.fromEntries(HEADS.map((h) => [cyla(h, CYLA_OUT), { v: [T.aboveIncome] }])),
  ...Object.fromEntries(OS_CHECKED_HEADS.map((h) => [cyla(h, CYLA_OS), { v: [T.otherSourceLossFirst] }])),
  ...Object.fromEntries((['OthSrcRaceHorse', 'IncOSDTAA'] as const).flatMap((h) => [CYLA_HOUSE, CYLA_BUS].map((c) => [cyla(h, c), { v: [T.otherSourceIncomeFirst] }]))),
  [CYLA_TOTALS.houseSetOff]: { v: [T.houseAboveLoss, T.houseLimit, T.mayNotCarry] },
  [CYLA_TOTALS.businessSetOff]: { v: [T.businessAboveLoss, T.mayNotCarry] },
  [CYLA_TOTALS.otherSourceSetOff]: { v: [T.otherSourceAboveLoss, T.mayNotCarry] },
  // BFLA
  ...Object.fromEntries(HEADS.filter((h) => h !== 'Salary').map((h) => [bfla(h, BFLA_OUT), { v: [LOSS_HEADS.includes(h) ? T.bflaAboveIncome : T.bflaPoolsAboveIncome] }])),
  [bfla('BusProfExclSpecProf', BFLA_SET)]: { v: [T.deemedLoss, T.businessLoss] },
  [bfla('BusProfExclSpecProf', BFLA_DEP)]: { v: [T.deemedDepreciation] },
  [bfla('SpeculativeInc', BFLA_SET)]: { v: [T.speculative] },
  [bfla('SpecifiedInc', BFLA_SET)]: { v: [T.specified] },
  ...Object.fromEntries(SHORT_TERM.map((h) => [bfla(h, BFLA_SET), { v: [T.shortTerm] }])),
  ...Object.fromEntries(LONG_TERM.map((h) => [bfla(h, BFLA_SET), { v: [T.longTerm] }])),
  [BFLA_TOTALS.depreciation]: { v: [T.depreciationAboveUD, T.mayNotCarry] },
  [BFLA_TOTALS.allowance]: { v: [T.allowanceAboveUD, T.mayNotCarry] },
  [BFLA_TOTALS.loss]: { v: [T.mayNotCarry, T.aboveCarried] },
  // CFL
  ...Object.fromEntries(CFL_YEARS.map((y) => [cflYearId(y.row, 'DateOfFiling'), { v: [`For A.Y. ${y.year} , date should be on or after ${yearDate(y.earliest)}`, T.dateAfterToday] }])),
  ...Object.fromEntries(KINDS.map((k) => [cflSummary('CurrentAYloss', k), { v: [T.aboveComputed] }])),
};

export const SET_OFF_NOTES: Record<string, string> = {
  schedulecyla: 'Details of Income after set-off of current year losses',
  schedulebfla: 'Details of Income after Set off of Brought Forward Losses of earlier years',
  schedulecfl: 'Details of Losses to be carried forward to future years',
  schedulecfl_schedulecfl_gr3: 'AY 2010-11, AY 2011-12, 2012-13, 2013-14, 2014-15, 2015-16 & 2016-17 is to be enabled only for Loss from Specified business.',
};

export const SET_OFF_HINDI_LABELS: Record<string, string> = {
  schedulecyla: 'अनुसूची सीवाईएलए - चालू वर्ष की हानियों का समायोजन',
  schedulebfla: 'अनुसूची बीएफएलए - पूर्ववर्ती वर्षों की आगे लाई गई हानियों का समायोजन',
  schedulecfl: 'अनुसूची सीएफएल - भावी वर्षों में आगे ले जाई जाने वाली हानियां',
  schedulecyla_schedulecyla_gr5: 'आय का शीर्ष / स्रोत',
  schedulebfla_schedulebfla_gr5: 'आय का शीर्ष / स्रोत',
  schedulecyla_editautopoulateddetail: 'क्या आप ऊपर की सारणी में स्वतः भरे गए विवरण संपादित करना चाहते हैं?',
  schedulebfla_editautopoulateddetail: 'क्या आप ऊपर की सारणी में स्वतः भरे गए विवरण संपादित करना चाहते हैं?',
};
