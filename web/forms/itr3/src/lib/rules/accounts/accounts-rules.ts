// The rules of the balance sheet, the manufacturing and trading accounts,
// Part A-OI and QD and Schedules ICDS and GST, by schedule key, and what they read.
import { mergeAll, rulesOfKey } from 'orvane-shared/lib/form-kit/check-kit';
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { balanceSheetChecks, BS_CHECK_READS, BS_TOTALS } from './balance-sheet';
import { GST_CHECK_READS, gstRules, ICDS_TOTALS } from './icds-gst';
import { OI_CHECK_READS, OI_FORMULA_READS, OI_TOTALS, otherInfoRules, quantitativeRules } from './other-info';
import { zeroDefaults } from './index';
import { totalReads, totalRules } from './totals';
import { ACCOUNT_TOTALS, PAIR_CHECK_READS, tradingPairRules } from './trading';

const TOTALS = { ...BS_TOTALS, ...ACCOUNT_TOTALS, ...OI_TOTALS, ...ICDS_TOTALS };

export const ACCOUNTS_READS = declareReads('ITR3', {
  formula: { ...totalReads(TOTALS), ...OI_FORMULA_READS },
  checks: { ...BS_CHECK_READS, ...PAIR_CHECK_READS, ...OI_CHECK_READS, ...GST_CHECK_READS },
});

type Rules = Record<string, RuleOverrides>;
function all(ctx: FormRuleContext): Rules {
  const rules = mergeAll(
    totalRules(ctx, TOTALS),
    balanceSheetChecks(ctx),
    tradingPairRules(ctx),
    otherInfoRules(ctx),
    quantitativeRules(ctx),
    gstRules(ctx),
  );
  return mergeAll(rules, zeroDefaults(ctx, 'PARTA_BS', rules), zeroDefaults(ctx, 'PARTA_OI', rules));
}

const ofKey = (key: string) => (ctx: FormRuleContext): Rules => rulesOfKey(key, all(ctx));

export const balanceSheetRules = ofKey('PARTA_BS');
export const manufacturingRules = ofKey('ManufacturingAccount');
export const tradingRules = ofKey('TradingAccount');
export const otherInformationRules = ofKey('PARTA_OI');
export const quantitativeDetailRules = ofKey('PARTA_QD');
export const icdsRules = ofKey('ScheduleICDS');
export const scheduleGstRules = ofKey('ScheduleGST');
