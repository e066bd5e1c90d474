// ScheduleFSI: income from outside India by country.
export const TABLE_ScheduleFSI = `
ScheduleFSI |  | o |  |  |  |  | schedulefsi | Schedule FSI
  ScheduleFSIDtls |  | a | 1..0 |  |  |  | schedulefsi-schedulefsidtls | Schedule FSI Details
    CountryCodeExcludingIndia |  | s |  |  | @COUNTRY_249 |  |  | Country code
    CountryName |  | s |  | @TEXT |  |  |  | Name of the country
    TaxIdentificationNo |  | s |  | @TEXT |  |  |  | Tax Identification No.
    IncCapGain |  | o |  |  |  |  |  | Income Capital Gain
      IncFrmOutsideInd |  | i | amt |  |  |  |  | Income Frm Outside Ind
      TaxPaidOutsideInd |  | i | amt |  |  |  |  | Tax paid outside India
      TaxPayableinInd |  | i | amt |  |  |  |  | Tax payable on such income in India
      TaxReliefinInd |  | i | amt |  |  |  |  | Tax relief available in India
      DTAAReliefUs90or90A |  | s |  | @TEXT |  |  |  | DTAA Relief u/s 90or 90A
    IncFromHP |  | o |  |  |  |  |  | Income From HP
      IncFrmOutsideInd |  | i | amt |  |  |  |  | Income Frm Outside Ind
      TaxPaidOutsideInd |  | i | amt |  |  |  |  | Tax paid outside India
      TaxPayableinInd |  | i | amt |  |  |  |  | Tax payable on such income in India
      TaxReliefinInd |  | i | amt |  |  |  |  | Tax relief available in India
      DTAAReliefUs90or90A |  | s |  | @TEXT |  |  |  | DTAA Relief u/s 90or 90A
    IncFromSal |  | o |  |  |  |  |  | Income From Salary
      IncFrmOutsideInd |  | i | amt |  |  |  |  | Income Frm Outside Ind
      TaxPaidOutsideInd |  | i | amt |  |  |  |  | Tax paid outside India
      TaxPayableinInd |  | i | amt |  |  |  |  | Tax payable on such income in India
      TaxReliefinInd |  | i | amt |  |  |  |  | Tax relief available in India
      DTAAReliefUs90or90A |  | s |  | @TEXT |  |  |  | DTAA Relief u/s 90or 90A
    IncOthSrc |  | o |  |  |  |  |  | Income Other Src
      IncFrmOutsideInd |  | i | amt |  |  |  |  | Income Frm Outside Ind
      TaxPaidOutsideInd |  | i | amt |  |  |  |  | Tax paid outside India
      TaxPayableinInd |  | i | amt |  |  |  |  | Tax payable on such income in India
      TaxReliefinInd |  | i | amt |  |  |  |  | Tax relief available in India
      DTAAReliefUs90or90A |  | s |  | @TEXT |  |  |  | DTAA Relief u/s 90or 90A
    TotalCountryWise |  | o |  |  |  |  |  | Total Country Wise
      IncFrmOutsideInd |  | i | amt |  |  |  |  | Income Frm Outside Ind
      TaxPaidOutsideInd |  | i | amt |  |  |  |  | Tax paid outside India
      TaxPayableinInd |  | i | amt |  |  |  |  | Tax payable on such income in India
      TaxReliefinInd |  | i | amt |  |  |  |  | Tax relief available in India
`;
