// ScheduleTR1: tax relief claimed for taxes paid outside India.
export const TABLE_ScheduleTR1 = `
ScheduleTR1 |  | o |  |  |  |  | scheduletr1 | Schedule TR
  AmtTaxRefunded |  | i | amt |  |  |  |  | Amount Tax Refunded
  TaxReliefOutsideIndiaDTAA |  | i | amt |  |  |  |  | Tax Relief Outside India DTAA
  TaxReliefOutsideIndiaNotDTAA |  | i | amt |  |  |  |  | Tax Relief Outside India Not DTAA
  TotalTaxPaidOutsideIndia |  | i | amt |  |  |  |  | Total Tax Paid Outside India
  TotalTaxReliefOutsideIndia |  | i | amt |  |  |  |  | Total Tax Relief Outside India
  AssmtYrTaxRelief |  | s |  | @TEXT |  |  |  | Assmt Year Tax Relief
  TaxPaidOutsideIndFlg |  | s |  |  | @YES_NO_WORDS |  |  | Tax Paid Outside Ind Flag
  ScheduleTR |  | a |  |  |  |  |  | Schedule TR
    TaxPaidOutsideIndia |  | i | amt |  |  |  |  | Tax Paid Outside India
    TaxReliefOutsideIndia |  | i | amt |  |  |  |  | Tax Relief Outside India
    CountryCodeExcludingIndia |  | s |  |  | @COUNTRY_NO_IN |  |  | Country code
    CountryName |  | s |  | @TEXT |  | 3 |  | Name of the country
    ReliefClaimedUsSection |  | s |  |  | @RELIEF_CLAIMED_US_SECTION |  |  | Relief Claimed u/s Section
    TaxIdentificationNo |  | s |  | @TEXT |  |  |  | Tax Identification No.
`;
