// Part A-OI and QD: the defaults a chosen value overrides, items 3a and 3b
// copied from Schedule ICDS, items 4d and 4e open only with a changed stock
// valuation, the section totals, and the three QD lists of at most 20 rows.
import { messagesOf, readers } from 'orvane-shared/lib/form-kit/check-kit';
import { str, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { OI_DUTIES, OI_SECTIONS, SEC_43B } from '../../definition/sections/parta-oi';
import { QD_LISTS } from '../../definition/sections/parta-qd';
import { QD_TOO_MANY_ROWS } from './texts';
import { fieldsOf, type Total } from './totals';

const OI = 'PARTA_OI';
const STOCK = `${OI}.MethodOfValClgStk`;
export const STOCK_CHANGED = `${STOCK}.ChngStockValMetFlg`;
export const STOCK_EFFECTS = [`${STOCK}.EffectOnPL`, `${STOCK}.DecProOrIncLossUs145_A`];
const QD_MAX_ROWS = 20;

/** Fields set to a value while empty. */
const DEFAULTS: Record<string, string> = {
  [`${OI}.MethodOfAcct`]: 'MERC',
  [`${STOCK}.ValRawMaterial`]: '1',
  [`${STOCK}.ValFinishedGoods`]: '1',
  [STOCK_CHANGED]: 'N',
  [`${OI}.ScheduleTPSAFlg`]: 'N',
};

const ids = (group: string, lines: ReadonlyArray<readonly [string, string]>) => fieldsOf(group, lines.map(([id]) => id));
const section = (name: string, total: string): [string, Total] => [`${OI}.${name}.${total}`, { plus: ids(`${OI}.${name}`, OI_SECTIONS[name]!) }];

export const OI_TOTALS: Record<string, Total> = Object.fromEntries([
  section('NoCredToPLAmt', 'TotNoCredToPLAmt'),
  section('AmtDisallUs36', 'TotAmtDisallUs36'),
  section('AmtDisallUs37', 'TotAmtDisallUs37'),
  section('AmtDisallUs40', 'TotAmtDisallUs40'),
  section('AmtDisallUs40A', 'TotAmtDisallUs40A'),
  [`${OI}.AmtDisallUs43BPyNowAll.AmtUs43B.TotAmtUs43b`, { plus: ids(`${OI}.AmtDisallUs43BPyNowAll.AmtUs43B`, SEC_43B) }],
  [`${OI}.AmtDisall43B.AmtUs43B.TotAmtUs43b`, { plus: ids(`${OI}.AmtDisall43B.AmtUs43B`, SEC_43B) }],
  // The unavailable cess adds nothing.
  [`${OI}.AmtExciseCustomsVATOutstanding.ExciseCustomsVAT.TotExciseCustomsVAT`, { plus: ids(`${OI}.AmtExciseCustomsVATOutstanding.ExciseCustomsVAT`, OI_DUTIES) }],
  [`${OI}.DeemedProfUs33ABs`, { plus: [`${OI}.DeemedProfUs33AB`, `${OI}.DeemedProfUs33ABA`] }],
  // Items 3a and 3b: the ICDS totals, copied.
  [`${OI}.ProfDeviatDueAcctMeth`, { plus: ['ScheduleICDS.TotalNetAmtDetl.IncreaseInProfit'] }],
  [`${OI}.DecProOrIncLossUs145_2`, { plus: ['ScheduleICDS.TotalNetAmtDetl.DecreaseInProfit'] }],
]);

export const OI_FORMULA_READS = Object.fromEntries(STOCK_EFFECTS.map((id) => [id, [STOCK_CHANGED]]));
export const OI_CHECK_READS = OI_FORMULA_READS;

export function otherInfoRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const { s } = readers(ctx);
  const changed = () => s(STOCK_CHANGED) === 'Y';
  return {
    // A Formula that returns nothing keeps what the user chose.
    ...Object.fromEntries(Object.entries(DEFAULTS).map(([id, code]) => [id, { Formula: () => (str(ctx.getData(id)) === '' ? code : undefined) }])),
    ...Object.fromEntries(STOCK_EFFECTS.map((id) => [id, { isEditable: changed, isMandatory: changed, Formula: () => (changed() ? undefined : 0) }])),
    [`${OI}.AmtExciseCustomsVATOutstanding.ExciseCustomsVAT.Cess`]: { isAvailable: () => false },
  };
}

export function quantitativeRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const m = messagesOf(ctx);
  const { rows } = readers(ctx);
  return Object.fromEntries(
    QD_LISTS.map((list) => [list, { saveValidation: (e) => (rows(e.name).length > QD_MAX_ROWS ? m.saveError(e.name, QD_TOO_MANY_ROWS) : '') }]),
  );
}
