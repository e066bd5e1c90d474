/*
 * Holds the fixed code-to-text tables that the form previews share, and turns them, or generated
 * year ranges, into EnumEntry values. The tables are constexpr arrays of Code pairs with static
 * lifetime. The List functions hand them out as spans without copying, and CodeEntry copies a span
 * into an EnumEntry whose Enum is keyed by code. WithCodePrefix and Amended take an EnumEntry by
 * value and return an altered copy, so they chain onto CodeEntry's result. AddUpdatedReturnTables
 * registers the updated-return tables under dotted member paths.
 */
#include "shared_code_lists.h"

#include <cstdio>
#include <string>

namespace preview::internal {
namespace {

// Codes are two-digit zero-padded strings from "01" to "37", followed by "99" for Foreign. Codes
// are text, so "1" and "01" are different keys.
constexpr Code kStates[] = {
    {"01", "Andaman and Nicobar islands"},
    {"02", "Andhra Pradesh"},
    {"03", "Arunachal Pradesh"},
    {"04", "Assam"},
    {"05", "Bihar"},
    {"06", "Chandigarh"},
    {"07", "Dadra Nagar and Haveli"},
    {"08", "Daman and Diu"},
    {"09", "Delhi"},
    {"10", "Goa"},
    {"11", "Gujarat"},
    {"12", "Haryana"},
    {"13", "Himachal Pradesh"},
    {"14", "Jammu and Kashmir"},
    {"15", "Karnataka"},
    {"16", "Kerala"},
    {"17", "Lakshadweep"},
    {"18", "Madhya Pradesh"},
    {"19", "Maharashtra"},
    {"20", "Manipur"},
    {"21", "meghalaya"},
    {"22", "Mizoram"},
    {"23", "Nagaland"},
    {"24", "Odisha"},
    {"25", "Puducherry"},
    {"26", "Punjab"},
    {"27", "Rajasthan"},
    {"28", "Sikkim"},
    {"29", "Tamil Nadu"},
    {"30", "Tripura"},
    {"31", "Uttar Pradesh"},
    {"32", "West Bengal"},
    {"33", "Chhattisgarh"},
    {"34", "Uttarakhand"},
    {"35", "Jharkhand"},
    {"36", "Telangana"},
    {"37", "Ladakh"},
    {"99", "Foreign"},
};

// Codes are unpadded digit strings of one to four digits, sorted by numeric value with "9999" for
// OTHERS last. That order differs from string order, where "1001" comes before "211".
constexpr Code kCountries[] = {
    {"1", "CANADA"},
    {"2", "UNITED STATES OF AMERICA"},
    {"5", "ITALY"},
    {"6", "HOLY SEE"},
    {"7", "KAZAKHSTAN"},
    {"8", "RUSSIAN FEDERATION"},
    {"9", "CHRISTMAS ISLAND"},
    {"14", "PORTUGAL"},
    {"15", "NORFOLK ISLAND"},
    {"20", "EGYPT"},
    {"28", "SOUTH AFRICA"},
    {"30", "GREECE"},
    {"31", "NETHERLANDS"},
    {"32", "BELGIUM"},
    {"33", "FRANCE"},
    {"35", "SPAIN"},
    {"36", "HUNGARY"},
    {"40", "ROMANIA"},
    {"41", "SWITZERLAND"},
    {"43", "AUSTRIA"},
    {"44", "UNITED KINGDOM OF GREAT BRITAIN AND NORTHERN IRELAND"},
    {"45", "DENMARK"},
    {"46", "SWEDEN"},
    {"47", "NORWAY"},
    {"48", "POLAND"},
    {"49", "GERMANY"},
    {"51", "PERU"},
    {"52", "MEXICO"},
    {"53", "CUBA"},
    {"54", "ARGENTINA"},
    {"55", "BRAZIL"},
    {"56", "CHILE"},
    {"57", "COLOMBIA"},
    {"58", "VENEZUELA (BOLIVARIAN REPUBLIC OF)"},
    {"60", "MALAYSIA"},
    {"61", "AUSTRALIA"},
    {"62", "INDONESIA"},
    {"63", "PHILIPPINES"},
    {"64", "NEW ZEALAND"},
    {"65", "SINGAPORE"},
    {"66", "THAILAND"},
    {"81", "JAPAN"},
    {"82", "KOREA (REPUBLIC OF)"},
    {"84", "VIET NAM"},
    {"86", "CHINA"},
    {"90", "TURKEY"},
    {"91", "INDIA"},
    {"92", "PAKISTAN"},
    {"93", "AFGHANISTAN"},
    {"94", "SRI LANKA"},
    {"95", "MYANMAR"},
    {"98", "IRAN (ISLAMIC REPUBLIC OF)"},
    {"211", "SOUTH SUDAN"},
    {"212", "MOROCCO"},
    {"213", "ALGERIA"},
    {"216", "TUNISIA"},
    {"218", "LIBYA"},
    {"220", "GAMBIA"},
    {"221", "SENEGAL"},
    {"222", "MAURITANIA"},
    {"223", "MALI"},
    {"224", "GUINEA"},
    {"225", "CÔTE D'IVOIRE"},
    {"226", "BURKINA FASO"},
    {"227", "NIGER"},
    {"228", "TOGO"},
    {"229", "BENIN"},
    {"230", "MAURITIUS"},
    {"231", "LIBERIA"},
    {"232", "SIERRA LEONE"},
    {"233", "GHANA"},
    {"234", "NIGERIA"},
    {"235", "CHAD"},
    {"236", "CENTRAL AFRICAN REPUBLIC"},
    {"237", "CAMEROON"},
    {"238", "CABO VERDE"},
    {"239", "SAO TOME AND PRINCIPE"},
    {"240", "EQUATORIAL GUINEA"},
    {"241", "GABON"},
    {"242", "CONGO"},
    {"243", "CONGO (DEMOCRATIC REPUBLIC OF THE)"},
    {"244", "ANGOLA"},
    {"245", "GUINEA-BISSAU"},
    {"248", "SEYCHELLES"},
    {"249", "SUDAN"},
    {"250", "RWANDA"},
    {"251", "ETHIOPIA"},
    {"252", "SOMALIA"},
    {"253", "DJIBOUTI"},
    {"254", "KENYA"},
    {"255", "TANZANIA, UNITED REPUBLIC OF"},
    {"256", "UGANDA"},
    {"257", "BURUNDI"},
    {"258", "MOZAMBIQUE"},
    {"260", "ZAMBIA"},
    {"261", "MADAGASCAR"},
    {"262", "RÉUNION"},
    {"263", "ZIMBABWE"},
    {"264", "NAMIBIA"},
    {"265", "MALAWI"},
    {"266", "LESOTHO"},
    {"267", "BOTSWANA"},
    {"268", "SWAZILAND"},
    {"269", "MAYOTTE"},
    {"270", "COMOROS"},
    {"290", "SAINT HELENA, ASCENSION AND TRISTAN DA CUNHA"},
    {"291", "ERITREA"},
    {"297", "ARUBA"},
    {"298", "FAROE ISLANDS"},
    {"299", "GREENLAND"},
    {"350", "GIBRALTAR"},
    {"352", "LUXEMBOURG"},
    {"353", "IRELAND"},
    {"354", "ICELAND"},
    {"355", "ALBANIA"},
    {"356", "MALTA"},
    {"357", "CYPRUS"},
    {"358", "FINLAND"},
    {"359", "BULGARIA"},
    {"370", "LITHUANIA"},
    {"371", "LATVIA"},
    {"372", "ESTONIA"},
    {"373", "MOLDOVA (REPUBLIC OF)"},
    {"374", "ARMENIA"},
    {"375", "BELARUS"},
    {"376", "ANDORRA"},
    {"377", "MONACO"},
    {"378", "SAN MARINO"},
    {"380", "UKRAINE"},
    {"381", "SERBIA"},
    {"382", "MONTENEGRO"},
    {"385", "CROATIA"},
    {"386", "SLOVENIA"},
    {"387", "BOSNIA AND HERZEGOVINA"},
    {"389", "MACEDONIA(THE FORMER YUGOSLAV REPUBLIC OF)"},
    {"420", "CZECHIA"},
    {"421", "SLOVAKIA"},
    {"423", "LIECHTENSTEIN"},
    {"500", "FALKLAND ISLANDS (MALVINAS)"},
    {"501", "BELIZE"},
    {"502", "GUATEMALA"},
    {"503", "EL SALVADOR"},
    {"504", "HONDURAS"},
    {"505", "NICARAGUA"},
    {"506", "COSTA RICA"},
    {"507", "PANAMA"},
    {"508", "SAINT PIERRE AND MIQUELON"},
    {"509", "HAITI"},
    {"590", "GUADELOUPE"},
    {"591", "BOLIVIA (PLURINATIONAL STATE OF)"},
    {"592", "GUYANA"},
    {"593", "ECUADOR"},
    {"594", "FRENCH GUIANA"},
    {"595", "PARAGUAY"},
    {"596", "MARTINIQUE"},
    {"597", "SURINAME"},
    {"598", "URUGUAY"},
    {"670", "TIMOR-LESTE (EAST TIMOR)"},
    {"672", "COCOS (KEELING) ISLANDS"},
    {"673", "BRUNEI DARUSSALAM"},
    {"674", "NAURU"},
    {"675", "PAPUA NEW GUINEA"},
    {"676", "TONGA"},
    {"677", "SOLOMON ISLANDS"},
    {"678", "VANUATU"},
    {"679", "FIJI"},
    {"680", "PALAU"},
    {"681", "WALLIS AND FUTUNA"},
    {"682", "COOK ISLANDS"},
    {"683", "NIUE"},
    {"684", "AMERICAN SAMOA"},
    {"685", "SAMOA"},
    {"686", "KIRIBATI"},
    {"687", "NEW CALEDONIA"},
    {"688", "TUVALU"},
    {"689", "FRENCH POLYNESIA"},
    {"690", "TOKELAU"},
    {"691", "MICRONESIA (FEDERATED STATES OF)"},
    {"692", "MARSHALL ISLANDS"},
    {"850", "KOREA(DEMOCRATIC PEOPLE'S REPUBLIC OF)"},
    {"852", "HONG KONG"},
    {"853", "MACAO"},
    {"855", "CAMBODIA"},
    {"856", "LAO PEOPLE'S DEMOCRATIC REPUBLIC"},
    {"880", "BANGLADESH"},
    {"886", "TAIWAN, PROVINCE OF CHINA[A]"},
    {"960", "MALDIVES"},
    {"961", "LEBANON"},
    {"962", "JORDAN"},
    {"963", "SYRIAN ARAB REPUBLIC"},
    {"964", "IRAQ"},
    {"965", "KUWAIT"},
    {"966", "SAUDI ARABIA"},
    {"967", "YEMEN"},
    {"968", "OMAN"},
    {"970", "PALESTINE, STATE OF"},
    {"971", "UNITED ARAB EMIRATES"},
    {"972", "ISRAEL"},
    {"973", "BAHRAIN"},
    {"974", "QATAR"},
    {"975", "BHUTAN"},
    {"976", "MONGOLIA"},
    {"977", "NEPAL"},
    {"992", "TAJIKISTAN"},
    {"993", "TURKMENISTAN"},
    {"994", "AZERBAIJAN"},
    {"995", "GEORGIA"},
    {"996", "KYRGYZSTAN"},
    {"998", "UZBEKISTAN"},
    {"1001", "ÅLAND ISLANDS"},
    {"1002", "BONAIRE, SINT EUSTATIUS AND SABA"},
    {"1003", "BOUVET ISLAND"},
    {"1004", "FRENCH SOUTHERN TERRITORIES"},
    {"1005", "HEARD ISLAND AND MCDONALD ISLANDS"},
    {"1006", "SAINT BARTHÉLEMY"},
    {"1007", "SAINT MARTIN (FRENCH PART)"},
    {"1008", "SOUTH GEORGIA AND THE SOUTH SANDWICH ISLANDS"},
    {"1009", "UNITED STATES MINOR OUTLYING ISLANDS"},
    {"1010", "ANTARCTICA"},
    {"1011", "PITCAIRN"},
    {"1012", "SVALBARD AND JAN MAYEN"},
    {"1013", "WESTERN SAHARA"},
    {"1014", "BRITISH INDIAN OCEAN TERRITORY"},
    {"1015", "CURAÇAO"},
    {"1242", "BAHAMAS"},
    {"1246", "BARBADOS"},
    {"1264", "ANGUILLA"},
    {"1268", "ANTIGUA AND BARBUDA"},
    {"1284", "VIRGIN ISLANDS (BRITISH)"},
    {"1340", "VIRGIN ISLANDS (U.S.)"},
    {"1345", "CAYMAN ISLANDS"},
    {"1441", "BERMUDA"},
    {"1473", "GRENADA"},
    {"1481", "GUERNSEY"},
    {"1534", "JERSEY"},
    {"1624", "ISLE OF MAN"},
    {"1649", "TURKS AND CAICOS ISLANDS"},
    {"1664", "MONTSERRAT"},
    {"1670", "NORTHERN MARIANA ISLANDS"},
    {"1671", "GUAM"},
    {"1721", "SINT MAARTEN (DUTCH PART)"},
    {"1758", "SAINT LUCIA"},
    {"1767", "DOMINICA"},
    {"1784", "SAINT VINCENT AND THE GRENADINES"},
    {"1787", "PUERTO RICO"},
    {"1809", "DOMINICAN REPUBLIC"},
    {"1868", "TRINIDAD AND TOBAGO"},
    {"1869", "SAINT KITTS AND NEVIS"},
    {"1876", "JAMAICA"},
    {"9999", "OTHERS"},
};

// Codes are short keys that differ from the section number in the text. For example, "94A" carries
// text starting "194A-", "4BB" carries "194BB-", and the "-P" codes carry proviso texts. The
// entries are not sorted by code.
constexpr Code kTdsSections[] = {
    {"92A", "192- Salary-Payment to Government employees other than Indian Government employees"},
    {"92C", "192- Salary-Payment to Indian Government employees"},
    {"92B", "192- Salary-Payment to employees other than Government employees"},
    {"192A", "192A- TDS on PF withdrawal"},
    {"193", "193- Interest on Securities"},
    {"194", "194- Dividends"},
    {"94A", "194A- Interest other than 'Interest on securities'"},
    {"94B", "194B- Winning from lottery or crossword puzzle"},
    {"94BA-P", "194BA(2)-Sub-section (2) of section 194BA Net Winnings from online games where the net winnings are made in kind or cash is not sufficient to meet the tax liability and tax has been paid before such net winnings are released"},
    {"94BA", "194BA- Winnings from online games"},
    {"4BB", "194BB- Winning from horse race"},
    {"94C", "194C- Payments to contractors and sub-contractors"},
    {"94D", "194D- Insurance commission"},
    {"4DA", "194DA- Payment in respect of life insurance policy"},
    {"94E", "194E- Payments to non-resident sportsmen or sports associations"},
    {"4EE", "194EE- Payments in respect of deposits under National Savings"},
    {"4F", "194F- Payments on account of repurchase of units by Mutual Fund or Unit Trust of India"},
    {"4G", "194G- Commission, price, etc. on sale of lottery tickets"},
    {"4H", "194H- Commission or brokerage"},
    {"4-IA", "194I(a)- Rent on hiring of plant and machinery"},
    {"4-IB", "194I(b)- Rent on other than plant and machinery"},
    {"4IA", "194IA- TDS on Sale of immovable property"},
    {"4IB", "194IB- Payment of rent by certain individuals or Hindu undivided"},
    {"4IC", "194IC- Payment under specified agreement"},
    {"94J-A", "194J(a)- Fees for technical services"},
    {"94J-B", "194J(b)- Fees for professional  services or royalty etc"},
    {"94K", "194K- Income payable to a resident assessee in respect of units of a specified mutual fund or of the units of the Unit Trust of India"},
    {"4LA", "194LA- Payment of compensation on acquisition of certain immovable"},
    {"4LB", "194LB- Income by way of Interest from Infrastructure Debt fund"},
    {"LBA1", "194LBA(a)- 194LBA(a) income referred to in section 10(23FC)(a) from units of a business trust-NR"},
    {"4BA1", "194LBA(a)- Certain income in the form of interest from units of a business trust to a resident unit holder"},
    {"4BA2", "194LBA(b)- Certain income in the form of dividend from units of a business trust to a resident unit holder"},
    {"LBA2", "194LBA(b)-194LBA(b) Income referred to in section 10(23FC)(b) from units of a business trust-NR"},
    {"LBA3", "194LBA(c)- 194LBA(c) Income referred to in section 10(23FCA) from units of a business trust-NR"},
    {"LBB", "194LBB- Income in respect of units of investment fund"},
    {"LBC", "194LBC- Income in respect of investment in securitization trust"},
    {"4LC1", "194LC- 194LC (2)(i) and (ia) Income under clause (i) and (ia) of sub-section (2) of section 194LC"},
    {"4LC2", "194LC- 194LC (2)(ib) Income under clause (ib) of sub-section (2) of section 194LC"},
    {"4LC3", "194LC- 194LC (2)(ic) Income under clause (ic) of sub-section (2) of section 194LC"},
    {"4LD", "194LD- TDS on interest on bonds / government securities"},
    {"94M", "194M- Payment of certain sums by certain individuals or HUF"},
    {"94N-F", "-194N -First Proviso Payment of certain amounts in cash to non-filers except in case of co-operativesocieties"},
    {"94N-FT", "194N- First Proviso read with Third Proviso Payment of certain amount in cash to non-filers being co-operative societies"},
    {"94N", "194N- Payment of certain amounts in cash other than cases covered by first proviso or third proviso"},
    {"94N-C", "194N- Third Proviso Payment of certain amounts in cash to co-operative societies not covered by first proviso"},
    {"94O", "194O- Payment of certain sums by e-commerce operator to e-commerce participant."},
    {"94P", "194P- Deduction of tax in case of specified senior citizen"},
    {"94Q", "194Q- Deduction of tax at source on payment of certain sum for purchase of goods"},
    {"94R", "194R- Benefits or perquisites of business or profession"},
    {"94S", "194S- Payment of consideration for transfer of virtual digital asset by persons other than specified persons"},
    {"195", "195- Other sums payable to a non-resident"},
    {"96A", "196A- Income in respect of units of non-residents"},
    {"96B", "196B- Payments in respect of units to an offshore fund"},
    {"96C", "196C- Income from foreign currency bonds or shares of Indian"},
    {"96DA", "196D(1A)- Income of specified fund from securities"},
    {"96D", "196D- Income of foreign institutional investors from securities"},
    {"94R-P", "First Proviso to sub-section(1) of section 194R- Benefits or perquisites of business or profession where such benefit is provided in kind or where part in cash is not sufficient to meet tax liability and tax required to be deducted is paid before such benefit is released"},
    {"94B-P", "Proviso to section 194B- Winnings from lotteries and crossword puzzles where consideration is made in kind or cash is not sufficient to meet the tax liability and tax has been paid before such winnings are released"},
    {"94S-P", "Proviso to sub- section(1) of section 194S- Payment for transfer of virtual digital asset where payment is in kind or in exchange of another virtual digital asset and tax required to be deducted is paid before such payment is released"},
};

// Short lists that the forms' schemas write alike.
constexpr Code kYesNo[] = {
    {"N", "No"},
    {"Y", "Yes"},
};

// Codes are section references such as "10(10A)". Two codes add a "(115BAC)" suffix to an existing
// reference, which gives a separate entry with its own text.
constexpr Code kExemptAllowances[] = {
    {"10(10)", "Sec 10(10)-Death-cum-retirement gratuity received"},
    {"10(10A)", "Sec 10(10A)-Commuted value of pension received"},
    {"10(10AA)", "Sec 10(10AA)-Earned leave encashment on Retirement"},
    {"10(10B)(i)", "Sec 10(10B)-First proviso - Compensation limit notified by CG in the Official Gazette"},
    {"10(10B)(ii)", "Sec 10(10B)-Second proviso - Compensation under scheme approved by the Central Government"},
    {"10(10C)", "Sec 10(10C)- Amount received/receivable on voluntary retirement or termination of service"},
    {"10(10CC)", "Sec 10(10CC)-Tax paid by employer on non-monetary perquisite"},
    {"10(13A)", "Sec 10(13A)-Allowance to meet expenditure incurred on house rent"},
    {"10(14)(i)", "Sec 10(14)(i)- Prescribed Allowances or benefits (not in a nature of perquisite) specifically granted to meet expenses wholly, necessarily and exclusively and to the extent actually incurred, in performance of duties of office or employment"},
    {"10(14)(i)(115BAC)", "Sec 10(14)(i)-Allowances referred in sub-clauses (a) to (c) of sub-rule (1) in Rule 2BB"},
    {"10(14)(ii)", "Sec 10(14)(ii) -Prescribed Allowances or benefits granted to meet personal expenses in performance of duties of office or employment or to compensate him for increased cost of living."},
    {"10(14)(ii)(115BAC)", "Sec 10(14)(ii) -Transport allowance granted to certain physically handicapped assessee"},
    {"10(17)", "Sec 10(17)-Allowance MP/MLA/MLC"},
    {"10(5)", "Sec 10(5)-Leave Travel concession/assistance"},
    {"10(6)", "Sec 10(6)-Remuneration received as an official, by whatever name called, of an embassy, high commission etc."},
    {"10(7)", "Sec 10(7)-Allowances or perquisites paid or allowed as such outside India by the Government to a citizen of India for rendering service outside India"},
    {"EIC", "Exempt income received by a judge covered under the payment of salaries to Supreme Court/High Court judges Act /Rules"},
};

// Mostly section references like "10(12AA)", plus word codes such as "DMD" and "Receiptnotincme"
// whose meaning comes only from their text.
constexpr Code kExemptIncomeSubCategories[] = {
    {"10(1)", "10(1)-Agricultural income(Less than or equal to 5000)"},
    {"10(10BB)", "10(10BB)-payments made under the Bhopal Gas Leak Disaster"},
    {"10(10BC)", "10(10BC)-Any amount from the Central/State Govt./local authority by way of compensation on account of any disaster"},
    {"10(10D)", "10(10D)-Any sum received under a life insurance policy, including the sum allocated by way of bonus on such policy except sum as mentioned in sub-clause (a) to (d) of Sec.10(10D)"},
    {"10(11)", "10(11)-Statutory Provident Fund received"},
    {"10(11A)", "10(11A)-Sum received from an account opened under the Sukanya Samriddhi Yojana"},
    {"10(12)", "10(12)-Recognized Provident Fund received"},
    {"10(12A)", "10(12A)-Any payment from the National Pension System Trust to an assessee"},
    {"10(12AA)", "10(12AA)-any payment from the National Pension System Trust"},
    {"10(12AB)", "10(12AB)-any sum received as lump sum amount as per clause (vi) of paragraph 2 of the notification number FX-1/3/2024-PR"},
    {"10(12B)", "10(12B)-Any payment from the National Pension System Trust to an Central Govt. Employee"},
    {"10(12BA)", "10(12BA)-partial withdrawal made from the National Pension System"},
    {"10(12C)", "10(12C)-Agniveer Corpus Fund income"},
    {"10(13)", "10(13)-Approved superannuation fund received"},
    {"10(15)", "10(15)-Interest on specified securities/investments"},
    {"10(16)", "10(16)-Scholarships for education"},
    {"10(17A)", "10(17A)-Award instituted by Government"},
    {"10(18)", "10(18)-Pension received by winner of  'Param Vir Chakra' or 'Maha Vir Chakra' or 'Vir Chakra' or such other gallantry award"},
    {"10(19)", "10(19)-Armed Forces Family pension in case of death during operational duty"},
    {"10(19A)", "10(19A)-Annual value of one palace in occupation of ex-ruler"},
    {"10(2)", "10(2)-Member's share from HUF"},
    {"10(23AA)", "10(23AA)-Sum received by any person on behalf of any Fund established by the armed forces"},
    {"10(23FBB)", "10(23FBB)-income referred to in section 115UB, accruing or arising to, or received by, a unit holder of an investment fund"},
    {"10(23FD)", "10(23FD)Unit holder income from Business Trust (certain parts)"},
    {"10(25)", "10(25)-Sum received by trustees on behalf of approved superannuation, gratuity, or pension funds"},
    {"10(26)", "10(26)-Any income as referred to in section 10(26)"},
    {"10(26AAA)", "10(26AAA)-Any income as referred to in section 10(26AAA)"},
    {"10(30)", "10(30)-subsidy received from or through the Tea Board"},
    {"10(31)", "10(31)-Rubber/Coffee/Tea development accounts/funds"},
    {"10(32)", "10(32)-Minor child's income—small exemption"},
    {"10(35)", "10(35)-Income from specified Mutual Funds"},
    {"10(35A)", "10(35A)-distributed income referred to in section 115TA received from a securitisation trust"},
    {"10(43)", "10(43)-Reverse mortgage—payments to senior citizens"},
    {"10(44)", "10(44)-Income received by any person for, or on behalf of, the New Pension System Trust"},
    {"DMD", "Defense Medical Disability Pension"},
    {"Incmexmptcircular", "Income exempt as per QMVX Circular"},
    {"Incmexmptnotification", "Income exempt as per QMVX Notification"},
    {"Receiptnotincme", "Receipts not in the nature of income"},
};

// Codes mix section references carrying a proviso marker, e.g. "10(11)(iP)", with three-letter
// codes such as "SAV" for interest from a saving account.
constexpr Code kOtherSourceNatures[] = {
    {"10(11)(iP)", "Interest accrued on contributions to provident fund to the extent taxable as per first proviso to section 10(11)"},
    {"10(11)(iiP)", "Interest accrued on contributions to provident fund to the extent taxable as per second proviso to section 10(11)"},
    {"10(12)(iP)", "Interest accrued on contributions to provident fund to the extent taxable as per first proviso to section 10(12)"},
    {"10(12)(iiP)", "Interest accrued on contributions to provident fund to the extent taxable as per second proviso to section 10(12)"},
    {"DIV", "Dividend"},
    {"FAP", "Family pension"},
    {"IFD", "Interest from Deposit(Bank/Post Office/Cooperative Society)"},
    {"OTH", "Any Other"},
    {"SAV", "Interest from Saving Account"},
    {"TAX", "Interest from Income Tax Refund"},
};

// One-letter lender codes. kEducationLoanLenders reuses the same letters but gives "I" the text
// Institution instead of Other than Bank, so the two tables are not interchangeable.
constexpr Code kHouseLoanLenders[] = {
    {"B", "Bank"},
    {"I", "Other than Bank"},
};

// Fourteen diseases keyed by the single lowercase letters "a" to "n"; unlike most tables here, the
// codes are lowercase.
constexpr Code kSpecifiedDiseases[] = {
    {"a", "Dementia"},
    {"b", "Dystonia Musculorum Deformans"},
    {"c", "Motor Neuron Disease"},
    {"d", "Ataxia"},
    {"e", "Chorea"},
    {"f", "Hemiballismus"},
    {"g", "Aphasia"},
    {"h", "Parkinsons Disease"},
    {"i", "Malignant Cancers"},
    {"j", "Full Blown Acquired Immuno-Deficiency Syndrome (AIDS)"},
    {"k", "Chronic Renal failure"},
    {"l", "Hematological disorders"},
    {"m", "Hemophilia"},
    {"n", "Thalassaemia"},
};

// Two codes: "PRAN" maps to itself and "OTHPRAN" to Other than PRAN.
constexpr Code kPensionIdentifiers[] = {
    {"OTHPRAN", "Other than PRAN"},
    {"PRAN", "PRAN"},
};

// Each form name serves as both code and text; AddUpdatedReturnTables uses this list for the form
// named in the applicability block.
constexpr Code kItrForms[] = {
    {"ITR1", "ITR1"},
    {"ITR2", "ITR2"},
    {"ITR3", "ITR3"},
    {"ITR4", "ITR4"},
    {"ITR5", "ITR5"},
    {"ITR6", "ITR6"},
    {"ITR7", "ITR7"},
};

// The codes are "1" and "2"; the text "139(1)" is a section reference, not a number to compute
// with.
constexpr Code kPreviouslyFiled[] = {
    {"1", "139(1)"},
    {"2", "Other"},
};

// Written out as fixed entries, though the texts follow the pattern FinancialYear produces: "2026"
// maps to "2026-27".
constexpr Code kUnabsorbedDepreciationYears[] = {
    {"2026", "2026-27"},
    {"2027", "2027-28"},
};

// Codes "1" to "4" each name a band of twelve months counted from the end of the relevant
// assessment year.
constexpr Code kUpdatePeriods[] = {
    {"1", "Up to 12 months from the end of Relevant Assessment Year"},
    {"2", "Between 12 to 24 Months from the end of Relevant Assessment Year"},
    {"3", "Between 24 to 36 Months from the end of Relevant Assessment Year"},
    {"4", "Between 36 to 48 Months from the end of Relevant Assessment Year"},
};

// Seven numbered reasons followed by "OTH", which is the only non-numeric code in this list.
constexpr Code kUpdateReasons[] = {
    {"1", "Return previously not filed"},
    {"2", "Income not reported correctly"},
    {"3", "Wrong heads of income chosen"},
    {"4", "Reduction of carried forward loss"},
    {"5", "Reduction of unabsorbed depreciation"},
    {"6", "Reduction of tax credit u/s 115JB/115JC"},
    {"7", "Wrong rate of tax"},
    {"OTH", "Others"},
};

// Two- and three-letter account codes, listed in alphabetical order of code.
constexpr Code kBankAccountTypes[] = {
    {"CA", "Current Account"},
    {"CC", "Cash Credit Account"},
    {"NRO", "Non Resident Account"},
    {"OD", "Over draft account"},
    {"OTH", "Other"},
    {"SB", "Savings Account"},
};

// The codes are the strings "true" and "false". The decoder rejects JSON booleans for every known
// member, so a refund flag read through it reaches these codes only as JSON text.
constexpr Code kRefundFlags[] = {
    {"false", "false"},
    {"true", "true"},
};

// Codes "1" to "8"; by its text, code "8" applies only to a HUF.
constexpr Code kDependentTypes[] = {
    {"1", "Spouse"},
    {"2", "Son"},
    {"3", "Daughter"},
    {"4", "Father"},
    {"5", "Mother"},
    {"6", "Brother"},
    {"7", "Sister"},
    {"8", "Member of the HUF (in case of HUF)"},
};

// Codes "1" and "2". kSelfDisabilities uses the same codes, with texts about the filer rather than
// a dependent.
constexpr Code kDependentDisabilities[] = {
    {"1", "Dependent person with disability"},
    {"2", "Dependent person with severe disability"},
};

// Uses the same letters as kHouseLoanLenders, with a different text for "I".
constexpr Code kEducationLoanLenders[] = {
    {"B", "Bank"},
    {"I", "Institution"},
};

// Pairs with kDependentDisabilities: same codes, with texts for the filer.
constexpr Code kSelfDisabilities[] = {
    {"1", "Self with disability"},
    {"2", "Self with severe disability"},
};

// Code "1" is Metro and "2" is Non-Metro.
constexpr Code kPlacesOfWork[] = {
    {"1", "Metro"},
    {"2", "Non-Metro"},
};

// "2008" -> "2008-09".
std::string FinancialYear(int year) {
  // Sixteen bytes hold any four-digit year with room to spare, since "2024-25" needs eight bytes
  // including the terminator.
  char buf[16];
  // Only the last two digits of the next year are printed, so 2009 gives "2009-10" and 2099 gives
  // "2099-00".
  std::snprintf(buf, sizeof buf, "%d-%02d", year, (year + 1) % 100);
  return buf;
}

// Starts an EnumEntry with only DataType set; the year builders and CodeEntry then fill Enum.
EnumEntry Empty(std::string_view data_type) {
  EnumEntry e;
  e.DataType = std::string(data_type);
  return e;
}

}  // namespace

// Each accessor returns a span over a static constexpr array, so the span stays valid for the
// whole run and no entries are copied.
std::span<const Code> StateList() { return kStates; }
std::span<const Code> CountryList() { return kCountries; }
std::span<const Code> TdsSectionList() { return kTdsSections; }

std::span<const Code> YesNoList() { return kYesNo; }
std::span<const Code> ExemptAllowanceList() { return kExemptAllowances; }
std::span<const Code> ExemptIncomeSubCategoryList() { return kExemptIncomeSubCategories; }
std::span<const Code> OtherSourceNatureList() { return kOtherSourceNatures; }
std::span<const Code> HouseLoanLenderList() { return kHouseLoanLenders; }
std::span<const Code> EducationLoanLenderList() { return kEducationLoanLenders; }
std::span<const Code> SpecifiedDiseaseList() { return kSpecifiedDiseases; }
std::span<const Code> PensionIdentifierList() { return kPensionIdentifiers; }
std::span<const Code> BankAccountTypeList() { return kBankAccountTypes; }
std::span<const Code> RefundFlagList() { return kRefundFlags; }
std::span<const Code> DependentTypeList() { return kDependentTypes; }
std::span<const Code> DependentDisabilityList() { return kDependentDisabilities; }
std::span<const Code> SelfDisabilityList() { return kSelfDisabilities; }
std::span<const Code> PlaceOfWorkList() { return kPlacesOfWork; }

// Registers six code lists under the dotted member paths of the updated-return part. The tables it
// uses sit in the anonymous namespace and have no accessor, so this function is their only way out
// of this file.
void AddUpdatedReturnTables(EM& em, std::string_view form) {
  // Builds a one-entry list whose code and text are both form, e.g. {"ITR4","ITR4"}. CodeEntry
  // copies the text into strings, so the local array may end when the call returns.
  const Code updated_form[] = {{form, form}};
  em.emplace("PartA_139_8A.ITRFormUpdatingInc", CodeEntry(updated_form));
  em.emplace("PartA_139_8A.Applicable_139_8A.ITRForm", CodeEntry(kItrForms));
  em.emplace("PartA_139_8A.PreviouslyFiledForThisAY_139_8A", CodeEntry(kPreviouslyFiled));
  // This path leads through nested records to the year inside each unabsorbed depreciation entry.
  em.emplace("PartA_139_8A.RetrntoRedCarriedFL.UDYear.UnabsorbedDepreciationYearDtls.UnabsorbedDepreciationYear",
             CodeEntry(kUnabsorbedDepreciationYears));
  em.emplace("PartA_139_8A.UpdatedReturnDuringPeriod", CodeEntry(kUpdatePeriods));
  em.emplace("PartA_139_8A.UpdatingInc.ReasonsForUpdatingIncDtls.ReasonsForUpdatingIncome", CodeEntry(kUpdateReasons));
}

// Copies each code and its text into std::string keys and values of Enum, so the result does not
// depend on the span's storage.
EnumEntry CodeEntry(std::span<const Code> codes, std::string_view data_type) {
  EnumEntry e = Empty(data_type);
  for (const Code& c : codes) e.Enum.emplace(std::string(c.code), std::string(c.text));
  return e;
}

EnumEntry WithCodePrefix(EnumEntry entry) {
  // Prepends the code to each text, e.g. code "N" with text "No" becomes "N-No"; the codes
  // themselves stay unchanged.
  for (auto& [code, text] : entry.Enum) text = code + "-" + text;
  return entry;
}

EnumEntry Amended(EnumEntry entry, std::initializer_list<Code> changed,
                  std::initializer_list<std::string_view> dropped) {
  // Drops come before changes, so a code named in both lists ends up present with its changed
  // text, and a changed code that was absent is added.
  for (std::string_view code : dropped) entry.Enum.erase(std::string(code));
  for (const Code& c : changed) entry.Enum[std::string(c.code)] = std::string(c.text);
  return entry;
}

// Codes and texts are the plain years, with from and to both included, so Years(2020, 2022) yields
// 2020, 2021 and 2022; from greater than to leaves Enum empty.
EnumEntry Years(int from, int to, std::string_view data_type) {
  EnumEntry e = Empty(data_type);
  for (int y = from; y <= to; ++y) e.Enum.emplace(std::to_string(y), std::to_string(y));
  return e;
}

// Keys are the plain years and texts take the FinancialYear form, so FinancialYears(2023, 2024)
// maps "2023" to "2023-24" and "2024" to "2024-25".
EnumEntry FinancialYears(int from, int to, std::string_view data_type) {
  EnumEntry e = Empty(data_type);
  for (int y = from; y <= to; ++y) e.Enum.emplace(std::to_string(y), FinancialYear(y));
  return e;
}

// Both code and text take the FinancialYear form, so AssessmentYears(2024, 2024) maps "2024-25" to
// itself.
EnumEntry AssessmentYears(int from, int to, std::string_view data_type) {
  EnumEntry e = Empty(data_type);
  for (int y = from; y <= to; ++y) e.Enum.emplace(FinancialYear(y), FinancialYear(y));
  return e;
}

}  // namespace preview::internal
