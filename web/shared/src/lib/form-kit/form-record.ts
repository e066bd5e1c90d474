// What a form library hands the engine, once, as one record: the shared
// registration enters the form from it, and the shared test harness registers
// the same form from it, so the two cannot build the form two ways.
import type { FormEngine } from '../engine/engine';
import type { LookupTables } from '../engine/lookups';
import type { FieldTable, JTreeNode, PreviewEntry, RecordModel, RuleMap } from '../engine/types';
import type { ScheduleCategory } from '../root/schedule-catalogue';
import type { AuditIds } from '../return-facts/due-date';
import type { RegimeIds } from '../return-facts/regime';
import type { PrefillTarget } from './prefill-kit';
import type { FormRuleContext } from './rule-kit';

export interface PrefillResult {
  /** Document paths that were left out, in the order met. */
  skipped: string[];
}

/** Where the status chosen in the shell is written into the return, and when. */
export interface StatusWriting {
  /** The status field ("PartA_GEN1.PersonalInfo.Status"). */
  id: string;
  /** Written before the pre-fill document is mapped (a mapped status wins) or after it (the chosen one wins). */
  mapped: 'before' | 'after';
  /** Written again when the questionnaire is entered with the form already registered. */
  onReturn?: boolean;
  /** Written into a return begun by hand too. */
  onFresh?: boolean;
  /** Further values a chosen status implies in a pre-filled return (status -> field -> value). */
  implies?: Readonly<Record<string, Readonly<Record<string, string>>>>;
}

export interface FormRecord {
  /** "ITR1" .. "ITR4". */
  formId: string;
  model: RecordModel;
  /** The form library's route below the year ("fo-orvane-form1"). */
  route: string;
  tree: JTreeNode;
  /** The field table built once at load (tests share it). */
  fields: FieldTable;
  /** A field table of its own for a registration. */
  createStaticMap(): FieldTable;
  /** The rules' view of one engine and its lookup tables. */
  ruleContext(engine: FormEngine, lookups?: LookupTables): FormRuleContext;
  /** The rule map over a rule context. */
  rules(ctx: FormRuleContext): RuleMap;
  /** Its rules read everything at run time: one map serves every return an engine takes. */
  rulesKeep?: boolean;
  /** Start hooks of the form's pages (run on opening and when the return is prepared). */
  startHooks?(ctx: FormRuleContext): Record<string, () => void>;
  defaultCatalogue(): ScheduleCategory[];
  /** The tile list starts afresh with every filing, not only with a pre-filled one. */
  catalogueEachFiling?: boolean;
  previews(): PreviewEntry[];
  /** Copies the pre-fill document into the return. */
  prefill(target: PrefillTarget): PrefillResult;
  status?: StatusWriting;
  /** The special-rate and credit tables get their rows: in a pre-filled return, or in every new return. */
  rowTables?: 'prefilled' | 'always';
  /** The select page computes the resumed return, lists its previews and shows its schedule selection. */
  selectComputes?: boolean;
  /** A stored return that cannot be read is refused on the summary, registering nothing. */
  refusesUnreadable?: boolean;
  /** Run after every computation of the whole return at entry. */
  afterCompute?(engine: FormEngine): void;
  /** The ids of the audit answers that move the return's due date; without them the form's fixed date applies. */
  audits?: AuditIds;
  /** The ids of the regime answers, for what asks the regime outside the form's rules (the schedule questions). */
  regime?: RegimeIds;
}
