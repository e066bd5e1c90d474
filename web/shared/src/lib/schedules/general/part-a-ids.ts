// Part A General's ids where the forms that hold one name them alike.

/** The filing-status block's prefix. */
export const PART_A_FILING = 'PartA_GEN1.FilingStatus.';
/** The person's status ("I", "H"). */
export const PART_A_STATUS = 'PartA_GEN1.PersonalInfo.Status';
