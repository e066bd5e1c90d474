// ITR-1 computation rules.
//
// Wiring into the form's rule services: a computed field's Formula is
//   ITR1_FORMULA_BY_ID.get(key)(valuesOfRecord(record), globalVariables)
// (undefined = keep the stored value); its AffectedIDs_Formula comes from
// affectedByInput() (input id -> computed fields that read it, with
// SYSTEM_DATE standing for the working value "systemDate"); row amounts are
// written by computeRows over the record's lists; refund and balance are
// available as unavailableAmountFields says. The override flags and typed
// amounts of 234A, 234B and 234F ("234AUpdated", "234ANew", ...) are set by
// those fields' change and save checks.
export * from './values';
export * from './ids';
export * from './context';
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
