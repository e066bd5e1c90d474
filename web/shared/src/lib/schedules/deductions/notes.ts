// The notes that explain a Chapter VI-A limit or condition beside its field, in the
// words more than one form prints them; each form keys them to its own fields.

/** The note of an eligible amount capped at a sum of rupees ("150,000"), as ITR-1 and ITR-4 print it. */
export const limitNote = (rupees: string) => `Maximum amount of deduction in this field cannot exceed Rs ${rupees}`;

/** 80G's cash limit, beside the cash donation of a donee row. */
export const CASH_80G_NOTE = 'If Donation in cash is more than Rs. 2000, 80G Deduction is not allowed.';
/** 80GGC allows nothing given in cash. */
export const CASH_80GGC_NOTE = 'Deduction u/s 80GGC is not allowed for contributions made in cash';

/** 80DD's two limits, beside the schedule's deduction amount. */
export const DD_LIMITS_NOTE = '1. Dependent person with Disability = Maximum limit Rs. 75,000\n2. Dependent person with Severe disability = Maximum limit Rs. 1,25,000';
/** 80DDB's two limits, by the type of user. */
export const DDB_LIMITS_NOTE = '1. Self or Dependent = Maximum limit Rs. 40,000\n2. Self or Dependent(Senior Citizen) = Maximum limit Rs. 1,00,000';

/** 80GG's cap and its Form 10BA, beside the allowed rent of Schedule VI-A (ITR-2 and ITR-3). */
export const GG_SCHEDULE_VIA_NOTE =
  'Maximum amount of deduction in this field cannot exceed Rs. 60000.\nPlease submit form 10BA to claim deduction. In case of failure, deduction will not be allowed.';
