// Hindi of the messages of Schedule SI, Part B-TTI and Schedule AMTC, by their English text
// (the Hindi file takes them wherever that text stands).
import { AMTC_TEXTS as A } from './messages-amt';
import { FOREIGN_TEXTS } from './messages-foreign';
import { SI_EDIT_TEXTS } from './messages-si';
import { TTI_TEXTS as T } from './messages-tti';

export const HINDI_TAX_MESSAGES: Record<string, string> = {
  ...Object.fromEntries(SI_EDIT_TEXTS.map((t) => [t.en, t.hi])),
  [T.rebateAboveTax]: 'धारा 87क के अंतर्गत छूट देय कर से अधिक नहीं हो सकती',
  [T.rebateNormalOnly]:
    'नई कर व्यवस्था में धारा 87क के अंतर्गत छूट केवल सामान्य दरों पर कर योग्य आय पर उपलब्ध होगी, अर्थात विशेष दरों पर कर योग्य आय को छोड़कर',
  [T.relief89Above]: "यह फ़ील्ड शून्य हो सकती है, परंतु सकल कर दायित्व से अधिक नहीं हो सकती।'",
  [T.form10E]: 'कृपया फ़ॉर्म 10E प्रस्तुत करना सुनिश्चित करें',
  [T.reliefAbove]: 'यह फ़ील्ड शून्य हो सकती है, परंतु ऋणात्मक और सकल कर दायित्व से अधिक नहीं हो सकती।',
  [T.payBeforeFiling]: 'कृपया सुनिश्चित करें कि विवरणी प्रस्तुत करने से पहले कर का भुगतान कर दिया गया है, अन्यथा विवरणी को दोषपूर्ण माना जाएगा।',
  [T.addAccount]: 'कृपया कम से कम एक खाता जोड़ें',
  [T.nominate]: 'कृपया कम से कम एक खाता चुनें जिसमें आप अपना रिफंड प्राप्त करना चाहते हैं',
  [T.ifsc]: 'कृपया अनुसूची भाग ख टीटीआई के बिंदु 18 में मान्य IFSC दर्ज करें',
  [T.othersNoRefund]: '“अन्य” प्रकार का बैंक खाता रिफंड जमा के लिए नहीं चुना जा सकता क्योंकि यह रिफंड के लिए पात्र नहीं है।',
  [A.setOffAboveGross]: 'अनुसूची AMTC में AMT क्रेडिट B2 की राशि B1 से अधिक नहीं हो सकती।',
  [A.utilisedOldRegimeOnly]: 'AMT क्रेडिट का उपयोग केवल नई कर व्यवस्था से बाहर निकलने पर ही किया जा सकता है।',
  [A.utilisedAboveBalance]: 'अनुसूची AMTC में AMT क्रेडिट C की राशि B3 से अधिक नहीं हो सकती।',
  [A.totalAboveAvailable]: 'अनुसूची AMTC में AMT क्रेडिट C की राशि बिंदु 3 से अधिक नहीं हो सकती।',
  [FOREIGN_TEXTS.faReminder]: 'यदि उत्तर हाँ है तो सुनिश्चित करें कि अनुसूची FA भरी गई है।',
};
