// Schedule ICDS: each standard's net effect and the two totals (no total net
// effect). Schedule GST: the resident's GSTIN layout and the value of outward
// supplies asked for once a GSTIN is given.
import { messagesOf, readers, rowPrefix } from 'orvane-shared/lib/form-kit/check-kit';
import { str, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { ICDS_ITEMS } from '../../definition/sections/schedule-icds';
import { GSTIN_LAYOUT } from './texts';
import type { Total } from './totals';
import { isOrdinarilyResident } from 'orvane-shared/lib/return-facts/taxpayer';
import { TAXPAYER } from '../total-income/ids';

const ICDS = 'ScheduleICDS';
const item = (id: string) => `${ICDS}.${id}`;
const ITEMS = ICDS_ITEMS.map(([id]) => item(id));

export const ICDS_TOTALS: Record<string, Total> = {
  ...Object.fromEntries(ITEMS.map((g) => [`${g}.NetEffect`, { plus: [`${g}.IncreaseInProfit`], minus: [`${g}.DecreaseInProfit`] }])),
  [`${ICDS}.TotalNetAmtDetl.IncreaseInProfit`]: { plus: ITEMS.map((g) => `${g}.IncreaseInProfit`) },
  [`${ICDS}.TotalNetAmtDetl.DecreaseInProfit`]: { plus: ITEMS.map((g) => `${g}.DecreaseInProfit`) },
};

const GST = 'ScheduleGST.TurnoverGrsRcptForGSTIN';
export const GSTIN = `${GST}.GSTINNo`;
export const GST_AMOUNT = `${GST}.AmtTurnGrossRcptGSTIN`;
const RESIDENCE = 'PartA_GEN1.FilingStatus.ResidentialStatus';
const RESIDENT_LAYOUT = /^\d{2}[a-zA-Z]{5}\d{4}[a-zA-Z][a-zA-Z0-9]{3}$/;

export const GST_CHECK_READS = { [GSTIN]: [RESIDENCE], [GST_AMOUNT]: [GSTIN] };

export function gstRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const m = messagesOf(ctx);
  const { s } = readers(ctx);
  return {
    // Non-residents' GSTINs pass with fifteen letters and digits alone.
    [GSTIN]: { checks: (e) => (isOrdinarilyResident(TAXPAYER, s) && !RESIDENT_LAYOUT.test(str(e.value)) ? m.error(e.name, GSTIN_LAYOUT) : undefined) },
    [GST_AMOUNT]: { isMandatory: (e) => s(`${rowPrefix(e.name, GST)}.GSTINNo`) !== '' },
  };
}
