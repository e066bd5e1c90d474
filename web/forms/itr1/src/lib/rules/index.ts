// ITR-1 computation rules.
//
// The computed sections' rules (computed-sections.rules.ts) give each computed
// field the Formula ITR1_FORMULA_BY_ID.get(key)(values of the record,
// globalVariables) (undefined = keep the stored value); row amounts are
// written by their ROW_GROUPS part; refund and balance are available as
// unavailableAmountFields says. The field table's AffectedIDs_Formula is the
// inverse of ITR1_FORMULA_INPUTS and the row groups' reads
// (computed-sections.reads.ts), with a list standing for its keys and
// SYSTEM_DATE for the working value "systemDate". The override flags and
// typed amounts of 234A, 234B and 234F ("234AUpdated", "234ANew", ...) are
// set by those fields' change and save checks (computed-sections.checks.ts).
// The other change and save checks of these sections are income.checks.ts
// and deduction.checks.ts, with their texts in check-texts.ts (found by text
// in the field table); what each field shows, lets the user type and asks
// for is income-availability.ts and deduction-availability.ts.
export * from 'orvane-shared/lib/form-kit/values';
export * from './ids';
export * from './income';
export * from './deductions';
export * from './donations';
export * from './deduction-rules';
export * from './tax';
export * from './interest';
export * from './claims';
export * from './copies';
export * from './inputs';
export * from './rows';
export * from './compute';
