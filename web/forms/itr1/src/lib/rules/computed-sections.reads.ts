// What the rules of the computed sections (income, deductions, tax and the
// summary) read. Filled in by those rules; the field table inverts it.
import { declareReads } from '../definition/reads';

export const COMPUTED_SECTIONS_READS = declareReads({ formula: {}, checks: {} });
