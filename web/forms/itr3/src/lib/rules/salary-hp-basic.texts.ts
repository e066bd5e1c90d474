// ITR-3's own texts for the standard checks of Schedules S and HP (a field
// left empty, too long, of the wrong form or not one of its codes), by field
// id and slot, with their Hindi.
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';

const SAL = 'ScheduleS.Salaries';
const ADDR = `${SAL}.AddressDetail`;
const PARTS = `${SAL}.Salarys`;
const P = 'ScheduleHP.PropertyDetails';
const HA = `${P}.AddressDetailWithZipCode`;
const LOANS = `${P}.Rentdetails.Section24B.Section24BDtls`;
const HP_PIN = 'Pin Code must be exactly 6 digits and should not start with zero in schedule HP';
const SAL_PIN = 'Pin Code must be exactly 6 digits and should not start with zero in Salary Schedule';
const LOAN_ACCOUNT = 'Please provide correct Loan Account number of the Bank or any reference number if loan is taken from other than Bank';

/** [the break-up table, its words in the texts] */
const BREAK_UPS: Array<[string, string, string, string]> = [
  ['NatureOfSalary', 'Please select Nature of salary in Salary as per section 17(1) in schedule salary',
    'Please enter amount in salary as per section 17(1) in Salary Schedule', 'Salary as per section 17(1) in schedule salary'],
  ['NatureOfPerquisites', 'Please select dropdown in Value of perquisites as per section 17(2) in Schedule Salary',
    'Please enter amount in value of perquisites as per section 17(2) in Schedule Salary', 'Value of perquisites as per section 17(2) in Schedule Salary'],
  ['NatureOfProfitInLieuOfSalary', 'Please select dropdown in profit in lieu of salary as per section 17(3) in Schedule Salary',
    'Please enter amount in profit in lieu of salary as per section 17(3) in Schedule Salary', 'profit in lieu of salary as per section 17(3) in Schedule Salary'],
];

export const SALARY_HP_BASIC_TEXTS: Record<string, FieldMessagesSpec> = {
  [`${SAL}.NameOfEmployer`]: { b: { 0: 'Please enter Name of Employer in Salary Schedule', 2: 'Name cannot be more than 125 characters in Salary Schedule' } },
  [`${SAL}.NatureOfEmployment`]: { b: { 0: 'Please Select from the drop down at field Nature of employer in schedule Salary.' } },
  [`${SAL}.TANofEmployer`]: {
    b: { 2: 'Please enter a 10 character TAN in Salary Schedule', 3: 'Invalid TAN. TAN. format should be First 4 Alphabets, next 5 digits, then 1 Alphabet in Salary Schedule' },
  },
  [`${ADDR}.AddrDetail`]: { b: { 0: 'Address of employer in schedule salary is mandatory.', 2: 'Address of employer in schedule salary cannot be more than 200 characters' } },
  [`${ADDR}.CityOrTownOrDistrict`]: { b: { 0: 'Town/city is mandatory in schedule salary.', 2: 'Name of town/ city in schedule salary cannot be more than 50 characters' } },
  [`${ADDR}.StateCode`]: { b: { 0: 'Please select the state from drop down in Salary Schedule' } },
  [`${ADDR}.PinCode`]: { b: { 0: 'Pin code is mandatory in Salary Schedule.', 1: SAL_PIN, 2: 'Pin code cannot be more than 6 digits in schedule salary' } },
  [`${ADDR}.ZipCode`]: { b: { 0: 'Zip Code is compulsory in Salary Schedule' } },
  ...Object.fromEntries(BREAK_UPS.flatMap(([t, code, amount, where]) => [
    [`${PARTS}.${t}.OthersIncDtls.NatureDesc`, { b: { 0: code } }],
    [`${PARTS}.${t}.OthersIncDtls.OthAmount`, { b: { 0: amount } }],
    [`${PARTS}.${t}.OthersIncDtls.OthNatOfInc`, { b: { 0: `Description is mandatory if Any Other is selected. Please enter Description in ${where}` } }],
  ])),
  [`${PARTS}.IncomeNotified89AType.NOT89ACountrycode`]: { b: { 0: 'Please select country from dropdown' } },
  [`${PARTS}.IncomeNotified89AType.NOT89AAmount`]: { b: { 0: 'Please enter amount of income from retirement benefit account maintained in the selected country.' } },
  'ScheduleS.ProfessionalTaxUs16iii': { b: { 2: 'Maximum deduction of Professional tax u/s 16(iii) can be claimed of Rs. 5,000.' } },
  'ScheduleS.AllwncExemptUs10.AllwncExemptUs10Dtls.SalNatureDesc': { b: { 0: 'Please select an Nature of exempt allowances option from the drop down at B3 of schedule salary' } },
  'ScheduleS.AllwncExemptUs10.AllwncExemptUs10Dtls.SalOthAmount': { b: { 0: 'Please enter Amount against Nature of Exempt Allowance in schedule salary' } },
  'ScheduleS.Section10_13A.Placeofwork': { b: { 0: "Please select dropdown from 'Place of Residence.'" } },
  'ScheduleS.Section10_13A.ActlRentPaid': { b: { 0: 'Please provide actual rent paid' } },
  'ScheduleS.Section10_13A.DtlsSalUsSec171': { b: { 0: 'Please provide the salary considered for claiming exemption u/s 10(13A)' } },

  [`${HA}.AddrDetail`]: { b: { 0: 'Address of property is mandatory  in schedule HP.', 2: 'Address cannot be more than 50 characters' } },
  [`${HA}.CityOrTownOrDistrict`]: { b: { 0: 'Town/City is mandatory in tab: Sl no B2', 2: 'Town/City cannot be more than 50 characters' } },
  [`${HA}.CountryCode`]: { b: { 0: 'Country of property  is mandatory in schedule HP.', 4: 'Country cannot be other than India as you have selected an Indian state in schedule HP.' } },
  [`${HA}.StateCode`]: { b: { 0: 'State of property  is mandatory in schedule HP.' } },
  [`${HA}.PinCode`]: { b: { 0: 'Pin code of Property is mandatory in schedule HP', 1: HP_PIN, 2: HP_PIN, 3: HP_PIN } },
  [`${HA}.ZipCode`]: { b: { 0: 'Please enter ZIP code, if  ZIP code is not available, then enter XXXXXX  in schedule HP', 3: 'ZIP code is not available, then enter XXXXXX  in schedule HP' } },
  [`${P}.IfLetOut`]: { b: { 0: 'Please select type of house property in schedule HP' } },
  [`${P}.PropertyOwner`]: { b: { 0: 'Please select dropdown from owner of the Property  in schedule HP' } },
  [`${P}.PropertyOwnerOther`]: { b: { 0: 'In case of others, mandatory to enter owner in textbox in schedule HP' } },
  [`${P}.PropCoOwnedFlg`]: { b: { 0: 'Please select dropdown from Is property co-owned  in schedule HP' } },
  [`${P}.CoOwners.NameCoOwner`]: { b: { 0: 'Please enter the name of the co-owner.' } },
  [`${P}.CoOwners.PAN_CoOwner`]: {
    b: { 2: 'Enter 10 digit valid Pan  in schedule HP', 3: 'Invalid PAN. PAN format should be First 5 Alphabets, next 4 digits, then 1 Alphabet  in schedule HP' },
  },
  [`${P}.CoOwners.Aadhaar_CoOwner`]: { b: { 3: 'Invalid Aadhaar. Please enter the valid Aadhaar Number.' } },
  [`${P}.TenantDetails.NameofTenant`]: { b: { 0: 'Please enter name of Tenant in schedule HP' } },
  [`${P}.TenantDetails.PANTANofTenant`]: {
    b: {
      2: 'Enter 10 digit valid PAN/TAN in schedule HP',
      3: 'Invalid PAN/TAN. PAN/TAN format should be First Four Alphabets, next 5 digits, then 1 Alphabet or First 4 Alphabets, next 5 digits, then 1 Alphabet in schedule HP',
    },
  },
  [`${LOANS}.LoanTknFrom`]: { b: { 0: "Please select dropdown from 'Loan taken from' in 24(b) schedule" } },
  [`${LOANS}.BankOrInstnName`]: { b: { 0: 'Please provide Name of the Bank/ Institution/Person from which the loan is taken in schedule 24(b)' } },
  [`${LOANS}.LoanAccNoOfBankOrInstnRefNo`]: {
    b: { 0: 'Please provide Loan Account number of the Bank or any reference number if loan is taken from other than Bank', 3: LOAN_ACCOUNT },
  },
  [`${LOANS}.DateofLoan`]: { b: { 0: 'Please provide Date of sanction of  Loan', 3: 'Please enter date in valid format' } },
  [`${LOANS}.TotalLoanAmt`]: { b: { 0: 'Please provide Total amount of loan', 1: 'Total amount of loan should be more than 0' } },
  [`${LOANS}.LoanOutstndngAmt`]: {
    b: { 0: 'Loan outstanding as on last date of finacial year is mandatory in Table 24(b) of schedule HP. Please enter 0 in case the entire loan is repaid during the year' },
  },
  [`${LOANS}.InterestUs24B`]: { b: { 0: 'Please provide Interest on borrowed capital u/s 24(b)' } },
};

/** Their Hindi, by English text. */
export const SALARY_HP_BASIC_HINDI: Record<string, string> = {
  'Please enter Name of Employer in Salary Schedule': 'कृपया वेतन अनुसूची में नियोक्ता का नाम दर्ज करें',
  'Name cannot be more than 125 characters in Salary Schedule': 'वेतन अनुसूची में नाम 125 वर्णों से अधिक का नहीं हो सकता',
  'Please Select from the drop down at field Nature of employer in schedule Salary.': 'कृपया वेतन अनुसूची में नियोक्ता की प्रकृति के क्षेत्र में ड्रॉप डाउन से चुनें।',
  'Please enter a 10 character TAN in Salary Schedule': 'कृपया वेतन अनुसूची में 10 वर्णों का टैन दर्ज करें',
  'Invalid TAN. TAN. format should be First 4 Alphabets, next 5 digits, then 1 Alphabet in Salary Schedule':
    'अमान्य टैन। वेतन अनुसूची में टैन का प्रारूप पहले 4 अक्षर, फिर 5 अंक, फिर 1 अक्षर होना चाहिए',
  'Address of employer in schedule salary is mandatory.': 'वेतन अनुसूची में नियोक्ता का पता अनिवार्य है।',
  'Address of employer in schedule salary cannot be more than 200 characters': 'वेतन अनुसूची में नियोक्ता का पता 200 वर्णों से अधिक का नहीं हो सकता',
  'Town/city is mandatory in schedule salary.': 'वेतन अनुसूची में कस्बा/शहर अनिवार्य है।',
  'Name of town/ city in schedule salary cannot be more than 50 characters': 'वेतन अनुसूची में कस्बे/ शहर का नाम 50 वर्णों से अधिक का नहीं हो सकता',
  'Please select the state from drop down in Salary Schedule': 'कृपया वेतन अनुसूची में ड्रॉप डाउन से राज्य चुनें',
  'Pin code is mandatory in Salary Schedule.': 'वेतन अनुसूची में पिन कोड अनिवार्य है।',
  'Pin Code must be exactly 6 digits and should not start with zero in Salary Schedule':
    'वेतन अनुसूची में पिन कोड ठीक 6 अंकों का होना चाहिए और शून्य से आरंभ नहीं होना चाहिए',
  'Zip Code is compulsory in Salary Schedule': 'वेतन अनुसूची में ज़िप कोड अनिवार्य है',
  'Please select Nature of salary in Salary as per section 17(1) in schedule salary': 'कृपया वेतन अनुसूची में धारा 17(1) के अनुसार वेतन में वेतन की प्रकृति चुनें',
  'Please select dropdown in Value of perquisites as per section 17(2) in Schedule Salary': 'कृपया वेतन अनुसूची में धारा 17(2) के अनुसार अनुलाभों के मूल्य में ड्रॉप डाउन चुनें',
  'Please select dropdown in profit in lieu of salary as per section 17(3) in Schedule Salary': 'कृपया वेतन अनुसूची में धारा 17(3) के अनुसार वेतन के बदले लाभ में ड्रॉप डाउन चुनें',
  'Please enter amount in salary as per section 17(1) in Salary Schedule': 'कृपया वेतन अनुसूची में धारा 17(1) के अनुसार वेतन में राशि दर्ज करें',
  'Please enter amount in value of perquisites as per section 17(2) in Schedule Salary': 'कृपया वेतन अनुसूची में धारा 17(2) के अनुसार अनुलाभों के मूल्य में राशि दर्ज करें',
  'Please enter amount in profit in lieu of salary as per section 17(3) in Schedule Salary': 'कृपया वेतन अनुसूची में धारा 17(3) के अनुसार वेतन के बदले लाभ में राशि दर्ज करें',
  'Description is mandatory if Any Other is selected. Please enter Description in Salary as per section 17(1) in schedule salary':
    'कोई अन्य चुनने पर विवरण अनिवार्य है। कृपया वेतन अनुसूची में धारा 17(1) के अनुसार वेतन में विवरण दर्ज करें',
  'Description is mandatory if Any Other is selected. Please enter Description in Value of perquisites as per section 17(2) in Schedule Salary':
    'कोई अन्य चुनने पर विवरण अनिवार्य है। कृपया वेतन अनुसूची में धारा 17(2) के अनुसार अनुलाभों के मूल्य में विवरण दर्ज करें',
  'Description is mandatory if Any Other is selected. Please enter Description in profit in lieu of salary as per section 17(3) in Schedule Salary':
    'कोई अन्य चुनने पर विवरण अनिवार्य है। कृपया वेतन अनुसूची में धारा 17(3) के अनुसार वेतन के बदले लाभ में विवरण दर्ज करें',
  'Please select country from dropdown': 'कृपया ड्रॉप डाउन से देश चुनें',
  'Please enter amount of income from retirement benefit account maintained in the selected country.': 'कृपया चुने गए देश में रखे गए सेवानिवृत्ति लाभ खाते से आय की राशि दर्ज करें।',
  'Maximum deduction of Professional tax u/s 16(iii) can be claimed of Rs. 5,000.': 'धारा 16(iii) के अंतर्गत वृत्ति कर की अधिकतम कटौती रु. 5,000 का दावा किया जा सकता है।',
  'Please select an Nature of exempt allowances option from the drop down at B3 of schedule salary': 'कृपया वेतन अनुसूची के B3 पर ड्रॉप डाउन से छूट प्राप्त भत्तों की प्रकृति का विकल्प चुनें',
  'Please enter Amount against Nature of Exempt Allowance in schedule salary': 'कृपया वेतन अनुसूची में छूट प्राप्त भत्ते की प्रकृति के सामने राशि दर्ज करें',
  "Please select dropdown from 'Place of Residence.'": "कृपया 'निवास स्थान' में ड्रॉप डाउन से चुनें।",
  'Please provide actual rent paid': 'कृपया वास्तव में संदत्त किराया दें',
  'Please provide the salary considered for claiming exemption u/s 10(13A)': 'कृपया धारा 10(13A) के अंतर्गत छूट के दावे के लिए माना गया वेतन दें',
  'Address of property is mandatory  in schedule HP.': 'अनुसूची गृह संपत्ति में संपत्ति का पता अनिवार्य है।',
  'Address cannot be more than 50 characters': 'पता 50 वर्णों से अधिक का नहीं हो सकता',
  'Town/City is mandatory in tab: Sl no B2': 'टैब क्रम सं. B2 में कस्बा/शहर अनिवार्य है',
  'Town/City cannot be more than 50 characters': 'कस्बा/शहर 50 वर्णों से अधिक का नहीं हो सकता',
  'Country of property  is mandatory in schedule HP.': 'अनुसूची गृह संपत्ति में संपत्ति का देश अनिवार्य है।',
  'Country cannot be other than India as you have selected an Indian state in schedule HP.':
    'अनुसूची गृह संपत्ति में आपने भारतीय राज्य चुना है, इसलिए देश भारत के अतिरिक्त नहीं हो सकता।',
  'State of property  is mandatory in schedule HP.': 'अनुसूची गृह संपत्ति में संपत्ति का राज्य अनिवार्य है।',
  'Pin code of Property is mandatory in schedule HP': 'अनुसूची गृह संपत्ति में संपत्ति का पिन कोड अनिवार्य है',
  'Pin Code must be exactly 6 digits and should not start with zero in schedule HP': 'अनुसूची गृह संपत्ति में पिन कोड ठीक 6 अंकों का होना चाहिए और शून्य से आरंभ नहीं होना चाहिए',
  'Please enter ZIP code, if  ZIP code is not available, then enter XXXXXX  in schedule HP': 'कृपया अनुसूची गृह संपत्ति में ज़िप कोड दर्ज करें; ज़िप कोड उपलब्ध न हो तो XXXXXX दर्ज करें',
  'ZIP code is not available, then enter XXXXXX  in schedule HP': 'अनुसूची गृह संपत्ति में ज़िप कोड उपलब्ध न हो तो XXXXXX दर्ज करें',
  'Please select type of house property in schedule HP': 'कृपया अनुसूची गृह संपत्ति में गृह संपत्ति का प्रकार चुनें',
  'Please select dropdown from owner of the Property  in schedule HP': 'कृपया अनुसूची गृह संपत्ति में संपत्ति के स्वामी में ड्रॉप डाउन से चुनें',
  'In case of others, mandatory to enter owner in textbox in schedule HP': 'अन्य होने पर अनुसूची गृह संपत्ति में टेक्स्ट बॉक्स में स्वामी दर्ज करना अनिवार्य है',
  'Please select dropdown from Is property co-owned  in schedule HP': "कृपया अनुसूची गृह संपत्ति में 'क्या संपत्ति सह-स्वामित्व में है' में ड्रॉप डाउन से चुनें",
  'Please enter the name of the co-owner.': 'कृपया सह-स्वामी का नाम दर्ज करें।',
  'Enter 10 digit valid Pan  in schedule HP': 'अनुसूची गृह संपत्ति में 10 अंकों का मान्य पैन दर्ज करें',
  'Invalid PAN. PAN format should be First 5 Alphabets, next 4 digits, then 1 Alphabet  in schedule HP':
    'अमान्य पैन। अनुसूची गृह संपत्ति में पैन का प्रारूप पहले 5 अक्षर, फिर 4 अंक, फिर 1 अक्षर होना चाहिए',
  'Invalid Aadhaar. Please enter the valid Aadhaar Number.': 'अमान्य आधार। कृपया मान्य आधार संख्या दर्ज करें।',
  'Enter 10 digit valid PAN/TAN in schedule HP': 'अनुसूची गृह संपत्ति में 10 अंकों का मान्य पैन/टैन दर्ज करें',
  'Invalid PAN/TAN. PAN/TAN format should be First Four Alphabets, next 5 digits, then 1 Alphabet or First 4 Alphabets, next 5 digits, then 1 Alphabet in schedule HP':
    'अमान्य पैन/टैन। अनुसूची गृह संपत्ति में पैन/टैन का प्रारूप पहले चार अक्षर, फिर 5 अंक, फिर 1 अक्षर होना चाहिए',
  "Please select dropdown from 'Loan taken from' in 24(b) schedule": "कृपया अनुसूची 24(ख) में 'ऋण किससे लिया गया' में ड्रॉप डाउन से चुनें",
  'Please provide Name of the Bank/ Institution/Person from which the loan is taken in schedule 24(b)': 'कृपया अनुसूची 24(ख) में उस बैंक/ संस्था/ व्यक्ति का नाम दें जिससे ऋण लिया गया है',
  'Please provide Loan Account number of the Bank or any reference number if loan is taken from other than Bank':
    'कृपया बैंक का ऋण खाता संख्या दें, या बैंक के अतिरिक्त किसी अन्य से ऋण लिया गया हो तो कोई संदर्भ संख्या दें',
  [LOAN_ACCOUNT]: 'कृपया बैंक का सही ऋण खाता संख्या दें, या बैंक के अतिरिक्त किसी अन्य से ऋण लिया गया हो तो कोई संदर्भ संख्या दें',
  'Please provide Date of sanction of  Loan': 'कृपया ऋण की स्वीकृति की तिथि दें',
  'Please enter date in valid format': 'कृपया तिथि मान्य प्रारूप में दर्ज करें',
  'Please provide Total amount of loan': 'कृपया ऋण की कुल राशि दें',
  'Loan outstanding as on last date of finacial year is mandatory in Table 24(b) of schedule HP. Please enter 0 in case the entire loan is repaid during the year':
    'अनुसूची गृह संपत्ति की तालिका 24(ख) में वित्तीय वर्ष की अंतिम तिथि को बकाया ऋण अनिवार्य है। वर्ष के दौरान पूरा ऋण चुका दिया गया हो तो 0 दर्ज करें',
  'Please provide Interest on borrowed capital u/s 24(b)': 'कृपया धारा 24(ख) के अंतर्गत उधार ली गई पूंजी पर ब्याज दें',
};
