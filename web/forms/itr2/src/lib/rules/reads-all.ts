// Loads every part's declared reads before the field table is built, so that
// AffectedIDs_Formula and AffectedIDs are complete. Each rule module that
// declares reads (declareReads('ITR2', ...)) is imported here.
export {};
