// The ITR-3 code table: every table with its DataType and number of codes as
// the return schema lists them, the codes the form adds, and the entries whose
// spelling is easy to lose.
#include "internal/itr3_enums.h"
#include "internal/itr4_enums.h"

#include "internal/code_table.h"
#include "internal/template_value.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace preview {
namespace {

// Holds the ITR-3 code table to the return schema and to ITR-4. BuildITR3Enums(false) must
// reproduce every table in kSchemaTables with its DataType and code count, while ITR3Enums must
// hold the same tables plus exactly 34 codes the form offers beyond the schema. The later tests
// pin stored texts character for character, check what LookupCode returns for integer and absent
// tables, and compare the presumptive business code lists with ITR-4's and with the full
// nature-of-business list. kSchemaTables is constant data looked up by name, so its row order does
// not matter, but each name must appear once.
struct Listed {
  // Full dotted path from the form's top level down to the coded field; both the built table and
  // ITR3Enums use it as the key.
  const char* name;
  // The DataType string as the schema gives it, compared exactly; many state and country lists
  // carry an empty one, so PartA_GEN1.PersonalInfo.Address.StateCode has "" while
  // AlternateAddress.StateCode has "string", though both hold 38 codes.
  const char* data_type;
  // Codes before the form's additions: 248 in every CountryCodeExcludingIndia list, 249 in the
  // foreign bank list and the AL, HP and CG address lists, 250 for the alternate address and 251
  // for the main address and the bad-debt list.
  size_t codes;
};

// The schema's tables (name, DataType, number of codes).
const Listed kSchemaTables[] = {
    {"Form_ITR3.AssessmentYear", "string", 1},
    {"Form_ITR3.FormName", "string", 1},
    {"ITR3ScheduleBP.BusinessIncOthThanSpec.IncCredPL.OtherExmptIncDtl.OperatingDividendName", "string", 1},
    {"ITR3ScheduleBP.SpecifiedBusinessInc.DedUs35ADSubSec5Dtls.DedUs35ADSubSec5", "string", 13},
    {"ITR3ScheduleUD.CurrAssYr", "string", 1},
    {"PartA_GEN1.FilingStatus.AssYrF10IEANewTaxReg", "string", 1},
    {"PartA_GEN1.FilingStatus.AsseseeRepFlg", "string", 2},
    {"PartA_GEN1.FilingStatus.BenefitUs115HFlg", "string", 2},
    {"PartA_GEN1.FilingStatus.Clauseiv7provisio139iDtls.Clauseiv7provisio139iNature", "string", 4},
    {"PartA_GEN1.FilingStatus.CompDirectorPrvYr.CompDirectorPrvYrDtls.CompanyType", "string", 2},
    {"PartA_GEN1.FilingStatus.CompDirectorPrvYr.CompDirectorPrvYrDtls.SharesTypes", "string", 2},
    {"PartA_GEN1.FilingStatus.CompDirectorPrvYrFlg", "string", 2},
    {"PartA_GEN1.FilingStatus.ConditionsResStatus", "string", 9},
    {"PartA_GEN1.FilingStatus.F10IEACurrAYNewRegime", "string", 2},
    {"PartA_GEN1.FilingStatus.F10IEACurrAYOldRegime", "string", 2},
    {"PartA_GEN1.FilingStatus.F10IEAEarlierAYNewRegime", "string", 2},
    {"PartA_GEN1.FilingStatus.FiiFpiFlag", "string", 2},
    {"PartA_GEN1.FilingStatus.ForeignExchangeFlag", "string", 2},
    {"PartA_GEN1.FilingStatus.Form10IEAAssYear", "string", 2},
    {"PartA_GEN1.FilingStatus.Form10IEAEarlierAYOldRegime", "string", 2},
    {"PartA_GEN1.FilingStatus.HeldUnlistedEqShrPrYr.HeldUnlistedEqShrPrYrDtls.CompanyType", "string", 2},
    {"PartA_GEN1.FilingStatus.HeldUnlistedEqShrPrYrFlg", "string", 2},
    {"PartA_GEN1.FilingStatus.IncFrmBusOrProf", "", 2},
    {"PartA_GEN1.FilingStatus.ItrFilingDueDate", "string", 3},
    {"PartA_GEN1.FilingStatus.JurisdictionResPrevYr.JurisdictionResPrevYrDtls.JurisdictionResidence", "string", 247},
    {"PartA_GEN1.FilingStatus.NriPEinIndia", "string", 2},
    {"PartA_GEN1.FilingStatus.NriSEPinIndia", "string", 3},
    {"PartA_GEN1.FilingStatus.OptOldRegimeCurrAY", "string", 2},
    {"PartA_GEN1.FilingStatus.PartnerInFirmFlg", "string", 2},
    {"PartA_GEN1.FilingStatus.PortugeseCC5A", "string", 2},
    {"PartA_GEN1.FilingStatus.ResidentialStatus", "string", 3},
    {"PartA_GEN1.FilingStatus.ReturnFileSec", "integer", 9},
    {"PartA_GEN1.PersonalInfo.Address.CountryCode", "string", 251},
    {"PartA_GEN1.PersonalInfo.Address.StateCode", "", 38},
    {"PartA_GEN1.PersonalInfo.AlternateAddress.CountryCode", "string", 250},
    {"PartA_GEN1.PersonalInfo.AlternateAddress.StateCode", "string", 38},
    {"PartA_GEN1.PersonalInfo.SecondaryAdd", "string", 2},
    {"PartA_GEN1.PersonalInfo.Status", "string", 2},
    {"PartA_GEN2.AuditInfo.AccountAuditFlag", "string", 2},
    {"PartA_GEN2.AuditInfo.AgrOFAllAmtsRcvd", "string", 2},
    {"PartA_GEN2.AuditInfo.AgrOFAllPayMade", "string", 2},
    {"PartA_GEN2.AuditInfo.AuditDetails.AuditFlag", "string", 2},
    {"PartA_GEN2.AuditInfo.AuditDetails.AuditedSection", "string", 14},
    {"PartA_GEN2.AuditInfo.AuditDetails.OthAuditDtls", "string", 2},
    {"PartA_GEN2.AuditInfo.AuditReportDetails.AuditReportAct", "string", 19},
    {"PartA_GEN2.AuditInfo.AuditReportDetails.OthAuditDtlsOthThanITAct", "string", 2},
    {"PartA_GEN2.AuditInfo.AuditReportDetails.OtherITActFlag", "string", 2},
    {"PartA_GEN2.AuditInfo.BiiDetails", "string", 4},
    {"PartA_GEN2.AuditInfo.Cndnfor44AB", "string", 3},
    {"PartA_GEN2.AuditInfo.LiableSec92Eflg", "string", 2},
    {"PartA_GEN2.AuditInfo.TotalSalesExcOneCr", "string", 3},
    {"PartA_GEN2.NatOfBus.NatureOfBusiness.Code", "string", 357},
    {"PARTA_OI.ChangeInAcctMethFlg", "string", 2},
    {"PARTA_OI.MethodOfAcct", "string", 2},
    {"PARTA_OI.MethodOfValClgStk.ChngStockValMetFlg", "string", 2},
    {"PARTA_OI.MethodOfValClgStk.ValFinishedGoods", "string", 3},
    {"PARTA_OI.MethodOfValClgStk.ValRawMaterial", "string", 3},
    {"PARTA_PL.DebitsToPL.BadDebtDtls.OthersPANNotAvlblDtl.CountryCode", "", 251},
    {"PARTA_PL.DebitsToPL.BadDebtDtls.OthersPANNotAvlblDtl.StateCode", "", 38},
    {"PARTA_PL.GoodsDtlsUs44AE.OwnedLeasedHiredFlag", "string", 3},
    {"PARTA_PL.NatOfBus44AD.CodeAD", "string", 315},
    {"PARTA_PL.NatOfBus44ADA.CodeADA", "string", 38},
    {"PARTA_PL.NatOfBus44AE.CodeAE", "string", 7},
    {"PARTA_PL.NonResidentPLDetails.Section", "string", 5},
    {"PARTA_QD.ManfactrConcern.FinishrByProd.QuantitDet.UnitOfMeasure", "string", 23},
    {"PARTA_QD.ManfactrConcern.RawMaterial.QuantitDet.UnitOfMeasure", "string", 23},
    {"PARTA_QD.TradingConcern.QuantitDet.UnitOfMeasure", "string", 23},
    {"PartB_TTI.AssetOutIndiaFlag", "string", 2},
    {"PartB_TTI.Refund.BankAccountDtls.AddtnlBankDetails.AccountType", "string", 7},
    {"PartB_TTI.Refund.BankAccountDtls.AddtnlBankDetails.UseForRefund", "string", 2},
    {"PartB_TTI.Refund.BankAccountDtls.BankDtlsFlag", "string", 2},
    {"PartB_TTI.Refund.BankAccountDtls.ForeignBankDetails.CountryCode", "", 249},
    {"Schedule10AA.DeductSEZ.DedUs10Detail.Undertaking.DedFromUndertakingWithAy.AssmtYrUnit", "string", 22},
    {"Schedule112A.Schedule112ADtls.ShareOnOrBefore", "string", 2},
    {"Schedule115AD.Schedule115ADDtls.ShareOnOrBefore", "string", 2},
    {"Schedule5A2014.BooksSpouse44ABFlg", "string", 2},
    {"Schedule5A2014.BooksSpouse92EFlg", "string", 2},
    {"Schedule80D.Sec80DSelfFamSrCtznHealth.ParentsSeniorCitizenFlag", "string", 3},
    {"Schedule80D.Sec80DSelfFamSrCtznHealth.SeniorCitizenFlag", "string", 3},
    {"Schedule80DD.DependentType", "string", 8},
    {"Schedule80DD.NatureOfDisability", "string", 2},
    {"Schedule80DD.TypeOfDisability", "string", 2},
    {"Schedule80E.Schedule80EDtls.LoanTknFrom", "string", 2},
    {"Schedule80EE.Schedule80EEDtls.LoanTknFrom", "string", 2},
    {"Schedule80EEA.Schedule80EEADtls.LoanTknFrom", "string", 2},
    {"Schedule80EEB.Schedule80EEBDtls.LoanTknFrom", "string", 2},
    {"Schedule80G.Don100Percent.DoneeWithPan.AddressDetail.StateCode", "string", 37},
    {"Schedule80G.Don100PercentApprReqd.DoneeWithPan.AddressDetail.StateCode", "string", 37},
    {"Schedule80G.Don50PercentApprReqd.DoneeWithPan.AddressDetail.StateCode", "string", 37},
    {"Schedule80G.Don50PercentNoApprReqd.DoneeWithPan.AddressDetail.StateCode", "string", 37},
    {"Schedule80GGA.DonationDtlsSciRsrchRuralDev.AddressDetail.StateCode", "string", 37},
    {"Schedule80GGA.DonationDtlsSciRsrchRuralDev.RelevantClauseUndrDedClaimed", "string", 8},
    {"Schedule80RA.DonationDtlsRsrchAssctn.AddressDetail.StateCode", "string", 37},
    {"Schedule80U.NatureOfDisability", "string", 2},
    {"Schedule80U.TypeOfDisability", "string", 2},
    {"ScheduleAL.ImmovableDetails.AddressAL.CountryCode", "", 249},
    {"ScheduleAL.ImmovableDetails.AddressAL.StateCode", "", 38},
    {"ScheduleAL.InterestHeldInaAsset.AddressAL.CountryCode", "", 249},
    {"ScheduleAL.InterestHeldInaAsset.AddressAL.StateCode", "", 38},
    {"ScheduleAL.InterstAOPFlag", "string", 2},
    {"ScheduleAMTC.CurrAssYr", "string", 1},
    {"ScheduleAMTC.ScheduleAMTCDtls.AssYr", "string", 13},
    {"ScheduleBFLA.EditAutopoulatedDetail", "string", 2},
    {"ScheduleCGFor23.EditAutopoulatedDetail", "string", 2},
    {"ScheduleCGFor23.LongTermCapGain23.NRICgDTAA.NRIDTAADtls.CountryCodeExcludingIndia", "", 248},
    {"ScheduleCGFor23.LongTermCapGain23.NRICgDTAA.NRIDTAADtls.ItemNoincl", "string", 15},
    {"ScheduleCGFor23.LongTermCapGain23.NRICgDTAA.NRIDTAADtls.TaxRescertifiedFlag", "", 2},
    {"ScheduleCGFor23.LongTermCapGain23.NRIOnSec112and115.NRIOnSec112and115Dtls.SectionCode", "string", 3},
    {"ScheduleCGFor23.LongTermCapGain23.Proviso112Applicable.Proviso112SectionCode", "string", 2},
    {"ScheduleCGFor23.LongTermCapGain23.SaleofAssetNADtls.SaleofAssetNA.ExemptionOrDednUs54.ExemptionOrDednUs54Dtls.ExemptionSecCode", "string", 4},
    {"ScheduleCGFor23.LongTermCapGain23.SaleofAssetNADtls.SaleofAssetNA_BE.ExemptionOrDednUs54.ExemptionOrDednUs54Dtls.ExemptionSecCode", "string", 4},
    {"ScheduleCGFor23.LongTermCapGain23.SaleofLandBuild.SaleofLandBuildDtls.CostOfImprovements.CostOfImprovementsDtls.ImproveDate", "string", 25},
    {"ScheduleCGFor23.LongTermCapGain23.SaleofLandBuild.SaleofLandBuildDtls.ExemptionOrDednUs54.ExemptionOrDednUs54Dtls.ExemptionSecCode", "string", 7},
    {"ScheduleCGFor23.LongTermCapGain23.SaleofLandBuild.SaleofLandBuildDtls.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls.CountryCode", "", 249},
    {"ScheduleCGFor23.LongTermCapGain23.SaleofLandBuild.SaleofLandBuildDtls.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls.StateCode", "string", 38},
    {"ScheduleCGFor23.LongTermCapGain23.SlumpSaleInLtcgDtls.SlumpSaleInLtcg.ExemptionOrDednUs54.ExemptionOrDednUs54Dtls.ExemptionSecCode", "string", 2},
    {"ScheduleCGFor23.LongTermCapGain23.UnutilizedCg.UnutilizedCgPrvYrDtls.PrvYrInWhichAsstTrnsfrd", "string", 3},
    {"ScheduleCGFor23.LongTermCapGain23.UnutilizedCg.UnutilizedCgPrvYrDtls.SectionClmd", "string", 6},
    {"ScheduleCGFor23.LongTermCapGain23.UnutilizedCg.UnutilizedCgPrvYrDtls.YrInWhichAssetAcq", "", 3},
    {"ScheduleCGFor23.LongTermCapGain23.UnutilizedLtcgFlag", "string", 3},
    {"ScheduleCGFor23.ShortTermCapGainFor23.CapitalLossBuyBackShares.CapitalLossBuyBackSharesDtls.Rate", "string", 3},
    {"ScheduleCGFor23.ShortTermCapGainFor23.EquityMFonSTT.MFSectionCode", "string", 2},
    {"ScheduleCGFor23.ShortTermCapGainFor23.NRICgDTAA.NRIDTAADtls.CountryCodeExcludingIndia", "", 248},
    {"ScheduleCGFor23.ShortTermCapGainFor23.NRICgDTAA.NRIDTAADtls.ItemNoincl", "string", 12},
    {"ScheduleCGFor23.ShortTermCapGainFor23.NRICgDTAA.NRIDTAADtls.TaxRescertifiedFlag", "", 2},
    {"ScheduleCGFor23.ShortTermCapGainFor23.SaleOnOtherAssets.ExemptionOrDednUs54.ExemptionOrDednUs54Dtls.ExemptionSecCode", "string", 2},
    {"ScheduleCGFor23.ShortTermCapGainFor23.SaleofLandBuild.SaleofLandBuildDtls.ExemptionOrDednUs54.ExemptionOrDednUs54Dtls.ExemptionSecCode", "string", 3},
    {"ScheduleCGFor23.ShortTermCapGainFor23.SaleofLandBuild.SaleofLandBuildDtls.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls.CountryCode", "", 249},
    {"ScheduleCGFor23.ShortTermCapGainFor23.SaleofLandBuild.SaleofLandBuildDtls.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls.StateCode", "string", 38},
    {"ScheduleCGFor23.ShortTermCapGainFor23.UnutilizedCg.UnutilizedCgPrvYrDtls.PrvYrInWhichAsstTrnsfrd", "string", 3},
    {"ScheduleCGFor23.ShortTermCapGainFor23.UnutilizedCg.UnutilizedCgPrvYrDtls.SectionClmd", "string", 3},
    {"ScheduleCGFor23.ShortTermCapGainFor23.UnutilizedCg.UnutilizedCgPrvYrDtls.YrInWhichAssetAcq", "", 3},
    {"ScheduleCGFor23.ShortTermCapGainFor23.UnutilizedStcgFlag", "string", 3},
    {"ScheduleCYLA.EditAutopoulatedDetail", "string", 2},
    {"ScheduleEI.ExcNetAgriInc.ExcNetAgriIncDtls.AgriLandIrrigatedFlag", "string", 2},
    {"ScheduleEI.ExcNetAgriInc.ExcNetAgriIncDtls.AgriLandOwnedFlag", "string", 2},
    {"ScheduleEI.IncNotChrgblAsPerDTAA.IncNotChrgblAsPerDTAADtls.CountryCodeExcludingIndia", "", 248},
    {"ScheduleEI.IncNotChrgblAsPerDTAA.IncNotChrgblAsPerDTAADtls.HeadOfIncome", "string", 5},
    {"ScheduleEI.IncNotChrgblAsPerDTAA.IncNotChrgblAsPerDTAADtls.TRCFlag", "string", 2},
    {"ScheduleEI.OthersInc.NatureofDescDivName", "string", 1},
    {"ScheduleEI.OthersInc.OthersIncDtls.Category", "string", 9},
    {"ScheduleEI.OthersInc.OthersIncDtls.SubCategory", "string", 61},
    {"ScheduleESOP.ScheduleESOP2122_Type.ScheduleESOPEventDtls.CeasedEmployee", "string", 2},
    {"ScheduleESOP.ScheduleESOP2122_Type.ScheduleESOPEventDtls.SecurityType", "string", 3},
    {"ScheduleESOP.ScheduleESOP2223_Type.ScheduleESOPEventDtls.CeasedEmployee", "string", 2},
    {"ScheduleESOP.ScheduleESOP2223_Type.ScheduleESOPEventDtls.SecurityType", "string", 3},
    {"ScheduleESOP.ScheduleESOP2324_Type.ScheduleESOPEventDtls.CeasedEmployee", "string", 2},
    {"ScheduleESOP.ScheduleESOP2324_Type.ScheduleESOPEventDtls.SecurityType", "string", 3},
    {"ScheduleESOP.ScheduleESOP2425_Type.ScheduleESOPEventDtls.CeasedEmployee", "string", 2},
    {"ScheduleESOP.ScheduleESOP2425_Type.ScheduleESOPEventDtls.SecurityType", "string", 3},
    {"ScheduleESOP.ScheduleESOP2526_Type.ScheduleESOPEventDtls.CeasedEmployee", "string", 2},
    {"ScheduleESOP.ScheduleESOP2526_Type.ScheduleESOPEventDtls.SecurityType", "string", 3},
    {"ScheduleFA.DetailsFinancialInterest.CountryCodeExcludingIndia", "", 248},
    {"ScheduleFA.DetailsFinancialInterest.IncTaxSch", "string", 7},
    {"ScheduleFA.DetailsFinancialInterest.NatureOfInt", "string", 3},
    {"ScheduleFA.DetailsForiegnBank.CountryCodeExcludingIndia", "", 248},
    {"ScheduleFA.DetailsForiegnBank.OwnerStatus", "string", 3},
    {"ScheduleFA.DetailsImmovableProperty.CountryCodeExcludingIndia", "", 248},
    {"ScheduleFA.DetailsImmovableProperty.IncTaxSch", "string", 7},
    {"ScheduleFA.DetailsImmovableProperty.Ownership", "string", 3},
    {"ScheduleFA.DetailsOfAccntsHvngSigningAuth.CountryCodeExcludingIndia", "", 248},
    {"ScheduleFA.DetailsOfAccntsHvngSigningAuth.IncAccuredTaxFlag", "string", 2},
    {"ScheduleFA.DetailsOfAccntsHvngSigningAuth.IncOfferedSch", "string", 7},
    {"ScheduleFA.DetailsOfOthSourcesIncOutsideIndia.CountryCodeExcludingIndia", "", 248},
    {"ScheduleFA.DetailsOfOthSourcesIncOutsideIndia.IncDrvTaxFlag", "string", 2},
    {"ScheduleFA.DetailsOfOthSourcesIncOutsideIndia.IncOfferedSch", "string", 7},
    {"ScheduleFA.DetailsOfTrustOutIndiaTrustee.CountryCodeExcludingIndia", "", 248},
    {"ScheduleFA.DetailsOfTrustOutIndiaTrustee.IncDrvTaxFlag", "string", 2},
    {"ScheduleFA.DetailsOfTrustOutIndiaTrustee.IncOfferedSch", "string", 7},
    {"ScheduleFA.DetailsOthAssets.CountryCodeExcludingIndia", "", 248},
    {"ScheduleFA.DetailsOthAssets.IncTaxSch", "string", 7},
    {"ScheduleFA.DetailsOthAssets.Ownership", "string", 3},
    {"ScheduleFA.DtlsForeignCashValueInsurance.CountryCodeExcludingIndia", "", 248},
    {"ScheduleFA.DtlsForeignCustodialAcc.CountryCodeExcludingIndia", "", 248},
    {"ScheduleFA.DtlsForeignCustodialAcc.NatureOfAmount", "string", 5},
    {"ScheduleFA.DtlsForeignCustodialAcc.Status", "string", 3},
    {"ScheduleFA.DtlsForeignEquityDebtInterest.CountryCodeExcludingIndia", "", 248},
    {"ScheduleFSI.ScheduleFSIDtls.CountryCodeExcludingIndia", "", 248},
    {"ScheduleHP.PropertyDetails.AddressDetailWithZipCode.CountryCode", "", 249},
    {"ScheduleHP.PropertyDetails.AddressDetailWithZipCode.StateCode", "", 38},
    {"ScheduleHP.PropertyDetails.IfLetOut", "string", 3},
    {"ScheduleHP.PropertyDetails.PropCoOwnedFlg", "string", 2},
    {"ScheduleHP.PropertyDetails.PropertyOwner", "string", 4},
    {"ScheduleHP.PropertyDetails.Rentdetails.Section24B.Section24BDtls.LoanTknFrom", "string", 2},
    {"ScheduleOS.IncOthThanOwnRaceHorse.IncChargblSplRateOS.NRIOsDTAA.NRIDTAADtlsSchOS.CountryCodeExcludingIndia", "", 248},
    {"ScheduleOS.IncOthThanOwnRaceHorse.IncChargblSplRateOS.NRIOsDTAA.NRIDTAADtlsSchOS.ItemNoincl", "string", 49},
    {"ScheduleOS.IncOthThanOwnRaceHorse.IncChargblSplRateOS.NRIOsDTAA.NRIDTAADtlsSchOS.NatureOfIncome", "string", 9},
    {"ScheduleOS.IncOthThanOwnRaceHorse.IncChargblSplRateOS.NRIOsDTAA.NRIDTAADtlsSchOS.TaxRescertifiedFlag", "", 2},
    {"ScheduleOS.IncOthThanOwnRaceHorse.IncomeNotified89ATypeOS.NOT89ACountrycode", "string", 3},
    {"ScheduleOS.IncOthThanOwnRaceHorse.OthersGrossDtls.SourceDescription", "string", 22},
    {"ScheduleOS.IncOthThanOwnRaceHorse.PTIOthersGrossDtls.SourceDescription", "string", 21},
    {"ScheduleOS.IncOthThanOwnRaceHorse.TaxAccumulatedBalRecPF.TaxAccmltdBalRecPFDtls.AssessmentYear", "string", 26},
    {"SchedulePTI.SchedulePTIDtls.InvstmntCvrdUs115UA115UB", "string", 3},
    {"ScheduleS.AllwncExemptUs10.AllwncExemptUs10Dtls.SalNatureDesc", "string", 18},
    {"ScheduleS.Salaries.AddressDetail.StateCode", "", 38},
    {"ScheduleS.Salaries.NatureOfEmployment", "string", 8},
    {"ScheduleS.Salaries.Salarys.IncomeNotified89AType.NOT89ACountrycode", "string", 3},
    {"ScheduleS.Salaries.Salarys.NatureOfPerquisites.OthersIncDtls.NatureDesc", "string", 21},
    {"ScheduleS.Salaries.Salarys.NatureOfProfitInLieuOfSalary.OthersIncDtls.NatureDesc", "string", 4},
    {"ScheduleS.Salaries.Salarys.NatureOfSalary.OthersIncDtls.NatureDesc", "string", 18},
    {"ScheduleS.Section10_13A.Placeofwork", "string", 2},
    {"ScheduleSI.EditAutopoulatedDetail", "string", 2},
    {"ScheduleSI.SplCodeRateTax.SecCode", "string", 69},
    {"ScheduleSI.SplCodeRateTax.SplRatePercent", "number", 12},
    {"ScheduleSPI.SpecifiedPerson.HeadIncIncluded", "string", 6},
    {"ScheduleTCS.TCS.DeductedYr", "integer", 17},
    {"ScheduleTCS.TCS.TCSCreditOwner", "string", 2},
    {"ScheduleTDS2.TDSOthThanSalaryDtls.DeductedYr", "integer", 17},
    {"ScheduleTDS2.TDSOthThanSalaryDtls.HeadOfIncome", "string", 6},
    {"ScheduleTDS2.TDSOthThanSalaryDtls.TDSCreditName", "string", 2},
    {"ScheduleTDS2.TDSOthThanSalaryDtls.TDSSection", "string", 60},
    {"ScheduleTDS3.TDS3onOthThanSalDtls.DeductedYr", "integer", 17},
    {"ScheduleTDS3.TDS3onOthThanSalDtls.HeadOfIncome", "string", 5},
    {"ScheduleTDS3.TDS3onOthThanSalDtls.TDSCreditName", "string", 2},
    {"ScheduleTDS3.TDS3onOthThanSalDtls.TDSSection", "string", 60},
    {"ScheduleTR1.ScheduleTR.CountryCodeExcludingIndia", "", 248},
    {"ScheduleTR1.ScheduleTR.ReliefClaimedUsSection", "string", 3},
    {"ScheduleTR1.TaxPaidOutsideIndFlg", "string", 2},
    {"ScheduleVDA.ScheduleVDADtls.HeadUndIncTaxed", "string", 2},
    {"ScheduleVIA.UsrDeductUndChapVIA.NameOfSpecDisease80DDB", "string", 14},
    {"ScheduleVIA.UsrDeductUndChapVIA.PensionContribution80CCC.TypeofIdentifier", "string", 2},
    {"ScheduleVIA.UsrDeductUndChapVIA.Section80DDBUsrType", "string", 2},
    {"Verification.Capacity", "string", 4},
};


// Checks BuildITR3Enums(false) row by row against the schema list, but ITR3Enums only by its table
// count; the next test shows the additions only add codes to tables already listed.
TEST(ITR3Enums, HoldsEveryTableWithItsDataTypeAndCodes) {
  // Called with false, the builder leaves out the 34 added codes; the result is held in a local
  // constant and compared with the schema list.
  const EM listed = BuildITR3Enums(false);
  // Equal sizes plus every row found prove the two sets of names match only while no name repeats
  // in kSchemaTables; a repeated row would let one built table go unchecked.
  EXPECT_EQ(listed.size(), std::size(kSchemaTables));
  // The final table must keep the schema's table count: the form's additions grow code lists, not
  // the number of tables.
  EXPECT_EQ(ITR3Enums.size(), std::size(kSchemaTables));
  for (const Listed& t : kSchemaTables) {
    const auto it = listed.find(t.name);
    // ASSERT stops the test at the first missing table, since the checks below dereference the
    // iterator.
    ASSERT_NE(it, listed.end()) << t.name;
    // Most tables are "string"; the exceptions are the integer ReturnFileSec and DeductedYr lists,
    // the number list SplRatePercent and the lists with an empty DataType.
    EXPECT_EQ(it->second.DataType, t.data_type) << t.name;
    // Counts are those of the built table, so a code removed from or added to the builder fails
    // here with the table's name in the message.
    EXPECT_EQ(it->second.Enum.size(), t.codes) << t.name;
  }
}

// Each table's added count is its final size minus its schema size, summed over all tables; the
// texts checked next show that each addition follows the style of the list it joins.
TEST(ITR3Enums, AddsTheCodesTheFormOffers) {
  const EM listed = BuildITR3Enums(false);
  size_t added = 0;
  // listed.at throws if ITR3Enums holds a table the schema list lacks. The sizes are unsigned, so
  // a table that lost a code would wrap to a huge difference instead of cancelling an addition
  // elsewhere.
  for (const auto& [name, entry] : ITR3Enums) added += entry.Enum.size() - listed.at(name).Enum.size();
  EXPECT_EQ(added, 34u);  // 265 in 22 country lists, 99 in 6 donee lists, 54GB, 5BBC, four jurisdictions
  const auto text = [](const char* table, const char* code) { return ITR3Enums.at(table).Enum.at(code); };
  // Code 265 takes the plain name in a list of plain names and the code-prefixed form in a
  // prefixed list: "MALAWI" under Schedule FA, "265-MALAWI" under Schedule FSI.
  EXPECT_EQ(text("ScheduleFA.DetailsForiegnBank.CountryCodeExcludingIndia", "265"), "MALAWI");
  EXPECT_EQ(text("ScheduleFSI.ScheduleFSIDtls.CountryCodeExcludingIndia", "265"), "265-MALAWI");
  // Likewise for state code 99 in the donee lists: "Foreign" in the 80G list but "99-Foreign" in
  // the 80GGA list, which brings these 37-code lists to the 38 codes of the other state lists.
  EXPECT_EQ(text("Schedule80G.Don100Percent.DoneeWithPan.AddressDetail.StateCode", "99"), "Foreign");
  EXPECT_EQ(text("Schedule80GGA.DonationDtlsSciRsrchRuralDev.AddressDetail.StateCode", "99"), "99-Foreign");
  // 54GB joins the long-term SectionClmd list, whose schema count is 6, with the code itself as
  // its text.
  EXPECT_EQ(text("ScheduleCGFor23.LongTermCapGain23.UnutilizedCg.UnutilizedCgPrvYrDtls.SectionClmd", "54GB"), "54GB");
  // Jurisdiction 91 is one of the four added jurisdictions, its text just the code; ITR-2's
  // jurisdiction list has no 91 and its lookup prints nothing.
  EXPECT_EQ(text("PartA_GEN1.FilingStatus.JurisdictionResPrevYr.JurisdictionResPrevYrDtls.JurisdictionResidence", "91"), "91");
}

// Texts are compared exactly, so odd spacing and forms must stay as stored: a leading space in "
// Business", a double space in "Agricultural  & related incomes", "MoreThan5Per -  More than 5%"
// with its code repeated, and the flag N stored as "N0".
TEST(ITR3Enums, EntriesKeptVerbatim) {
  struct Case {
    const char* table;
    const char* code;
    std::string text;
  };
  // The same code reads differently by list: state 02 is "02-Andhra Pradesh" for the main address
  // and "Andhra Pradesh" for Schedule HP, and 99 is "99-Foreign" or "State outside India". Keys
  // are strings that keep their leading zeros, such as 00001 and 04050, and section keys differ
  // from the printed section: 92B holds 192 and 4-IA holds 194I(a). Even the number table
  // SplRatePercent stores its key as the text 12.5.
  const Case cases[] = {
      {"PartA_GEN1.FilingStatus.ItrFilingDueDate", "2026-11-30", " 30th November"},
      {"ScheduleAL.InterstAOPFlag", "N", "N0"},
      {"ScheduleFA.DetailsOthAssets.Ownership", "BENIFICIARY", "BENIFICIARY"},
      {"PARTA_QD.TradingConcern.QuantitDet.UnitOfMeasure", "111", "111-Miligrams"},
      {"PartA_GEN2.AuditInfo.AgrOFAllAmtsRcvd", "MoreThan5Per", "MoreThan5Per -  More than 5%"},
      {"ScheduleFA.DetailsOfTrustOutIndiaTrustee.IncOfferedSch", "BU", " Business"},
      {"ScheduleEI.OthersInc.OthersIncDtls.Category", "AGRI", "Agricultural  & related incomes"},
      {"PartA_GEN1.PersonalInfo.Address.StateCode", "02", "02-Andhra Pradesh"},
      {"PartA_GEN1.PersonalInfo.Address.StateCode", "99", "99-Foreign"},
      {"ScheduleHP.PropertyDetails.AddressDetailWithZipCode.StateCode", "02", "Andhra Pradesh"},
      {"ScheduleCGFor23.ShortTermCapGainFor23.SaleofLandBuild.SaleofLandBuildDtls.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls."
       "StateCode", "99", "State outside India"},
      {"PartA_GEN1.PersonalInfo.Address.CountryCode", "93", "93-AFGHANISTAN"},
      {"PartA_GEN1.PersonalInfo.Address.CountryCode", "9998", "9998-Not Applicable (Not Resident in any Country)"},
      {"PartB_TTI.Refund.BankAccountDtls.ForeignBankDetails.CountryCode", "93", "AFGHANISTAN"},
      {"ScheduleAL.ImmovableDetails.AddressAL.CountryCode", "9999", "OTHERS"},
      {"ScheduleTDS2.TDSOthThanSalaryDtls.TDSSection", "92B", "192- Salary-Payment to employees other than Government employees"},
      {"ScheduleTDS3.TDS3onOthThanSalDtls.TDSSection", "4-IA", "194I(a)- Rent on hiring of plant and machinery"},
      {"ScheduleTDS3.TDS3onOthThanSalDtls.TDSSection", "LBC", "194LBC- Income in respect of investment in securitization trust"},
      {"ScheduleSI.SplCodeRateTax.SecCode", "1A", "111A - STCG on shares units on which STT paid as applicable."},
      {"ScheduleSI.SplCodeRateTax.SecCode", "5BBE", "115BBE - Tax on income under section 68, 69, 69A, 69B, 69C or 69D."},
      {"ScheduleSI.SplCodeRateTax.SplRatePercent", "12.5", "12.5"},
      {"ScheduleEI.OthersInc.OthersIncDtls.SubCategory", "10(4H)", "10(4H)-Income from business of leasing of an aircraft"},
      {"ScheduleEI.OthersInc.OthersIncDtls.SubCategory", "Incmexmptcircular", "Income exempt as per QMVX Circular"},
      {"ScheduleS.AllwncExemptUs10.AllwncExemptUs10Dtls.SalNatureDesc", "10(17)", "Sec 10(17)-Allowance MP/MLA/MLC"},
      {"ScheduleS.Salaries.Salarys.NatureOfSalary.OthersIncDtls.NatureDesc", "12", "Commuted Pension"},
      {"ScheduleS.Salaries.Salarys.NatureOfPerquisites.OthersIncDtls.NatureDesc", "2", "Cars / Other Automotive"},
      {"ITR3ScheduleBP.SpecifiedBusinessInc.DedUs35ADSubSec5Dtls.DedUs35ADSubSec5", "ab",
       "(ab) building and operating a new hospital with at least one hundred beds for patients;"},
      {"ScheduleVIA.UsrDeductUndChapVIA.NameOfSpecDisease80DDB", "h", "Parkinsons Disease"},
      {"PartA_GEN2.AuditInfo.AuditReportDetails.AuditReportAct", "4", "Central Goods and Services Tax Act, 2017"},
      {"PARTA_PL.NatOfBus44ADA.CodeADA", "16019_1", "Medical Profession"},
      {"PartA_GEN2.NatOfBus.NatureOfBusiness.Code", "04050", "Manufacture of Bricks"},
      {"PartA_GEN2.NatOfBus.NatureOfBusiness.Code", "10011", "Casinos and other games of chance"},
      {"PartA_GEN2.NatOfBus.NatureOfBusiness.Code", "18004", "Diagnostic centres"},
      {"PartA_GEN2.NatOfBus.NatureOfBusiness.Code", "00001", "Share of Income from firm only"},
      {"PARTA_PL.NatOfBus44AD.CodeAD", "01006", "Raising of bees and production of honey"},
      {"PARTA_PL.NatOfBus44AD.CodeAD", "14010", "Other computation related services n.e.c."},
      {"PARTA_PL.NatOfBus44ADA.CodeADA", "16001", "Legal profession"},
      {"PARTA_PL.NatOfBus44ADA.CodeADA", "20010", "Individual artists excluding authors"},
      {"ScheduleOS.IncOthThanOwnRaceHorse.IncChargblSplRateOS.NRIOsDTAA.NRIDTAADtlsSchOS.ItemNoincl", "562x",
       "56(2)(x) - Income under section 56(2)(x)"},
      {"ScheduleCGFor23.ShortTermCapGainFor23.NRICgDTAA.NRIDTAADtls.ItemNoincl", "A1e",
       "A1e - Short-term Capital Gains on Immovable property"},
      {"ScheduleCGFor23.LongTermCapGain23.NRICgDTAA.NRIDTAADtls.ItemNoincl", "B1g", "B1g - Total LTCG on all Immovable properties"},
      {"ScheduleAMTC.ScheduleAMTCDtls.AssYr", "2013-14", "2013-14"},
      {"ScheduleCGFor23.LongTermCapGain23.UnutilizedCg.UnutilizedCgPrvYrDtls.YrInWhichAssetAcq", "2023", "2023-24"},
  };
  // Misses are caught with ASSERT, so the first missing table or code stops the test, while a
  // wrong text fails only its own case.
  for (const Case& c : cases) {
    const auto t = ITR3Enums.find(c.table);
    ASSERT_NE(t, ITR3Enums.end()) << c.table;
    const auto code = t->second.Enum.find(c.code);
    ASSERT_NE(code, t->second.Enum.end()) << c.table << " " << c.code;
    EXPECT_EQ(code->second, c.text) << c.table << " " << c.code;
  }
}

// getEnum's lookup on this table: integer tables cut the number, absent codes are not found.
TEST(ITR3Enums, LookupOfReturnSectionAndYears) {
  using internal::CodeLookup;
  using internal::LookupCode;
  using internal::Value;
  // ReturnFileSec is an integer table: 11 and 17.0 match whole codes, while 15, not among its 9
  // codes, comes back NotFound rather than as an error.
  const auto sec = [](double v) { return LookupCode(ITR3Enums, "PartA_GEN1.FilingStatus.ReturnFileSec", Value::Float(v)); };
  EXPECT_EQ(sec(11).description, "139(1)- On or Before due date");
  // Code 17 prints "139(5)- Revised Return" here but "139(5)-Revised Return" in ITR-2, so each
  // form keeps its own wording for the same code.
  EXPECT_EQ(sec(17.0).description, "139(5)- Revised Return");
  EXPECT_EQ(sec(15).status, CodeLookup::NotFound);
  // This DeductedYr table's description is the bare year, 2019 printing as "2019".
  EXPECT_EQ(LookupCode(ITR3Enums, "ScheduleTDS3.TDS3onOthThanSalDtls.DeductedYr", Value::Float(2019)).description, "2019");
  // A field with no code table reports NoTable, distinct from NotFound for a table that exists but
  // lacks the code.
  EXPECT_EQ(LookupCode(ITR3Enums, "PartA_GEN1.FilingStatus.CompDirectorPrvYr.CompDirectorPrvYrDtls.DIN", Value::Text("x")).status,
            CodeLookup::NoTable);
}

// The presumptive lists are the ITR-4 lists; the whole list holds both and no
// commission or brokerage code is admitted under 44AD.
TEST(ITR3Enums, BusinessCodeListsAgreeWithTheSimplerForm) {
  // Each pair names one list under ITR-3's PARTA_PL and ITR-4's ScheduleBP; the maps are compared
  // whole, so every code and every text must agree.
  const std::pair<const char*, const char*> same[] = {
      {"PARTA_PL.NatOfBus44AD.CodeAD", "ScheduleBP.NatOfBus44AD.CodeAD"},
      {"PARTA_PL.NatOfBus44ADA.CodeADA", "ScheduleBP.NatOfBus44ADA.CodeADA"},
      {"PARTA_PL.NatOfBus44AE.CodeAE", "ScheduleBP.NatOfBus44AE.CodeAE"},
  };
  for (const auto& [ours, theirs] : same) EXPECT_EQ(ITR3Enums.at(ours).Enum, ITR4Enums.at(theirs).Enum) << ours;
  // The full nature-of-business list, 357 codes, against the 315 of 44AD and the 38 of 44ADA.
  const auto& all = ITR3Enums.at("PartA_GEN2.NatOfBus.NatureOfBusiness.Code").Enum;
  for (const char* list : {"PARTA_PL.NatOfBus44AD.CodeAD", "PARTA_PL.NatOfBus44ADA.CodeADA"})
    for (const auto& [code, text] : ITR3Enums.at(list).Enum) EXPECT_EQ(all.at(code), text) << list << " " << code;
  const auto& ad = ITR3Enums.at("PARTA_PL.NatOfBus44AD.CodeAD").Enum;
  // These codes exist elsewhere, 00001 in the full list and 16001 as "Legal profession" in the
  // 44ADA list, yet must be absent from 44AD; contains needs C++20.
  for (const char* code : {"00001", "09005", "09029", "16011", "16001"}) EXPECT_FALSE(ad.contains(code)) << code;
}


}  // namespace
}  // namespace preview
