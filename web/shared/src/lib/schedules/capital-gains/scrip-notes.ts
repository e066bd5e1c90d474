// The notes under the scrip tables' cells (Schedules 112A and 115AD), by translation key.
export const ISIN_NOTE = "In case security/Share does not have ISIN  Code , enter 'INNOTAVAILAB'";
export const NO_EXPENDITURE_NOTE = "If No expenditure is incurred , please specify  Zero '0'";

const TABLES = ['schedule112a_schedule112adtls', 'schedule115ad_schedule115addtls'];

/** The ISIN note of both tables, and the expenditure note where a form's page shows it. */
export const scripNotes = (withExpenditure: boolean): Record<string, string> =>
  Object.fromEntries(
    TABLES.flatMap((t) => [
      [`${t}_isincode`, ISIN_NOTE],
      ...(withExpenditure ? [[`${t}_expexclcncttransfer`, NO_EXPENDITURE_NOTE]] : []),
    ]),
  );
