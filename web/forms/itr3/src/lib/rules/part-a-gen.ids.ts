// The id prefixes of Part A General's three blocks.
export const PI = 'PartA_GEN1.PersonalInfo.';
export const FS = 'PartA_GEN1.FilingStatus.';
export const AI = 'PartA_GEN2.AuditInfo.';
