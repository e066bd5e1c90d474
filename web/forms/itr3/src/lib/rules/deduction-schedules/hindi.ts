// Hindi of ITR-3's deduction schedules 80C to 80EEB: labels by English text within these
// schedules, messages by English text.
import { loanAccountPatternHindi } from 'orvane-shared/lib/schedules/deductions/loan-rules';
import { LOAN_KEYS, LOANS, type LoanKey } from './ids';
import { DEDUCTION_TEXTS as T, LOAN_TEXTS } from './texts';

export const DEDUCTION_HINDI_SCHEDULES = ['schedule80c', 'schedule80d', 'schedule80dd', 'schedule80u', 'schedule80e', 'schedule80ee', 'schedule80eea', 'schedule80eeb'];

/** The sections as the Hindi form writes them. */
const SECTION: Record<LoanKey | '80C' | '80D' | '80DD' | '80U', string> = {
  '80C': '80ग', '80D': '80घ', '80DD': '80घघ', '80U': '80प', '80E': '80ङ', '80EE': '80ङङ', '80EEA': '80ङङक', '80EEB': '80ङङख',
};
const BLOCK: Record<string, string> = { '1a': '1क', '1b': '1ख', '2a': '2क', '2b': '2ख' };
const FORM_10IA = 'प्ररूप 10झक';
const ACK_11A = 'नियम 11क(2)(ii) के अनुसार प्ररूप की पावती संख्या (यदि उपलब्ध हो)';
const TYPE_1 = "विकलांगता का प्रकार '(i) स्वलीनता, प्रमस्तिष्क घात या बहु-विकलांगता' चुना जाना चाहिए";

export const DEDUCTION_HINDI_BY_TEXT: Record<string, string> = {
  ...Object.fromEntries((['80C', '80D', '80DD', '80U', ...LOAN_KEYS] as const).map((s) => [`Schedule ${s}`, `अनुसूची ${SECTION[s]}`])),
  'Deduction in respect of life insurance premia, deferred annuity, contributions to provident fund etc. under section 80C':
    'धारा 80ग के अंतर्गत जीवन बीमा प्रीमियम, आस्थगित वार्षिकी, भविष्य निधि में अंशदान आदि के संबंध में कटौती',
  'i. Amount eligible for deduction u/s 80C': 'i. धारा 80ग के अंतर्गत कटौती योग्य राशि',
  'ii. Policy number or Document Identification number': 'ii. पॉलिसी संख्या या दस्तावेज़ पहचान संख्या',
  'Total Deduction u/s 80C': 'धारा 80ग के अंतर्गत कुल कटौती',
  'Deduction in respect of health insurance premia': 'स्वास्थ्य बीमा प्रीमियम के संबंध में कटौती',
  '1. If you are individual, whether you or any of your family member(excluding parents) is a senior citizen? If you are HUF, whether any member of HUF is a senior citizen?':
    '1. यदि आप व्यष्टि हैं, तो क्या आप या आपके परिवार का कोई सदस्य (माता-पिता को छोड़कर) वरिष्ठ नागरिक है? यदि आप हि.अ.कु. हैं, तो क्या हि.अ.कु. का कोई सदस्य वरिष्ठ नागरिक है?',
  '2. Whether any one of your parents is a senior citizen?': '2. क्या आपके माता-पिता में से कोई एक वरिष्ठ नागरिक है?',
  'a. Self and Family': 'क. स्वयं और परिवार',
  'b. Self and Family including senior citizen': 'ख. वरिष्ठ नागरिक सहित स्वयं और परिवार',
  'a. Parents': 'क. माता-पिता',
  'b. Senior Citizen Parents': 'ख. वरिष्ठ नागरिक माता-पिता',
  'Details of insurance': 'बीमा का विवरण',
  'Name of the Insurer (Insurance company)': 'बीमाकर्ता (बीमा कंपनी) का नाम',
  'Policy Number': 'पॉलिसी संख्या',
  'Health Insurance amount': 'स्वास्थ्य बीमा की राशि',
  'Total of health insurance': 'स्वास्थ्य बीमा का योग',
  'i. Health Insurance': 'i. स्वास्थ्य बीमा',
  'ii. Preventive Health check up': 'ii. निवारक स्वास्थ्य जाँच',
  'iii. Medical Expenditure (This deduction can be claimed on which health insurance is not claimed at (i) above)':
    'iii. चिकित्सा व्यय (यह कटौती उसी व्यय पर दावा की जा सकती है जिस पर ऊपर (i) में स्वास्थ्य बीमा का दावा नहीं किया गया है)',
  'Total of a. Self and Family (i + ii)': 'क. स्वयं और परिवार का योग (i + ii)',
  'Total of b. Self and Family including senior citizen (i + ii + iii)': 'ख. वरिष्ठ नागरिक सहित स्वयं और परिवार का योग (i + ii + iii)',
  'Total of a. Parents (i + ii)': 'क. माता-पिता का योग (i + ii)',
  'Total of b. Senior Citizen Parents (i + ii + iii)': 'ख. वरिष्ठ नागरिक माता-पिता का योग (i + ii + iii)',
  '3. Eligible amount of deduction': '3. कटौती की पात्र राशि',
  '1. Nature of disability': '1. विकलांगता की प्रकृति',
  '2. Type of disability': '2. विकलांगता का प्रकार',
  '3. Amount of deduction': '3. कटौती की राशि',
  '4. Type of dependent': '4. आश्रित का प्रकार',
  '5. PAN of the dependent': '5. आश्रित का पैन',
  '6. Aadhaar of the dependent': '6. आश्रित का आधार',
  '7. Date of filing of Form 10IA': `7. ${FORM_10IA} दाखिल करने की तारीख`,
  'viia. Acknowledgement number of Form 10IA': `viiक. ${FORM_10IA} की पावती संख्या`,
  'viib. Ack No of Form as per Rule 11A(2)(ii) (if available)': `viiख. ${ACK_11A}`,
  '8. UDID number (if available)': '8. यूडीआईडी संख्या (यदि उपलब्ध हो)',
  '4. Date of filing of Form 10IA': `4. ${FORM_10IA} दाखिल करने की तारीख`,
  '5a. Acknowledgement number of Form 10IA': `5क. ${FORM_10IA} की पावती संख्या`,
  '5b. Ack No of Form as per Rule 11A(2)(ii) (if available)': `5ख. ${ACK_11A}`,
  '6. UDID number (if available)': '6. यूडीआईडी संख्या (यदि उपलब्ध हो)',
  'Details of loan': 'ऋण का विवरण',
  'i. Loan taken from': 'i. ऋण किससे लिया गया',
  'ii. Name of the bank/ Institution from which the loan is taken': 'ii. उस बैंक/संस्था का नाम जिससे ऋण लिया गया है',
  'iii. Loan Account number of the Bank/ Institution': 'iii. बैंक/संस्था की ऋण खाता संख्या',
  'iv. Date of sanction of loan': 'iv. ऋण स्वीकृति की तारीख',
  'v. Total amount of loan': 'v. ऋण की कुल राशि',
  'vi. Loan outstanding as on last date of financial year': 'vi. वित्तीय वर्ष की अंतिम तारीख को बकाया ऋण',
  'vii. Vehicle registration number': 'vii. वाहन पंजीकरण संख्या',
  'Stamp value of residential house property': 'आवासीय गृह संपत्ति का स्टाम्प मूल्य',
  ...Object.fromEntries(LOAN_KEYS.flatMap((k) => [
    [`${k === '80EEB' ? 'viii' : 'vii'}. Interest u/s ${k}`, `${k === '80EEB' ? 'viii' : 'vii'}. धारा ${SECTION[k]} के अंतर्गत ब्याज`],
    [`Total interest u/s ${k}`, `धारा ${SECTION[k]} के अंतर्गत कुल ब्याज`],
  ])),
};

const houseLoans = (s: string, table: string) =>
  `धारा ${s} के अंतर्गत कटौती का दावा तभी किया जा सकता है जब धारा 24(ख) की सीमा समाप्त हो गई हो। कृपया ध्यान दें कि जिस संपत्ति के लिए ${s} का दावा किया जा रहा है उसके ऋण का विवरण ${table} के समान होना चाहिए`;

export const DEDUCTION_HINDI_MESSAGES: Record<string, string> = {
  [T.c80Number]: 'अनुसूची 80ग में पॉलिसी संख्या या दस्तावेज़ पहचान संख्या अनिवार्य है',
  [T.c80Amount]: 'अनुसूची 80ग में धारा 80ग के अंतर्गत कटौती योग्य राशि अनिवार्य है',
  [T.chooseOption]: 'कृपया ड्रॉपडाउन से एक विकल्प चुनें',
  [T.parentsNotSenior]: 'यदि स्वयं और परिवार वरिष्ठ नागरिक हैं तो माता-पिता गैर-वरिष्ठ नागरिक नहीं हो सकते।',
  [T.checkUps]: 'स्वयं और परिवार और/या माता-पिता के लिए दावा की गई निवारक स्वास्थ्य जाँच की राशि रु. 5000 से अधिक नहीं हो सकती',
  ...Object.fromEntries(Object.entries(BLOCK).flatMap(([b, hi]) => [
    [T.premiumMissing(b), `अनुसूची 80घ में क्रम सं. ${hi} पर प्रीमियम की राशि अनिवार्य है`],
    [T.premiumNotPositive(b), `अनुसूची 80घ में क्रम सं. ${hi} की तालिका में दावा की गई स्वास्थ्य बीमा राशि 0 से अधिक होनी चाहिए`],
    [T.insurerMissing(b), `अनुसूची 80घ में क्रम सं. ${hi} पर बीमाकर्ता का नाम अनिवार्य है`],
    [T.policyMissing(b), `अनुसूची 80घ में क्रम सं. ${hi} पर पॉलिसी संख्या अनिवार्य है`],
  ])),
  [T.ddNature]: "कृपया अनुसूची 80घघ में 'विकलांगता की प्रकृति' की ड्रॉपडाउन सूची से एक विकल्प चुनें",
  [T.ddType]: "अनुसूची 80घघ में 'विकलांगता का प्रकार' चुनना अनिवार्य है।",
  [T.ddDependent]: "कृपया अनुसूची 80घघ में 'आश्रित का प्रकार' की ड्रॉपडाउन सूची से एक विकल्प चुनें",
  [T.ddPanPattern]: 'अनुसूची 80घघ में अमान्य पैन',
  [T.ddPanSame]: 'आश्रित का पैन भाग-क सामान्य जानकारी में निर्धारिती के पैन के समान नहीं हो सकता',
  [T.ddAadhaarPattern]: 'अनुसूची 80घघ में अमान्य आधार',
  [T.ddAadhaarSame]: 'आश्रित का आधार भाग-क सामान्य जानकारी में निर्धारिती के आधार के समान नहीं हो सकता।',
  [T.dateMissing]: `कृपया ${FORM_10IA} दाखिल करने की तारीख दर्ज करें`,
  [T.ddDateAfterToday]: 'तारीख सिस्टम की तारीख के बाद की नहीं हो सकती',
  [T.uDateAfterToday]: 'तारीख सिस्टम की तारीख के बाद की नहीं हो सकती।',
  [T.ddDateType2]: `${FORM_10IA} दाखिल करने की तारीख दिए जाने पर ${TYPE_1}`,
  [T.uDateType2]: `${FORM_10IA} की तारीख दिए जाने पर ${TYPE_1}`,
  [T.ackMissing]: `कृपया ${FORM_10IA} की पावती संख्या दर्ज करें`,
  [T.ackType2]: `${FORM_10IA} की पावती संख्या दिए जाने पर ${TYPE_1}`,
  [T.sameForm10IA]: `स्वयं और आश्रित के लिए दाखिल ${FORM_10IA} की पावती संख्या समान नहीं हो सकती। कृपया सही पावती संख्या दें`,
  [T.ack11AMissing]: 'कृपया नियम 11क(2)(ii) के अनुसार प्ररूप की पावती संख्या दर्ज करें',
  [T.uNature]: "कृपया अनुसूची 80प में 'विकलांगता की प्रकृति' की ड्रॉपडाउन सूची से एक विकल्प चुनें",
  [T.uType]: "अनुसूची 80प में 'विकलांगता का प्रकार' चुनना अनिवार्य है।",
  [T.eeWithEea]: 'धारा 80ङङ और 80ङङक के अंतर्गत कटौती का दावा एक साथ नहीं किया जा सकता',
  [T.ee24b]: 'धारा 80ङङ के अंतर्गत कटौती का दावा तभी किया जा सकता है जब धारा 24(ख) की सीमा समाप्त हो गई हो।',
  [T.eea24b]: 'धारा 80ङङक के अंतर्गत कटौती का दावा तभी किया जा सकता है जब धारा 24(ख) की सीमा समाप्त हो गई हो।',
  [T.ee24bLoans]: houseLoans('80ङङ', 'गृह संपत्ति अनुसूची की तालिका 24(ख)'),
  [T.eea24bLoans]: houseLoans('80ङङक', 'तालिका 24(ख)'),
  [T.stampMissing]: 'अनुसूची 80ङङक में आवासीय गृह संपत्ति का स्टाम्प मूल्य अनिवार्य है',
  [T.stampCap]: 'आवासीय गृह संपत्ति का स्टाम्प मूल्य रु. 45 लाख से अधिक नहीं होना चाहिए',
  [T.stampWithoutLoans]: 'कृपया गृह संपत्ति के लिए लिए गए ऋण पर ब्याज का विवरण दें',
  [T.eeLoanCap]: "अनुसूची 80ङङ में 'ऋण की कुल राशि' रु. 35 लाख से अधिक नहीं होनी चाहिए",
  [T.vehicleMissing]: 'कृपया अनुसूची 80ङङख में वाहन पंजीकरण संख्या दर्ज करें।',
  [T.vehicleTooLong]: 'अनुसूची 80ङङख में वाहन पंजीकरण संख्या 11 वर्णों से अधिक नहीं हो सकती',
  [T.datePattern]: 'कृपया तारीख मान्य प्रारूप में दर्ज करें',
  [LOAN_TEXTS['80E'].date]: 'तारीख पिछले वर्ष की समाप्ति के बाद की नहीं हो सकती (अर्थात पि.व. 2025-26 के लिए 31.03.2026 के बाद की नहीं हो सकती)',
  [LOAN_TEXTS['80EE'].date]: 'ऋण स्वीकृति की तारीख 01/04/2016 से 31/03/2017 के बीच होनी चाहिए',
  [LOAN_TEXTS['80EEA'].date]: 'अनुसूची 80ङङक में ऋण स्वीकृति की तारीख 01/04/2019 से 31/03/2022 के बीच होनी चाहिए',
  [LOAN_TEXTS['80EEB'].date]: 'ऋण स्वीकृति की तारीख 01/04/2019 से 31/03/2023 के बीच होनी चाहिए',
  ...Object.fromEntries(LOAN_KEYS.flatMap((k) => {
    const t = LOAN_TEXTS[k];
    const s = SECTION[k];
    const where = k === '80E' ? '' : ` अनुसूची ${s} में`;
    return [
      [t.loan, `${where ? `${where.trim()} ` : ''}ऋण की कुल राशि 0 से अधिक होनी चाहिए`],
      [t.interest, `धारा ${s} के अंतर्गत ब्याज 0 से अधिक होना चाहिए`],
      [t.interestMissing, `कृपया धारा ${s} के अंतर्गत ब्याज दें`],
      [t.from, `कृपया अनुसूची ${s} में 'ऋण किससे लिया गया' की ड्रॉपडाउन सूची से चुनें।`],
      [t.name, `कृपया${where} उस बैंक/संस्था का नाम दें जिससे ऋण लिया गया है`],
      [t.account, `कृपया${where} बैंक/संस्था की ऋण खाता संख्या दें`],
      [t.accountPattern, loanAccountPatternHindi(k)],
      [t.dateMissing, `कृपया${where} ऋण स्वीकृति की तारीख दें`],
      [t.loanMissing, `कृपया${where} ऋण की कुल राशि दें`],
      [t.outstanding, `अनुसूची ${s} में वित्तीय वर्ष की अंतिम तारीख को बकाया ऋण अनिवार्य है। यदि पूरा ऋण वर्ष के दौरान चुका दिया गया है तो कृपया 0 दर्ज करें`],
    ];
  })),
};

/** The notes beside the loan and disability fields, by label key. */
export const DEDUCTION_HINDI_NOTES: Record<string, string> = {
  schedule80c: 'धारा 80ग के अंतर्गत जीवन बीमा प्रीमियम, आस्थगित वार्षिकी, भविष्य निधि में अंशदान आदि के संबंध में कटौती',
  schedule80dd_deductionamount: '1. विकलांगता वाला आश्रित व्यक्ति = अधिकतम सीमा रु. 75,000\n2. गंभीर विकलांगता वाला आश्रित व्यक्ति = अधिकतम सीमा रु. 1,25,000',
  schedule80u_deductionamount: '1. स्वयं विकलांगता सहित = अधिकतम सीमा रु. 75,000\n2. स्वयं गंभीर विकलांगता सहित = अधिकतम सीमा रु. 1,25,000',
  schedule80eea_schedule80eeadtls_dateofloan: 'ऋण स्वीकृति की तारीख को निर्धारिती के पास कोई आवासीय गृह संपत्ति नहीं होनी चाहिए।',
  ...Object.fromEntries(LOAN_KEYS.map((k) => [
    `${LOANS[k].rows.toLowerCase().replace('.', '_')}_loanoutstndngamt`,
    `अनुसूची ${SECTION[k]} में वित्तीय वर्ष की अंतिम तारीख को बकाया ऋण 0 से कम नहीं हो सकता। अधिक भुगतान के कारण ऋण ऋणात्मक हो जाए तो कृपया 0 दर्ज करें।`,
  ])),
};
