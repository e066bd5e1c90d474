// The ITR-1 form library.
export {};
