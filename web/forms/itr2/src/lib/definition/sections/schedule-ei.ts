// ScheduleEI: exempt income, agricultural income, income not chargeable under a tax treaty.
export const TABLE_ScheduleEI = `
ScheduleEI |  | o |  |  |  |  | scheduleei | Schedule EI
  ExpIncAgri |  | i | amt |  |  |  |  | Expenditure Income Agri
  GrossAgriRecpt |  | i | amt |  |  |  |  | Gross Agri Recpt
  IncNotChrgblToTax |  | i | amt |  |  |  |  | Income Not Chargeable To Tax
  InterestInc |  | i | amt |  |  |  |  | Interest Income
  NetAgriIncOrOthrIncRule7 |  | i | amt |  |  |  |  | Net Agri Income Or Other Income Rule 7
  Others |  | i | amt |  |  |  |  | Others
  PassThrIncNotChrgblTax |  | i | amt |  |  |  |  | Pass Thr Income Not Chargeable Tax
  TotalExemptInc |  | i | amt |  |  |  |  | Total Exempt Income
  UnabAgriLossPrev8 |  | i | amt |  |  |  |  | Unab Agri Loss Previous 8
  ExcNetAgriInc |  | o |  |  |  |  |  | Exc Net Agri Income
    ExcNetAgriIncDtls |  | a | 1..0 |  |  |  |  | Exc Net Agri Income Details
      MeasurementOfLand |  | i | amt |  |  |  |  | Measurement Of Land
      PinCode |  | i |  | @PIN |  |  |  | PIN Code
      AgriLandIrrigatedFlag |  | s |  |  | @AGRI_LAND_IRRIGATED_FLAG |  |  | Agri Land Irrigated Flag
      AgriLandOwnedFlag |  | s |  |  | @AGRI_LAND_OWNED_FLAG |  |  | Agri Land Owned Flag
      NameOfDistrict |  | s |  | @TEXT |  |  |  | Name Of District
  IncNotChrgblAsPerDTAA |  | o |  |  |  |  |  | Income Not Chargeable As Per DTAA
    IncNotChrgblAsPerDTAADtls |  | a |  |  |  |  | scheduleei-incnotchrgblasperdtaa-incnotchrgblasperdtaadtls | Income Not Chargeable As Per DTAA Details
      AmountOfIncome |  | i | amt |  |  |  |  | Amount Of Income
      ArticleOfDTAA |  | s |  | @TEXT |  |  |  | Article Of DTAA
      CountryCodeExcludingIndia |  | s |  |  | @COUNTRY_251 |  |  | Country code
      CountryName |  | s |  | @TEXT |  |  |  | Name of the country
      HeadOfIncome |  | s |  |  | @HEAD_OF_INCOME |  |  | Head of Income
      NatureOfIncome |  | s |  | @TEXT |  |  |  | Nature Of Income
      TRCFlag |  | s |  |  | @YES_NO |  |  | TRC Flag
  OthersInc |  | o |  |  |  |  |  | Others Income
    OthersIncDtls |  | a |  |  |  |  | scheduleei-othersinc-othersincdtls | Others Income Details
      OthAmount |  | i | amt |  |  |  |  | Amount
      Category |  | s |  |  | @CATEGORY |  |  | Category
      Description |  | s |  | @TEXT |  |  |  | Description
      SubCategory |  | s |  |  | @SUB_CATEGORY |  |  | Sub Category
`;
