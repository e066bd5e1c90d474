// What the Schedule OS rules need of the form that uses them: the few points
// where ITR-2 and ITR-3 treat the same fields differently.
import type { Table10Category } from '../other-sources';
import type { FormRegimeIds } from '../../../return-facts/regime';

export interface OtherSourcesTexts {
  interestClaim: string;
  relief89A: string;
  treatyAmount: string;
  residentTreaty: string;
  table10Note: string;
  /** The accrual note on 1a(iii), where a form words it apart. */
  dividend22fNote?: string;
  buyBack: string;
  /** A stored 57(iia) deduction above its limit; no check without it. */
  familyPension?: string;
  /** A 2d code or an 89A country repeated from an earlier row; no check without them. */
  repeated2d?: string;
  repeated89A?: string;
}

export interface OtherSourcesForm {
  /** The form name the recorded reads are kept under. */
  form: string;
  /** The form's regime answers: the 57(iia) deduction takes the old regime's cap of 15,000 in the old one. */
  regime: FormRegimeIds;
  /** The dividends a 57(1) interest claim may take a fifth of (summed), and opens on. */
  interestClaimBase: readonly string[];
  /** Date-of-birth threshold of the accrual note on 1a(i); without it the note shows on any amount. */
  dividendNoteAfter?: string;
  /** A Hindu undivided family keeps no amount in the two 89A fields outside the country rows. */
  hufClears89A: boolean;
  texts: OtherSourcesTexts;
  /** The keys of an accrual row's five cells, first period to last. */
  accrualCells: (row: Table10Category) => readonly string[];
  /** The rows whose first cell is computed: what the later cells leave of the row's income. */
  firstCell: (row: Table10Category) => boolean;
  /** The first cell is computed (read-only) while the later cells are empty. */
  firstCellLocked: boolean;
  /** An 89A accrual row a family may not fill. */
  hufLocks89ARow: boolean;
  /** The text of a row's check on one of its ids (the row object or a cell). */
  accrualText: (row: Table10Category, id: string) => string;
}
