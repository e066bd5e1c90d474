// The ITR-4 form library.
export {};
