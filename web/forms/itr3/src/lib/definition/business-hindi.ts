// Hindi of ITR-3's business-income schedules by their English text; the
// schedules repeat the same row labels (Schedule DCG those of Schedule DEP).
import { fieldTranslations } from '../../../../../shared/src/lib/form-kit/write-translations';
import { staticMapITR3 } from './itr3-definition';

const SCHEDULES = /^(itr3schedulebp|scheduledpm|scheduledoa|scheduledpmdoa|scheduledep|scheduledcg|scheduleesr|itr3scheduleud|schedule10aa|scheduleif|schedulespi)(_|$)/;

const DEP = (rate: string, sched: string, items: string) =>
  `ब्लॉक जिस पर ${rate} प्रतिशत की दर से मूल्यह्रास अनुमत है (अनुसूची ${sched} - ${items}, जो लागू हो)`;

const LABELS_BY_TEXT: Record<string, string> = {
  'Summary': 'सारांश',
  '1. Plant and machinery': '1. संयंत्र और मशीनरी',
  'a. Block entitled for depreciation @ 15 per cent (Schedule DPM - 17i or 18i as applicable)': `क. ${DEP('15', 'DPM', '17i या 18i')}`,
  'b. Block entitled for depreciation @ 30 per cent (Schedule DPM - 17ii or 18ii as applicable)': `ख. ${DEP('30', 'DPM', '17ii या 18ii')}`,
  'c. Block entitled for depreciation @ 40 per cent (Schedule DPM - 17iii or 18iii as applicable)': `ग. ${DEP('40', 'DPM', '17iii या 18iii')}`,
  'd. Block entitled for depreciation @ 45 per cent (Schedule DPM - 17iv or 18iv as applicable)': `घ. ${DEP('45', 'DPM', '17iv या 18iv')}`,
  'e. Total depreciation on plant and machinery (1a + 1b + 1c + 1d)': 'ङ. संयंत्र और मशीनरी पर कुल मूल्यह्रास (1a + 1b + 1c + 1d)',
  '2. Building (not including land)': '2. भवन (भूमि को छोड़कर)',
  'a. Block entitled for depreciation @ 5 per cent (Schedule DOA - 14ii or 15ii as applicable)': `क. ${DEP('5', 'DOA', '14ii या 15ii')}`,
  'b. Block entitled for depreciation @ 10 per cent (Schedule DOA - 14iii or 15iii as applicable)': `ख. ${DEP('10', 'DOA', '14iii या 15iii')}`,
  'c. Block entitled for depreciation @ 40 per cent (Schedule DOA - 14iv or 15iv as applicable)': `ग. ${DEP('40', 'DOA', '14iv या 15iv')}`,
  'd. Total depreciation on building (total of 2a + 2b + 2c)': 'घ. भवन पर कुल मूल्यह्रास (2a + 2b + 2c का योग)',
  '3. Furniture and fittings (Schedule DOA - 14v or 15v as applicable)': '3. फर्नीचर और फिटिंग (अनुसूची DOA - 14v या 15v, जो लागू हो)',
  '4. Intangible assets (Schedule DOA - 14vi or 15vi as applicable)': '4. अमूर्त आस्तियां (अनुसूची DOA - 14vi या 15vi, जो लागू हो)',
  '5. Ships (Schedule DOA - 14vii or 15vii as applicable)': '5. जलयान (अनुसूची DOA - 14vii या 15vii, जो लागू हो)',
  '6. Total depreciation (1e + 2d + 3 + 4 + 5)': '6. कुल मूल्यह्रास (1e + 2d + 3 + 4 + 5)',
  '6. Total (1e + 2d + 3 + 4 + 5) In Wireframe:Total Depreciation': '6. कुल (1e + 2d + 3 + 4 + 5)',
  '1. Block of assets': '1. आस्तियों का ब्लॉक',
  'Deduction in respect of units located in Special Economic Zone': 'विशेष आर्थिक क्षेत्र में स्थित इकाइयों के संबंध में कटौती',
  'Deduction under section 10AA': 'धारा 10AA के अंतर्गत कटौती',
  'Undertaking': 'उपक्रम',
  '1.Deductions in respect of units located in Special Economic Zone': '1. विशेष आर्थिक क्षेत्र में स्थित इकाइयों के संबंध में कटौतियां',
  'Assessment year in which unit begins to manufacture/produce/provide services': 'निर्धारण वर्ष जिसमें इकाई ने विनिर्माण/उत्पादन/सेवाएं प्रदान करना आरंभ किया',
  'Amount of deduction': 'कटौती की राशि',
  'Total deduction under section 10AA (a+b)': 'धारा 10AA के अंतर्गत कुल कटौती (a+b)',
  'Specified persons': 'विनिर्दिष्ट व्यक्ति',
  'Name of person': 'व्यक्ति का नाम',
  'PAN of person (optional)': 'व्यक्ति का पैन (वैकल्पिक)',
  'Aadhaar Number of person (optional)': 'व्यक्ति की आधार संख्या (वैकल्पिक)',
  'Relationship': 'संबंध',
  'Amount (Rs)': 'राशि (रु.)',
  'Head of Income in which included': 'आय का शीर्ष जिसमें सम्मिलित है',
  // Schedule UD
  'Depreciation': 'मूल्यह्रास',
  'Allowance under section 35(4)': 'धारा 35(4) के अंतर्गत भत्ता',
  'Current Assessment Year': 'चालू निर्धारण वर्ष',
  'Depreciation Balance Carried forward to the Current year': 'चालू वर्ष में अग्रेनीत मूल्यह्रास शेष',
  'Allowance under section 35(4) Balance Carried forward to the next year': 'अगले वर्ष में अग्रेनीत धारा 35(4) के अंतर्गत भत्ते का शेष',
  'Unabsorbed depreciation and allowance under section 35(4)': 'अनामेलित मूल्यह्रास और धारा 35(4) के अंतर्गत भत्ता',
  'Assessment Year (2)': 'निर्धारण वर्ष (2)',
  'Amount of brought forward unabsorbed depreciation (3)': 'आगे लाए गए अनामेलित मूल्यह्रास की राशि (3)',
  'Amount as adjusted on account of opting for taxation under section 115BAC(1A) (3a)':
    'धारा 115BAC(1A) के अंतर्गत कराधान का विकल्प चुनने के कारण समायोजित राशि (3a)',
  'Amount of depreciation set-off against the current year income (4)': 'चालू वर्ष की आय के विरुद्ध मुजरा किए गए मूल्यह्रास की राशि (4)',
  'Balance carried forward to the next year (5)': 'अगले वर्ष में अग्रेनीत शेष (5)',
  'Amount of brought forward unabsorbed allowance (6)': 'आगे लाए गए अनामेलित भत्ते की राशि (6)',
  'Amount of allowance set-off against the current year income (7)': 'चालू वर्ष की आय के विरुद्ध मुजरा किए गए भत्ते की राशि (7)',
  'Balance Carried forward to the next year (8)': 'अगले वर्ष में अग्रेनीत शेष (8)',
  'Total of brought forward unabsorbed depreciation (3)': 'आगे लाए गए अनामेलित मूल्यह्रास का योग (3)',
  'Total amount as adjusted on account of opting for taxation under section 115BAC(1A) (3a)':
    'धारा 115BAC(1A) के अंतर्गत कराधान का विकल्प चुनने के कारण समायोजित कुल राशि (3a)',
  'Total depreciation set-off against the current year income (4)': 'चालू वर्ष की आय के विरुद्ध मुजरा किया गया कुल मूल्यह्रास (4)',
  'Total depreciation balance carried forward to the next year (5)': 'अगले वर्ष में अग्रेनीत कुल मूल्यह्रास शेष (5)',
  'Total of brought forward unabsorbed allowance (6)': 'आगे लाए गए अनामेलित भत्ते का योग (6)',
  'Total allowance set-off against the current year income (7)': 'चालू वर्ष की आय के विरुद्ध मुजरा किया गया कुल भत्ता (7)',
  'Total allowance balance carried forward to the next year (8)': 'अगले वर्ष में अग्रेनीत कुल भत्ता शेष (8)',
  // Schedule IF
  'Partnership firms in which you are partner': 'भागीदारी फर्में जिनमें आप भागीदार हैं',
  'Name of the Firm': 'फर्म का नाम',
  'PAN of the firm': 'फर्म का पैन',
  'Whether the firm is liable for audit? (Yes/No)': 'क्या फर्म लेखापरीक्षा के लिए दायी है? (हां/नहीं)',
  'Whether section 92E is applicable to firm? (Yes/ No)': 'क्या फर्म पर धारा 92E लागू है? (हां/ नहीं)',
  'Percentage Share in the profit of the firm': 'फर्म के लाभ में प्रतिशत हिस्सा',
  'Amount of share in the profit': 'लाभ में हिस्से की राशि',
  'Amount of interest due or received': 'देय या प्राप्त ब्याज की राशि',
  'Amount of remuneration due or received': 'देय या प्राप्त पारिश्रमिक की राशि',
  'Capital balance as on 31st March in the firm': 'फर्म में 31 मार्च को पूंजी शेष',
  'Total of share in the profit': 'लाभ में हिस्से का योग',
  'Total interest due or received': 'देय या प्राप्त कुल ब्याज',
  'Total remuneration due or received': 'देय या प्राप्त कुल पारिश्रमिक',
  'Total capital balance as on 31st March': '31 मार्च को कुल पूंजी शेष',
  // Schedule ESR
  'Expenditure of the nature referred to in section (1)': 'धारा में निर्दिष्ट प्रकृति का व्यय (1)',
  'Amount, if any, debited to profit and loss account (2)': 'लाभ और हानि खाते में नामे डाली गई राशि, यदि कोई हो (2)',
  'Amount of deduction allowable (3)': 'अनुमत कटौती की राशि (3)',
  'Amount of deduction in excess of the amount debited to profit and loss account (4) = (3) − (2)':
    'लाभ और हानि खाते में नामे डाली गई राशि से अधिक कटौती की राशि (4) = (3) − (2)',
  'Total': 'योग',
  '35(1)(i)': 'धारा 35(1)(i)',
  '35(1)(ii)': 'धारा 35(1)(ii)',
  '35(1)(iia)': 'धारा 35(1)(iia)',
  '35(1)(iii)': 'धारा 35(1)(iii)',
  '35(1)(iv)': 'धारा 35(1)(iv)',
  '35(2AA)': 'धारा 35(2AA)',
  '35(2AB)': 'धारा 35(2AB)',
  '35CCC': 'धारा 35CCC',
  '35CCD': 'धारा 35CCD',
};

/** The Hindi label of each key of those schedules whose English text has one. */
export const BUSINESS_HINDI_LABELS_BY_KEY: Record<string, string> = Object.fromEntries(
  Object.entries(fieldTranslations(staticMapITR3, /(?!)/).labels).flatMap(([key, text]) => {
    const hindi = LABELS_BY_TEXT[text];
    return hindi && SCHEDULES.test(key) ? [[key, hindi]] : [];
  }),
);

export const BUSINESS_HINDI_MESSAGES: Record<string, string> = {
  'Please select an Assessment Year from the Drop down in schedule 10AA': 'कृपया अनुसूची 10AA में ड्रॉपडाउन से निर्धारण वर्ष चुनें',
  'Please enter the Name of Person in schedule SPI': 'कृपया अनुसूची SPI में व्यक्ति का नाम दर्ज करें',
  'Invalid PAN. PAN format should be First 5 Alphabets, next 4 digits, then 1 Alphabet in Schedule SPI.':
    'अनुसूची SPI में अमान्य पैन। पैन का प्रारूप पहले 5 अक्षर, फिर 4 अंक, फिर 1 अक्षर होना चाहिए।',
  'Invalid Aadhaar in Schedule SPI': 'अनुसूची SPI में अमान्य आधार',
  'Please enter the Relationship in Schedule SPI': 'कृपया अनुसूची SPI में संबंध दर्ज करें',
  'Please enter the Amount in schedule SPI': 'कृपया अनुसूची SPI में राशि दर्ज करें',
  'Please select the Head of Income in which included in schedule SPI': 'कृपया अनुसूची SPI में वह आय शीर्ष चुनें जिसमें सम्मिलित है',
  // Schedule UD
  'Same Assessment Year cannot be selected more than once': 'एक ही निर्धारण वर्ष एक से अधिक बार नहीं चुना जा सकता',
  'Other AY should not exceed the AY 2025-26': 'अन्य निर्धारण वर्ष, निर्धारण वर्ष 2025-26 से आगे नहीं होना चाहिए',
  'The value in point 4 at each individual row should not exceed amount in point 3 - 3a.':
    'प्रत्येक पंक्ति में बिंदु 4 का मान बिंदु 3 - 3a की राशि से अधिक नहीं होना चाहिए।',
  'The value in point 7 at each individual row should not exceed amount in point 6': 'प्रत्येक पंक्ति में बिंदु 7 का मान बिंदु 6 की राशि से अधिक नहीं होना चाहिए',
  // Schedule IF
  'Please enter the Name of the Firm in schedule IF': 'कृपया अनुसूची IF में फर्म का नाम दर्ज करें',
  'Please enter PAN of the Firm in schedule IF.': 'कृपया अनुसूची IF में फर्म का पैन दर्ज करें।',
  'Enter 10 digit valid Pan  in schedule IF.': 'अनुसूची IF में 10 अंकों का मान्य पैन दर्ज करें।',
  'Invalid PAN. PAN format should be First 5 Alphabets, next 4 digits, then 1 Alphabet in schedule IF.':
    'अनुसूची IF में अमान्य पैन। पैन का प्रारूप पहले 5 अक्षर, फिर 4 अंक, फिर 1 अक्षर होना चाहिए।',
  'Please select an Option from Drop-Down in schedule IF': 'कृपया अनुसूची IF में ड्रॉपडाउन से विकल्प चुनें',
  'Please enter the Percentage share in the profit of the firm in schedule IF': 'कृपया अनुसूची IF में फर्म के लाभ में प्रतिशत हिस्सा दर्ज करें',
  'Please enter the amount of share in Profit in schedule IF': 'कृपया अनुसूची IF में लाभ में हिस्से की राशि दर्ज करें',
  'Please provide the amount of interest due or received in Schedule IF': 'कृपया अनुसूची IF में देय या प्राप्त ब्याज की राशि दें',
  'Please provide the amount of remuneration due or received in Schedule IF': 'कृपया अनुसूची IF में देय या प्राप्त पारिश्रमिक की राशि दें',
  'Please enter the capital Balance as on 31st March in the firm in schedule IF': 'कृपया अनुसूची IF में फर्म में 31 मार्च को पूंजी शेष दर्ज करें',
};
