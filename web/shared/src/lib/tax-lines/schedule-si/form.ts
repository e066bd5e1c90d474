// What a form tells Schedule SI: its ids, the Schedule CG items each
// capital-gain code takes from which Schedule BFLA pool, where the other
// codes' incomes stand, and what the unused basic exemption is measured by.
import type { Readers } from '../../form-kit/check-kit';
import type { ItemPart, PoolSpec } from '../../schedules/special-income';

export interface SiPool<S> extends PoolSpec<S> {
  /** The message when an edited rate class does not add up to its pool. */
  classText: string;
}

export interface SiForm<S> {
  /** The form the reads are declared for. */
  form: string;
  /** `ScheduleSI`. */
  schedule: string;
  /** The taxable part's cell name in a row, and the totals. */
  taxableCell: string;
  totals: { income: string; taxable: string; tax: string };
  pools: readonly SiPool<S>[];
  /** What an edited entry may not exceed, where it is not the code's own pool item. */
  editLimitParts: Readonly<Record<string, readonly ItemPart<S>[]>>;
  /** The message of an edited entry above its item, by code. */
  limitText(code: string): string;
  residence: string;
  sourceAmount(r: Readers, s: S): number;
  sourceReads(s: S): string[];
  /** The provident-fund row (code 1): its income and the tax worked out with it. */
  pf: { income: string; tax: string };
  /** Codes whose income is one amount of another schedule. */
  fixed: Readonly<Record<string, string>>;
  /** Other-source amounts less their treaty rows of the same code. */
  netOfTreaty: Readonly<Record<string, string>>;
  /** The gross other-source amount described by `code`. */
  osGross(r: Readers, code: string): number;
  /** The other-source treaty rows naming `code`. */
  osTreaty(r: Readers, code: string): number;
  /** A form's own code, worked out its own way; undefined for the shared rules. */
  ownIncome?(r: Readers, code: string): number | undefined;
  /** What the other codes' incomes read, beside the pools. */
  incomeReads: readonly string[];
  /** The basic exemption the special-rate income may use, and the total income it is measured against. */
  exemption(r: Readers): number;
  totalIncome: string;
  taxpayerReads: readonly string[];
  /** Tax on the excess of land and building sold below the stamp value, in code 21's tax. */
  landExcessTax: string;
}
