// Schedule5A2014: apportionment of income between spouses (section 5A).
export const TABLE_Schedule5A2014 = `
Schedule5A2014 |  | o |  |  |  |  | schedule5a2014 | Schedule 5A
  AadhaarOfSpouse |  | s |  | @AADHAAR |  |  |  | Aadhaar Of Spouse
  NameOfSpouse |  | s |  | @TEXT |  |  |  | Name Of Spouse
  PANOfSpouse |  | s |  | @PAN_PERSON |  |  |  | PAN Of Spouse
  CapGainHeadIncome |  | o |  |  |  |  |  | Capital Gain Head Income
    AmtApprndOfSpouse |  | i | samt |  |  |  |  | Amount Apprnd Of Spouse
    AmtTDSDeducted |  | i | amt |  |  |  |  | Amount TDS Deducted
    IncRecvdUndHead |  | i | samt |  |  |  |  | Income Recvd Und Head
    TDSApprndOfSpouse |  | i | amt |  |  |  |  | TDS Apprnd Of Spouse
  HPHeadIncome |  | o |  |  |  |  |  | HP Head Income
    AmtApprndOfSpouse |  | i | samt |  |  |  |  | Amount Apprnd Of Spouse
    AmtTDSDeducted |  | i | amt |  |  |  |  | Amount TDS Deducted
    IncRecvdUndHead |  | i | samt |  |  |  |  | Income Recvd Und Head
    TDSApprndOfSpouse |  | i | amt |  |  |  |  | TDS Apprnd Of Spouse
  OtherSourcesHeadIncome |  | o |  |  |  |  |  | Other Sources Head Income
    AmtApprndOfSpouse |  | i | samt |  |  |  |  | Amount Apprnd Of Spouse
    AmtTDSDeducted |  | i | amt |  |  |  |  | Amount TDS Deducted
    IncRecvdUndHead |  | i | samt |  |  |  |  | Income Recvd Und Head
    TDSApprndOfSpouse |  | i | amt |  |  |  |  | TDS Apprnd Of Spouse
  TotalHeadIncome |  | o |  |  |  |  |  | Total Head Income
    AmtApprndOfSpouse |  | i | samt |  |  |  |  | Amount Apprnd Of Spouse
    AmtTDSDeducted |  | i | amt |  |  |  |  | Amount TDS Deducted
    IncRecvdUndHead |  | i | samt |  |  |  |  | Income Recvd Und Head
    TDSApprndOfSpouse |  | i | amt |  |  |  |  | TDS Apprnd Of Spouse
`;
