// ScheduleAL: assets and liabilities at the end of the year.
export const TABLE_ScheduleAL = `
ScheduleAL |  | o |  |  |  |  | scheduleal | Schedule AL
  LiabilityInRelatAssets |  | i | amt |  |  |  |  | Liability In Relat Assets
  ImmovableDetails |  | a |  |  |  |  | scheduleal-immovabledetails | Immovable Details
    Amount |  | i | amt |  |  |  |  | Amount
    Description |  | s |  | @TEXT |  |  |  | Description
    AddressAL |  | o |  |  |  |  |  | Address AL
      PinCode |  | i |  | @PIN |  |  |  | PIN Code
      CityOrTownOrDistrict |  | s |  | @TEXT |  |  |  | Town/City/District
      CountryCode |  | s |  |  | @COUNTRY_249 |  |  | Country
      LocalityOrArea |  | s |  | @TEXT |  |  |  | Area/Locality
      ResidenceName |  | s |  | @TEXT |  |  |  | Name of Premises/Building/Village
      ResidenceNo |  | s |  | @TEXT |  |  |  | Flat/Door/Block No.
      RoadOrStreet |  | s |  | @TEXT |  |  |  | Road/Street/Post Office
      StateCode |  | s |  |  | @STATE |  |  | State
      ZipCode |  | s |  |  |  |  |  | ZIP Code
  MovableAsset |  | o |  |  |  |  |  | Movable Asset
    ArchCollDrawPaintSulpArt |  | i | amt |  |  |  |  | Arch Coll Draw Paint Sulp Art
    CashInHand |  | i | amt |  |  |  |  | Cash In Hand
    DepositsInBank |  | i | amt |  |  |  |  | Deposits In Bank
    InsurancePolicies |  | i | amt |  |  |  |  | Insurance Policies
    JewelleryBullionEtc |  | i | amt |  |  |  |  | Jewellery Bullion Etc
    LoansAndAdvancesGiven |  | i | amt |  |  |  |  | Loans And Advances Given
    SharesAndSecurities |  | i | amt |  |  |  |  | Shares And Securities
    VehiclYachtsBoatsAircrafts |  | i | amt |  |  |  |  | Vehicl Yachts Boats Aircrafts
  ScheduleAL.ScheduleAL_TE844 | TEXT | s |  |  |  |  |  | Assets and liabilities at the end of the year
`;
