// ScheduleAL: immovable and movable assets at cost, interests in firms and
// associations, and the liabilities on them, at the end of the year.
const address = (pad: string, label: string) =>
  `
AddressAL |  | o! |  |  |  |  |  | ${label}
  ResidenceNo |  | s! | 1..50 | @TEXT |  |  |  | Flat/ Door/ Block No.
  ResidenceName |  | s | 1..50 | @TEXT |  |  |  | Name of Premises / Building / Village
  RoadOrStreet |  | s | 1..50 | @TEXT |  |  |  | Road/ Street/Post office
  LocalityOrArea |  | s! | 1..50 | @TEXT |  |  |  | Area/ Locality
  CityOrTownOrDistrict |  | s! | 1..50 | @TEXT |  |  |  | Town/ City/ District
  StateCode |  | s! |  |  | @STATE |  |  | State
  CountryCode |  | s! | 1..4 |  | @COUNTRY |  |  | Country/Region
  PinCode |  | i | 100000..999999 | @PIN |  |  |  | PIN Code
  ZipCode |  | s | 1..8 | @TEXT |  |  |  | ZIP Code`
    .split('\n')
    .map((l) => (l === '' ? l : pad + l))
    .join('\n');

const amount = (group: string, caption: string, field: string, pad: string) => `
${pad}ScheduleAL.${group} | GROUP | o |  |  |  |  |  | ${caption}
${pad}  ${field} |  | i! | amt |  |  |  |  | Amount (cost) in Rs.`;

export const SCHEDULE_AL_ROWS = `
ScheduleAL |  | o |  |  |  |  | scheduleal | Schedule Assets and Liabilities
  ScheduleAL.ScheduleAL_Gr916 | GROUP | o |  |  |  |  |  | A. Details of immovable asset
    ScheduleAL.ScheduleAL_TE916 | TEXT | s |  |  | @YES_NO |  |  | Do you own any immovable asset ?
    ImmovableDetails |  | a |  |  |  |  | scheduleal-immovabledetails | Details of immovable asset
      Description |  | s! | 1..25 | @TEXT |  |  |  | Description${address('      ', 'Address')}
      Amount |  | i! | amt |  |  |  |  | Amount (cost) in Rs.
  MovableAsset |  | o! |  |  |  |  |  | B. Details of movable assets
    ScheduleAL.ScheduleAL_Gr854 | GROUP | o |  |  |  |  |  | Description${amount('ScheduleAL_Gr855', 'Jewellery, bullion etc', 'JewelleryBullionEtc', '      ')}${amount(
      'ScheduleAL_Gr856', 'Archaeological collections, drawings, painting, sculpture or any work of art', 'ArchCollDrawPaintSulpArt', '      ')}${amount(
      'ScheduleAL_Gr857', 'Vehicles, yachts, boats and aircrafts', 'VehiclYachtsBoatsAircrafts', '      ')}
      ScheduleAL.ScheduleAL_Gr37 | GROUP | o |  |  |  |  |  | Financial asset${amount('ScheduleAL_Gr858', '(a) Bank (including all deposits)', 'DepositsInBank', '        ')}${amount(
        'ScheduleAL_Gr859', '(b) Shares and securities', 'SharesAndSecurities', '        ')}${amount(
        'ScheduleAL_Gr860', '(c) Insurance policies', 'InsurancePolicies', '        ')}${amount(
        'ScheduleAL_Gr861', '(d) Loans and advances given', 'LoansAndAdvancesGiven', '        ')}${amount(
        'ScheduleAL_Gr862', '(e) Cash in hand', 'CashInHand', '        ')}
  ScheduleAL.ScheduleAL_Gr49 | GROUP | o |  |  |  |  |  | C. Interest held in the assets of a firm or association of persons (AOP) as a partner or member thereof
    InterstAOPFlag |  | s! |  |  | @YES_NO |  |  | Do you have any Interest held in the assets of a firm or association of persons (AOP) as a partner or member thereof?
    InterestHeldInaAsset |  | a |  |  |  |  | scheduleal-interestheldinaasset | Details of Interest held in the assets of a firm or association of persons (AOP) as a partner or member
      NameOfFirm |  | s! | 1..50 | @TEXT |  |  |  | Name of the firm(s)/ AOP(s)
      PanOfFirm |  | s! |  | @PAN |  |  |  | PAN of the firm/ AOP${address('      ', 'Address of the firm(s)/ AOP(s)')}
      AssesseInvestment |  | i! | amt |  |  |  |  | Assessee’ s investment in the firm/ AOP on cost basis
  LiabilityInRelatAssets |  | i! | amt |  |  |  |  | D. Liabilities in relation to Assets at (A+B+C)
`;
