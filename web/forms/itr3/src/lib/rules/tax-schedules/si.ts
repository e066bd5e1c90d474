// ITR-3's Schedule SI over the shared rules: its ids, its pools, where its
// other codes' incomes stand (other sources by description, business income
// at special rates) and its messages.
import { slabAgeClass } from 'orvane-shared/lib/return-facts/taxpayer';
import type { Readers } from 'orvane-shared/lib/form-kit/check-kit';
import { sourceReads, type Source } from 'orvane-shared/lib/form-kit/capital-gains/table-e';
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import { rowNum, rowText } from 'orvane-shared/lib/form-kit/values';
import { scheduleSI, type SiForm } from 'orvane-shared/lib/tax-lines/schedule-si';
import { basicExemption } from 'orvane-shared/lib/tax/slabs';
import { isTaxedInNew } from 'orvane-shared/lib/return-facts/regime';
import { REGIME } from '../regime';
import {
  EDIT_LIMIT_PARTS, FIXED_SOURCES, LAND_EXCESS_TAX, LAST_ROW_CODES, OS_NET_OF_TREATY, OS_ROWS, OS_TREATY, PF, POOLS, SI, SI_ROWS, SI_TOTALS, TAXPAYER,
  TAXPAYER_READS,
} from './si-ids';
import { SI_LIMIT_TEXTS } from './si-texts';

const described = (r: Readers, table: string, code: string) => r.rows(table).filter((x) => rowText(x, 'SourceDescription') === code);
const listCells = (table: string, cells: readonly string[]) => [table, ...cells.map((c) => `${table}.${c}`)];

/** The basic exemption: by age for a resident individual under the old slabs, 2,50,000 for the others. */
export function exemptionLimit(r: Readers): number {
  if (isTaxedInNew(REGIME, r)) return basicExemption('new', 'below60');
  return basicExemption('old', slabAgeClass(TAXPAYER, r));
}

const ITR3_SI: SiForm<Source> = {
  form: 'ITR3',
  schedule: SI,
  taxableCell: 'ScheduleSI_TE2',
  totals: SI_TOTALS,
  pools: POOLS,
  editLimitParts: EDIT_LIMIT_PARTS,
  limitText: (code) => SI_LIMIT_TEXTS[code],
  residence: TAXPAYER.residence,
  sourceAmount: (r, s) => {
    if ('id' in s) return r.n(s.id);
    const code = 'code' in s ? s.code : undefined;
    return r.rows(s.table).reduce((sum, x) => (code && rowText(x, code[0]) !== code[1] ? sum : sum + rowNum(x, s.cell)), 0);
  },
  sourceReads,
  pf: PF,
  fixed: FIXED_SOURCES,
  netOfTreaty: OS_NET_OF_TREATY,
  osGross: (r, code) => [OS_ROWS.own, OS_ROWS.passThrough].flatMap((t) => described(r, t, code)).reduce((s, x) => s + rowNum(x, 'SourceAmount'), 0),
  osTreaty: (r, code) => SI_RULES.treatyPart(r, OS_TREATY, code),
  // ITR-3's list takes these codes from the last row described by them, untouched by treaty rows.
  ownIncome: (r, code) => (LAST_ROW_CODES[code] ? rowNum(described(r, LAST_ROW_CODES[code], code).at(-1) ?? {}, 'SourceAmount') : undefined),
  incomeReads: [
    ...Object.values(LAST_ROW_CODES), ...Object.values(OS_ROWS).flatMap((t) => listCells(t, ['SourceDescription', 'SourceAmount'])),
    ...listCells(OS_TREATY, ['DTAAamt', 'TaxRescertifiedFlag', 'ItemNoincl']),
  ],
  exemption: exemptionLimit,
  totalIncome: TAXPAYER.totalIncome,
  taxpayerReads: TAXPAYER_READS,
  landExcessTax: LAND_EXCESS_TAX,
};

const SI_RULES = scheduleSI(ITR3_SI);
export const INCOME_READS = SI_RULES.INCOME_READS;
export const scheduleSIRules = SI_RULES.rules;
export const editedIncomeFault = SI_RULES.editedIncomeFault;

export const SI_MESSAGES: Record<string, FieldMessagesSpec> = {
  [`${SI_ROWS}.SplRateInc`]: { v: [...Object.values(SI_LIMIT_TEXTS), ...POOLS.map((p) => p.classText)] },
};

export { SI };
