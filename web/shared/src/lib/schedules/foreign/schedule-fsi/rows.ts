// ScheduleFSI: income from outside India per country and identification
// number, by head, with the tax paid abroad and the relief on it.
const HEADS: ReadonlyArray<readonly [string, string]> = [
  ['IncFromSal', 'Salary'],
  ['IncFromHP', 'House Property'],
  ['IncFromBusiness', 'Business or Profession'],
  ['IncCapGain', 'Capital Gains'],
  ['IncOthSrc', 'Other Sources'],
];

const head = ([name, label]: readonly [string, string]) => `
      ${name} |  | o! |  |  |  |  |  | ${label}
        IncFrmOutsideInd |  | i! | amt |  |  |  |  | (b) Income from outside India (included in PART B-TI)
        TaxPaidOutsideInd |  | i! | amt |  |  |  |  | (c) Tax paid outside India
        TaxPayableinInd |  | i! | amt |  |  |  |  | (d) Tax payable on such income under normal provisions in India
        TaxReliefinInd |  | i | amt |  |  |  |  | (e) Tax relief available in India (e)= (c) or (d) whichever is lower
        DTAAReliefUs90or90A |  | s | 1..16 | @TEXT |  |  |  | (f) Relevant article of DTAA if relief claimed u/s 90 or 90A`;

export const SCHEDULE_FSI_ROWS = `
ScheduleFSI |  | o |  |  |  |  | schedulefsi | Schedule Foreign Source Income
  ScheduleFSIDtls |  | a |  |  |  |  | schedulefsi-schedulefsidtls | Details of Income from outside India and tax relief
    CountryCodeExcludingIndia |  | s! |  |  | @COUNTRY_NO_INDIA |  |  | Country/Region Code
    CountryName |  | s | 1..55 | @TEXT |  |  |  | Country/Region Name
    TaxIdentificationNo |  | s! | 1..75 | @TEXT |  |  |  | Taxpayer Identification Number
    ScheduleFSI.ScheduleFSI_Gr11 | GROUP | o |  |  |  |  |  | Head of Income (a)${HEADS.map(head).join('')}
      TotalCountryWise |  | o |  |  |  |  |  | Total
        IncFrmOutsideInd |  | i | amt |  |  |  |  | (b) Income from outside India (included in PART B-TI)
        TaxPaidOutsideInd |  | i | amt |  |  |  |  | (c) Tax paid outside India
        TaxPayableinInd |  | i | amt |  |  |  |  | (d) Tax payable on such income under normal provisions in India
        TaxReliefinInd |  | i | amt |  |  |  |  | (e) Tax relief available in India (e)= (c) or (d) whichever is lower
`;
