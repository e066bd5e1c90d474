// The ITR-2 return as the preview decodes it: ITR > ITR2 > sections, mirroring
// the statutory JSON. Members are listed alphabetically within each record
// (numbers, texts, then nested records and lists); records of the same shape
// (the donee lists, the loss set-off rows, the date-range breakups, ...) share
// one type.
#include "itr2_schema.h"
#include "shared_record_types.h"

namespace preview {
namespace {

// Each member is Text, including the creation date. Since no member needs a nested type, every
// entry gives only a name and a kind.
const RecordType kITR2_CreationInfo{"CreationInfo", {
    {"Digest", Kind::Text},
    {"IntermediaryCity", Kind::Text},
    {"JSONCreatedBy", Kind::Text},
    {"JSONCreationDate", Kind::Text},
    {"SWCreatedBy", Kind::Text},
    {"SWVersionNo", Kind::Text},
}};

// The assessment year and the form and schema versions are declared Text rather than Number. Like
// every other top-level section, ITR2 refers to this record by address.
const RecordType kITR2_Form_ITR2{"Form_ITR2", {
    {"AssessmentYear", Kind::Text},
    {"Description", Kind::Text},
    {"FormName", Kind::Text},
    {"FormVer", Kind::Text},
    {"SchemaVer", Kind::Text},
}};

// The country code and the mobile number are separate Number members. The e-mail address and the
// name are Text, and the record nests nothing.
const RecordType kITR2_PartA_GEN1_FilingStatus_AssesseeRep{"AssesseeRep", {
    {"CountryCodeRepMobileNo", Kind::Number},
    {"RepMobileNo", Kind::Number},
    {"RepEmailID", Kind::Text},
    {"RepName", Kind::Text},
}};

// Each entry passes nullptr in the nested-type slot only so it can reach the fourth slot. That
// slot holds a spelling with a lower-case initial. FilingStatus spells its Clauseiv7provisio139i
// flag and this list the same way.
const RecordType kITR2_PartA_GEN1_FilingStatus_Clauseiv7provisio139iDtls{"Clauseiv7provisio139iDtls", {
    {"Clauseiv7provisio139iAmount", Kind::Number, nullptr, "clauseiv7provisio139iAmount"},
    {"Clauseiv7provisio139iNature", Kind::Text, nullptr, "clauseiv7provisio139iNature"},
}};

// One row of the director list. PAN, DIN and the share and company types are all Text, so this row
// has no Number member.
const RecordType kITR2_PartA_GEN1_FilingStatus_CompDirectorPrvYr_CompDirectorPrvYrDtls{"CompDirectorPrvYrDtls", {
    {"CompanyType", Kind::Text},
    {"DIN", Kind::Text},
    {"NameOfCompany", Kind::Text},
    {"PAN", Kind::Text},
    {"SharesTypes", Kind::Text},
}};

// A wrapper record whose single member is the list of rows defined just above. The row type has to
// be defined first, because C++ needs a name declared before its address can be taken here. Unlike
// Clauseiv7provisio139iDtls, which FilingStatus holds directly as a List, these rows are reached
// through this Record.
const RecordType kITR2_PartA_GEN1_FilingStatus_CompDirectorPrvYr{"CompDirectorPrvYr", {
    {"CompDirectorPrvYrDtls", Kind::List, &kITR2_PartA_GEN1_FilingStatus_CompDirectorPrvYr_CompDirectorPrvYrDtls},
}};

// One holding of unlisted shares, with ten Number members followed by four Text members. The
// purchase date is Text, like every other date in this file.
const RecordType kITR2_PartA_GEN1_FilingStatus_HeldUnlistedEqShrPrYr_HeldUnlistedEqShrPrYrDtls{"HeldUnlistedEqShrPrYrDtls", {
    {"ClsngBalCostOfAcquisition", Kind::Number},
    {"ClsngBalNumberOfShares", Kind::Number},
    {"FaceValuePerShare", Kind::Number},
    {"IssuePricePerShare", Kind::Number},
    {"OpngBalCostOfAcquisition", Kind::Number},
    {"OpngBalNumberOfShares", Kind::Number},
    {"PurchasePricePerShare", Kind::Number},
    {"ShrAcqDurYrNumberOfShares", Kind::Number},
    {"ShrTrnfNumberOfShares", Kind::Number},
    {"ShrTrnfSaleConsideration", Kind::Number},
    {"CompanyType", Kind::Text},
    {"DateOfSubscrPurchase", Kind::Text},
    {"NameOfCompany", Kind::Text},
    {"PAN", Kind::Text},
}};

// The same record-around-a-list wrapper as CompDirectorPrvYr, holding the unlisted-share rows.
const RecordType kITR2_PartA_GEN1_FilingStatus_HeldUnlistedEqShrPrYr{"HeldUnlistedEqShrPrYr", {
    {"HeldUnlistedEqShrPrYrDtls", Kind::List, &kITR2_PartA_GEN1_FilingStatus_HeldUnlistedEqShrPrYr_HeldUnlistedEqShrPrYrDtls},
}};

// Both members are Text, so the TIN is not declared as a Number even though mobile numbers
// elsewhere are.
const RecordType kITR2_PartA_GEN1_FilingStatus_JurisdictionResPrevYr_JurisdictionResPrevYrDtls{"JurisdictionResPrevYrDtls", {
    {"JurisdictionResidence", Kind::Text},
    {"TIN", Kind::Text},
}};

// A wrapper record around the jurisdiction rows. It follows the same one-member pattern as the
// other previous-year groups in FilingStatus.
const RecordType kITR2_PartA_GEN1_FilingStatus_JurisdictionResPrevYr{"JurisdictionResPrevYr", {
    {"JurisdictionResPrevYrDtls", Kind::List, &kITR2_PartA_GEN1_FilingStatus_JurisdictionResPrevYr_JurisdictionResPrevYrDtls},
}};

// Both members are Text. FilingStatus holds this as a single Record, not a List.
const RecordType kITR2_PartA_GEN1_FilingStatus_LEIDtls{"LEIDtls", {
    {"LEINumber", Kind::Text},
    {"ValidUptoDate", Kind::Text},
}};

// The six Number members come first, then the Text flags, dates and codes, then the nested groups.
// Only Clauseiv7provisio139i and Clauseiv7provisio139iDtls carry an explicit lower-case spelling
// in the fourth slot. Every other member relies on its name alone. All six nested types are
// defined above this record, as their addresses are taken here.
const RecordType kITR2_PartA_GEN1_FilingStatus{"FilingStatus", {
    {"AmtSeventhProvisio139i", Kind::Number},
    {"AmtSeventhProvisio139ii", Kind::Number},
    {"AmtSeventhProvisio139iii", Kind::Number},
    {"ReturnFileSec", Kind::Number},
    {"TotalPrStayIndia4PrecYr", Kind::Number},
    {"TotalPrStayIndiaPrevYr", Kind::Number},
    {"AsseseeRepFlg", Kind::Text},
    {"BenefitUs115HFlg", Kind::Text},
    {"Clauseiv7provisio139i", Kind::Text, nullptr, "clauseiv7provisio139i"},
    {"CompDirectorPrvYrFlg", Kind::Text},
    {"ConditionsResStatus", Kind::Text},
    {"DepAmtAggAmtExcd1CrPrYrFlg", Kind::Text},
    {"FiiFpiFlag", Kind::Text},
    {"HeldUnlistedEqShrPrYrFlg", Kind::Text},
    {"IncrExpAggAmt1LkElctrctyPrYrFlg", Kind::Text},
    {"IncrExpAggAmt2LkTrvFrgnCntryFlg", Kind::Text},
    {"ItrFilingDueDate", Kind::Text},
    {"NoticeDate", Kind::Text},
    {"NoticeNo", Kind::Text},
    {"OptOutNewTaxRegime", Kind::Text},
    {"OrigRetFiledDate", Kind::Text},
    {"PortugeseCC5A", Kind::Text},
    {"ReceiptNo", Kind::Text},
    {"ResidentialStatus", Kind::Text},
    {"SebiRegnNo", Kind::Text},
    {"SeventhProvisio139", Kind::Text},
    {"AssesseeRep", Kind::Record, &kITR2_PartA_GEN1_FilingStatus_AssesseeRep},
    {"Clauseiv7provisio139iDtls", Kind::List, &kITR2_PartA_GEN1_FilingStatus_Clauseiv7provisio139iDtls, "clauseiv7provisio139iDtls"},
    {"CompDirectorPrvYr", Kind::Record, &kITR2_PartA_GEN1_FilingStatus_CompDirectorPrvYr},
    {"HeldUnlistedEqShrPrYr", Kind::Record, &kITR2_PartA_GEN1_FilingStatus_HeldUnlistedEqShrPrYr},
    {"JurisdictionResPrevYr", Kind::Record, &kITR2_PartA_GEN1_FilingStatus_JurisdictionResPrevYr},
    {"LEIDtls", Kind::Record, &kITR2_PartA_GEN1_FilingStatus_LEIDtls},
}};

// STDcode is a Number while PhoneNo is Text, so the two parts of the landline number are declared
// with different kinds.
const RecordType kITR2_PartA_GEN1_PersonalInfo_Address_Phone{"Phone", {
    {"STDcode", Kind::Number},
    {"PhoneNo", Kind::Text},
}};

// The mobile numbers, their country codes and PinCode are Number. ZipCode, CountryCode and
// StateCode are Text. Phone is the only nested record, and no list appears here.
const RecordType kITR2_PartA_GEN1_PersonalInfo_Address{"Address", {
    {"CountryCodeMobile", Kind::Number},
    {"CountryCodeMobileNoSec", Kind::Number},
    {"MobileNo", Kind::Number},
    {"MobileNoSec", Kind::Number},
    {"PinCode", Kind::Number},
    {"CityOrTownOrDistrict", Kind::Text},
    {"CountryCode", Kind::Text},
    {"EmailAddress", Kind::Text},
    {"EmailAddressSec", Kind::Text},
    {"LocalityOrArea", Kind::Text},
    {"ResidenceName", Kind::Text},
    {"ResidenceNo", Kind::Text},
    {"RoadOrStreet", Kind::Text},
    {"StateCode", Kind::Text},
    {"ZipCode", Kind::Text},
    {"Phone", Kind::Record, &kITR2_PartA_GEN1_PersonalInfo_Address_Phone},
}};

// Three Text name parts with no nested types.
const RecordType kITR2_PartA_GEN1_PersonalInfo_AssesseeName{"AssesseeName", {
    {"FirstName", Kind::Text},
    {"MiddleName", Kind::Text},
    {"SurNameOrOrgName", Kind::Text},
}};

// DOB and AadhaarCardNo are Text. AlternateAddress points at shared::kAlternateAddress, which
// ScheduleAL also uses for AddressAL, so editing that shared type changes both places.
const RecordType kITR2_PartA_GEN1_PersonalInfo{"PersonalInfo", {
    {"AadhaarCardNo", Kind::Text},
    {"DOB", Kind::Text},
    {"PAN", Kind::Text},
    {"SecondaryAdd", Kind::Text},
    {"Status", Kind::Text},
    {"Address", Kind::Record, &kITR2_PartA_GEN1_PersonalInfo_Address},
    {"AlternateAddress", Kind::Record, &shared::kAlternateAddress},
    {"AssesseeName", Kind::Record, &kITR2_PartA_GEN1_PersonalInfo_AssesseeName},
}};

// Holds only the two nested groups and has no scalar members of its own.
const RecordType kITR2_PartA_GEN1{"PartA_GEN1", {
    {"FilingStatus", Kind::Record, &kITR2_PartA_GEN1_FilingStatus},
    {"PersonalInfo", Kind::Record, &kITR2_PartA_GEN1_PersonalInfo},
}};

// Three Number members, the last being the total. The underscore in LongTerm12_5Per is part of the
// member name and is used as it stands.
const RecordType kITR2_PartB_TI_CapGain_LongTerm{"LongTerm", {
    {"LongTerm12_5Per", Kind::Number},
    {"LongTermSplRateDTAA", Kind::Number},
    {"TotalLongTerm", Kind::Number},
}};

// Five Number members that end in TotalShortTerm. The member names match the rate names used by
// the ScheduleBFLA and ScheduleCYLA heads.
const RecordType kITR2_PartB_TI_CapGain_ShortTerm{"ShortTerm", {
    {"ShortTerm20Per", Kind::Number},
    {"ShortTerm30Per", Kind::Number},
    {"ShortTermAppRate", Kind::Number},
    {"ShortTermSplRateDTAA", Kind::Number},
    {"TotalShortTerm", Kind::Number},
}};

// Three total members, plus the long-term and short-term splits as nested records. Both nested
// types are defined directly above because their addresses are taken here.
const RecordType kITR2_PartB_TI_CapGain{"CapGain", {
    {"CapGains30Per115BBH", Kind::Number},
    {"ShortTermLongTermTotal", Kind::Number},
    {"TotalCapGains", Kind::Number},
    {"LongTerm", Kind::Record, &kITR2_PartB_TI_CapGain_LongTerm},
    {"ShortTerm", Kind::Record, &kITR2_PartB_TI_CapGain_ShortTerm},
}};

// Four Number members that split income from other sources, ending in TotIncFromOS.
const RecordType kITR2_PartB_TI_IncFromOS{"IncFromOS", {
    {"FromOwnRaceHorse", Kind::Number},
    {"IncChargblSplRate", Kind::Number},
    {"OtherSrcThanOwnRaceHorse", Kind::Number},
    {"TotIncFromOS", Kind::Number},
}};

// Fifteen Number members, then CapGain and IncFromOS as records. ITR2 refers to this type under
// the key PartB_TI and gives the hyphenated spelling PartB-TI in the fourth slot.
const RecordType kITR2_PartB_TI{"PartB_TI", {
    {"AggregateIncome", Kind::Number},
    {"BalanceAfterSetoffLosses", Kind::Number},
    {"BroughtFwdLossesSetoff", Kind::Number},
    {"CurrentYearLoss", Kind::Number},
    {"DeductionsUnderScheduleVIA", Kind::Number},
    {"DeemedIncomeUs115JC", Kind::Number},
    {"GrossTotalIncome", Kind::Number},
    {"IncChargeTaxSplRate111A112", Kind::Number},
    {"IncChargeableTaxSplRates", Kind::Number},
    {"IncomeFromHP", Kind::Number},
    {"LossesOfCurrentYearCarriedFwd", Kind::Number},
    {"NetAgricultureIncomeOrOtherIncomeForRate", Kind::Number},
    {"Salaries", Kind::Number},
    {"TotalIncome", Kind::Number},
    {"TotalTI", Kind::Number},
    {"CapGain", Kind::Record, &kITR2_PartB_TI_CapGain},
    {"IncFromOS", Kind::Record, &kITR2_PartB_TI_IncFromOS},
}};

// Three Number members for the deferred and included tax amounts. The record is nested in
// ComputationOfTaxLiability.
const RecordType kITR2_PartB_TTI_ComputationOfTaxLiability_GrossTaxPay{"GrossTaxPay", {
    {"TaxDeferred17", Kind::Number},
    {"TaxDeferredPayableCY", Kind::Number},
    {"TaxInc17", Kind::Number},
}};

// Six Number members, with TotalIntrstPay last among them in the listing order.
const RecordType kITR2_PartB_TTI_ComputationOfTaxLiability_IntrstPay{"IntrstPay", {
    {"FeeFurnish234I", Kind::Number},
    {"IntrstPayUs234A", Kind::Number},
    {"IntrstPayUs234B", Kind::Number},
    {"IntrstPayUs234C", Kind::Number},
    {"LateFilingFee234F", Kind::Number},
    {"TotalIntrstPay", Kind::Number},
}};

// Four Number members ending in TaxPayableOnTotInc.
const RecordType kITR2_PartB_TTI_ComputationOfTaxLiability_TaxPayableOnTI{"TaxPayableOnTI", {
    {"RebateOnAgriInc", Kind::Number},
    {"TaxAtNormalRatesOnAggrInc", Kind::Number},
    {"TaxAtSpecialRates", Kind::Number},
    {"TaxPayableOnTotInc", Kind::Number},
}};

// One Number member for each of sections 89, 90 and 91, plus TotTaxRelief.
const RecordType kITR2_PartB_TTI_ComputationOfTaxLiability_TaxRelief{"TaxRelief", {
    {"Section89", Kind::Number},
    {"Section90", Kind::Number},
    {"Section91", Kind::Number},
    {"TotTaxRelief", Kind::Number},
}};

// Fourteen Number members, then the four nested records defined directly above. Every scalar here
// is a Number, and no Text member appears.
const RecordType kITR2_PartB_TTI_ComputationOfTaxLiability{"ComputationOfTaxLiability", {
    {"AggregateTaxInterestLiability", Kind::Number},
    {"CreditUS115JD", Kind::Number},
    {"EducationCess", Kind::Number},
    {"GrossTaxLiability", Kind::Number},
    {"GrossTaxPayable", Kind::Number},
    {"NetTaxLiability", Kind::Number},
    {"Rebate87A", Kind::Number},
    {"Surcharge25ofSI", Kind::Number},
    {"Surcharge25ofSIBeforeMarginal", Kind::Number},
    {"SurchargeOnAboveCrore", Kind::Number},
    {"SurchargeOnAboveCroreBeforeMarginal", Kind::Number},
    {"TaxPayAfterCreditUs115JD", Kind::Number},
    {"TaxPayableOnRebate", Kind::Number},
    {"TotalSurcharge", Kind::Number},
    {"GrossTaxPay", Kind::Record, &kITR2_PartB_TTI_ComputationOfTaxLiability_GrossTaxPay},
    {"IntrstPay", Kind::Record, &kITR2_PartB_TTI_ComputationOfTaxLiability_IntrstPay},
    {"TaxPayableOnTI", Kind::Record, &kITR2_PartB_TTI_ComputationOfTaxLiability_TaxPayableOnTI},
    {"TaxRelief", Kind::Record, &kITR2_PartB_TTI_ComputationOfTaxLiability_TaxRelief},
}};

// RefundDue plus the bank account details. The bank details type is taken from shared rather than
// defined in this file.
const RecordType kITR2_PartB_TTI_Refund{"Refund", {
    {"RefundDue", Kind::Number},
    {"BankAccountDtls", Kind::Record, &shared::kBankAccountDtls},
}};

// BalTaxPayable plus the taxes-paid breakdown, which comes from shared::kTaxesPaid.
const RecordType kITR2_PartB_TTI_TaxPaid{"TaxPaid", {
    {"BalTaxPayable", Kind::Number},
    {"TaxesPaid", Kind::Record, &shared::kTaxesPaid},
}};

// Four Numbers, the AssetOutIndiaFlag text, then three nested records. All three nested types
// appear earlier in the file, as required for the & references.
const RecordType kITR2_PartB_TTI{"PartB_TTI", {
    {"HealthEduCess", Kind::Number},
    {"Surcharge", Kind::Number},
    {"TaxPayDeemedTotIncUs115JC", Kind::Number},
    {"TotalTaxPayablDeemedTotInc", Kind::Number},
    {"AssetOutIndiaFlag", Kind::Text},
    {"ComputationOfTaxLiability", Kind::Record, &kITR2_PartB_TTI_ComputationOfTaxLiability},
    {"Refund", Kind::Record, &kITR2_PartB_TTI_Refund},
    {"TaxPaid", Kind::Record, &kITR2_PartB_TTI_TaxPaid},
}};

// One scrip row. Both Schedule112A and Schedule115AD use this type for their row lists, so a
// member added here appears in both schedules.
const RecordType kITR2_Schedule112A_Schedule112ADtls{"Schedule112ADtls", {
    {"AcquisitionCost", Kind::Number},
    {"Balance", Kind::Number},
    {"CostAcqWithoutIndx", Kind::Number},
    {"ExpExclCnctTransfer", Kind::Number},
    {"FairMktValuePerShareunit", Kind::Number},
    {"LTCGBeforelowerB1B2", Kind::Number},
    {"NumSharesUnits", Kind::Number},
    {"SalePricePerShareUnit", Kind::Number},
    {"TotFairMktValueCapAst", Kind::Number},
    {"TotSaleValue", Kind::Number},
    {"TotalDeductions", Kind::Number},
    {"ISINCode", Kind::Text},
    {"ShareOnOrBefore", Kind::Text},
    {"ShareUnitName", Kind::Text},
}};

// Nine Number totals with the 112A suffix, followed by the list of rows defined above.
const RecordType kITR2_Schedule112A{"Schedule112A", {
    {"AcquisitionCost112A", Kind::Number},
    {"Balance112A", Kind::Number},
    {"CostAcqWithoutIndx112A", Kind::Number},
    {"Deductions112A", Kind::Number},
    {"ExpExclCnctTransfer112A", Kind::Number},
    {"FairMktValueCapAst112A", Kind::Number},
    {"LTCGBeforelowerB1B2112A", Kind::Number},
    {"SaleValue112A", Kind::Number},
    {"TotalBalance112A", Kind::Number},
    {"Schedule112ADtls", Kind::List, &kITR2_Schedule112A_Schedule112ADtls},
}};

// The same nine totals carry the 115AD suffix. Schedule115ADDtls reuses the 112A row type, so the
// row's type name stays Schedule112ADtls even under this key.
const RecordType kITR2_Schedule115AD{"Schedule115AD", {
    {"AcquisitionCost115AD", Kind::Number},
    {"Balance115AD", Kind::Number},
    {"CostAcqWithoutIndx115AD", Kind::Number},
    {"Deductions115AD", Kind::Number},
    {"ExpExclCnctTransfer115AD", Kind::Number},
    {"FairMktValueCapAst115AD", Kind::Number},
    {"LTCGBeforelowerB1B2115AD", Kind::Number},
    {"SaleValue115AD", Kind::Number},
    {"TotalBalance115AD", Kind::Number},
    {"Schedule115ADDtls", Kind::List, &kITR2_Schedule112A_Schedule112ADtls},
}};

// A four-Number shape for one head of income. Schedule5A2014 uses it for CapGainHeadIncome,
// HPHeadIncome, OtherSourcesHeadIncome and TotalHeadIncome, so the type name CapGainHeadIncome
// appears under all four keys.
const RecordType kITR2_Schedule5A2014_CapGainHeadIncome{"CapGainHeadIncome", {
    {"AmtApprndOfSpouse", Kind::Number},
    {"AmtTDSDeducted", Kind::Number},
    {"IncRecvdUndHead", Kind::Number},
    {"TDSApprndOfSpouse", Kind::Number},
}};

// Three Text identity members for the spouse, then four records that all have one shape. Because
// each head shares one type, a member added to it appears under every head.
const RecordType kITR2_Schedule5A2014{"Schedule5A2014", {
    {"AadhaarOfSpouse", Kind::Text},
    {"NameOfSpouse", Kind::Text},
    {"PANOfSpouse", Kind::Text},
    {"CapGainHeadIncome", Kind::Record, &kITR2_Schedule5A2014_CapGainHeadIncome},
    {"HPHeadIncome", Kind::Record, &kITR2_Schedule5A2014_CapGainHeadIncome},
    {"OtherSourcesHeadIncome", Kind::Record, &kITR2_Schedule5A2014_CapGainHeadIncome},
    {"TotalHeadIncome", Kind::Record, &kITR2_Schedule5A2014_CapGainHeadIncome},
}};

// One contribution row: an Amount and an identification number kept as Text.
const RecordType kITR2_Schedule80C_Schedule80CDtls{"Schedule80CDtls", {
    {"Amount", Kind::Number},
    {"IdentificationNo", Kind::Text},
}};

// TotalAmt plus the list of rows. The total is a separate member and is not derived from the list
// by anything in this file.
const RecordType kITR2_Schedule80C{"Schedule80C", {
    {"TotalAmt", Kind::Number},
    {"Schedule80CDtls", Kind::List, &kITR2_Schedule80C_Schedule80CDtls},
}};

// One immovable asset. AddressAL reuses shared::kAlternateAddress, the same type as
// PersonalInfo.AlternateAddress.
const RecordType kITR2_ScheduleAL_ImmovableDetails{"ImmovableDetails", {
    {"Amount", Kind::Number},
    {"Description", Kind::Text},
    {"AddressAL", Kind::Record, &shared::kAlternateAddress},
}};

// Eight Number members and no Text, so this record holds amounts only.
const RecordType kITR2_ScheduleAL_MovableAsset{"MovableAsset", {
    {"ArchCollDrawPaintSulpArt", Kind::Number},
    {"CashInHand", Kind::Number},
    {"DepositsInBank", Kind::Number},
    {"InsurancePolicies", Kind::Number},
    {"JewelleryBullionEtc", Kind::Number},
    {"LoansAndAdvancesGiven", Kind::Number},
    {"SharesAndSecurities", Kind::Number},
    {"VehiclYachtsBoatsAircrafts", Kind::Number},
}};

// ImmovableDetails is a List, while MovableAsset is a single Record. The liability amount sits
// alongside both of them.
const RecordType kITR2_ScheduleAL{"ScheduleAL", {
    {"LiabilityInRelatAssets", Kind::Number},
    {"ImmovableDetails", Kind::List, &kITR2_ScheduleAL_ImmovableDetails},
    {"MovableAsset", Kind::Record, &kITR2_ScheduleAL_MovableAsset},
}};

// Four Number members and no nested types.
const RecordType kITR2_ScheduleAMT{"ScheduleAMT", {
    {"AdjustedUnderSec115JC", Kind::Number},
    {"DeductionClaimUndrAnySec", Kind::Number},
    {"TaxPayableUnderSec115JC", Kind::Number},
    {"TotalIncItemPartBTI", Kind::Number},
}};

// One row per assessment year. AssYr is the only Text member, and the five credit amounts are
// Number.
const RecordType kITR2_ScheduleAMTC_ScheduleAMTCDtls{"ScheduleAMTCDtls", {
    {"AmtCreditBalBroughtFwd", Kind::Number},
    {"AmtCreditSetOfEy", Kind::Number},
    {"AmtCreditUtilized", Kind::Number},
    {"BalAmtCreditCarryFwd", Kind::Number},
    {"Gross", Kind::Number},
    {"AssYr", Kind::Text},
}};

// Twelve Number members, CurrAssYr as Text, and the list of per-year rows defined above.
const RecordType kITR2_ScheduleAMTC{"ScheduleAMTC", {
    {"AmtLiabilityAvailable", Kind::Number},
    {"AmtTaxCreditAvailable", Kind::Number},
    {"CurrYrAmtCreditFwd", Kind::Number},
    {"CurrYrCreditCarryFwd", Kind::Number},
    {"TaxOthProvisions", Kind::Number},
    {"TaxSection115JC", Kind::Number},
    {"TaxSection115JD", Kind::Number},
    {"TotAMTGross", Kind::Number},
    {"TotAmtCreditUtilisedCY", Kind::Number},
    {"TotBalAMTCreditCF", Kind::Number},
    {"TotBalBF", Kind::Number},
    {"TotSetOffEys", Kind::Number},
    {"CurrAssYr", Kind::Text},
    {"ScheduleAMTCDtls", Kind::List, &kITR2_ScheduleAMTC_ScheduleAMTCDtls},
}};

// This three-member shape is the only brought-forward set-off type that has
// BFlossPrevYrUndSameHeadSetoff. That member is what separates it from the two-member IncBFLA
// further down.
const RecordType kITR2_ScheduleBFLA_HP_IncBFLA{"IncBFLA", {
    {"BFlossPrevYrUndSameHeadSetoff", Kind::Number},
    {"IncOfCurYrAfterSetOffBFLosses", Kind::Number},
    {"IncOfCurYrUndHeadFromCYLA", Kind::Number},
}};

// ScheduleBFLA points nine members here: HP, three LTCG heads, OthSrcRaceHorse and four STCG
// heads. The type name string is HP whichever key holds it.
const RecordType kITR2_ScheduleBFLA_HP{"HP", {
    {"IncBFLA", Kind::Record, &kITR2_ScheduleBFLA_HP_IncBFLA},
}};

// The same two income members as the shape above, without BFlossPrevYrUndSameHeadSetoff. Its name
// string, IncBFLA, is the same as that of the three-member type.
const RecordType kITR2_ScheduleBFLA_IncOSDTAA_IncBFLA{"IncBFLA", {
    {"IncOfCurYrAfterSetOffBFLosses", Kind::Number},
    {"IncOfCurYrUndHeadFromCYLA", Kind::Number},
}};

// ScheduleBFLA also uses this two-member shape for OthSrcExclRaceHorse and Salary. Those heads
// therefore carry no brought-forward set-off member.
const RecordType kITR2_ScheduleBFLA_IncOSDTAA{"IncOSDTAA", {
    {"IncBFLA", Kind::Record, &kITR2_ScheduleBFLA_IncOSDTAA_IncBFLA},
}};

// A single Number total, wrapped in its own record type.
const RecordType kITR2_ScheduleBFLA_TotalBFLossSetOff{"TotalBFLossSetOff", {
    {"TotBFLossSetoff", Kind::Number},
}};

// Each income head selects one of the two shapes above. IncomeOfCurrYrAftCYLABFLA is the only
// Number at this level, and BFLAEditFlag and EditAutopoulatedDetail are Text.
const RecordType kITR2_ScheduleBFLA{"ScheduleBFLA", {
    {"IncomeOfCurrYrAftCYLABFLA", Kind::Number},
    {"BFLAEditFlag", Kind::Text},
    {"EditAutopoulatedDetail", Kind::Text},
    {"HP", Kind::Record, &kITR2_ScheduleBFLA_HP},
    {"IncOSDTAA", Kind::Record, &kITR2_ScheduleBFLA_IncOSDTAA},
    {"LTCG10Per", Kind::Record, &kITR2_ScheduleBFLA_HP},
    {"LTCG12_5Per", Kind::Record, &kITR2_ScheduleBFLA_HP},
    {"LTCGDTAARate", Kind::Record, &kITR2_ScheduleBFLA_HP},
    {"OthSrcExclRaceHorse", Kind::Record, &kITR2_ScheduleBFLA_IncOSDTAA},
    {"OthSrcRaceHorse", Kind::Record, &kITR2_ScheduleBFLA_HP},
    {"STCG20Per", Kind::Record, &kITR2_ScheduleBFLA_HP},
    {"STCG30Per", Kind::Record, &kITR2_ScheduleBFLA_HP},
    {"STCGAppRate", Kind::Record, &kITR2_ScheduleBFLA_HP},
    {"STCGDTAARate", Kind::Record, &kITR2_ScheduleBFLA_HP},
    {"Salary", Kind::Record, &kITR2_ScheduleBFLA_IncOSDTAA},
    {"TotalBFLossSetOff", Kind::Record, &kITR2_ScheduleBFLA_TotalBFLossSetOff},
}};

// Four Number carry-forward totals and no date. Its members equal those of the second-year
// CarryFwdLossDetail without DateOfFiling.
const RecordType kITR2_ScheduleCFL_AdjTotBFLossInBFLA_LossSummaryDetail{"LossSummaryDetail", {
    {"OthSrcLossRaceHorseCF", Kind::Number},
    {"TotalHPPTILossCF", Kind::Number},
    {"TotalLTCGPTILossCF", Kind::Number},
    {"TotalSTCGPTILossCF", Kind::Number},
}};

// ScheduleCFL uses this wrapper for AdjTotBFLossInBFLA, CurrentAYloss, TotalLossCFSummary and
// TotalOfBFLossesEarlierYrs. All four therefore hold a LossSummaryDetail.
const RecordType kITR2_ScheduleCFL_AdjTotBFLossInBFLA{"AdjTotBFLossInBFLA", {
    {"LossSummaryDetail", Kind::Record, &kITR2_ScheduleCFL_AdjTotBFLossInBFLA_LossSummaryDetail},
}};

// Four Number totals plus DateOfFiling as Text. This shape includes OthSrcLossRaceHorseCF, which
// the fifth-year detail lacks.
const RecordType kITR2_ScheduleCFL_LossCFFromPrev2ndYearFromAY_CarryFwdLossDetail{"CarryFwdLossDetail", {
    {"OthSrcLossRaceHorseCF", Kind::Number},
    {"TotalHPPTILossCF", Kind::Number},
    {"TotalLTCGPTILossCF", Kind::Number},
    {"TotalSTCGPTILossCF", Kind::Number},
    {"DateOfFiling", Kind::Text},
}};

// ScheduleCFL points LossCFFromPrevYrToAY and the second, third and fourth years here.
const RecordType kITR2_ScheduleCFL_LossCFFromPrev2ndYearFromAY{"LossCFFromPrev2ndYearFromAY", {
    {"CarryFwdLossDetail", Kind::Record, &kITR2_ScheduleCFL_LossCFFromPrev2ndYearFromAY_CarryFwdLossDetail},
}};

// The same fields as the second-year detail except for OthSrcLossRaceHorseCF. Its type name,
// CarryFwdLossDetail, is identical to the one above, so only the C++ identifier tells them apart.
const RecordType kITR2_ScheduleCFL_LossCFFromPrev5thYearFromAY_CarryFwdLossDetail{"CarryFwdLossDetail", {
    {"TotalHPPTILossCF", Kind::Number},
    {"TotalLTCGPTILossCF", Kind::Number},
    {"TotalSTCGPTILossCF", Kind::Number},
    {"DateOfFiling", Kind::Text},
}};

// Used for the fifth through eighth years in ScheduleCFL.
const RecordType kITR2_ScheduleCFL_LossCFFromPrev5thYearFromAY{"LossCFFromPrev5thYearFromAY", {
    {"CarryFwdLossDetail", Kind::Record, &kITR2_ScheduleCFL_LossCFFromPrev5thYearFromAY_CarryFwdLossDetail},
}};

// All twelve members are records. Each year's key points at one of the two year shapes, and the
// four summary keys point at the loss summary shape. Adding a year means choosing which shape it
// takes.
const RecordType kITR2_ScheduleCFL{"ScheduleCFL", {
    {"AdjTotBFLossInBFLA", Kind::Record, &kITR2_ScheduleCFL_AdjTotBFLossInBFLA},
    {"CurrentAYloss", Kind::Record, &kITR2_ScheduleCFL_AdjTotBFLossInBFLA},
    {"LossCFFromPrev2ndYearFromAY", Kind::Record, &kITR2_ScheduleCFL_LossCFFromPrev2ndYearFromAY},
    {"LossCFFromPrev3rdYearFromAY", Kind::Record, &kITR2_ScheduleCFL_LossCFFromPrev2ndYearFromAY},
    {"LossCFFromPrev4thYearFromAY", Kind::Record, &kITR2_ScheduleCFL_LossCFFromPrev2ndYearFromAY},
    {"LossCFFromPrev5thYearFromAY", Kind::Record, &kITR2_ScheduleCFL_LossCFFromPrev5thYearFromAY},
    {"LossCFFromPrev6thYearFromAY", Kind::Record, &kITR2_ScheduleCFL_LossCFFromPrev5thYearFromAY},
    {"LossCFFromPrev7thYearFromAY", Kind::Record, &kITR2_ScheduleCFL_LossCFFromPrev5thYearFromAY},
    {"LossCFFromPrev8thYearFromAY", Kind::Record, &kITR2_ScheduleCFL_LossCFFromPrev5thYearFromAY},
    {"LossCFFromPrevYrToAY", Kind::Record, &kITR2_ScheduleCFL_LossCFFromPrev2ndYearFromAY},
    {"TotalLossCFSummary", Kind::Record, &kITR2_ScheduleCFL_AdjTotBFLossInBFLA},
    {"TotalOfBFLossesEarlierYrs", Kind::Record, &kITR2_ScheduleCFL_AdjTotBFLossInBFLA},
}};

// TotDeductClaim, then five lists of shared row types. Us115F and Us54EC share kCgInvestmentClaim,
// and Us54 and Us54F share kCgHouseClaim.
const RecordType kITR2_ScheduleCGFor23_DeducClaimInfo{"DeducClaimInfo", {
    {"TotDeductClaim", Kind::Number},
    {"DeducClaimDtlsUs115F", Kind::List, &shared::kCgInvestmentClaim},
    {"DeducClaimDtlsUs54", Kind::List, &shared::kCgHouseClaim},
    {"DeducClaimDtlsUs54B", Kind::List, &shared::kCgAgriLandClaim},
    {"DeducClaimDtlsUs54EC", Kind::List, &shared::kCgInvestmentClaim},
    {"DeducClaimDtlsUs54F", Kind::List, &shared::kCgHouseClaim},
}};

// Holds eight Numbers plus DeductSec48 from shared. It has no ExemptionOrDednUs54 member, unlike
// the type below that carries the same name string.
const RecordType kITR2_ScheduleCGFor23_LongTermCapGain23_SaleofAssetNA{"SaleofAssetNA", {
    {"BalanceCG", Kind::Number},
    {"CapgainonAssets", Kind::Number},
    {"DeductionUs54F", Kind::Number},
    {"FairMrktValueUnqshr", Kind::Number},
    {"FullConsideration", Kind::Number},
    {"FullValueConsdOthUnqshr", Kind::Number},
    {"FullValueConsdRecvUnqshr", Kind::Number},
    {"FullValueConsdSec50CA", Kind::Number},
    {"DeductSec48", Kind::Record, &shared::kCgDeductSec48},
}};

// The same members as the SaleofAssetNA type above, plus ExemptionOrDednUs54 as a Number. Both
// types are named SaleofAssetNA, so the name string does not tell them apart.
const RecordType kITR2_ScheduleCGFor23_LongTermCapGain23_SaleofAssetNADtls_SaleofAssetNA{"SaleofAssetNA", {
    {"BalanceCG", Kind::Number},
    {"CapgainonAssets", Kind::Number},
    {"DeductionUs54F", Kind::Number},
    {"ExemptionOrDednUs54", Kind::Number},
    {"FairMrktValueUnqshr", Kind::Number},
    {"FullConsideration", Kind::Number},
    {"FullValueConsdOthUnqshr", Kind::Number},
    {"FullValueConsdRecvUnqshr", Kind::Number},
    {"FullValueConsdSec50CA", Kind::Number},
    {"DeductSec48", Kind::Record, &shared::kCgDeductSec48},
}};

// A wrapper that holds one SaleofAssetNA record, not a list of them.
const RecordType kITR2_ScheduleCGFor23_LongTermCapGain23_SaleofAssetNADtls{"SaleofAssetNADtls", {
    {"SaleofAssetNA", Kind::Record, &kITR2_ScheduleCGFor23_LongTermCapGain23_SaleofAssetNADtls_SaleofAssetNA},
}};

// One long-term land or building sale: fifteen Number members, four Text dates and flags, and
// three shared records. ExemptionOrDednUs54 is a Record here but a Number in the SaleofAssetNA
// detail type.
const RecordType kITR2_ScheduleCGFor23_LongTermCapGain23_SaleofLandBuild_SaleofLandBuildDtls{"SaleofLandBuildDtls", {
    {"AquisitCost", Kind::Number},
    {"AquisitCostIndex", Kind::Number},
    {"Balance", Kind::Number},
    {"BalanceForEiB", Kind::Number},
    {"ExcessAmtSec1121a", Kind::Number},
    {"ExpOnTrans", Kind::Number},
    {"FullConsideration", Kind::Number},
    {"FullConsideration50C", Kind::Number},
    {"LTCGonImmvblPrprty", Kind::Number},
    {"LTCGonImmvblPrprtyBE", Kind::Number},
    {"PropertyValuation", Kind::Number},
    {"TaxSec1121a", Kind::Number},
    {"TaxSec1121aiiB", Kind::Number},
    {"TotalDedn", Kind::Number},
    {"TotalDednForEiB", Kind::Number},
    {"ChargeableUS455A", Kind::Text},
    {"DateofCompletionCertificate", Kind::Text},
    {"DateofPurchase", Kind::Text},
    {"DateofSale", Kind::Text},
    {"CostOfImprovements", Kind::Record, &shared::kCgImprovements},
    {"ExemptionOrDednUs54", Kind::Record, &shared::kCgExemptions},
    {"TrnsfImmblPrprty", Kind::Record, &shared::kCgBuyers},
}};

// Two totals plus the list of long-term land and building rows.
const RecordType kITR2_ScheduleCGFor23_LongTermCapGain23_SaleofLandBuild{"SaleofLandBuild", {
    {"TotalExcessTax", Kind::Number},
    {"TotalLTCGImmblPrprty", Kind::Number},
    {"SaleofLandBuildDtls", Kind::List, &kITR2_ScheduleCGFor23_LongTermCapGain23_SaleofLandBuild_SaleofLandBuildDtls},
}};

// NRISaleOfEquityShareUs112A and SaleOfEquityShareUs112A share kCg112AGain. Proviso112Applicable
// is the only List among the nested members, and every other nested member is a single Record.
const RecordType kITR2_ScheduleCGFor23_LongTermCapGain23{"LongTermCapGain23", {
    {"AmtDeemedLtcg", Kind::Number},
    {"PassThrIncNatureLTCG", Kind::Number},
    {"PassThrIncNatureLTCG12_5Per", Kind::Number},
    {"PassThrIncNatureLTCGUs112A12_5Per", Kind::Number},
    {"TotalAmtDeemedLtcg", Kind::Number},
    {"TotalAmtNotTaxUsDTAALtcg", Kind::Number},
    {"TotalAmtTaxUsDTAALtcg", Kind::Number},
    {"TotalCapitalLossBuyBackShares", Kind::Number},
    {"TotalLTCG", Kind::Number},
    {"UnutilizedLtcgFlag", Kind::Text},
    {"CapitalLossBuyBackShares", Kind::Record, &shared::kCgLongTermBuyBackLoss},
    {"NRICgDTAA", Kind::Record, &shared::kCgTreatyRows},
    {"NRIOnSec112and115", Kind::Record, &shared::kCgNriSecuritiesSales},
    {"NRIProvisoSec48", Kind::Record, &shared::kCgNriProviso48Gain},
    {"NRISaleOfEquityShareUs112A", Kind::Record, &shared::kCg112AGain},
    {"NRISaleofForeignAsset", Kind::Record, &shared::kCgForeignExchangeAsset},
    {"Proviso112Applicable", Kind::List, &shared::kCgProviso112Row},
    {"SaleOfEquityShareUs112A", Kind::Record, &shared::kCg112AGain},
    {"SaleofAssetNA", Kind::Record, &kITR2_ScheduleCGFor23_LongTermCapGain23_SaleofAssetNA},
    {"SaleofAssetNADtls", Kind::Record, &kITR2_ScheduleCGFor23_LongTermCapGain23_SaleofAssetNADtls},
    {"SaleofLandBuild", Kind::Record, &kITR2_ScheduleCGFor23_LongTermCapGain23_SaleofLandBuild},
    {"UnutilizedCg", Kind::Record, &shared::kCgUnutilizedGains},
}};

// The short-term sale row holds ImproveCost and DeductionUs54B as Numbers. The long-term row
// instead uses records for improvements and exemptions and adds an indexed cost.
const RecordType kITR2_ScheduleCGFor23_ShortTermCapGainFor23_SaleofLandBuild_SaleofLandBuildDtls{"SaleofLandBuildDtls", {
    {"AquisitCost", Kind::Number},
    {"Balance", Kind::Number},
    {"DeductionUs54B", Kind::Number},
    {"ExpOnTrans", Kind::Number},
    {"FullConsideration", Kind::Number},
    {"FullConsideration50C", Kind::Number},
    {"ImproveCost", Kind::Number},
    {"PropertyValuation", Kind::Number},
    {"STCGonImmvblPrprty", Kind::Number},
    {"TotalDedn", Kind::Number},
    {"ChargeableUS455A", Kind::Text},
    {"DateofCompletionCertificate", Kind::Text},
    {"DateofPurchase", Kind::Text},
    {"DateofSale", Kind::Text},
    {"TrnsfImmblPrprty", Kind::Record, &shared::kCgBuyers},
}};

// Unlike the long-term SaleofLandBuild, this has no total members and only the row list. That
// difference is why it has its own type despite the shared name string.
const RecordType kITR2_ScheduleCGFor23_ShortTermCapGainFor23_SaleofLandBuild{"SaleofLandBuild", {
    {"SaleofLandBuildDtls", Kind::List, &kITR2_ScheduleCGFor23_ShortTermCapGainFor23_SaleofLandBuild_SaleofLandBuildDtls},
}};

// NRISecur115AD and SaleOnOtherAssets share kCgSecuritiesSale. EquityMFonSTT is the only List
// here, and UnutilizedCg uses the same shared type as the long-term block.
const RecordType kITR2_ScheduleCGFor23_ShortTermCapGainFor23{"ShortTermCapGainFor23", {
    {"AmountCapitalLossBuyBackShares", Kind::Number},
    {"AmtDeemedStcg", Kind::Number},
    {"PassThrIncNatureSTCG", Kind::Number},
    {"PassThrIncNatureSTCG20Per", Kind::Number},
    {"PassThrIncNatureSTCG30Per", Kind::Number},
    {"PassThrIncNatureSTCGAppRate", Kind::Number},
    {"TotalAmtDeemedStcg", Kind::Number},
    {"TotalAmtNotTaxUsDTAAStcg", Kind::Number},
    {"TotalAmtTaxUsDTAAStcg", Kind::Number},
    {"TotalCapitalLossBuyBackShares", Kind::Number},
    {"TotalSTCG", Kind::Number},
    {"UnutilizedStcgFlag", Kind::Text},
    {"CapitalLossBuyBackShares", Kind::Record, &shared::kCgShortTermBuyBackLoss},
    {"EquityMFonSTT", Kind::List, &shared::kCgEquitySttRow},
    {"NRICgDTAA", Kind::Record, &shared::kCgTreatyRows},
    {"NRISecur115AD", Kind::Record, &shared::kCgSecuritiesSale},
    {"NRITransacSec48Dtl", Kind::Record, &shared::kCgNriShortTermGains},
    {"SaleOnOtherAssets", Kind::Record, &shared::kCgSecuritiesSale},
    {"SaleofLandBuild", Kind::Record, &kITR2_ScheduleCGFor23_ShortTermCapGainFor23_SaleofLandBuild},
    {"UnutilizedCg", Kind::Record, &shared::kCgUnutilizedGains},
}};

// Three Number totals, EditAutopoulatedDetail as Text, then five nested records. Two come from
// shared, and three are the local types defined above.
const RecordType kITR2_ScheduleCGFor23{"ScheduleCGFor23", {
    {"IncmFromVDATrnsf", Kind::Number},
    {"SumOfCGIncm", Kind::Number},
    {"TotScheduleCGFor23", Kind::Number},
    {"EditAutopoulatedDetail", Kind::Text},
    {"AccruOrRecOfCG", Kind::Record, &shared::kCapitalGainsAccrual},
    {"CurrYrLosses", Kind::Record, &shared::kCapitalGainsSetOff},
    {"DeducClaimInfo", Kind::Record, &kITR2_ScheduleCGFor23_DeducClaimInfo},
    {"LongTermCapGain23", Kind::Record, &kITR2_ScheduleCGFor23_LongTermCapGain23},
    {"ShortTermCapGainFor23", Kind::Record, &kITR2_ScheduleCGFor23_ShortTermCapGainFor23},
}};

// Three Number members without HPlossCurYrSetoff. The four-member IncCYLA below is the shape that
// adds it.
const RecordType kITR2_ScheduleCYLA_HP_IncCYLA{"IncCYLA", {
    {"IncOfCurYrAfterSetOff", Kind::Number},
    {"IncOfCurYrUnderThatHead", Kind::Number},
    {"OthSrcLossNoRaceHorseSetoff", Kind::Number},
}};

// Used only by the HP member of ScheduleCYLA.
const RecordType kITR2_ScheduleCYLA_HP{"HP", {
    {"IncCYLA", Kind::Record, &kITR2_ScheduleCYLA_HP_IncCYLA},
}};

// The widest set-off shape, with four Number members: it has both HPlossCurYrSetoff and
// OthSrcLossNoRaceHorseSetoff.
const RecordType kITR2_ScheduleCYLA_IncOSDTAA_IncCYLA{"IncCYLA", {
    {"HPlossCurYrSetoff", Kind::Number},
    {"IncOfCurYrAfterSetOff", Kind::Number},
    {"IncOfCurYrUnderThatHead", Kind::Number},
    {"OthSrcLossNoRaceHorseSetoff", Kind::Number},
}};

// ScheduleCYLA points nine members here, namely IncOSDTAA, the two LTCG heads, OthSrcRaceHorse,
// the four STCG heads and Salary. Each of them gets all four set-off members.
const RecordType kITR2_ScheduleCYLA_IncOSDTAA{"IncOSDTAA", {
    {"IncCYLA", Kind::Record, &kITR2_ScheduleCYLA_IncOSDTAA_IncCYLA},
}};

// Two Number balances that remain after set-off. Their names match the totals in TotalCurYr and
// TotalLossSetOff.
const RecordType kITR2_ScheduleCYLA_LossRemAftSetOff{"LossRemAftSetOff", {
    {"BalHPlossCurYrAftSetoff", Kind::Number},
    {"BalOthSrcLossNoRaceHorseAftSetoff", Kind::Number},
}};

// Three Number members, with HPlossCurYrSetoff but without OthSrcLossNoRaceHorseSetoff, the
// reverse of the HP shape.
const RecordType kITR2_ScheduleCYLA_OthSrcExclRaceHorse_IncCYLA{"IncCYLA", {
    {"HPlossCurYrSetoff", Kind::Number},
    {"IncOfCurYrAfterSetOff", Kind::Number},
    {"IncOfCurYrUnderThatHead", Kind::Number},
}};

// Used only by the OthSrcExclRaceHorse member of ScheduleCYLA.
const RecordType kITR2_ScheduleCYLA_OthSrcExclRaceHorse{"OthSrcExclRaceHorse", {
    {"IncCYLA", Kind::Record, &kITR2_ScheduleCYLA_OthSrcExclRaceHorse_IncCYLA},
}};

// Two Number totals for the current-year losses.
const RecordType kITR2_ScheduleCYLA_TotalCurYr{"TotalCurYr", {
    {"TotHPlossCurYr", Kind::Number},
    {"TotOthSrcLossNoRaceHorse", Kind::Number},
}};

// Two Number totals for the losses that were set off.
const RecordType kITR2_ScheduleCYLA_TotalLossSetOff{"TotalLossSetOff", {
    {"TotHPlossCurYrSetoff", Kind::Number},
    {"TotOthSrcLossNoRaceHorseSetoff", Kind::Number},
}};

// Two Text flags, then one record per head, each choosing one of the three IncCYLA shapes. Unlike
// ScheduleBFLA, this record has no LTCG10Per member.
const RecordType kITR2_ScheduleCYLA{"ScheduleCYLA", {
    {"CYLAEditFlag", Kind::Text},
    {"EditAutopoulatedDetail", Kind::Text},
    {"HP", Kind::Record, &kITR2_ScheduleCYLA_HP},
    {"IncOSDTAA", Kind::Record, &kITR2_ScheduleCYLA_IncOSDTAA},
    {"LTCG12_5Per", Kind::Record, &kITR2_ScheduleCYLA_IncOSDTAA},
    {"LTCGDTAARate", Kind::Record, &kITR2_ScheduleCYLA_IncOSDTAA},
    {"LossRemAftSetOff", Kind::Record, &kITR2_ScheduleCYLA_LossRemAftSetOff},
    {"OthSrcExclRaceHorse", Kind::Record, &kITR2_ScheduleCYLA_OthSrcExclRaceHorse},
    {"OthSrcRaceHorse", Kind::Record, &kITR2_ScheduleCYLA_IncOSDTAA},
    {"STCG20Per", Kind::Record, &kITR2_ScheduleCYLA_IncOSDTAA},
    {"STCG30Per", Kind::Record, &kITR2_ScheduleCYLA_IncOSDTAA},
    {"STCGAppRate", Kind::Record, &kITR2_ScheduleCYLA_IncOSDTAA},
    {"STCGDTAARate", Kind::Record, &kITR2_ScheduleCYLA_IncOSDTAA},
    {"Salary", Kind::Record, &kITR2_ScheduleCYLA_IncOSDTAA},
    {"TotalCurYr", Kind::Record, &kITR2_ScheduleCYLA_TotalCurYr},
    {"TotalLossSetOff", Kind::Record, &kITR2_ScheduleCYLA_TotalLossSetOff},
}};

// MeasurementOfLand and PinCode are Number, while the two land flags and the district name are
// Text.
const RecordType kITR2_ScheduleEI_ExcNetAgriInc_ExcNetAgriIncDtls{"ExcNetAgriIncDtls", {
    {"MeasurementOfLand", Kind::Number},
    {"PinCode", Kind::Number},
    {"AgriLandIrrigatedFlag", Kind::Text},
    {"AgriLandOwnedFlag", Kind::Text},
    {"NameOfDistrict", Kind::Text},
}};

// A wrapper record around the list of agricultural land rows.
const RecordType kITR2_ScheduleEI_ExcNetAgriInc{"ExcNetAgriInc", {
    {"ExcNetAgriIncDtls", Kind::List, &kITR2_ScheduleEI_ExcNetAgriInc_ExcNetAgriIncDtls},
}};

// One row with AmountOfIncome as the only Number and six Text members, including the country code
// and the article.
const RecordType kITR2_ScheduleEI_IncNotChrgblAsPerDTAA_IncNotChrgblAsPerDTAADtls{"IncNotChrgblAsPerDTAADtls", {
    {"AmountOfIncome", Kind::Number},
    {"ArticleOfDTAA", Kind::Text},
    {"CountryCodeExcludingIndia", Kind::Text},
    {"CountryName", Kind::Text},
    {"HeadOfIncome", Kind::Text},
    {"NatureOfIncome", Kind::Text},
    {"TRCFlag", Kind::Text},
}};

// A wrapper record around the rows of this list.
const RecordType kITR2_ScheduleEI_IncNotChrgblAsPerDTAA{"IncNotChrgblAsPerDTAA", {
    {"IncNotChrgblAsPerDTAADtls", Kind::List, &kITR2_ScheduleEI_IncNotChrgblAsPerDTAA_IncNotChrgblAsPerDTAADtls},
}};

// Category and SubCategory are Text. The type name OthersIncDtls is reused by different row types
// in ScheduleOS and ScheduleS, each with its own members.
const RecordType kITR2_ScheduleEI_OthersInc_OthersIncDtls{"OthersIncDtls", {
    {"OthAmount", Kind::Number},
    {"Category", Kind::Text},
    {"Description", Kind::Text},
    {"SubCategory", Kind::Text},
}};

// A wrapper named OthersInc. ScheduleOS defines a separate type with the same name string but
// different rows.
const RecordType kITR2_ScheduleEI_OthersInc{"OthersInc", {
    {"OthersIncDtls", Kind::List, &kITR2_ScheduleEI_OthersInc_OthersIncDtls},
}};

// Nine Number members, then three wrapper records, each of which holds one list.
const RecordType kITR2_ScheduleEI{"ScheduleEI", {
    {"ExpIncAgri", Kind::Number},
    {"GrossAgriRecpt", Kind::Number},
    {"IncNotChrgblToTax", Kind::Number},
    {"InterestInc", Kind::Number},
    {"NetAgriIncOrOthrIncRule7", Kind::Number},
    {"Others", Kind::Number},
    {"PassThrIncNotChrgblTax", Kind::Number},
    {"TotalExemptInc", Kind::Number},
    {"UnabAgriLossPrev8", Kind::Number},
    {"ExcNetAgriInc", Kind::Record, &kITR2_ScheduleEI_ExcNetAgriInc},
    {"IncNotChrgblAsPerDTAA", Kind::Record, &kITR2_ScheduleEI_IncNotChrgblAsPerDTAA},
    {"OthersInc", Kind::Record, &kITR2_ScheduleEI_OthersInc},
}};

// One dated amount. The date is Text and TaxAttributedAmt is a Number.
const RecordType kITR2_ScheduleESOP_ScheduleESOP2122_Type_ScheduleESOPEventDtls_ScheduleESOPEventDtlsType{"ScheduleESOPEventDtlsType", {
    {"TaxAttributedAmt", Kind::Number},
    {"Date", Kind::Text},
}};

// ScheduleESOPEventDtls is a single Record, while the dated amounts inside it form a List. Each of
// the first five year types points here.
const RecordType kITR2_ScheduleESOP_ScheduleESOP2122_Type_ScheduleESOPEventDtls{"ScheduleESOPEventDtls", {
    {"CeasedEmployee", Kind::Text},
    {"DateOfCeasing", Kind::Text},
    {"SecurityType", Kind::Text},
    {"ScheduleESOPEventDtlsType", Kind::List, &kITR2_ScheduleESOP_ScheduleESOP2122_Type_ScheduleESOPEventDtls_ScheduleESOPEventDtlsType},
}};

// The TotalTaxAttributedAmt member ends in 21, matching this year type's suffix.
const RecordType kITR2_ScheduleESOP_ScheduleESOP2122_Type{"ScheduleESOP2122_Type", {
    {"BalanceTaxCF", Kind::Number},
    {"TaxDeferredBFEarlierAY", Kind::Number},
    {"TaxPayableCurrentAY", Kind::Number},
    {"TotalTaxAttributedAmt21", Kind::Number},
    {"AssessmentYear", Kind::Text},
    {"ScheduleESOPEventDtls", Kind::Record, &kITR2_ScheduleESOP_ScheduleESOP2122_Type_ScheduleESOPEventDtls},
}};

// The same as the 2122 type except that the total ends in 22. That one member name is the only
// reason for a separate type.
const RecordType kITR2_ScheduleESOP_ScheduleESOP2223_Type{"ScheduleESOP2223_Type", {
    {"BalanceTaxCF", Kind::Number},
    {"TaxDeferredBFEarlierAY", Kind::Number},
    {"TaxPayableCurrentAY", Kind::Number},
    {"TotalTaxAttributedAmt22", Kind::Number},
    {"AssessmentYear", Kind::Text},
    {"ScheduleESOPEventDtls", Kind::Record, &kITR2_ScheduleESOP_ScheduleESOP2122_Type_ScheduleESOPEventDtls},
}};

// The same again, with the total suffixed 23.
const RecordType kITR2_ScheduleESOP_ScheduleESOP2324_Type{"ScheduleESOP2324_Type", {
    {"BalanceTaxCF", Kind::Number},
    {"TaxDeferredBFEarlierAY", Kind::Number},
    {"TaxPayableCurrentAY", Kind::Number},
    {"TotalTaxAttributedAmt23", Kind::Number},
    {"AssessmentYear", Kind::Text},
    {"ScheduleESOPEventDtls", Kind::Record, &kITR2_ScheduleESOP_ScheduleESOP2122_Type_ScheduleESOPEventDtls},
}};

// The same again, with the total suffixed 24.
const RecordType kITR2_ScheduleESOP_ScheduleESOP2425_Type{"ScheduleESOP2425_Type", {
    {"BalanceTaxCF", Kind::Number},
    {"TaxDeferredBFEarlierAY", Kind::Number},
    {"TaxPayableCurrentAY", Kind::Number},
    {"TotalTaxAttributedAmt24", Kind::Number},
    {"AssessmentYear", Kind::Text},
    {"ScheduleESOPEventDtls", Kind::Record, &kITR2_ScheduleESOP_ScheduleESOP2122_Type_ScheduleESOPEventDtls},
}};

// The same again, with the total suffixed 25.
const RecordType kITR2_ScheduleESOP_ScheduleESOP2526_Type{"ScheduleESOP2526_Type", {
    {"BalanceTaxCF", Kind::Number},
    {"TaxDeferredBFEarlierAY", Kind::Number},
    {"TaxPayableCurrentAY", Kind::Number},
    {"TotalTaxAttributedAmt25", Kind::Number},
    {"AssessmentYear", Kind::Text},
    {"ScheduleESOPEventDtls", Kind::Record, &kITR2_ScheduleESOP_ScheduleESOP2122_Type_ScheduleESOPEventDtls},
}};

// Only BalanceTaxCF and AssessmentYear. This is the one year type without event details or
// deferral members.
const RecordType kITR2_ScheduleESOP_ScheduleESOP2627_Type{"ScheduleESOP2627_Type", {
    {"BalanceTaxCF", Kind::Number},
    {"AssessmentYear", Kind::Text},
}};

// Each year key has its own type, because the totals' names differ. DPIITRegNo and PanofStartUp
// are Text.
const RecordType kITR2_ScheduleESOP{"ScheduleESOP", {
    {"TotalTaxAttributedAmt", Kind::Number},
    {"DPIITRegNo", Kind::Text},
    {"PanofStartUp", Kind::Text},
    {"ScheduleESOP2122_Type", Kind::Record, &kITR2_ScheduleESOP_ScheduleESOP2122_Type},
    {"ScheduleESOP2223_Type", Kind::Record, &kITR2_ScheduleESOP_ScheduleESOP2223_Type},
    {"ScheduleESOP2324_Type", Kind::Record, &kITR2_ScheduleESOP_ScheduleESOP2324_Type},
    {"ScheduleESOP2425_Type", Kind::Record, &kITR2_ScheduleESOP_ScheduleESOP2425_Type},
    {"ScheduleESOP2526_Type", Kind::Record, &kITR2_ScheduleESOP_ScheduleESOP2526_Type},
    {"ScheduleESOP2627_Type", Kind::Record, &kITR2_ScheduleESOP_ScheduleESOP2627_Type},
}};

// Four Number amounts plus DTAAReliefUs90or90A as Text. ScheduleFSIDtls uses this shape for all
// four income heads.
const RecordType kITR2_ScheduleFSI_ScheduleFSIDtls_IncCapGain{"IncCapGain", {
    {"IncFrmOutsideInd", Kind::Number},
    {"TaxPaidOutsideInd", Kind::Number},
    {"TaxPayableinInd", Kind::Number},
    {"TaxReliefinInd", Kind::Number},
    {"DTAAReliefUs90or90A", Kind::Text},
}};

// The same four Numbers as IncCapGain, without the Text relief member.
const RecordType kITR2_ScheduleFSI_ScheduleFSIDtls_TotalCountryWise{"TotalCountryWise", {
    {"IncFrmOutsideInd", Kind::Number},
    {"TaxPaidOutsideInd", Kind::Number},
    {"TaxPayableinInd", Kind::Number},
    {"TaxReliefinInd", Kind::Number},
}};

// One country row: three Text identifiers, four heads that share one shape, and a country-wise
// total.
const RecordType kITR2_ScheduleFSI_ScheduleFSIDtls{"ScheduleFSIDtls", {
    {"CountryCodeExcludingIndia", Kind::Text},
    {"CountryName", Kind::Text},
    {"TaxIdentificationNo", Kind::Text},
    {"IncCapGain", Kind::Record, &kITR2_ScheduleFSI_ScheduleFSIDtls_IncCapGain},
    {"IncFromHP", Kind::Record, &kITR2_ScheduleFSI_ScheduleFSIDtls_IncCapGain},
    {"IncFromSal", Kind::Record, &kITR2_ScheduleFSI_ScheduleFSIDtls_IncCapGain},
    {"IncOthSrc", Kind::Record, &kITR2_ScheduleFSI_ScheduleFSIDtls_IncCapGain},
    {"TotalCountryWise", Kind::Record, &kITR2_ScheduleFSI_ScheduleFSIDtls_TotalCountryWise},
}};

// Holds only the list of country rows.
const RecordType kITR2_ScheduleFSI{"ScheduleFSI", {
    {"ScheduleFSIDtls", Kind::List, &kITR2_ScheduleFSI_ScheduleFSIDtls},
}};

// IfLetOut carries the explicit spelling ifLetOut in the fourth slot, with nullptr filling the
// nested-type slot before it. CoOwners and TenantDetails are Lists, while the address and rent
// details are single Records.
const RecordType kITR2_ScheduleHP_PropertyDetails{"PropertyDetails", {
    {"AsseseeShareProperty", Kind::Number},
    {"HPSNo", Kind::Number},
    {"IfLetOut", Kind::Text, nullptr, "ifLetOut"},
    {"PropCoOwnedFlg", Kind::Text},
    {"PropertyOwner", Kind::Text},
    {"PropertyOwnerOther", Kind::Text},
    {"AddressDetailWithZipCode", Kind::Record, &shared::kAddressWithZipCode},
    {"CoOwners", Kind::List, &shared::kCoOwners},
    {"Rentdetails", Kind::Record, &shared::kRentdetails},
    {"TenantDetails", Kind::List, &shared::kTenantDetails},
}};

// Two Number totals plus the list of property rows.
const RecordType kITR2_ScheduleHP{"ScheduleHP", {
    {"PassThroghIncome", Kind::Number},
    {"TotalIncomeChargeableUnHP", Kind::Number},
    {"PropertyDetails", Kind::List, &kITR2_ScheduleHP_PropertyDetails},
}};

// TotalTaxPayments plus the list of shared tax-payment rows.
const RecordType kITR2_ScheduleIT{"ScheduleIT", {
    {"TotalTaxPayments", Kind::Number},
    {"TaxPayment", Kind::List, &shared::kTaxPayment},
}};

// Five Number members for the own-horse computation.
const RecordType kITR2_ScheduleOS_IncFromOwnHorse{"IncFromOwnHorse", {
    {"AmtNotDeductibleUs58", Kind::Number},
    {"BalanceOwnRaceHorse", Kind::Number},
    {"DeductSec57", Kind::Number},
    {"ProfitChargTaxUs59", Kind::Number},
    {"Receipts", Kind::Number},
}};

// Six Number deduction members, with TotDeductions among them.
const RecordType kITR2_ScheduleOS_IncOthThanOwnRaceHorse_Deductions{"Deductions", {
    {"DeductionUs57iia", Kind::Number},
    {"Depreciation", Kind::Number},
    {"Expenses", Kind::Number},
    {"IntExp57", Kind::Number},
    {"TotDeductions", Kind::Number},
    {"UsrIntExp57", Kind::Number},
}};

// One treaty row: four Number rates and amounts and six Text members.
const RecordType kITR2_ScheduleOS_IncOthThanOwnRaceHorse_IncChargblSplRateOS_NRIOsDTAA_NRIDTAADtlsSchOS{"NRIDTAADtlsSchOS", {
    {"ApplicableRate", Kind::Number},
    {"DTAAamt", Kind::Number},
    {"RateAsPerITAct", Kind::Number},
    {"RateAsPerTreaty", Kind::Number},
    {"CountryCodeExcludingIndia", Kind::Text},
    {"CountryName", Kind::Text},
    {"DTAAarticle", Kind::Text},
    {"ItemNoincl", Kind::Text},
    {"NatureOfIncome", Kind::Text},
    {"TaxRescertifiedFlag", Kind::Text},
}};

// A wrapper record around the treaty rows.
const RecordType kITR2_ScheduleOS_IncOthThanOwnRaceHorse_IncChargblSplRateOS_NRIOsDTAA{"NRIOsDTAA", {
    {"NRIDTAADtlsSchOS", Kind::List, &kITR2_ScheduleOS_IncOthThanOwnRaceHorse_IncChargblSplRateOS_NRIOsDTAA_NRIDTAADtlsSchOS},
}};

// One Number total plus the wrapper record that holds the treaty rows.
const RecordType kITR2_ScheduleOS_IncOthThanOwnRaceHorse_IncChargblSplRateOS{"IncChargblSplRateOS", {
    {"TotalAmtTaxUsDTAASchOs", Kind::Number},
    {"NRIOsDTAA", Kind::Record, &kITR2_ScheduleOS_IncOthThanOwnRaceHorse_IncChargblSplRateOS_NRIOsDTAA},
}};

// ScheduleS reuses this type for Salarys.IncomeNotified89AType, so the salary and other-source
// rows share one shape.
const RecordType kITR2_ScheduleOS_IncOthThanOwnRaceHorse_IncomeNotified89ATypeOS{"IncomeNotified89ATypeOS", {
    {"NOT89AAmount", Kind::Number},
    {"NOT89ACountrycode", Kind::Text},
}};

// Also used for PTIOthersGrossDtls in IncOthThanOwnRaceHorse.
const RecordType kITR2_ScheduleOS_IncOthThanOwnRaceHorse_OthersGrossDtls{"OthersGrossDtls", {
    {"SourceAmount", Kind::Number},
    {"SourceDescription", Kind::Text},
}};

// The other-source version of OthersIncDtls, with the Text member named OthNatOfInc.
const RecordType kITR2_ScheduleOS_IncOthThanOwnRaceHorse_OthersInc_OthersIncDtls{"OthersIncDtls", {
    {"OthAmount", Kind::Number},
    {"OthNatOfInc", Kind::Text},
}};

// A wrapper around the other-source income rows.
const RecordType kITR2_ScheduleOS_IncOthThanOwnRaceHorse_OthersInc{"OthersInc", {
    {"OthersIncDtls", Kind::List, &kITR2_ScheduleOS_IncOthThanOwnRaceHorse_OthersInc_OthersIncDtls},
}};

// One row per assessment year, with two Number benefits and a Text year.
const RecordType kITR2_ScheduleOS_IncOthThanOwnRaceHorse_TaxAccumulatedBalRecPF_TaxAccmltdBalRecPFDtls{"TaxAccmltdBalRecPFDtls", {
    {"IncomeBenefit", Kind::Number},
    {"TaxBenefit", Kind::Number},
    {"AssessmentYear", Kind::Text},
}};

// Two Number totals plus the list of per-year rows.
const RecordType kITR2_ScheduleOS_IncOthThanOwnRaceHorse_TaxAccumulatedBalRecPF{"TaxAccumulatedBalRecPF", {
    {"TotalIncomeBenefit", Kind::Number},
    {"TotalTaxBenefit", Kind::Number},
    {"TaxAccmltdBalRecPFDtls", Kind::List, &kITR2_ScheduleOS_IncOthThanOwnRaceHorse_TaxAccumulatedBalRecPF_TaxAccmltdBalRecPFDtls},
}};

// Forty-five Number members ordered by character code. That order puts AnyOtherIncome before
// Anyotherpropinadeqcons562x, since O sorts before o, and IntrstSec10XIIFirstProviso between the
// two XI entries. After the Numbers come four nested records and three lists.
const RecordType kITR2_ScheduleOS_IncOthThanOwnRaceHorse{"IncOthThanOwnRaceHorse", {
    {"Aggrtvaluewithoutcons562x", Kind::Number},
    {"AmtBrwdRepaidOnHundiUs69D", Kind::Number},
    {"AmtNotDeductibleUs58", Kind::Number},
    {"AnyOtherIncome", Kind::Number},
    {"Anyotherpropinadeqcons562x", Kind::Number},
    {"Anyotherpropwithoutcons562x", Kind::Number},
    {"BalanceNoRaceHorse", Kind::Number},
    {"CashCreditsUs68", Kind::Number},
    {"Dividend22e", Kind::Number},
    {"Dividend22f", Kind::Number},
    {"DividendGross", Kind::Number},
    {"DividendOthThan22e", Kind::Number},
    {"FamilyPension", Kind::Number},
    {"GrossIncChrgblTaxAtAppRate", Kind::Number},
    {"Immovpropinadeqcons562x", Kind::Number},
    {"Immovpropwithoutcons562x", Kind::Number},
    {"IncChargeableSpecialRates", Kind::Number},
    {"IncChrgblUs115BBE", Kind::Number},
    {"IncChrgblUs115BBJ", Kind::Number},
    {"IncomeNotified89AOS", Kind::Number},
    {"IncomeNotifiedOther89AOS", Kind::Number},
    {"IncomeNotifiedPrYr89AOS", Kind::Number},
    {"Increliefus89AOS", Kind::Number},
    {"InterestGross", Kind::Number},
    {"IntrstFrmIncmTaxRefund", Kind::Number},
    {"IntrstFrmOthers", Kind::Number},
    {"IntrstFrmSavingBank", Kind::Number},
    {"IntrstFrmTermDeposit", Kind::Number},
    {"IntrstSec10XIFirstProviso", Kind::Number},
    {"IntrstSec10XIIFirstProviso", Kind::Number},
    {"IntrstSec10XIISecondProviso", Kind::Number},
    {"IntrstSec10XISecondProviso", Kind::Number},
    {"LtryPzzlChrgblUs115BB", Kind::Number},
    {"NatofPassThrghIncome", Kind::Number},
    {"OthersGross", Kind::Number},
    {"PassThrIncOSChrgblSplRate", Kind::Number},
    {"ProfitChargTaxUs59", Kind::Number},
    {"RentFromMachPlantBldgs", Kind::Number},
    {"SumRecdPrYrBusTRU562xii", Kind::Number},
    {"SumRecdPrYrLifIns562xiii", Kind::Number},
    {"Tot562x", Kind::Number},
    {"UnDsclsdInvstmntsUs69B", Kind::Number},
    {"UnExplndExpndtrUs69C", Kind::Number},
    {"UnExplndInvstmntsUs69", Kind::Number},
    {"UnExplndMoneyUs69A", Kind::Number},
    {"Deductions", Kind::Record, &kITR2_ScheduleOS_IncOthThanOwnRaceHorse_Deductions},
    {"IncChargblSplRateOS", Kind::Record, &kITR2_ScheduleOS_IncOthThanOwnRaceHorse_IncChargblSplRateOS},
    {"IncomeNotified89ATypeOS", Kind::List, &kITR2_ScheduleOS_IncOthThanOwnRaceHorse_IncomeNotified89ATypeOS},
    {"OthersGrossDtls", Kind::List, &kITR2_ScheduleOS_IncOthThanOwnRaceHorse_OthersGrossDtls},
    {"OthersInc", Kind::Record, &kITR2_ScheduleOS_IncOthThanOwnRaceHorse_OthersInc},
    {"PTIOthersGrossDtls", Kind::List, &kITR2_ScheduleOS_IncOthThanOwnRaceHorse_OthersGrossDtls},
    {"TaxAccumulatedBalRecPF", Kind::Record, &kITR2_ScheduleOS_IncOthThanOwnRaceHorse_TaxAccumulatedBalRecPF},
}};

// Eleven members point at shared::kAccrualByPeriod, the ten dividend, lottery and games keys plus
// NOT89A. A change to that shared type alters all eleven.
const RecordType kITR2_ScheduleOS{"ScheduleOS", {
    {"IncChargeable", Kind::Number},
    {"TotOthSrcNoRaceHorse", Kind::Number},
    {"DividendDTAA", Kind::Record, &shared::kAccrualByPeriod},
    {"DividendIncUs115A1aA", Kind::Record, &shared::kAccrualByPeriod},
    {"DividendIncUs115A1ai", Kind::Record, &shared::kAccrualByPeriod},
    {"DividendIncUs115AC", Kind::Record, &shared::kAccrualByPeriod},
    {"DividendIncUs115ACA", Kind::Record, &shared::kAccrualByPeriod},
    {"DividendIncUs115AD1i", Kind::Record, &shared::kAccrualByPeriod},
    {"DividendIncUs115BBDA", Kind::Record, &shared::kAccrualByPeriod},
    {"DividendIncUs115BBDAaiii", Kind::Record, &shared::kAccrualByPeriod},
    {"IncFrmLottery", Kind::Record, &shared::kAccrualByPeriod},
    {"IncFrmOnGames", Kind::Record, &shared::kAccrualByPeriod},
    {"IncFromOwnHorse", Kind::Record, &kITR2_ScheduleOS_IncFromOwnHorse},
    {"IncOthThanOwnRaceHorse", Kind::Record, &kITR2_ScheduleOS_IncOthThanOwnRaceHorse},
    {"NOT89A", Kind::Record, &shared::kAccrualByPeriod},
}};

// A four-Number shape. It serves all six capital-gain keys in CapitalGainsPTI and IncFromHP in the
// PTI row.
const RecordType kITR2_SchedulePTI_SchedulePTIDtls_CapitalGainsPTI_LTCG_Others{"LTCG_Others", {
    {"AmountOfInc", Kind::Number},
    {"CurrYrLossShareByInvstFund", Kind::Number},
    {"NetIncomeLoss", Kind::Number},
    {"TDSAmount", Kind::Number},
}};

// Six records that all have the LTCG_Others shape, so the short-term keys also carry
// CurrYrLossShareByInvstFund.
const RecordType kITR2_SchedulePTI_SchedulePTIDtls_CapitalGainsPTI{"CapitalGainsPTI", {
    {"LTCG_Others", Kind::Record, &kITR2_SchedulePTI_SchedulePTIDtls_CapitalGainsPTI_LTCG_Others},
    {"LTCG_Sec112A", Kind::Record, &kITR2_SchedulePTI_SchedulePTIDtls_CapitalGainsPTI_LTCG_Others},
    {"LongTermCG", Kind::Record, &kITR2_SchedulePTI_SchedulePTIDtls_CapitalGainsPTI_LTCG_Others},
    {"STCG_Others", Kind::Record, &kITR2_SchedulePTI_SchedulePTIDtls_CapitalGainsPTI_LTCG_Others},
    {"STCG_Sec111A", Kind::Record, &kITR2_SchedulePTI_SchedulePTIDtls_CapitalGainsPTI_LTCG_Others},
    {"ShortTermCG", Kind::Record, &kITR2_SchedulePTI_SchedulePTIDtls_CapitalGainsPTI_LTCG_Others},
}};

// Three Number members without CurrYrLossShareByInvstFund. The 23FBB keys, the nested
// exempt-income records and three income heads of the PTI row use this shape.
const RecordType kITR2_SchedulePTI_SchedulePTIDtls_IncClmdPTI_Sec23FBB{"Sec23FBB", {
    {"AmountOfInc", Kind::Number},
    {"NetIncomeLoss", Kind::Number},
    {"TDSAmount", Kind::Number},
}};

// SectionCode as Text, plus one nested record of the three-Number Sec23FBB shape.
const RecordType kITR2_SchedulePTI_SchedulePTIDtls_IncClmdPTI_SecBIncExmptDtl{"SecBIncExmptDtl", {
    {"SectionCode", Kind::Text},
    {"SecBCIncExmptDtl", Kind::Record, &kITR2_SchedulePTI_SchedulePTIDtls_IncClmdPTI_Sec23FBB},
}};

// SecBIncExmptDtl and SecCIncExmptDtl share one type. Sec23FBB and TotalSec23FBB share another.
const RecordType kITR2_SchedulePTI_SchedulePTIDtls_IncClmdPTI{"IncClmdPTI", {
    {"Sec23FBB", Kind::Record, &kITR2_SchedulePTI_SchedulePTIDtls_IncClmdPTI_Sec23FBB},
    {"SecBIncExmptDtl", Kind::Record, &kITR2_SchedulePTI_SchedulePTIDtls_IncClmdPTI_SecBIncExmptDtl},
    {"SecCIncExmptDtl", Kind::Record, &kITR2_SchedulePTI_SchedulePTIDtls_IncClmdPTI_SecBIncExmptDtl},
    {"TotalSec23FBB", Kind::Record, &kITR2_SchedulePTI_SchedulePTIDtls_IncClmdPTI_Sec23FBB},
}};

// One business row. IncFromHP takes the four-Number shape, while IncOthSrc, OS_Dividend and
// OS_Others take the three-Number one.
const RecordType kITR2_SchedulePTI_SchedulePTIDtls{"SchedulePTIDtls", {
    {"BusinessName", Kind::Text},
    {"BusinessPAN", Kind::Text},
    {"InvstmntCvrdUs115UA115UB", Kind::Text},
    {"CapitalGainsPTI", Kind::Record, &kITR2_SchedulePTI_SchedulePTIDtls_CapitalGainsPTI},
    {"IncClmdPTI", Kind::Record, &kITR2_SchedulePTI_SchedulePTIDtls_IncClmdPTI},
    {"IncFromHP", Kind::Record, &kITR2_SchedulePTI_SchedulePTIDtls_CapitalGainsPTI_LTCG_Others},
    {"IncOthSrc", Kind::Record, &kITR2_SchedulePTI_SchedulePTIDtls_IncClmdPTI_Sec23FBB},
    {"OS_Dividend", Kind::Record, &kITR2_SchedulePTI_SchedulePTIDtls_IncClmdPTI_Sec23FBB},
    {"OS_Others", Kind::Record, &kITR2_SchedulePTI_SchedulePTIDtls_IncClmdPTI_Sec23FBB},
}};

// Holds only the list of business rows.
const RecordType kITR2_SchedulePTI{"SchedulePTI", {
    {"SchedulePTIDtls", Kind::List, &kITR2_SchedulePTI_SchedulePTIDtls},
}};

// One exempt allowance row with one Number amount and two Text descriptions.
const RecordType kITR2_ScheduleS_AllwncExemptUs10_AllwncExemptUs10Dtls{"AllwncExemptUs10Dtls", {
    {"SalOthAmount", Kind::Number},
    {"SalNatureDesc", Kind::Text},
    {"SalOthNatOfInc", Kind::Text},
}};

// A wrapper record around the allowance rows.
const RecordType kITR2_ScheduleS_AllwncExemptUs10{"AllwncExemptUs10", {
    {"AllwncExemptUs10Dtls", Kind::List, &kITR2_ScheduleS_AllwncExemptUs10_AllwncExemptUs10Dtls},
}};

// Like the PersonalInfo address, PinCode is a Number and ZipCode is Text.
const RecordType kITR2_ScheduleS_Salaries_AddressDetail{"AddressDetail", {
    {"PinCode", Kind::Number},
    {"AddrDetail", Kind::Text},
    {"CityOrTownOrDistrict", Kind::Text},
    {"StateCode", Kind::Text},
    {"ZipCode", Kind::Text},
}};

// The salary version of OthersIncDtls, with NatureDesc and OthNatOfInc as Text.
const RecordType kITR2_ScheduleS_Salaries_Salarys_NatureOfPerquisites_OthersIncDtls{"OthersIncDtls", {
    {"OthAmount", Kind::Number},
    {"NatureDesc", Kind::Text},
    {"OthNatOfInc", Kind::Text},
}};

// One wrapper type reused for NatureOfPerquisites, NatureOfProfitInLieuOfSalary and
// NatureOfSalary.
const RecordType kITR2_ScheduleS_Salaries_Salarys_NatureOfPerquisites{"NatureOfPerquisites", {
    {"OthersIncDtls", Kind::List, &kITR2_ScheduleS_Salaries_Salarys_NatureOfPerquisites_OthersIncDtls},
}};

// Seven Number members. IncomeNotified89AType is a List taken from ScheduleOS, and the three
// nature records share one wrapper type.
const RecordType kITR2_ScheduleS_Salaries_Salarys{"Salarys", {
    {"GrossSalary", Kind::Number},
    {"IncomeNotified89A", Kind::Number},
    {"IncomeNotifiedOther89A", Kind::Number},
    {"IncomeNotifiedPrYr89A", Kind::Number},
    {"ProfitsinLieuOfSalary", Kind::Number},
    {"Salary", Kind::Number},
    {"ValueOfPerquisites", Kind::Number},
    {"IncomeNotified89AType", Kind::List, &kITR2_ScheduleOS_IncOthThanOwnRaceHorse_IncomeNotified89ATypeOS},
    {"NatureOfPerquisites", Kind::Record, &kITR2_ScheduleS_Salaries_Salarys_NatureOfPerquisites},
    {"NatureOfProfitInLieuOfSalary", Kind::Record, &kITR2_ScheduleS_Salaries_Salarys_NatureOfPerquisites},
    {"NatureOfSalary", Kind::Record, &kITR2_ScheduleS_Salaries_Salarys_NatureOfPerquisites},
}};

// One employer entry. ScheduleS holds these as a List, so several employers can each carry their
// own Salarys record.
const RecordType kITR2_ScheduleS_Salaries{"Salaries", {
    {"NameOfEmployer", Kind::Text},
    {"NatureOfEmployment", Kind::Text},
    {"TANofEmployer", Kind::Text},
    {"AddressDetail", Kind::Record, &kITR2_ScheduleS_Salaries_AddressDetail},
    {"Salarys", Kind::Record, &kITR2_ScheduleS_Salaries_Salarys},
}};

// Six Number members and Placeofwork as Text.
const RecordType kITR2_ScheduleS_Section10_13A{"Section10_13A", {
    {"ActlHRARecv", Kind::Number},
    {"ActlRentPaid", Kind::Number},
    {"ActlRentPaid10Per", Kind::Number},
    {"DtlsSalUsSec171", Kind::Number},
    {"EligbleExmpAllwncUs13A", Kind::Number},
    {"Sal40Or50Per", Kind::Number},
    {"Placeofwork", Kind::Text},
}};

// Nine Number members. Salaries is the only List here, and AllwncExemptUs10 and Section10_13A are
// single Records.
const RecordType kITR2_ScheduleS{"ScheduleS", {
    {"AllwncExtentExemptUs10", Kind::Number},
    {"DeductionUS16", Kind::Number},
    {"DeductionUnderSection16ia", Kind::Number},
    {"EntertainmntalwncUs16ii", Kind::Number},
    {"Increliefus89A", Kind::Number},
    {"NetSalary", Kind::Number},
    {"ProfessionalTaxUs16iii", Kind::Number},
    {"TotIncUnderHeadSalaries", Kind::Number},
    {"TotalGrossSalary", Kind::Number},
    {"AllwncExemptUs10", Kind::Record, &kITR2_ScheduleS_AllwncExemptUs10},
    {"Salaries", Kind::List, &kITR2_ScheduleS_Salaries},
    {"Section10_13A", Kind::Record, &kITR2_ScheduleS_Section10_13A},
}};

// One special-rate row. The rate, the income and the tax are Numbers, and SecCode is Text.
const RecordType kITR2_ScheduleSI_SplCodeRateTax{"SplCodeRateTax", {
    {"SplRateInc", Kind::Number},
    {"SplRateIncTax", Kind::Number},
    {"SplRatePercent", Kind::Number},
    {"SecCode", Kind::Text},
}};

// Two Number totals, an edit flag and the list of special-rate rows.
const RecordType kITR2_ScheduleSI{"ScheduleSI", {
    {"TotSplRateInc", Kind::Number},
    {"TotSplRateIncTax", Kind::Number},
    {"EditAutopoulatedDetail", Kind::Text},
    {"SplCodeRateTax", Kind::List, &kITR2_ScheduleSI_SplCodeRateTax},
}};

// AmtIncluded is the only Number. The identity, relationship and head members are Text.
const RecordType kITR2_ScheduleSPI_SpecifiedPerson{"SpecifiedPerson", {
    {"AmtIncluded", Kind::Number},
    {"AaadhaarOfSpecPerson", Kind::Text},
    {"HeadIncIncluded", Kind::Text},
    {"PANofSpecPerson", Kind::Text},
    {"ReltnShip", Kind::Text},
    {"SpecifiedPersonName", Kind::Text},
}};

// Holds only the list of specified persons.
const RecordType kITR2_ScheduleSPI{"ScheduleSPI", {
    {"SpecifiedPerson", Kind::List, &kITR2_ScheduleSPI_SpecifiedPerson},
}};

// Two Number amounts plus the other person's PAN as Text.
const RecordType kITR2_ScheduleTCS_TCS_TCSClaimedThisYearDtls{"TCSClaimedThisYearDtls", {
    {"TCSAmtCollOwnHand", Kind::Number},
    {"TCSAmtCollSpouseOrOthrHand", Kind::Number},
    {"PANOfSpouseOrOthrPrsn", Kind::Text},
}};

// The same two amounts as TCSClaimedThisYearDtls, without the PAN member.
const RecordType kITR2_ScheduleTCS_TCS_TCSCurrFYDtls{"TCSCurrFYDtls", {
    {"TCSAmtCollOwnHand", Kind::Number},
    {"TCSAmtCollSpouseOrOthrHand", Kind::Number},
}};

// One collection entry. DeductedYr is a Number, while the TAN, PAN and credit owner are Text.
const RecordType kITR2_ScheduleTCS_TCS{"TCS", {
    {"AmtCarriedFwd", Kind::Number},
    {"BroughtFwdTDSAmt", Kind::Number},
    {"DeductedYr", Kind::Number},
    {"EmployerOrDeductorOrCollectTAN", Kind::Text},
    {"PANOfSpouseOrOthrPrsn", Kind::Text},
    {"TCSCreditOwner", Kind::Text},
    {"TCSClaimedThisYearDtls", Kind::Record, &kITR2_ScheduleTCS_TCS_TCSClaimedThisYearDtls},
    {"TCSCurrFYDtls", Kind::Record, &kITR2_ScheduleTCS_TCS_TCSCurrFYDtls},
}};

// TotalSchTCS plus the list of TCS entries.
const RecordType kITR2_ScheduleTCS{"ScheduleTCS", {
    {"TotalSchTCS", Kind::Number},
    {"TCS", Kind::List, &kITR2_ScheduleTCS_TCS},
}};

// A total plus salary TDS rows whose type comes from shared.
const RecordType kITR2_ScheduleTDS1{"ScheduleTDS1", {
    {"TotalTDSonSalaries", Kind::Number},
    {"TDSonSalary", Kind::List, &shared::kTDSonSalary},
}};

// A total plus shared rows for TDS on income other than salary.
const RecordType kITR2_ScheduleTDS2{"ScheduleTDS2", {
    {"TotalTDSonOthThanSals", Kind::Number},
    {"TDSOthThanSalaryDtls", Kind::List, &shared::kTDSOthThanSalaryDtls},
}};

// A total plus shared rows for this third TDS schedule.
const RecordType kITR2_ScheduleTDS3{"ScheduleTDS3", {
    {"TotalTDS3OnOthThanSal", Kind::Number},
    {"TDS3onOthThanSalDtls", Kind::List, &shared::kTDS3onOthThanSalDtls},
}};

// Three Number amounts. The acquisition and transfer dates and the head are Text.
const RecordType kITR2_ScheduleVDA_ScheduleVDADtls{"ScheduleVDADtls", {
    {"AcquisitionCost", Kind::Number},
    {"ConsidReceived", Kind::Number},
    {"IncomeFromVDA", Kind::Number},
    {"DateofAcquisition", Kind::Text},
    {"DateofTransfer", Kind::Text},
    {"HeadUndIncTaxed", Kind::Text},
}};

// TotIncCapGain plus the list of transfer rows.
const RecordType kITR2_ScheduleVDA{"ScheduleVDA", {
    {"TotIncCapGain", Kind::Number},
    {"ScheduleVDADtls", Kind::List, &kITR2_ScheduleVDA_ScheduleVDADtls},
}};

// Twenty-three Number members, ending in TotalChapVIADeductions.
const RecordType kITR2_ScheduleVIA_DeductUndChapVIA{"DeductUndChapVIA", {
    {"AnyOthSec80CCH", Kind::Number},
    {"Section80C", Kind::Number},
    {"Section80CCC", Kind::Number},
    {"Section80CCD1B", Kind::Number},
    {"Section80CCDEmployeeOrSE", Kind::Number},
    {"Section80CCDEmployer", Kind::Number},
    {"Section80D", Kind::Number},
    {"Section80DD", Kind::Number},
    {"Section80DDB", Kind::Number},
    {"Section80E", Kind::Number},
    {"Section80EE", Kind::Number},
    {"Section80EEA", Kind::Number},
    {"Section80EEB", Kind::Number},
    {"Section80G", Kind::Number},
    {"Section80GG", Kind::Number},
    {"Section80GGA", Kind::Number},
    {"Section80GGC", Kind::Number},
    {"Section80QQB", Kind::Number},
    {"Section80RRB", Kind::Number},
    {"Section80TTA", Kind::Number},
    {"Section80TTB", Kind::Number},
    {"Section80U", Kind::Number},
    {"TotalChapVIADeductions", Kind::Number},
}};

// Each row holds a single Text PRAN number.
const RecordType kITR2_ScheduleVIA_UsrDeductUndChapVIA_PRANDtls{"PRANDtls", {
    {"PRANNum", Kind::Text},
}};

// One Number amount plus two Text identifier members.
const RecordType kITR2_ScheduleVIA_UsrDeductUndChapVIA_PensionContribution80CCC{"PensionContribution80CCC", {
    {"Amount", Kind::Number},
    {"NameofIdentifier", Kind::Text},
    {"TypeofIdentifier", Kind::Text},
}};

// The same twenty-three Numbers in the same order as DeductUndChapVIA, followed by five Text
// members and two lists. Because the two are separate types, a deduction added to one is not added
// to the other.
const RecordType kITR2_ScheduleVIA_UsrDeductUndChapVIA{"UsrDeductUndChapVIA", {
    {"AnyOthSec80CCH", Kind::Number},
    {"Section80C", Kind::Number},
    {"Section80CCC", Kind::Number},
    {"Section80CCD1B", Kind::Number},
    {"Section80CCDEmployeeOrSE", Kind::Number},
    {"Section80CCDEmployer", Kind::Number},
    {"Section80D", Kind::Number},
    {"Section80DD", Kind::Number},
    {"Section80DDB", Kind::Number},
    {"Section80E", Kind::Number},
    {"Section80EE", Kind::Number},
    {"Section80EEA", Kind::Number},
    {"Section80EEB", Kind::Number},
    {"Section80G", Kind::Number},
    {"Section80GG", Kind::Number},
    {"Section80GGA", Kind::Number},
    {"Section80GGC", Kind::Number},
    {"Section80QQB", Kind::Number},
    {"Section80RRB", Kind::Number},
    {"Section80TTA", Kind::Number},
    {"Section80TTB", Kind::Number},
    {"Section80U", Kind::Number},
    {"TotalChapVIADeductions", Kind::Number},
    {"Form10BAAckNum", Kind::Text},
    {"Form10CCDAckNum", Kind::Text},
    {"Form10CCEAckNum", Kind::Text},
    {"NameOfSpecDisease80DDB", Kind::Text},
    {"Section80DDBUsrType", Kind::Text},
    {"PRANDtls", Kind::List, &kITR2_ScheduleVIA_UsrDeductUndChapVIA_PRANDtls},
    {"PensionContribution80CCC", Kind::List, &kITR2_ScheduleVIA_UsrDeductUndChapVIA_PensionContribution80CCC},
}};

// Pairs the two deduction records, both defined directly above.
const RecordType kITR2_ScheduleVIA{"ScheduleVIA", {
    {"DeductUndChapVIA", Kind::Record, &kITR2_ScheduleVIA_DeductUndChapVIA},
    {"UsrDeductUndChapVIA", Kind::Record, &kITR2_ScheduleVIA_UsrDeductUndChapVIA},
}};

// ReImbFrmGov is a Number, and the preparer's identification and name are Text.
const RecordType kITR2_TaxReturnPreparer{"TaxReturnPreparer", {
    {"ReImbFrmGov", Kind::Number},
    {"IdentificationNoOfTRP", Kind::Text},
    {"NameOfTRP", Kind::Text},
}};

// Three Text members giving the verifier's name, PAN and father's name.
const RecordType kITR2_Verification_Declaration{"Declaration", {
    {"AssesseeVerName", Kind::Text},
    {"AssesseeVerPAN", Kind::Text},
    {"FatherName", Kind::Text},
}};

// Capacity, date and place are Text, followed by the nested declaration.
const RecordType kITR2_Verification{"Verification", {
    {"Capacity", Kind::Text},
    {"Date", Kind::Text},
    {"Place", Kind::Text},
    {"Declaration", Kind::Record, &kITR2_Verification_Declaration},
}};

// The root of the return. The 80D to 80U schedules, ScheduleFA and ScheduleTR1 come from shared,
// and the rest are the local types above. PartB_TI is the only member here with a fourth-slot
// spelling, PartB-TI, which has a hyphen.
const RecordType kITR2{"ITR2", {
    {"CreationInfo", Kind::Record, &kITR2_CreationInfo},
    {"Form_ITR2", Kind::Record, &kITR2_Form_ITR2},
    {"PartA_GEN1", Kind::Record, &kITR2_PartA_GEN1},
    {"PartB_TI", Kind::Record, &kITR2_PartB_TI, "PartB-TI"},
    {"PartB_TTI", Kind::Record, &kITR2_PartB_TTI},
    {"Schedule112A", Kind::Record, &kITR2_Schedule112A},
    {"Schedule115AD", Kind::Record, &kITR2_Schedule115AD},
    {"Schedule5A2014", Kind::Record, &kITR2_Schedule5A2014},
    {"Schedule80C", Kind::Record, &kITR2_Schedule80C},
    {"Schedule80D", Kind::Record, &shared::kSchedule80D},
    {"Schedule80DD", Kind::Record, &shared::kSchedule80DD},
    {"Schedule80E", Kind::Record, &shared::kSchedule80E},
    {"Schedule80EE", Kind::Record, &shared::kSchedule80EE},
    {"Schedule80EEA", Kind::Record, &shared::kSchedule80EEA},
    {"Schedule80EEB", Kind::Record, &shared::kSchedule80EEB},
    {"Schedule80G", Kind::Record, &shared::kSchedule80G},
    {"Schedule80GGA", Kind::Record, &shared::kSchedule80GGA},
    {"Schedule80GGC", Kind::Record, &shared::kSchedule80GGC},
    {"Schedule80U", Kind::Record, &shared::kSchedule80U},
    {"ScheduleAL", Kind::Record, &kITR2_ScheduleAL},
    {"ScheduleAMT", Kind::Record, &kITR2_ScheduleAMT},
    {"ScheduleAMTC", Kind::Record, &kITR2_ScheduleAMTC},
    {"ScheduleBFLA", Kind::Record, &kITR2_ScheduleBFLA},
    {"ScheduleCFL", Kind::Record, &kITR2_ScheduleCFL},
    {"ScheduleCGFor23", Kind::Record, &kITR2_ScheduleCGFor23},
    {"ScheduleCYLA", Kind::Record, &kITR2_ScheduleCYLA},
    {"ScheduleEI", Kind::Record, &kITR2_ScheduleEI},
    {"ScheduleESOP", Kind::Record, &kITR2_ScheduleESOP},
    {"ScheduleFA", Kind::Record, &shared::kScheduleFA},
    {"ScheduleFSI", Kind::Record, &kITR2_ScheduleFSI},
    {"ScheduleHP", Kind::Record, &kITR2_ScheduleHP},
    {"ScheduleIT", Kind::Record, &kITR2_ScheduleIT},
    {"ScheduleOS", Kind::Record, &kITR2_ScheduleOS},
    {"SchedulePTI", Kind::Record, &kITR2_SchedulePTI},
    {"ScheduleS", Kind::Record, &kITR2_ScheduleS},
    {"ScheduleSI", Kind::Record, &kITR2_ScheduleSI},
    {"ScheduleSPI", Kind::Record, &kITR2_ScheduleSPI},
    {"ScheduleTCS", Kind::Record, &kITR2_ScheduleTCS},
    {"ScheduleTDS1", Kind::Record, &kITR2_ScheduleTDS1},
    {"ScheduleTDS2", Kind::Record, &kITR2_ScheduleTDS2},
    {"ScheduleTDS3", Kind::Record, &kITR2_ScheduleTDS3},
    {"ScheduleTR1", Kind::Record, &shared::kScheduleTR1},
    {"ScheduleVDA", Kind::Record, &kITR2_ScheduleVDA},
    {"ScheduleVIA", Kind::Record, &kITR2_ScheduleVIA},
    {"TaxReturnPreparer", Kind::Record, &kITR2_TaxReturnPreparer},
    {"Verification", Kind::Record, &kITR2_Verification},
}};

// Wraps the single ITR2 member. That member's type is defined directly above.
const RecordType kITR{"ITR", {
    {"ITR2", Kind::Record, &kITR2},
}};

}  // namespace

// The only object here outside the unnamed namespace. Its sole member, ITR, leads through kITR to
// kITR2, and from there by pointer to every other type in this file.
const RecordType ITR2Schema{"ITR2Schema", {
    {"ITR", Kind::Record, &kITR},
}};

}  // namespace preview
