// Chapter VI-A in the ITR-3 record: Schedule VI-A with the amounts claimed and
// the amounts allowed side by side, and the undertaking schedules 80-IA, 80-IB
// and 80-IE (key Schedule80_IC), whose groups each hold a fixed code and one
// amount per undertaking, and Schedule RA (donations to research associations).
#include "itr3_schema_blocks.h"
#include "shared_record_types.h"

namespace preview::itr3 {
namespace {

// One 80CCC pension contribution: the amount and the identifier it was paid under, held as a name
// and a type. The claimed column lists any number of these, including none.
const RecordType kPensionContribution80CCC{"PensionContribution80CCC", {
    {"Amount", Kind::Number},
    {"NameofIdentifier", Kind::Text},
    {"TypeofIdentifier", Kind::Text},
}};

// One PRAN. The claimed column lists one row per PRAN given, and each row holds only the number,
// as text.
const RecordType kPRANDtls{"PRANDtls", {
    {"PRANNum", Kind::Text},
}};

// The claimed column: the section amounts, the form acknowledgements, the 80DDB
// answers and the 80CCC and PRAN rows.
const RecordType kUsrDeductUndChapVIA{"UsrDeductUndChapVIA", {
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
    {"Section80IA", Kind::Number},
    {"Section80IAB", Kind::Number},
    {"Section80IB", Kind::Number},
    {"Section80IBA", Kind::Number},
    {"Section80IC", Kind::Number},
    {"Section80JJA", Kind::Number},
    {"Section80JJAA", Kind::Number},
    {"Section80QQB", Kind::Number},
    {"Section80RRB", Kind::Number},
    {"Section80TTA", Kind::Number},
    {"Section80TTB", Kind::Number},
    {"Section80U", Kind::Number},
    {"TotPartBchapterVIA", Kind::Number},
    {"TotPartCAandDchapterVIA", Kind::Number},
    {"TotPartCchapterVIA", Kind::Number},
    {"TotalChapVIADeductions", Kind::Number},
    {"Form10BAAckNum", Kind::Text},
    {"Form10CCDAckNum", Kind::Text},
    {"Form10CCEAckNum", Kind::Text},
    {"NameOfSpecDisease80DDB", Kind::Text},
    {"Section80DDBUsrType", Kind::Text},
    {"PRANDtls", Kind::List, &kPRANDtls},
    {"PensionContribution80CCC", Kind::List, &kPensionContribution80CCC},
}};

// The allowed column: the section amounts and the four totals.
const RecordType kDeductUndChapVIA{"DeductUndChapVIA", {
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
    {"Section80IA", Kind::Number},
    {"Section80IAB", Kind::Number},
    {"Section80IB", Kind::Number},
    {"Section80IBA", Kind::Number},
    {"Section80IC", Kind::Number},
    {"Section80JJA", Kind::Number},
    {"Section80JJAA", Kind::Number},
    {"Section80QQB", Kind::Number},
    {"Section80RRB", Kind::Number},
    {"Section80TTA", Kind::Number},
    {"Section80TTB", Kind::Number},
    {"Section80U", Kind::Number},
    {"TotPartBchapterVIA", Kind::Number},
    {"TotPartCAandDchapterVIA", Kind::Number},
    {"TotPartCchapterVIA", Kind::Number},
    {"TotalChapVIADeductions", Kind::Number},
}};

// The deduction amount of one undertaking. An Undertakings group lists one of these per
// undertaking, so the number of undertakings is the length of that list.
const RecordType kSch80DeductAmtDtls{"Sch80DeductAmtDtls", {
    {"DeductAmountSec80", Kind::Number},
}};

// One kind of undertaking: its fixed location or description code and the
// amount of each undertaking.
const RecordType kUndertakings{"Undertakings", {
    {"Sch80LocOrDescCode", Kind::Text},
    {"Sch80DeductAmtDtls", Kind::List, &kSch80DeductAmtDtls},
}};

// Body of schedule 80-IE: the total and one Undertakings group per north-eastern state, eight in
// all, each with its own code and amount list. Every group reuses kUndertakings, the same type as
// the 80-IA and 80-IB groups, so a change to it alters all of them.
const RecordType kDeductInNorthEast{"DeductInNorthEast", {
    {"TotDeductInNorthEast", Kind::Number},
    {"ArunachalPradesh_Und", Kind::Record, &kUndertakings},
    {"Assam_Und", Kind::Record, &kUndertakings},
    {"Manipur_Und", Kind::Record, &kUndertakings},
    {"Meghalaya_Und", Kind::Record, &kUndertakings},
    {"Mizoram_Und", Kind::Record, &kUndertakings},
    {"Nagaland_Und", Kind::Record, &kUndertakings},
    {"Sikkim_Und", Kind::Record, &kUndertakings},
    {"Tripura_Und", Kind::Record, &kUndertakings},
}};

// One donation to a research association: the total, its cash and other-mode parts, the eligible
// amount, and the donee's PAN, name and address. The address comes from the shared donee record
// type.
const RecordType kDonationDtlsRsrchAssctn{"DonationDtlsRsrchAssctn", {
    {"DonationAmt", Kind::Number},
    {"DonationAmtCash", Kind::Number},
    {"DonationAmtOtherMode", Kind::Number},
    {"EligibleDonationAmt", Kind::Number},
    {"DoneePAN", Kind::Text},
    {"NameOfDonee", Kind::Text},
    {"AddressDetail", Kind::Record, &shared::kDoneeAddress},
}};

}  // namespace

// Pairs the allowed column under DeductUndChapVIA with the claimed one under UsrDeductUndChapVIA.
// Both carry the same 33 number keys, so each claimed amount has an allowed counterpart under the
// same key. Only the claimed column has text and list fields.
const RecordType kScheduleVIA{"ScheduleVIA", {
    {"DeductUndChapVIA", Kind::Record, &kDeductUndChapVIA},
    {"UsrDeductUndChapVIA", Kind::Record, &kUsrDeductUndChapVIA},
}};

// 80-IA: the schedule total, a section code as text, and a single undertaking group for clause
// (4)(iv).
const RecordType kSchedule80_IA{"Schedule80_IA", {
    {"TotSchedule80_IA", Kind::Number},
    {"Sch80SectionCode", Kind::Text},
    {"DeductUs80_IA_4_iv", Kind::Record, &kUndertakings},
}};

// 80-IB: the total, the section code and four undertaking groups: food grain and fruit/vegetable
// under (11A), housing under (10) and mineral oil under (9).
const RecordType kSchedule80_IB{"Schedule80_IB", {
    {"TotSchedule80_IB", Kind::Number},
    {"Sch80SectionCode", Kind::Text},
    {"DeductFoodGrainUs80_IB_11A_Und", Kind::Record, &kUndertakings},
    {"DeductFruitVegUs80_IB_11A_Und", Kind::Record, &kUndertakings},
    {"DeductHousUs80_IB_10_Und", Kind::Record, &kUndertakings},
    {"DeductMinOilUs80_IB_9_Und", Kind::Record, &kUndertakings},
}};

// Stored under the key Schedule80_IC. Besides the total and the section code, its only group is
// the north-east record.
const RecordType kSchedule80_IC{"Schedule80_IC", {
    {"TotSchedule80_IC", Kind::Number},
    {"Sch80SectionCode", Kind::Text},
    {"DeductInNorthEast", Kind::Record, &kDeductInNorthEast},
}};

// Schedule RA: totals for cash, other mode, all donations and the eligible amount, one for each
// amount field of a donation row, followed by the list of donation rows.
const RecordType kSchedule80RA{"Schedule80RA", {
    {"TotalDonationAmtCash80RA", Kind::Number},
    {"TotalDonationAmtOtherMode80RA", Kind::Number},
    {"TotalDonationsUs80RA", Kind::Number},
    {"TotalEligibleDonationAmt80RA", Kind::Number},
    {"DonationDtlsRsrchAssctn", Kind::List, &kDonationDtlsRsrchAssctn},
}};

}  // namespace preview::itr3
