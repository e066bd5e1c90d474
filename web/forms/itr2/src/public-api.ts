// The ITR-2 form library.
export {};
