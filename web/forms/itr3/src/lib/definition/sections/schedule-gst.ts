// ScheduleGST: the GST registrations with the outward supplies reported under each.
export const TABLE_ScheduleGST = `
ScheduleGST |  | o |  |  |  |  | schedulegst | Schedule GST
  TurnoverGrsRcptForGSTIN |  | a |  |  |  |  | schedulegst-turnovergrsrcptforgstin | Information regarding Turnover/Gross Receipt reported for GST
    GSTINNo |  | s! |  | @GSTIN |  |  |  | GSTIN No(s).
    AmtTurnGrossRcptGSTIN |  | i | amt |  |  |  |  | Annual value of outward supplies as per the GST return(s) filed
`;
