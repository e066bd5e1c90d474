// Block D's mandatory cells, table by table. Each condition reads the cell's
// own row; "deposit" is the row's amount in the Capital Gains Accounts Scheme.
import type { FieldElement } from 'orvane-shared/lib/engine/types';
import { messagesOf, rowPrefix } from 'orvane-shared/lib/form-kit/check-kit';
import { str, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { DEDUCTION_SECTIONS } from '../../definition/sections/cg-words';
import { dTable, type Reader } from './ids';
import { ACCOUNT_TEXTS } from './texts';

/** What a row offers a condition: its numbers and whether a text cell is filled. */
interface Row {
  n(cell: string): number;
  filled(cell: string): boolean;
}
type When = (row: Row) => boolean;

const always: When = () => true;
const deposit: When = (x) => x.n('AmtDeposited') > 0;
const anyOf = (...cells: string[]): When => (x) => deposit(x) || cells.some((c) => x.filled(c));

/** The first date of a table's rows (54D's is the acquisition of the original asset). */
export const firstDate = (section: string) => (section === '54D' ? 'DateofAcquisition' : 'DateofTransfer');

/** Mandatory cells of each table, with the condition that makes them so. */
export const D_MANDATORY: Readonly<Record<string, Readonly<Record<string, When>>>> = {
  '54': {
    DateofTransfer: always,
    DepositDate: deposit,
    AccountNo: anyOf('IFSC', 'DepositDate'),
    IFSC: anyOf('DepositDate', 'AccountNo'),
    AmtDeducted: (x) => x.filled('DateofTransfer'),
  },
  '54B': {
    DateofTransfer: always,
    DateofPurchase: (x) => x.filled('DateofTransfer') && !deposit(x),
    DepositDate: anyOf('IFSC', 'AccountNo'),
    AccountNo: deposit,
    IFSC: deposit,
    AmtDeducted: (x) => x.filled('DateofTransfer'),
  },
  '54D': { DateofAcquisition: always, DepositDate: anyOf('IFSC', 'AccountNo'), AccountNo: deposit, IFSC: deposit, AmtDeducted: always },
  '54EC': { DateofTransfer: always, AmtDeducted: always },
  '54F': { DateofTransfer: always, DepositDate: anyOf('IFSC', 'AccountNo'), AccountNo: deposit, IFSC: anyOf('AccountNo'), AmtDeducted: always },
  '54G': {
    DateofTransfer: always,
    DepositDate: anyOf('IFSC', 'AccountNo'),
    AccountNo: deposit,
    IFSC: deposit,
    AmtDeducted: (x) => x.filled('DateofTransfer'),
  },
  '54GA': { DateofTransfer: always, DepositDate: deposit, AccountNo: deposit, IFSC: deposit, AmtDeducted: always },
  '115F': { DateofTransfer: always, AmtInvested: always, DateofInvestment: always, AmtDeducted: always },
};

/** The mandatory rules of block D's cells, and the refusal of an account number of zeros only. */
export function blockDRules(ctx: FormRuleContext, r: Reader): Record<string, RuleOverrides> {
  const m = messagesOf(ctx);
  const out: Record<string, RuleOverrides> = {};
  for (const s of DEDUCTION_SECTIONS) {
    const table = dTable(s);
    const rowOf = (e: FieldElement): Row | undefined => {
      const row = rowPrefix(e.name, table);
      if (row === undefined) return undefined;
      return { n: (c) => r.n(`${row}.${c}`), filled: (c) => str(r.s(`${row}.${c}`)).trim() !== '' };
    };
    for (const [cell, when] of Object.entries(D_MANDATORY[s] ?? {})) {
      out[`${table}.${cell}`] = {
        isMandatory: (e) => {
          const row = rowOf(e);
          return row !== undefined && when(row);
        },
      };
    }
    if (s in ACCOUNT_TEXTS) {
      // Zeros fail the pattern too; 54D words the two cases differently.
      const id = `${table}.AccountNo`;
      out[id] = { ...out[id], checksFirst: (e) => (/^0{1,20}$/.test(str(e.value)) ? m.error(e.name, ACCOUNT_TEXTS[s].zeros) : undefined) };
    }
  }
  return out;
}
