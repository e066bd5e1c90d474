// The printed form's wording of the ITR-3 lines whose layout label is only
// their member's name split into words and whose screen has no words of its
// own that read well out of the screen's context (a bare "ii. Preventive
// Health check up", "Amount"). Keyed by the member's path from the form node,
// a list's columns by the list's path and the column's.
const FA = '.ScheduleFA';
const D80 = '.Schedule80D.Sec80DSelfFamSrCtznHealth';
// Schedule FA's tables state where their income is offered in three columns
// (IncTaxAmt, IncTaxSch, IncTaxSchNo or IncOffered...).
const offered = (table, stem) => ({
  [`${FA}.${table}.${stem}Amt`]: 'Income taxable and offered in this return: amount',
  [`${FA}.${table}.${stem}Sch`]: 'Schedule where offered',
  [`${FA}.${table}.${stem}SchNo`]: 'Item number of schedule',
});

export const printWords = {
  [`${D80}.HealthInsPremSlfFam`]: 'Health insurance (self and family)',
  [`${D80}.PrevHlthChckUpSlfFam`]: 'Preventive health check up (self and family)',
  [`${D80}.HlthInsPremSlfFamSrCtzn`]: 'Health insurance (self and family including senior citizen)',
  [`${D80}.PrevHlthChckUpSlfFamSrCtzn`]: 'Preventive health check up (self and family including senior citizen)',
  [`${D80}.MedicalExpSlfFamSrCtzn`]: 'Medical expenditure (self and family including senior citizen)',
  [`${D80}.HlthInsPremParents`]: 'Health insurance (parents)',
  [`${D80}.PrevHlthChckUpParents`]: 'Preventive health check up (parents)',
  [`${D80}.HlthInsPremParentsSrCtzn`]: 'Health insurance (senior citizen parents)',
  [`${D80}.PrevHlthChckUpParentsSrCtzn`]: 'Preventive health check up (senior citizen parents)',
  [`${D80}.MedicalExpParentsSrCtzn`]: 'Medical expenditure (senior citizen parents)',
  [`${D80}.Sec80DSelfFamHIDtls.Sch80DInsDtls.PolicyNo`]: 'Policy number',
  [`${D80}.Sec80DSelfFamSrCtznHIDtls.Sch80DInsDtls.PolicyNo`]: 'Policy number',
  [`${D80}.Sec80DParentsHIDtls.Sch80DInsDtls.PolicyNo`]: 'Policy number',
  [`${D80}.Sec80DParentsSrCtznHIDtls.Sch80DInsDtls.PolicyNo`]: 'Policy number',

  '.Schedule80DD.Form10IAAckNum': 'Acknowledgement number of Form 10IA',
  '.Schedule80DD.FormAckNum11A': 'Acknowledgement number of the form under Rule 11A(2)(ii) (if available)',
  '.Schedule80U.Form10IAAckNum': 'Acknowledgement number of Form 10IA',
  '.Schedule80U.FormAckNum11A': 'Acknowledgement number of the form under Rule 11A(2)(ii) (if available)',
  '.Schedule80EEA.PropStmpDtyVal': 'Stamp duty value of the residential house property',

  '.Schedule80G.TotalDonationsUs80GCash': 'E Total donations in cash (A + B + C + D)',
  '.Schedule80G.TotalDonationsUs80GOtherMode': 'E Total donations in other mode (A + B + C + D)',
  '.Schedule80GGA.TotalDonationAmtCash80GGA': 'Total donation in cash (80GGA)',
  '.Schedule80GGA.TotalDonationAmtOtherMode80GGA': 'Total donation in other mode (80GGA)',
  '.Schedule80GGA.TotalDonationsUs80GGA': 'Total donation (80GGA)',
  '.Schedule80GGA.TotalEligibleDonationAmt80GGA': 'Total eligible amount of donation (80GGA)',
  '.Schedule80GGC.TotalDonationAmtCash80GGC': 'Total contribution in cash (80GGC)',
  '.Schedule80GGC.TotalDonationAmtOtherMode80GGC': 'Total contribution in other mode (80GGC)',
  '.Schedule80GGC.TotalDonationsUs80GGC': 'Total contribution (80GGC)',
  '.Schedule80GGC.TotalEligibleDonationAmt80GGC': 'Total eligible amount of contribution (80GGC)',
  '.Schedule80RA.DonationDtlsRsrchAssctn.AddressDetail.CityOrTownOrDistrict': 'Town/City/District',

  '.ScheduleTR1.ScheduleTR.TaxIdentificationNo': 'Taxpayer Identification Number',
  '.ScheduleTR1.ScheduleTR.ReliefClaimedUsSection': 'Section under which relief claimed (specify 90, 90A or 91)',

  [`${FA}.DetailsForiegnBank.AccOpenDate`]: 'Account opening date',
  [`${FA}.DtlsForeignCustodialAcc.AccOpenDate`]: 'Account opening date',
  [`${FA}.DtlsForeignCustodialAcc.GrossAmtPaidCredited`]: 'Gross amount paid/credited to the account during the period',
  [`${FA}.DtlsForeignEquityDebtInterest.InitialValOfInvstmnt`]: 'Initial value of the investment',
  [`${FA}.DtlsForeignEquityDebtInterest.TotGrossAmtPaidCredited`]: 'Total gross amount paid/credited with respect to the holding during the period',
  [`${FA}.DtlsForeignEquityDebtInterest.TotGrossProceeds`]: 'Total gross proceeds from sale or redemption of investment during the period',
  [`${FA}.DtlsForeignCashValueInsurance.CashValOrSurrenderVal`]: 'The cash value or surrender value of the contract',
  [`${FA}.DtlsForeignCashValueInsurance.TotGrossAmtPaidCredited`]: 'Total gross amount paid/credited with respect to the contract during the period',
  [`${FA}.DetailsFinancialInterest.NatureOfInt`]: 'Nature of interest (direct/ beneficial owner/ beneficiary)',
  [`${FA}.DetailsFinancialInterest.IncFromInt`]: 'Income accrued from such interest',
  ...offered('DetailsFinancialInterest', 'IncTax'),
  [`${FA}.DetailsImmovableProperty.IncDrvProperty`]: 'Income derived from the property',
  ...offered('DetailsImmovableProperty', 'IncTax'),
  [`${FA}.DetailsOthAssets.IncDrvAsset`]: 'Income derived from the asset',
  ...offered('DetailsOthAssets', 'IncTax'),
  [`${FA}.DetailsOfAccntsHvngSigningAuth.NameMentionedInAccnt`]: 'Name mentioned in the account',
  ...offered('DetailsOfAccntsHvngSigningAuth', 'IncOffered'),
  [`${FA}.DetailsOfTrustOutIndiaTrustee.IncDrvFromTrust`]: 'Income derived from the trust, if taxable in your hands',
  ...offered('DetailsOfTrustOutIndiaTrustee', 'IncOffered'),
  [`${FA}.DetailsOfOthSourcesIncOutsideIndia.IncDerived`]: 'Income derived',
  ...offered('DetailsOfOthSourcesIncOutsideIndia', 'IncOffered'),
};
