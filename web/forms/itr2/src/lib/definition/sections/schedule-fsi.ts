// ScheduleFSI: income from outside India by country.
export const TABLE_ScheduleFSI = `
ScheduleFSI |  | o |  |  |  |  | schedulefsi | Schedule FSI
  ScheduleFSIDtls |  | a | 1..0 |  |  |  | schedulefsi-schedulefsidtls | Schedule FSI Details
    CountryCodeExcludingIndia |  | s |  |  | @COUNTRY_249 |  |  | Country Code Excluding India
    CountryName |  | s |  | @TEXT |  |  |  | Country Name
    TaxIdentificationNo |  | s |  | @TEXT |  |  |  | Tax Identification No.
    IncCapGain |  | o |  |  |  |  |  | Income Capital Gain
      IncFrmOutsideInd |  | i | amt |  |  |  |  | Income Frm Outside Ind
      TaxPaidOutsideInd |  | i | amt |  |  |  |  | Tax Paid Outside Ind
      TaxPayableinInd |  | i | amt |  |  |  |  | Tax Payablein Ind
      TaxReliefinInd |  | i | amt |  |  |  |  | Tax Reliefin Ind
      DTAAReliefUs90or90A |  | s |  | @TEXT |  |  |  | DTAA Relief u/s 90or 90A
    IncFromHP |  | o |  |  |  |  |  | Income From HP
      IncFrmOutsideInd |  | i | amt |  |  |  |  | Income Frm Outside Ind
      TaxPaidOutsideInd |  | i | amt |  |  |  |  | Tax Paid Outside Ind
      TaxPayableinInd |  | i | amt |  |  |  |  | Tax Payablein Ind
      TaxReliefinInd |  | i | amt |  |  |  |  | Tax Reliefin Ind
      DTAAReliefUs90or90A |  | s |  | @TEXT |  |  |  | DTAA Relief u/s 90or 90A
    IncFromSal |  | o |  |  |  |  |  | Income From Salary
      IncFrmOutsideInd |  | i | amt |  |  |  |  | Income Frm Outside Ind
      TaxPaidOutsideInd |  | i | amt |  |  |  |  | Tax Paid Outside Ind
      TaxPayableinInd |  | i | amt |  |  |  |  | Tax Payablein Ind
      TaxReliefinInd |  | i | amt |  |  |  |  | Tax Reliefin Ind
      DTAAReliefUs90or90A |  | s |  | @TEXT |  |  |  | DTAA Relief u/s 90or 90A
    IncOthSrc |  | o |  |  |  |  |  | Income Other Src
      IncFrmOutsideInd |  | i | amt |  |  |  |  | Income Frm Outside Ind
      TaxPaidOutsideInd |  | i | amt |  |  |  |  | Tax Paid Outside Ind
      TaxPayableinInd |  | i | amt |  |  |  |  | Tax Payablein Ind
      TaxReliefinInd |  | i | amt |  |  |  |  | Tax Reliefin Ind
      DTAAReliefUs90or90A |  | s |  | @TEXT |  |  |  | DTAA Relief u/s 90or 90A
    TotalCountryWise |  | o |  |  |  |  |  | Total Country Wise
      IncFrmOutsideInd |  | i | amt |  |  |  |  | Income Frm Outside Ind
      TaxPaidOutsideInd |  | i | amt |  |  |  |  | Tax Paid Outside Ind
      TaxPayableinInd |  | i | amt |  |  |  |  | Tax Payablein Ind
      TaxReliefinInd |  | i | amt |  |  |  |  | Tax Reliefin Ind
`;
