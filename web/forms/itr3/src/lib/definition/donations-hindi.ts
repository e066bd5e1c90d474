// Hindi of ITR-3's donation schedules (80G, 80GGA, 80GGC, RA) and undertaking schedules
// (80-IA, 80-IB, 80-IE): labels by English text within those schedules, messages by English text.
import { DONATION_NOTES, DONATION_TEXTS as T } from '../rules/donations/texts';
import { UNDERTAKING_NOTES, UNDERTAKING_TEXTS } from '../rules/undertakings/texts';

export const DONATIONS_HINDI_SCHEDULES = ['schedule80g', 'schedule80gga', 'schedule80ggc', 'schedule80ra', 'schedule80_ia', 'schedule80_ib', 'schedule80_ic'];

const LETTERS = ['A', 'B', 'C', 'D'] as const;
const WITHOUT_LIMIT = 'अर्हक सीमा के बिना';
const WITH_LIMIT = 'अर्हक सीमा के अधीन';
const ROW_NOTE = '(जहाँ उपयोगकर्ता द्वारा कोई पंक्ति भरी जाती है, उस पंक्ति के सभी क्षेत्र अनिवार्य हो जाने चाहिए)';
const TRANSFER_REF = 'यूपीआई अंतरण के लिए लेन-देन संदर्भ संख्या या चेक संख्या/आईएमपीएस/एनईएफटी/आरटीजीएस संदर्भ संख्या';

const LABELS: Record<string, string> = {
  'Schedule 80G': 'अनुसूची 80G',
  'A. Donations entitled for 100% deduction without qualifying limit, (where any row is filled by the user, all the fields in that row should become mandatory)':
    `A. ${WITHOUT_LIMIT} 100% कटौती के हकदार दान, ${ROW_NOTE}`,
  'B. Donations entitled for 50% deduction without qualifying limit  (where any row is filled by the user, all the fields in that row should become mandatory)':
    `B. ${WITHOUT_LIMIT} 50% कटौती के हकदार दान ${ROW_NOTE}`,
  'C. Donations entitled for 100% deduction subject to qualifying limit  (where any row is filled by the user, all the fields in that row should become mandatory)':
    `C. ${WITH_LIMIT} 100% कटौती के हकदार दान ${ROW_NOTE}`,
  'D. Donations entitled for 50% deduction subject to qualifying limit (where any row is filled by the user, all the fields in that row should become mandatory)':
    `D. ${WITH_LIMIT} 50% कटौती के हकदार दान ${ROW_NOTE}`,
  Donee: 'दान प्राप्तकर्ता',
  'Name of donee': 'दान प्राप्तकर्ता का नाम',
  'PAN of donee': 'दान प्राप्तकर्ता का पैन',
  'ARN (Donation Reference Number)': 'एआरएन (दान संदर्भ संख्या)',
  'ARN  (Donation Reference Number)': 'एआरएन (दान संदर्भ संख्या)',
  'Address of donee': 'दान प्राप्तकर्ता का पता',
  Address: 'पता',
  'City or Town or District': 'शहर या कस्बा या जिला',
  'State Code': 'राज्य कोड',
  State: 'राज्य',
  'Pin code': 'पिन कोड',
  'Amount of Donation': 'दान की राशि',
  'Donation in cash': 'नकद दान',
  'Donation in other mode': 'अन्य माध्यम से दान',
  'Transaction Reference number for UPI transfer or Cheque number/IMPS/NEFT/RTGS reference number': TRANSFER_REF,
  'IFSC Code of the bank': 'बैंक का आईएफएससी कोड',
  'Total Donation': 'कुल दान',
  'Eligible Amount of Donation': 'दान की पात्र राशि',
  ...Object.fromEntries(LETTERS.flatMap((l) => [
    [`Total ${l} - Donation in cash`, `योग ${l} - नकद दान`],
    [`Total ${l} - Donation in other mode`, `योग ${l} - अन्य माध्यम से दान`],
    [`Total ${l} - Total Donation`, `योग ${l} - कुल दान`],
    [`Total ${l} - Eligible Amount of Donation`, `योग ${l} - दान की पात्र राशि`],
  ])),
  'Total Amount of Donations (A + B + C + D)': 'दान की कुल राशि (A + B + C + D)',
  'Schedule 80GGA': 'अनुसूची 80GGA',
  'Details of donations for scientific research or rural development': 'वैज्ञानिक अनुसंधान या ग्रामीण विकास के लिए दान का विवरण',
  'Relevant clause under which deduction is claimed': 'संबंधित खंड जिसके अंतर्गत कटौती का दावा किया गया है',
  'Total donation in cash': 'नकद दान का योग',
  'Total donation in other mode': 'अन्य माध्यम से दान का योग',
  'Total Eligible Amount of Donation': 'दान की कुल पात्र राशि',
  'Schedule 80GGC': 'अनुसूची 80GGC',
  'Schedule 80GGC Details of  contributions made to political parties': 'अनुसूची 80GGC राजनीतिक दलों को दिए गए अंशदान का विवरण',
  'Date of contribution': 'अंशदान की तारीख',
  'Contribution in Cash': 'नकद अंशदान',
  'Contribution in Other Mode': 'अन्य माध्यम से अंशदान',
  'IFSC Code of the bank from which contribution is made': 'उस बैंक का आईएफएससी कोड जिससे अंशदान किया गया है',
  'Name of Political Party': 'राजनीतिक दल का नाम',
  'PAN of Political Party': 'राजनीतिक दल का पैन',
  'Total Contribution': 'कुल अंशदान',
  'Eligible Amount of Contribution': 'अंशदान की पात्र राशि',
  'A. Contribution in cash': 'A. नकद अंशदान',
  'B. Contribution in other mode': 'B. अन्य माध्यम से अंशदान',
  'C. Total Contribution': 'C. कुल अंशदान',
  'D. Eligible Amount of Contribution': 'D. अंशदान की पात्र राशि',
  'Schedule RA': 'अनुसूची आरए',
  'Details of donations to research associations etc. [deduction under sections 35(1)(ii) or 35(1)(iia) or 35(1)(iii) or 35(2AA)]':
    'अनुसंधान संघों आदि को दिए गए दान का विवरण [धारा 35(1)(ii) या 35(1)(iia) या 35(1)(iii) या 35(2AA) के अंतर्गत कटौती]',
  'Schedule 80-IA': 'अनुसूची 80-IA',
  'Schedule 80-IB': 'अनुसूची 80-IB',
  'Schedule 80-IE': 'अनुसूची 80-IE',
  'Section code': 'धारा कोड',
  'Location or description code': 'स्थान या विवरण कोड',
  Undertaking: 'उपक्रम',
  'Amount of deduction': 'कटौती की राशि',
  'a. Deduction in respect of profits of an undertaking referred to in section 80-IA(4)(iv) [Power]':
    'a. धारा 80-IA(4)(iv) में निर्दिष्ट उपक्रम के लाभ के संबंध में कटौती [विद्युत]',
  'b. Total deductions under section  80-IA (a1+a2)': 'b. धारा 80-IA के अंतर्गत कुल कटौतियाँ (a1+a2)',
  'a. Deduction in the case of undertaking which begins commercial production or refining of mineral oil [Section 80-IB(9)]':
    'a. खनिज तेल का वाणिज्यिक उत्पादन या परिष्करण आरंभ करने वाले उपक्रम की दशा में कटौती [धारा 80-IB(9)]',
  'b. Deduction in the case of an undertaking developing and building housing projects [Section 80-IB(10)]':
    'b. आवास परियोजनाओं का विकास और निर्माण करने वाले उपक्रम की दशा में कटौती [धारा 80-IB(10)]',
  'c. Deduction in the case of an undertaking engaged in processing, preservation and packaging of fruits and vegetables , meat, meat products, poultry, marine or dairy products [Section 80-IB(11A)]':
    'c. फलों और सब्ज़ियों, मांस, मांस उत्पादों, कुक्कुट, समुद्री या डेयरी उत्पादों के प्रसंस्करण, परिरक्षण और पैकेजिंग में लगे उपक्रम की दशा में कटौती [धारा 80-IB(11A)]',
  'd. Deduction in the case of an undertaking engaged in integrated business of handling, storage and transportation of food grains [Section 80-IB(11A)]':
    'd. खाद्यान्नों के प्रहस्तन, भंडारण और परिवहन के एकीकृत कारबार में लगे उपक्रम की दशा में कटौती [धारा 80-IB(11A)]',
  'e. Total deduction under section 80-IB (Total of a1 to d2)': 'e. धारा 80-IB के अंतर्गत कुल कटौती (a1 से d2 का योग)',
  'a. Deduction in respect of industrial undertaking located in  North-East': 'a. पूर्वोत्तर में स्थित औद्योगिक उपक्रम के संबंध में कटौती',
  'aa. Assam': 'aa. असम',
  'ab. Arunachal Pradesh': 'ab. अरुणाचल प्रदेश',
  'ac. Manipur': 'ac. मणिपुर',
  'ad. Mizoram': 'ad. मिज़ोरम',
  'ae. Meghalaya': 'ae. मेघालय',
  'af. Nagaland': 'af. नागालैंड',
  'ag. Tripura': 'ag. त्रिपुरा',
  'ah. Sikkim': 'ah. सिक्किम',
  'ai. Total of deduction for undertakings located in North-east (Total of aa1 to ah2)': 'ai. पूर्वोत्तर में स्थित उपक्रमों के लिए कटौती का योग (aa1 से ah2 का योग)',
  'b. Total deduction under section 80-IE (ai)': 'b. धारा 80-IE के अंतर्गत कुल कटौती (ai)',
};

/** The Hindi labels of the schedules' keys, found by the English text the key has. */
export function donationsHindiLabels(labels: Record<string, unknown>): Record<string, string> {
  const out: Record<string, string> = {};
  for (const [key, text] of Object.entries(labels)) {
    const hindi = LABELS[String(text)];
    if (hindi && DONATIONS_HINDI_SCHEDULES.some((s) => key === s || key.startsWith(`${s}_`))) out[key] = hindi;
  }
  return out;
}

const tableNo = (l: string) => `अनुसूची 80G की तालिका ${l} में`;
const EITHER = "'नकद दान' या 'अन्य माध्यम से दान' क्षेत्र में से किसी एक में दान की राशि दर्ज करें";

export const DONATIONS_HINDI_MESSAGES: Record<string, string> = {
  ...Object.fromEntries(LETTERS.flatMap((l) => [
    [T.name(l), `कृपया ${tableNo(l)} दान प्राप्तकर्ता का नाम दर्ज करें`],
    [T.pan(l), `कृपया ${tableNo(l)} दान प्राप्तकर्ता का पैन दर्ज करें`],
    [T.panPattern(l), `अमान्य पैन। ${tableNo(l)} पैन का प्रारूप पहले 5 अक्षर, फिर 4 अंक, फिर 1 अक्षर होना चाहिए`],
    [T.address(l), `कृपया ${tableNo(l)} दान प्राप्तकर्ता का पता दर्ज करें`],
    [T.city(l), `कृपया ${tableNo(l)} दान प्राप्तकर्ता का शहर/कस्बा/जिला दर्ज करें`],
    [T.state(l), `कृपया ${tableNo(l)} दान प्राप्तकर्ता का राज्य चुनें`],
    [T.pin(l), `कृपया ${tableNo(l)} दान प्राप्तकर्ता का पिन कोड दर्ज करें`],
    [T.pinInvalid(l), `कृपया ${tableNo(l)} 6 अंकों का मान्य पिन कोड दर्ज करें`],
    [T.cashMissing(l), `${tableNo(l)} ${EITHER}`],
    [T.otherMissing(l), `${tableNo(l)} ${EITHER}`],
    [T.noAmount(l), `${tableNo(l === 'D' ? 'A' : l)} ${EITHER}`],
  ])),
  [T.panLength]: '10 अंकों का मान्य पैन दर्ज करें',
  [T.doneeIsTaxpayer]: 'दान प्राप्तकर्ता का पैन निर्धारिती के पैन या सत्यापन पैन के समान नहीं हो सकता',
  [T.cashOnce]: 'कृपया एक ही दान प्राप्तकर्ता को नकद में दिए गए दान की कुल राशि एक बार ही दर्ज करें',
  [T.otherBlock]: 'एक ही पैन दूसरे खंड में दर्ज नहीं किया जा सकता।',
  [T.sameDonee]: 'एक ही दान प्राप्तकर्ता को दिया गया दान एक से अधिक बार दर्ज नहीं किया जा सकता, कृपया दान की सकल राशि दर्ज करें या, यदि लागू हो, भिन्न एआरएन दर्ज करें।',
  [T.cashLimit]: 'एक पैन के विरुद्ध नकद दान का योग 2000 रुपये से अधिक नहीं हो सकता',
  [T.cashTwice]: "अनुसूची 80G में 'नकद दान' के लिए एक ही पैन दर्ज नहीं किया जा सकता",
  [T.ifscMissing]: "कृपया 'आपके बैंक का आईएफएससी जिससे अंशदान किया गया है' दर्ज करें",
  [T.ifscPattern]: 'कृपया बैंक का सही आईएफएस कोड दर्ज करें',
  [T.ifscUnknown]: 'आईएफएस कोड का सत्यापन आरबीआई की सूची से किया जाना चाहिए।',
  [T.reference('A')]: "कृपया अंशदान के लेन-देन की 'लेन-देन संदर्भ संख्या/चेक संख्या/आईएमपीएस/एनईएफटी/आरटीजीएस' दर्ज करें",
  [T.reference('D')]: 'यूपीआई अंतरण के लिए लेन-देन संदर्भ संख्या या चेक संख्या/आईएमपीएस/एनईएफटी/आरटीजीएस',
  [T.referencePattern]: 'कृपया मान्य लेन-देन संदर्भ संख्या दर्ज करें',
  [T.ggaClause]: 'कृपया अनुसूची 80GGA में ड्रॉप-डाउन से संबंधित खंड चुनें',
  [T.ggaName]: 'कृपया अनुसूची 80GGA में दान प्राप्तकर्ता का नाम दर्ज करें',
  [T.ggaAddress]: 'कृपया अनुसूची 80GGA में दान प्राप्तकर्ता का पता दर्ज करें',
  [T.ggaCity]: 'कृपया अनुसूची 80GGA में दान प्राप्तकर्ता का शहर/कस्बा/जिला दर्ज करें',
  [T.ggaPin]: 'कृपया अनुसूची 80GGA में दान प्राप्तकर्ता का पिन कोड दर्ज करें।',
  [T.ggaPinLength]: 'अनुसूची 80GGA में पिन कोड ठीक 6 अंकों का होना चाहिए।',
  [T.ggaPinPattern]: 'कृपया अनुसूची 80GGA में 6 अंकों का मान्य पिन कोड दर्ज करें',
  [T.ggaPan]: 'कृपया दान प्राप्तकर्ता का पैन दर्ज करें।',
  [T.ggaPanLength]: 'अनुसूची 80GGA में 10 अंकों का मान्य पैन दर्ज करें',
  [T.ggaPanPattern]: 'अमान्य पैन। अनुसूची 80GGA में पैन का प्रारूप पहले 5 अक्षर, फिर 4 अंक, फिर 1 अक्षर होना चाहिए।',
  [T.ggaTwice]: 'कृपया एक ही दान प्राप्तकर्ता को नकद में दिए गए दान की कुल राशि एक बार ही दर्ज करें',
  [T.ggaNoAmount]: `अनुसूची 80GGA में ${EITHER}`,
  [T.ggcDate]: "कृपया 'अंशदान की तारीख' चुनें",
  [T.ggcAfterToday]: 'तारीख सिस्टम की तारीख के बाद की नहीं हो सकती',
  [T.ggcOutsideYear]: 'अंशदान की तारीख वित्तीय वर्ष के भीतर होनी चाहिए।',
  [T.ggcCashMissing]: "अनुसूची 80GGC में 'नकद अंशदान' या 'अन्य माध्यम से अंशदान' क्षेत्र में से किसी एक में अंशदान की राशि दर्ज करें",
  [T.ggcOtherMissing]: "'नकद अंशदान' या 'अन्य माध्यम से अंशदान' क्षेत्र में से किसी एक में अंशदान की राशि दर्ज करें",
  [T.ggcNoAmount]: "'नकद अंशदान' या 'अन्य माध्यम से अंशदान' क्षेत्र में से किसी एक में अंशदान की राशि दर्ज करें",
  [T.ggcIfscMissing]: "कृपया 'आपके बैंक का आईएफएससी जिससे अंशदान किया गया है' दर्ज करें",
  [T.ggcIfscPattern]: 'आईएफएससी कोड ठीक 11 वर्णों का होना चाहिए, पहले 4 वर्ण अक्षर होने चाहिए, 5वाँ वर्ण शून्य (0) होना चाहिए और शेष 6 अंक या अक्षर होने चाहिए।',
  [T.ggcIfscUnknown]: 'कृपया मान्य आईएफएससी दर्ज करें',
  [T.ggcReference]: "कृपया अंशदान की 'यूपीआई अंतरण के लिए लेन-देन संदर्भ संख्या या चेक संख्या/आईएमपीएस/एनईएफटी/आरटीजीएस' दर्ज करें",
  [T.ggcReferencePattern]: 'कृपया मान्य प्रविष्टि दर्ज करें',
  [T.ggcPartyName]: 'कृपया अनुसूची 80GGC में राजनीतिक दल का नाम दर्ज करें',
  [T.ggcPartyPan]: 'कृपया अनुसूची 80GGC में राजनीतिक दल का पैन दर्ज करें',
  [T.ggcPartyPanPattern]: 'अनुसूची 80GGC में राजनीतिक दल का पैन अमान्य है।',
  [T.partyIsTaxpayer]: 'राजनीतिक दल का पैन निर्धारिती के पैन या सत्यापन पैन के समान नहीं हो सकता',
  [T.raName]: 'कृपया अनुसूची 80RA में दान प्राप्तकर्ता का नाम दर्ज करें',
  [T.raAddress]: 'कृपया अनुसूची 80RA में दान प्राप्तकर्ता का पता दर्ज करें।',
  [T.raCity]: 'कृपया अनुसूची 80RA में दान प्राप्तकर्ता का शहर/कस्बा/जिला दर्ज करें।',
  [T.raPin]: 'कृपया अनुसूची 80RA में दान प्राप्तकर्ता का पिन कोड दर्ज करें।',
  [T.raPinInvalid]: 'कृपया अनुसूची 80RA में 6 अंकों का मान्य पिन कोड दर्ज करें।',
  [T.raPan]: 'कृपया अनुसूची 80RA में दान प्राप्तकर्ता का पैन दर्ज करें।',
  [T.raPanPattern]: 'अमान्य पैन। अनुसूची 80RA में पैन का प्रारूप पहले 5 अक्षर, फिर 4 अंक, फिर 1 अक्षर होना चाहिए',
  [T.raNoAmount]: `अनुसूची 80RA में ${EITHER}`,
  [UNDERTAKING_TEXTS.ibAboveTotal]: 'अनुसूची VI-A में धारा 80-IB के अंतर्गत दावा की गई कटौती अनुसूची 80-IB के योग से अधिक नहीं हो सकती',
};

const NOTES_HINDI: Record<string, string> = {
  'Enter the PAN of the person to whom the donation is made.': 'उस व्यक्ति का पैन दर्ज करें जिसे दान दिया गया है।',
  'Enter the PAN of the political party to whom the donation is made': 'उस राजनीतिक दल का पैन दर्ज करें जिसे दान दिया गया है',
  'Please ensure to submit Form-10CCB': 'कृपया फ़ॉर्म-10CCB प्रस्तुत करना सुनिश्चित करें',
};

/** The schedules' notes in Hindi, by the English text each key has. */
export const DONATIONS_HINDI_NOTES: Record<string, string> = Object.fromEntries(
  Object.entries({ ...DONATION_NOTES, ...UNDERTAKING_NOTES }).map(([key, text]) => [key, NOTES_HINDI[text] ?? text]),
);
