// The ITR-3 form library.
export {};
