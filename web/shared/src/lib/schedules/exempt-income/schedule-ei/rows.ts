// ScheduleEI: exempt interest, agricultural income with its land rows, other
// exempt income by category, income not chargeable under a treaty, and the
// exempt pass-through income.
export const SCHEDULE_EI_ROWS = `
ScheduleEI |  | o |  |  |  |  | scheduleei | Schedule EI
  InterestInc |  | i | amt |  |  |  |  | 1. Interest income
  ScheduleEI.ScheduleEI_Gr5 | GROUP | o |  |  |  |  | scheduleei-scheduleei_gr5 | 2. Gross Agricultural receipts
    GrossAgriRecpt |  | i | amt |  |  |  |  | i. Gross Agricultural receipts (other than income to be excluded under rule 7A, 7B or 8 of I.T. Rules)
    ExpIncAgri |  | i | amt |  |  |  |  | ii. Expenditure incurred on agriculture
    UnabAgriLossPrev8 |  | i | amt |  |  |  |  | iii. Unabsorbed agricultural loss of previous eight assessment years
    AgriIncRule7and8 |  | i | amt |  |  |  |  | iv. Agricultural income portion relating to Rule 7, 7A, 7B(1), 7B(1A) and 8 (from Sl. No. 38 of Sch. BP)
    NetAgriIncOrOthrIncRule7 |  | i | amt |  |  |  |  | v. Net Agricultural income for the year (i – ii – iii + iv) (enter nil if loss)
    ExcNetAgriInc |  | o |  |  |  |  |  | vi. In case the net agricultural income for the year exceeds Rs.5 lakh, please furnish the following details
      ExcNetAgriIncDtls |  | a |  |  |  |  | scheduleei-excnetagriinc-excnetagriincdtls | Details of agricultural land
        ScheduleEI.ScheduleEI_Gr863 | GROUP | o |  |  |  |  |  | a. Name of district along with pin code in which agricultural land is located
          NameOfDistrict |  | s | 1..125 | @TEXT |  |  |  | Name of district
          PinCode |  | i | 100000..999999 | @PIN |  |  |  | Pin code
        MeasurementOfLand |  | n | amt |  |  |  |  | b. Measurement of agricultural land in Acre
        AgriLandOwnedFlag |  | s |  |  | @AGRI_LAND_OWNED_FLAG |  |  | c. Whether the agricultural land is owned or held on lease (drop down to be provided)
        AgriLandIrrigatedFlag |  | s |  |  | @AGRI_LAND_IRRIGATED_FLAG |  |  | d. Whether the agricultural land is irrigated or rain-fed (drop down to be provided)
  ScheduleEI.ScheduleEI_Gr31 | GROUP | o |  |  |  |  |  | 3. Others exempt income (including exempt income of minor child)
    OthersInc |  | o |  |  |  |  |  | Others exempt income
      OthersIncDtls |  | a |  |  |  |  | scheduleei-othersinc-othersincdtls | Others exempt income
        Category |  | s |  |  | @CATEGORY |  |  | Category
        SubCategory |  | s |  |  | @SUB_CATEGORY |  |  | Sub-Category
        Description |  | s | 1..125 | @TEXT |  |  |  | Description
        OthAmount |  | i! | amt |  |  |  |  | Amount
    Others |  | i | amt |  |  |  |  | Total Exempt Income
  ScheduleEI.ScheduleEI_Gr45 | GROUP | o |  |  |  |  |  | 4. Income claimed as not chargeable to tax as per DTAA (Applicable for Non-residents only)
    IncNotChrgblAsPerDTAA |  | o |  |  |  |  |  | Income not chargeable to tax as per DTAA
      IncNotChrgblAsPerDTAADtls |  | a |  |  |  |  | scheduleei-incnotchrgblasperdtaa-incnotchrgblasperdtaadtls | Income not chargeable to tax as per DTAA
        AmountOfIncome |  | i! | amt |  |  |  |  | Amount of income
        NatureOfIncome |  | s! | 1..75 | @TEXT |  |  |  | Nature of income
        CountryCodeExcludingIndia |  | s! |  |  | @COUNTRY_NO_IN |  |  | Country name & Code
        CountryName |  | s! | 1..55 | @TEXT |  |  |  | Name of the country
        ArticleOfDTAA |  | s! | 1..16 | @TEXT |  |  |  | Article of DTAA
        HeadOfIncome |  | s! |  |  | @EI_HEAD_OF_INCOME |  |  | Head of Income
        TRCFlag |  | s! |  |  | @YES_NO |  |  | Whether TRC obtained? (Y/N)
    IncChrgblAsPerDTAA |  | i | amt |  |  |  |  | Total Income from DTAA not chargeable to tax
  PassThrIncNotChrgblTax |  | i | amt |  |  |  |  | 5. Pass through income not chargeable to tax (Schedule PTI)
  TotalExemptInc |  | i | amt |  |  |  |  | 6. Total (1 + 2 + 3 + 4 + 5)
`;
