// Schedule5A2014: apportionment of income between spouses governed by the
// Portuguese Civil Code (section 5A), with the spouse's audit answers.
const head = (key: string, label: string) => `
    ${key} |  | o |  |  |  |  |  | ${label}
      IncRecvdUndHead |  | i | samt |  |  |  |  | (ii) Receipts received under the head
      AmtApprndOfSpouse |  | i | samt |  |  |  |  | (iii) Amount apportioned in the hands of the spouse
      AmtTDSDeducted |  | i | amt |  |  |  |  | (iv) Amount of TDS deducted on income at (ii)
      TDSApprndOfSpouse |  | i | amt |  |  |  |  | (v) TDS apportioned in the hands of spouse`;

export const SCHEDULE_5A_ROWS = `
Schedule5A2014 |  | o |  |  |  |  | schedule5a2014 | Schedule 5A
  NameOfSpouse |  | s | 1..125 | @TEXT |  |  |  | Name of the spouse
  PANOfSpouse |  | s | 10..10 | @PAN |  |  |  | PAN of the spouse
  AadhaarOfSpouse |  | s | 0..12 | @AADHAAR |  |  |  | Aadhaar No. of the spouse
  BooksSpouse44ABFlg |  | s |  |  | @YES_NO_UPPER |  |  | Whether books of accounts of spouse is audited u/s 44AB or under any other provisions (other than u/s 92E) of this Act or under any other Acts?  or Whether your  spouse  is a  partner of a firm whose accounts are required to be audited u/s 44AB under this Act or under any other provisions (other than u/s 92E) of this Act or under any other Acts?
  BooksSpouse92EFlg |  | s |  |  | @YES_NO_UPPER |  |  | Whether your spouse is liable for audit u/s 92E? or Whether your spouse is a partner of a firm  which is liable for audit u/s 92E under this Act?
  Schedule5A2014.Schedule5A2014_Gr5 | GROUP | o |  |  |  |  |  | Heads of income (i), receipts (ii), apportioned to the spouse (iii), TDS deducted (iv) and TDS apportioned (v)${head('HPHeadIncome', 'House Property')}${head('CapGainHeadIncome', 'Capital gains')}${head('BusHeadIncome', 'Business or profession')}${head('OtherSourcesHeadIncome', 'Other sources')}${head('TotalHeadIncome', 'Total')}
`;
