// Part A-P&L of the ITR-3 record: credits and debits of the profit and loss
// account (items 13 to 53), provisions and appropriations (54 to 60), the
// presumptive incomes under sections 44AD, 44ADA and 44AE (61 to 63), the
// no-books account (64), speculative activity (65) and the non-resident
// businesses (66).
#include "itr3_schema_blocks.h"

namespace preview::itr3 {

// This is the nature-and-amount entry used by the OtherIncDtls list of kOtherIncome. It and
// kDutiesAndTaxes are defined outside the anonymous namespace, as kPARTA_PL at the end of the file
// is.
const RecordType kNatureAndAmount{"OtherIncDtls", {
    {"Amount", Kind::Number},
    {"NatureOfIncome", Kind::Text},
}};

// It holds nine duty, tax and cess cells plus their total, TotExciseCustomsVAT. kRatesTaxesPays
// nests it under the key ExciseCustomsVAT, which matches its record name.
const RecordType kDutiesAndTaxes{"ExciseCustomsVAT", {
    {"CentralGoodServiceTax", Kind::Number},
    {"Cess", Kind::Number},
    {"IntegratedGoodServiceTax", Kind::Number},
    {"OthDutyTaxCess", Kind::Number},
    {"ServiceTax", Kind::Number},
    {"StateGoodServiceTax", Kind::Number},
    {"TotExciseCustomsVAT", Kind::Number},
    {"UnionExciseDuty", Kind::Number},
    {"UnionTerrGoodServiceTax", Kind::Number},
    {"VATorSaleTax", Kind::Number},
}};

namespace {

// It holds fourteen numeric kinds of other income with their total, TotOthIncome, plus a list for
// anything given only as nature and amount.
const RecordType kOtherIncome{"OthIncome", {
    {"AmtofInterest", Kind::Number},
    {"AmtofRem", Kind::Number},
    {"Comissions", Kind::Number},
    {"Dividends", Kind::Number},
    {"InterestInc", Kind::Number},
    {"LiabilityWrittenBack", Kind::Number},
    {"MiscOthIncome", Kind::Number},
    {"ProfitOnAgriIncome", Kind::Number},
    {"ProfitOnCnvInvntryToCapAsst", Kind::Number},
    {"ProfitOnCurrFluct", Kind::Number},
    {"ProfitOnInvChrSTT", Kind::Number},
    {"ProfitOnOthInv", Kind::Number},
    {"ProfitOnSaleFixedAsset", Kind::Number},
    {"RentInc", Kind::Number},
    {"TotOthIncome", Kind::Number},
    {"OtherIncDtls", Kind::List, &kNatureAndAmount},
}};

// The credits side holds the gross profit transferred from the trading account, the other-income
// record and the grand total TotCreditsToPL.
const RecordType kCredits{"CreditsToPL", {
    {"GrossProfitTrnsfFrmTrdAcc", Kind::Number},
    {"TotCreditsToPL", Kind::Number},
    {"OthIncome", Kind::Record, &kOtherIncome},
}};

// It holds ten components of pay and their total, the amount paid to non-residents as a number,
// and AnyCompPaidToNonRes as text beside it.
const RecordType kEmployeeComp{"EmployeeComp", {
    {"AmtPaidToNonRes", Kind::Number},
    {"Bonus", Kind::Number},
    {"ContToGratFund", Kind::Number},
    {"ContToOthFund", Kind::Number},
    {"ContToPF", Kind::Number},
    {"ContToSuperAnnFund", Kind::Number},
    {"LeaveEncash", Kind::Number},
    {"LeaveTravelBenft", Kind::Number},
    {"MedExpReimb", Kind::Number},
    {"OthEmpBenftExpdr", Kind::Number},
    {"SalsWages", Kind::Number},
    {"TotEmployeeComp", Kind::Number},
    {"AnyCompPaidToNonRes", Kind::Text},
}};

// It holds four kinds of insurance and their total.
const RecordType kInsurances{"Insurances", {
    {"KeyManInsur", Kind::Number},
    {"LifeInsur", Kind::Number},
    {"MedInsur", Kind::Number},
    {"OthInsur", Kind::Number},
    {"TotInsurances", Kind::Number},
}};

// Items 30 to 32 and 51: paid to non-residents and to others.
const RecordType kPaidOutsideAndToOthers{"CommissionExpdrDtls", {
    {"NonResOtherCompany", Kind::Number},
    {"Others", Kind::Number},
    {"Total", Kind::Number},
}};

// This record has InterestExpdr where kPaidOutsideAndToOthers has Total, which is why it cannot
// share that type with the commission, professional and royalty records.
const RecordType kInterest{"InterestExpdrtDtls", {
    {"InterestExpdr", Kind::Number},
    {"NonResOtherCompany", Kind::Number},
    {"Others", Kind::Number},
}};

// This is a one-field wrapper, so the debit side reaches the duties through RatesTaxesPays ->
// ExciseCustomsVAT.
const RecordType kRatesTaxesPays{"RatesTaxesPays", {
    {"ExciseCustomsVAT", Kind::Record, &kDutiesAndTaxes},
}};

// Each entry is one free-form expense: an amount and its nature.
const RecordType kOtherExpense{"OtherExpensesDtls", {
    {"Amount", Kind::Number},
    {"ExpenseNature", Kind::Text},
}};

// Each entry is a bad debtor identified by PAN and Aadhaar, both kept as text, with the amount.
const RecordType kBadDebtWithPan{"BadDebtAmtDtls", {
    {"Amount", Kind::Number},
    {"Aadhaar", Kind::Text},
    {"PAN", Kind::Text},
}};

// A bad debtor of Rs. 1 lakh or more known by name and address only.
const RecordType kBadDebtWithoutPan{"OthersPANNotAvlblDtl", {
    {"Amount", Kind::Number},
    {"PinCode", Kind::Number},
    {"AreaLocality", Kind::Text},
    {"CountryCode", Kind::Text},
    {"FlatDoorBlockNumber", Kind::Text},
    {"Name", Kind::Text},
    {"PremisesBuildingName", Kind::Text},
    {"RoadStreetPostOffice", Kind::Text},
    {"StateCode", Kind::Text},
    {"TownCityDistrict", Kind::Text},
    {"ZipCode", Kind::Text},
}};

// Bad debts are split two ways. Debtors with PAN or Aadhaar go in BadDebtAmtDtls and debtors known
// by name and address go in OthersPANNotAvlblDtl, and each list has its own total cell.
// OthersAmtLt1Lakh keeps the smaller amounts as a single sum.
const RecordType kBadDebts{"BadDebtDtls", {
    {"BadDebt", Kind::Number},
    {"BadDebtAmtDtlsTotal", Kind::Number},
    {"OthersAmtLt1Lakh", Kind::Number},
    {"OthersPANNotAvlblDtlTotal", Kind::Number},
    {"BadDebtAmtDtls", Kind::List, &kBadDebtWithPan},
    {"OthersPANNotAvlblDtl", Kind::List, &kBadDebtWithoutPan},
}};

// The debit side has 30 numeric cells, including PBIDTA and PBT, plus eight nested records and the
// free-form expense list. kPaidOutsideAndToOthers is shared by three of those records, so a change
// to it affects commission, professional and royalty together.
const RecordType kDebits{"DebitsToPL", {
    {"Advertisement", Kind::Number},
    {"AuditFee", Kind::Number},
    {"ClubExp", Kind::Number},
    {"Conference", Kind::Number},
    {"ConsumptionOfStores", Kind::Number},
    {"ConveyanceExp", Kind::Number},
    {"DepreciationAmort", Kind::Number},
    {"Donation", Kind::Number},
    {"Entertainment", Kind::Number},
    {"FestivalCelebExp", Kind::Number},
    {"ForeignTravelExp", Kind::Number},
    {"Freight", Kind::Number},
    {"Gift", Kind::Number},
    {"GuestHouseExp", Kind::Number},
    {"Hospitality", Kind::Number},
    {"HotelBoardLodge", Kind::Number},
    {"OthProvisionsExpdr", Kind::Number},
    {"OtherExpenses", Kind::Number},
    {"PBIDTA", Kind::Number},
    {"PBT", Kind::Number},
    {"PowerFuel", Kind::Number},
    {"ProvForBadDoubtDebt", Kind::Number},
    {"RentExpdr", Kind::Number},
    {"RepairMach", Kind::Number},
    {"RepairsBldg", Kind::Number},
    {"SalePromoExp", Kind::Number},
    {"Scholarship", Kind::Number},
    {"StaffWelfareExp", Kind::Number},
    {"TelephoneExp", Kind::Number},
    {"TravelExp", Kind::Number},
    {"BadDebtDtls", Kind::Record, &kBadDebts},
    {"CommissionExpdrDtls", Kind::Record, &kPaidOutsideAndToOthers},
    {"EmployeeComp", Kind::Record, &kEmployeeComp},
    {"Insurances", Kind::Record, &kInsurances},
    {"InterestExpdrtDtls", Kind::Record, &kInterest},
    {"ProfessionalConstDtls", Kind::Record, &kPaidOutsideAndToOthers},
    {"RatesTaxesPays", Kind::Record, &kRatesTaxesPays},
    {"RoyalityDtls", Kind::Record, &kPaidOutsideAndToOthers},
    {"OtherExpensesDtls", Kind::List, &kOtherExpense},
}};

// Items 54 to 60 are held as seven flat cells: the two tax provisions, profit after tax, the
// balance brought forward, the amount available, and the transfers to reserves and to the
// proprietor's account.
const RecordType kProvisionsAndAppropriations{"TaxProvAppr", {
    {"AmtAvlAppr", Kind::Number},
    {"BalBFPrevYr", Kind::Number},
    {"ProfitAfterTax", Kind::Number},
    {"ProprietorAccBalTrf", Kind::Number},
    {"ProvDefTax", Kind::Number},
    {"ProvForCurrTax", Kind::Number},
    {"TrfToReserves", Kind::Number},
}};

// Turnover is split by mode (cash, bank, any other) with a gross figure, and presumptive income is
// given at 6 % and at 8 % with their total.
const RecordType kPresumptive44AD{"PersumptiveInc44AD", {
    {"GrsTotalTrnOverInCash", Kind::Number},
    {"GrsTrnOverAnyOthMode", Kind::Number},
    {"GrsTrnOverBank", Kind::Number},
    {"GrsTrnOverOrReceipt", Kind::Number},
    {"PersumptiveInc44AD6Per", Kind::Number},
    {"PersumptiveInc44AD8Per", Kind::Number},
    {"TotPersumptiveInc44AD", Kind::Number},
}};

// This is the 44ADA counterpart: receipts split by the same three modes plus a gross figure, with
// a single presumptive-income total and no rate split.
const RecordType kPresumptive44ADA{"PersumptiveInc44ADA", {
    {"GrsReceipt", Kind::Number},
    {"GrsTotalTrnOverInCash44ADA", Kind::Number},
    {"GrsTrnOverAnyOthMode44ADA", Kind::Number},
    {"GrsTrnOverBank44ADA", Kind::Number},
    {"TotPersumptiveInc44ADA", Kind::Number},
}};

// The businesses of items 61 to 63, each under its own code key.
const RecordType kBusiness44AD{"NatOfBus44AD", {
    {"CodeAD", Kind::Text},
    {"Description", Kind::Text},
    {"NameOfBusiness", Kind::Text},
}};

// The fields match kBusiness44AD except for the code key, CodeADA here and CodeAE below. That
// difference is why the three business lists of kPARTA_PL need three separate types.
const RecordType kBusiness44ADA{"NatOfBus44ADA", {
    {"CodeADA", Kind::Text},
    {"Description", Kind::Text},
    {"NameOfBusiness", Kind::Text},
}};

const RecordType kBusiness44AE{"NatOfBus44AE", {
    {"CodeAE", Kind::Text},
    {"Description", Kind::Text},
    {"NameOfBusiness", Kind::Text},
}};

// Each entry is one goods carriage. Holding period, tonnage and presumptive income are numbers;
// OwnedLeasedHiredFlag and the registration number are text.
const RecordType kGoodsCarriage{"GoodsDtlsUs44AE", {
    {"HoldingPeriod", Kind::Number},
    {"PresumptiveIncome", Kind::Number},
    {"TonnageCapacity", Kind::Number},
    {"OwnedLeasedHiredFlag", Kind::Text},
    {"RegNumberGoodsCarriage", Kind::Text},
}};

// Item 64: business (no suffix) and profession ("Prf").
const RecordType kNoBooks{"NoBooksOfAccPL", {
    {"Expenses", Kind::Number},
    {"ExpensesPrf", Kind::Number},
    {"GrossProfit", Kind::Number},
    {"GrossProfitPrf", Kind::Number},
    {"GrossReceipt", Kind::Number},
    {"GrossReceiptPrf", Kind::Number},
    {"GrsRcptAccPayeeOrBankMode", Kind::Number},
    {"GrsRcptAccPayeeOrBankModePrf", Kind::Number},
    {"GrsRcptOtherMode", Kind::Number},
    {"GrsRcptOtherModePrf", Kind::Number},
    {"NetProfit", Kind::Number},
    {"NetProfitPrf", Kind::Number},
    {"TotBusinessProfession", Kind::Number},
}};

// These are the non-resident totals. The per-business rows in kNonResidentBusiness repeat both
// cells and add the section as text.
const RecordType kNonResidentTotals{"NonResidentPL", {
    {"GrossReceipt", Kind::Number},
    {"NetProfit", Kind::Number},
}};

const RecordType kNonResidentBusiness{"NonResidentPLDetails", {
    {"GrossReceipt", Kind::Number},
    {"NetProfit", Kind::Number},
    {"Section", Kind::Text},
}};

}  // namespace

// The root record has seven flat cells, seven nested records and five lists. The presumptive,
// no-books and non-resident data sit beside the credits and debits rather than inside them.
const RecordType kPARTA_PL{"PARTA_PL", {
    {"Expenditure", Kind::Number},
    {"GrossProfit", Kind::Number},
    {"NetIncomeFrmSpecActivity", Kind::Number},
    {"TotalNumOfMonths", Kind::Number},
    {"TotalPrsumptvIncUs44E", Kind::Number},
    {"TotalPrsumptvIncUs44EGoods", Kind::Number},
    {"TurnverFrmSpecActivity", Kind::Number},
    {"CreditsToPL", Kind::Record, &kCredits},
    {"DebitsToPL", Kind::Record, &kDebits},
    {"NoBooksOfAccPL", Kind::Record, &kNoBooks},
    {"NonResidentPL", Kind::Record, &kNonResidentTotals},
    {"PersumptiveInc44AD", Kind::Record, &kPresumptive44AD},
    {"PersumptiveInc44ADA", Kind::Record, &kPresumptive44ADA},
    {"TaxProvAppr", Kind::Record, &kProvisionsAndAppropriations},
    {"GoodsDtlsUs44AE", Kind::List, &kGoodsCarriage},
    {"NatOfBus44AD", Kind::List, &kBusiness44AD},
    {"NatOfBus44ADA", Kind::List, &kBusiness44ADA},
    {"NatOfBus44AE", Kind::List, &kBusiness44AE},
    {"NonResidentPLDetails", Kind::List, &kNonResidentBusiness},
}};

}  // namespace preview::itr3
