// Hindi of ITR-3's Schedule VI-A: labels by English text within the schedule,
// messages by English text. Section numbers stay as the return writes them.
import { VIA_TEXTS as T } from './texts';
import { SECTION_COLUMNS, sectionFieldLabel } from './section-labels';
import { VIA_COLUMN_HINDI_BY_TEXT } from 'orvane-shared/lib/schedules/deductions/schedule-via/column-texts';

export const VIA_HINDI_SCHEDULES = ['schedulevia'];

const AMOUNT = 'राशि';
const ELIGIBLE = 'कटौती योग्य राशि';
const INVESTMENT = 'निवेश की राशि';

const BY_TEXT: Record<string, string> = {
  'Schedule VI-A - Deductions under Chapter VI-A': 'अनुसूची VI-A - अध्याय VI-A के अंतर्गत कटौतियां',
  ...VIA_COLUMN_HINDI_BY_TEXT,
  'Amount of Investment': INVESTMENT,
  Amount: AMOUNT,
  'Amount eligible for deduction': ELIGIBLE,
  '80CCC - Payment in respect Pension Fund': '80CCC - पेंशन निधि के संबंध में भुगतान',
  'Type of Identifier': 'पहचानकर्ता का प्रकार',
  'Identifier No.': 'पहचानकर्ता संख्या',
  'PRAN DETAILS': 'PRAN का विवरण',
  'PRAN details': 'PRAN का विवरण',
  PRAN: 'PRAN (स्थायी सेवानिवृत्ति खाता संख्या)',
  'Nature of the person suffering from the specified disease': 'विनिर्दिष्ट रोग से पीड़ित व्यक्ति की प्रकृति',
  'Name of the specified disease': 'विनिर्दिष्ट रोग का नाम',
  'Acknowledgement number of Form 10BA': 'प्ररूप 10BA की पावती संख्या',
  'Acknowledgement number of Form 10CCD': 'प्ररूप 10CCD की पावती संख्या',
  'Acknowledgement number of Form 10CCE': 'प्ररूप 10CCE की पावती संख्या',
  '1. Total Deduction under Part B (total of a to o(i))': '1. भाग ख के अंतर्गत कुल कटौती (a से o(i) का योग)',
  '2. Total Deduction under Part C (total of p to x)': '2. भाग ग के अंतर्गत कुल कटौती (p से x का योग)',
  '3. Total Deduction under Part CA and D (total of  I,ii and iii)': '3. भाग गक और घ के अंतर्गत कुल कटौती (i, ii और iii का योग)',
  'Total deductions under Chapter VI-A (1 + 2 + 3)': 'अध्याय VI-A के अंतर्गत कुल कटौतियां (1 + 2 + 3)',
  'Part B - Deductions in respect of certain payments': 'भाग ख - कतिपय संदायों के संबंध में कटौतियां',
  '80C - Life insurance premia, deferred annuity, contributions to provident fund, subscription to certain equity shares or debentures, etc.':
    '80C - जीवन बीमा प्रीमियम, आस्थगित वार्षिकी, भविष्य निधि में अंशदान, कतिपय साधारण शेयरों या डिबेंचरों में अभिदान आदि',
  '80CCD(1) - Contribution to pension scheme of Central Government': '80CCD(1) - केंद्रीय सरकार की पेंशन योजना में अंशदान',
  '80CCD(1B) - Contribution to pension scheme of Central Government': '80CCD(1B) - केंद्रीय सरकार की पेंशन योजना में अंशदान',
  '80CCD(2) - Contribution to pension scheme of Central Government by employer': '80CCD(2) - नियोजक द्वारा केंद्रीय सरकार की पेंशन योजना में अंशदान',
  '80D - Deduction in respect of health insurance premia': '80D - स्वास्थ्य बीमा प्रीमियम के संबंध में कटौती',
  '80DD - Maintenance including medical treatment of a dependent who is a person with disability':
    '80DD - दिव्यांगजन आश्रित के चिकित्सीय उपचार सहित भरण-पोषण',
  '80DDB - Medical treatment of specified disease': '80DDB - विनिर्दिष्ट रोग का चिकित्सीय उपचार',
  '80E - Interest on loan taken for higher education': '80E - उच्चतर शिक्षा के लिए लिए गए ऋण पर ब्याज',
  '80EE - Interest on loan taken for residential house property': '80EE - आवासीय गृह संपत्ति के लिए लिए गए ऋण पर ब्याज',
  '80EEA - Deduction in respect of interest on loan taken for certain house property': '80EEA - कतिपय गृह संपत्ति के लिए लिए गए ऋण पर ब्याज के संबंध में कटौती',
  '80EEB - Deduction in respect of purchase of electric vehicle': '80EEB - विद्युत यान की खरीद के संबंध में कटौती',
  '80G - Donations to certain funds, charitable institutions, etc.': '80G - कतिपय निधियों, पूर्त संस्थाओं आदि को दान',
  '80GG - Rent paid': '80GG - संदत्त किराया',
  '80GGA - Certain donations for scientific research or rural development': '80GGA - वैज्ञानिक अनुसंधान या ग्रामीण विकास के लिए कतिपय दान',
  '80GGC - Donation to Political party': '80GGC - राजनीतिक दल को दान',
  'Part C - Deductions in respect of certain incomes': 'भाग ग - कतिपय आयों के संबंध में कटौतियां',
  '80-IA - Profits of undertakings engaged in infrastructure development, etc.': '80-IA - अवसंरचना विकास आदि में लगे उपक्रमों के लाभ',
  '80-IAB - Profits of undertakings engaged in development of Special Economic Zone': '80-IAB - विशेष आर्थिक क्षेत्र के विकास में लगे उपक्रमों के लाभ',
  '80-IB - Profits of certain industrial undertakings other than infrastructure development undertakings':
    '80-IB - अवसंरचना विकास उपक्रमों से भिन्न कतिपय औद्योगिक उपक्रमों के लाभ',
  '80-IBA - Profits of undertakings engaged in housing projects': '80-IBA - आवासन परियोजनाओं में लगे उपक्रमों के लाभ',
  '80-IE - Certain undertakings in North Eastern States': '80-IE - पूर्वोत्तर राज्यों में कतिपय उपक्रम',
  '80JJA - Profits from business of collecting and processing of bio-degradable waste': '80JJA - जैव-निम्नीकरणीय अपशिष्ट के संग्रहण और प्रसंस्करण के कारबार से लाभ',
  '80JJAA - Employment of new employees': '80JJAA - नए कर्मचारियों का नियोजन',
  '80QQB - Royalty income of authors of certain books': '80QQB - कतिपय पुस्तकों के लेखकों की रॉयल्टी आय',
  '80RRB - Royalty on patents': '80RRB - पेटेंटों पर रॉयल्टी',
  'Part CA and D - Other deductions': 'भाग गक और घ - अन्य कटौतियां',
  '80TTA - Interest on saving bank accounts': '80TTA - बचत बैंक खातों पर ब्याज',
  '80TTB - Interest on deposits in case of senior citizens': '80TTB - वरिष्ठ नागरिकों के मामले में जमाओं पर ब्याज',
  '80U - In case of a person with disability': '80U - दिव्यांगजन के मामले में',
  '80CCH - Contribution to Agnipath Scheme': '80CCH - अग्निपथ योजना में अंशदान',
};

/** Each section's field reads with its section in Hindi too: the section's words, then the column's. */
const SECTION_FIELDS = Object.entries(BY_TEXT)
  .filter(([en]) => /^80/.test(en))
  .flatMap(([en, hi]) => SECTION_COLUMNS.map((c) => [sectionFieldLabel(en, c), sectionFieldLabel(hi, BY_TEXT[c]!)] as const));

export const VIA_HINDI_BY_TEXT: Record<string, string> = { ...BY_TEXT, ...Object.fromEntries(SECTION_FIELDS) };

const ack = (form: string, section: string) => [
  `कृपया अनुसूची VI-A में धारा ${section} के सामने नि.व. 2025-26 के लिए फाइल किए गए प्ररूप ${form} की पावती संख्या दर्ज करें`,
  `प्ररूप ${form} की पावती संख्या दी जाने पर ${section} की राशि 0 से अधिक होनी चाहिए`,
];
const [gg, ggWithout] = ack('10BA', '80GG');
const [qqb, qqbWithout] = ack('10CCD', '80QQB');
const [rrb, rrbWithout] = ack('10CCE', '80RRB');

export const VIA_HINDI_MESSAGES: Record<string, string> = {
  [T.ddbDetails]: 'कृपया 80DDB कटौती के अंतर्गत अनिवार्य विवरण दें',
  [T.ddbType]: 'कृपया अध्याय VI-A के अंतर्गत धारा 80DDB में दी गई ड्रॉपडाउन सूची से एक विकल्प चुनें',
  [T.ddbDisease]: 'विनिर्दिष्ट रोग का नाम अनिवार्य है',
  [T.ack10BAMissing]: gg,
  [T.ack10BAWithout]: ggWithout,
  [T.ack10CCDMissing]: qqb,
  [T.ack10CCDWithout]: qqbWithout,
  [T.ack10CCEMissing]: rrb,
  [T.ack10CCEWithout]: rrbWithout,
  [T.cch]: 'कृपया 80CCH की राशि दर्ज करें',
  [T.pranRequired]: 'धारा 80CCD(1) या 80CCD(1B) के अंतर्गत कटौती का दावा किए जाने पर PRAN अनिवार्य है',
  [T.pranPattern]: 'कृपया मान्य 12 अंकों का PRAN दर्ज करें',
  [T.typeMissing]: 'अनुसूची 80CCC में पहचानकर्ता का प्रकार अनिवार्य है',
  [T.identifierMissing]: 'अनुसूची 80CCC में पहचानकर्ता संख्या अनिवार्य है',
  [T.amountMissing]: 'अनुसूची 80CCC में राशि अनिवार्य है',
};
