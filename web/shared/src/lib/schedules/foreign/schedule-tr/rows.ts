// ScheduleTR1: the relief of Schedule FSI per country and identification
// number with the section it is claimed under, and the refunds of foreign tax.
export const SCHEDULE_TR_ROWS = `
ScheduleTR1 |  | o |  |  |  |  | scheduletr1 | Schedule Tax Relief under section 90, 90A or 91
  ScheduleTR |  | a |  |  |  |  |  | 1. Details of Tax relief claimed
    CountryCodeExcludingIndia |  | s |  |  | @COUNTRY_NO_INDIA |  |  | Country/Region Code
    CountryName |  | s | 1..55 | @TEXT |  | 3 |  | Country/Region Name
    TaxIdentificationNo |  | s | 1..75 | @TEXT |  |  |  | Taxpayer Identification Number
    TaxPaidOutsideIndia |  | i | amt |  |  |  |  | Total taxes paid outside India (total of (c) of Schedule FSI in respect of each country)
    TaxReliefOutsideIndia |  | i | amt |  |  |  |  | Total tax relief available (total of (e) of Schedule FSI in respect of each country)
    ReliefClaimedUsSection |  | s |  |  | @RELIEF_SECTION |  |  | Section under which relief claimed (specify 90, 90A or 91)
  ScheduleTR1.ScheduleTR1_Gr17 | GROUP | o |  |  |  |  |  | Total
    TotalTaxPaidOutsideIndia |  | i | amt |  |  |  |  | Total taxes paid outside India
    TotalTaxReliefOutsideIndia |  | i | amt |  |  |  |  | Total tax relief available
  TaxReliefOutsideIndiaDTAA |  | i | amt |  |  |  |  | 2. Total Tax relief available in respect of country  where DTAA is applicable (section 90/90A) (Part of total of 1(d))
  TaxReliefOutsideIndiaNotDTAA |  | i | amt |  |  |  |  | 3. Total Tax relief available in respect of country  where DTAA is not applicable (section 91) (Part of total of 1(d))
  TaxPaidOutsideIndFlg |  | s |  |  | @YES_NO_WORDS |  |  | 4. Whether any tax paid outside India, on which tax relief was allowed in India, has been refunded/credited by the foreign tax authority during the year? If yes, provide the details below
  ScheduleTR1.ScheduleTR1_Gr29 | GROUP | o |  |  |  |  |  | Details of the tax refunded
    AmtTaxRefunded |  | i | amt |  |  |  |  | Amount of tax refunded
    AssmtYrTaxRelief |  | s |  | @ASSESSMENT_YEAR |  |  |  | Assessment year in which tax relief allowed in India
`;
