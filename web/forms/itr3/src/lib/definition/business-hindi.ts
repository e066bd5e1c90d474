// Hindi of ITR-3's business-income schedules by their English text; the
// schedules repeat the same row labels (Schedule DCG those of Schedule DEP).
import { fieldTranslations } from 'orvane-shared/lib/form-kit/write-translations';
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
  '6. Total (1e + 2d + 3 + 4 + 5)': '6. कुल (1e + 2d + 3 + 4 + 5)',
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
  'Current assessment year': 'चालू निर्धारण वर्ष',
  'Depreciation Balance Carried forward to the Current year': 'चालू वर्ष में आगे लाया गया मूल्यह्रास शेष',
  'Allowance under section 35(4) Balance Carried forward to the next year': 'अगले वर्ष में आगे ले जाया गया धारा 35(4) के अंतर्गत भत्ते का शेष',
  'Unabsorbed depreciation and allowance under section 35(4)': 'अनामेलित मूल्यह्रास और धारा 35(4) के अंतर्गत भत्ता',
  'Assessment Year (2)': 'निर्धारण वर्ष (2)',
  'Amount of brought forward unabsorbed depreciation (3)': 'आगे लाए गए अनामेलित मूल्यह्रास की राशि (3)',
  'Amount as adjusted on account of opting for taxation under section 115BAC(1A) (3a)':
    'धारा 115BAC(1A) के अंतर्गत कराधान का विकल्प चुनने के कारण समायोजित राशि (3a)',
  'Amount of depreciation set-off against the current year income (4)': 'चालू वर्ष की आय के विरुद्ध समायोजित मूल्यह्रास की राशि (4)',
  'Balance carried forward to the next year (5)': 'अगले वर्ष में आगे ले जाया गया शेष (5)',
  'Amount of brought forward unabsorbed allowance (6)': 'आगे लाए गए अनामेलित भत्ते की राशि (6)',
  'Amount of allowance set-off against the current year income (7)': 'चालू वर्ष की आय के विरुद्ध समायोजित भत्ते की राशि (7)',
  'Balance Carried forward to the next year (8)': 'अगले वर्ष में आगे ले जाया गया शेष (8)',
  'Total of brought forward unabsorbed depreciation (3)': 'आगे लाए गए अनामेलित मूल्यह्रास का योग (3)',
  'Total amount as adjusted on account of opting for taxation under section 115BAC(1A) (3a)':
    'धारा 115BAC(1A) के अंतर्गत कराधान का विकल्प चुनने के कारण समायोजित कुल राशि (3a)',
  'Total depreciation set-off against the current year income (4)': 'चालू वर्ष की आय के विरुद्ध समायोजित कुल मूल्यह्रास (4)',
  'Total depreciation balance carried forward to the next year (5)': 'अगले वर्ष में आगे ले जाया गया कुल मूल्यह्रास शेष (5)',
  'Total of brought forward unabsorbed allowance (6)': 'आगे लाए गए अनामेलित भत्ते का योग (6)',
  'Total allowance set-off against the current year income (7)': 'चालू वर्ष की आय के विरुद्ध समायोजित कुल भत्ता (7)',
  'Total allowance balance carried forward to the next year (8)': 'अगले वर्ष में आगे ले जाया गया कुल भत्ता शेष (8)',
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
  // Schedules DPM and DOA
  'Plant and machinery': 'संयंत्र और मशीनरी',
  'Rate 15%': 'दर 15%',
  '(i) 15': '(i) दर 15',
  'Rate 30%': 'दर 30%',
  '(ii) 30': '(ii) दर 30',
  'Rate 40%': 'दर 40%',
  '(iii) 40': '(iii) दर 40',
  'Rate 45%': 'दर 45%',
  '(iv) 45': '(iv) दर 45',
  '3a. Written down value on the first day of previous year': '3a. पिछले वर्ष के पहले दिन मूल्यह्रास उपरांत मूल्य',
  '3b. Adjustment as per second proviso to sub-section (3) of section 115BAC read with rule 5':
    '3b. नियम 5 के साथ पठित धारा 115BAC की उप-धारा (3) के द्वितीय परंतुक के अनुसार समायोजन',
  '3. Total (3a + 3b)': '3. योग (3a + 3b)',
  '4. Additions for a period of 180 days or more in the previous year': '4. पिछले वर्ष में 180 दिन या अधिक की अवधि के लिए परिवर्धन',
  '5. Consideration or other realization during the previous year out of 3a or 4': '5. 3a या 4 में से पिछले वर्ष के दौरान प्रतिफल या अन्य वसूली',
  '6. Amount on which depreciation at full rate to be allowed (3a + 4 - 5) (enter 0, if result is negative)':
    '6. वह राशि जिस पर पूर्ण दर से मूल्यह्रास अनुमत होगा (3a + 4 - 5) (परिणाम ऋणात्मक हो तो 0 दर्ज करें)',
  '7. Additions for a period of less than 180 days in the previous year': '7. पिछले वर्ष में 180 दिन से कम की अवधि के लिए परिवर्धन',
  '8. Consideration or other realizations during the year out of 7': '8. 7 में से वर्ष के दौरान प्रतिफल या अन्य वसूली',
  '9. Amount on which depreciation at half rate to be allowed (7 - 8) (enter 0, if result is negative)':
    '9. वह राशि जिस पर आधी दर से मूल्यह्रास अनुमत होगा (7 - 8) (परिणाम ऋणात्मक हो तो 0 दर्ज करें)',
  '10. Depreciation on 6 at full rate': '10. 6 पर पूर्ण दर से मूल्यह्रास',
  '11. Depreciation on 9 at half rate': '11. 9 पर आधी दर से मूल्यह्रास',
  '12. Additional depreciation, if any, on 4': '12. 4 पर अतिरिक्त मूल्यह्रास, यदि कोई हो',
  '13. Additional depreciation, if any, on 7': '13. 7 पर अतिरिक्त मूल्यह्रास, यदि कोई हो',
  '14. Additional depreciation relating to immediately preceding year on asset put to use for less than 180 days':
    '14. 180 दिन से कम के लिए उपयोग में लाई गई आस्ति पर ठीक पिछले वर्ष से संबंधित अतिरिक्त मूल्यह्रास',
  '15. Total depreciation': '15. कुल मूल्यह्रास',
  '16. Depreciation disallowed under section 38(2) of the I.T. Act (out of column 15)':
    '16. आयकर अधिनियम की धारा 38(2) के अंतर्गत अननुमत मूल्यह्रास (कॉलम 15 में से)',
  '17. Net aggregate depreciation (15 - 16)': '17. शुद्ध कुल मूल्यह्रास (15 - 16)',
  '18. Proportionate aggregate depreciation allowable in the event of succession, amalgamation, demerger etc. (out of column 17)':
    '18. उत्तराधिकार, समामेलन, निर्विलयन आदि की स्थिति में अनुमत आनुपातिक कुल मूल्यह्रास (कॉलम 17 में से)',
  '19. Expenditure incurred in connection with transfer of asset/ assets': '19. आस्ति/ आस्तियों के अंतरण के संबंध में किया गया व्यय',
  '20. Capital gains/ loss under section 50 (enter negative only if block ceases to exist)':
    '20. धारा 50 के अंतर्गत पूंजीगत अभिलाभ/ हानि (ऋणात्मक केवल तभी दर्ज करें जब ब्लॉक का अस्तित्व समाप्त हो जाए)',
  '21. Written down value on the last day of previous year (enter 0 if result is negative)':
    '21. पिछले वर्ष के अंतिम दिन मूल्यह्रास उपरांत मूल्य (परिणाम ऋणात्मक हो तो 0 दर्ज करें)',
  'Block of assets': 'आस्तियों का ब्लॉक',
  'Land': 'भूमि',
  'Rate nil (i)': 'दर शून्य (i)',
  '3. Written down value on the first day of previous year': '3. पिछले वर्ष के पहले दिन मूल्यह्रास उपरांत मूल्य',
  '18. Written down value on the last day of previous year (enter 0 if result is negative)':
    '18. पिछले वर्ष के अंतिम दिन मूल्यह्रास उपरांत मूल्य (परिणाम ऋणात्मक हो तो 0 दर्ज करें)',
  'Building (not including land)': 'भवन (भूमि को छोड़कर)',
  'Rate 5%': 'दर 5%',
  'Rate5% (ii)': 'दर 5% (ii)',
  'Rate 10%': 'दर 10%',
  'Rate10% (iii)': 'दर 10% (iii)',
  'Rate40% (iv)': 'दर 40% (iv)',
  'Furniture and Fittings': 'फर्नीचर और फिटिंग',
  'Rate10% (v)': 'दर 10% (v)',
  'Intangible assets': 'अमूर्त आस्तियां',
  'Rate 25%': 'दर 25%',
  'Rate25% (vi)': 'दर 25% (vi)',
  'Ships': 'जलयान',
  'Rate 20%': 'दर 20%',
  'Rate20% (vii)': 'दर 20% (vii)',
  '5. Consideration or other realization during the previous year out of 3 or 4': '5. 3 या 4 में से पिछले वर्ष के दौरान प्रतिफल या अन्य वसूली',
  '6. Amount on which depreciation at full rate to be allowed (3 + 4 - 5) (enter 0, if result is negative)':
    '6. वह राशि जिस पर पूर्ण दर से मूल्यह्रास अनुमत होगा (3 + 4 - 5) (परिणाम ऋणात्मक हो तो 0 दर्ज करें)',
  '12. Total depreciation': '12. कुल मूल्यह्रास',
  '13. Depreciation disallowed under section 38(2) of the I.T. Act (out of column 12)':
    '13. आयकर अधिनियम की धारा 38(2) के अंतर्गत अननुमत मूल्यह्रास (कॉलम 12 में से)',
  '14. Net aggregate depreciation (12 - 13)': '14. शुद्ध कुल मूल्यह्रास (12 - 13)',
  '15. Proportionate aggregate depreciation allowable in the event of succession, amalgamation, demerger etc. (out of column 14)':
    '15. उत्तराधिकार, समामेलन, निर्विलयन आदि की स्थिति में अनुमत आनुपातिक कुल मूल्यह्रास (कॉलम 14 में से)',
  '16. Expenditure incurred in connection with transfer of asset/ assets': '16. आस्ति/ आस्तियों के अंतरण के संबंध में किया गया व्यय',
  '17. Capital gains/ loss under section 50 (enter negative only if block ceases to exist)':
    '17. धारा 50 के अंतर्गत पूंजीगत अभिलाभ/ हानि (ऋणात्मक केवल तभी दर्ज करें जब ब्लॉक का अस्तित्व समाप्त हो जाए)',
  // Schedule BP
  '1. Profit before tax as per profit and loss account (item 60, 61(ii), 62(ii), 63(ii), 64(iii) and 65(iv) of Part A-P&L)':
    '1. लाभ और हानि खाते के अनुसार कर पूर्व लाभ (भाग क-पी&एल की मद 60, 61(ii), 62(ii), 63(ii), 64(iii) और 65(iv))',
  '2a. Net profit or loss from speculative business included in 1 (enter –ve sign in case of loss)':
    '2a. 1 में सम्मिलित सट्टा कारबार से शुद्ध लाभ या हानि (हानि की स्थिति में –ve चिह्न दर्ज करें)',
  '2b. Net profit or Loss from Specified Business u/s 35AD included in 1 (enter –ve sign in case of loss)':
    '2b. 1 में सम्मिलित धारा 35AD के अंतर्गत विनिर्दिष्ट कारबार से शुद्ध लाभ या हानि (हानि की स्थिति में –ve चिह्न दर्ज करें)',
  '3. Income/ receipts credited to profit and loss account considered under other heads of income or chargeable u/s 115BBF/ 115BBG/ 115BBH':
    '3. लाभ और हानि खाते में जमा आय/ प्राप्तियां जो आय के अन्य शीर्षों के अंतर्गत मानी गई हैं या धारा 115BBF/ 115BBG/ 115BBH के अंतर्गत प्रभार्य हैं',
  '3a. Salaries': '3a. वेतन',
  '3b. House property': '3b. गृह संपत्ति',
  '3c. Capital gains': '3c. पूंजीगत अभिलाभ',
  '3d. Other sources (3d(i) + 3d(ii))': '3d. अन्य स्रोत (3d(i) + 3d(ii))',
  '3d(i). Dividend Income': '3d(i). लाभांश आय',
  '3d(ii). Other than Dividend Income': '3d(ii). लाभांश आय के अतिरिक्त',
  '3e. u/s 115BBF': '3e. धारा 115BBF के अंतर्गत',
  '3f. u/s 115BBG': '3f. धारा 115BBG के अंतर्गत',
  '3g. u/s 115BBH (net of Cost of Acquisition)': '3g. धारा 115BBH के अंतर्गत (अर्जन लागत घटाकर)',
  '4a. Profit or loss included in 1, which is referred to in section 44AD/ 44ADA/ 44AE/ 44B/ 44BB/ 44BBA/ 44BBC/ 44BBD/ 44DA/ Chapter-XII-G/ First Schedule of Income-tax Act':
    '4a. 1 में सम्मिलित लाभ या हानि, जो धारा 44AD/ 44ADA/ 44AE/ 44B/ 44BB/ 44BBA/ 44BBC/ 44BBD/ 44DA/ अध्याय-XII-G/ आयकर अधिनियम की प्रथम अनुसूची में निर्दिष्ट है',
  '4a. Total of profit or loss referred to in sections 44AD to 44DA (4a(1) to 4a(9))':
    '4a. धारा 44AD से 44DA में निर्दिष्ट लाभ या हानि का योग (4a(1) से 4a(9))',
  'Profit or loss included in 1 by section': '1 में सम्मिलित लाभ या हानि, धारा अनुसार',
  '4b. Profit and gains from activities covered under rule 7, 7A, 7B(1), 7B(1A) and 8':
    '4b. नियम 7, 7A, 7B(1), 7B(1A) और 8 के अंतर्गत आने वाले क्रियाकलापों से लाभ और अभिलाभ',
  '4b. Total profit from activities covered under rules 7, 7A, 7B(1), 7B(1A) and 8 (4b(i) to 4b(v))':
    '4b. नियम 7, 7A, 7B(1), 7B(1A) और 8 के अंतर्गत आने वाले क्रियाकलापों से कुल लाभ (4b(i) से 4b(v))',
  'Profit from activities covered under the rules': 'नियमों के अंतर्गत आने वाले क्रियाकलापों से लाभ',
  '5. Income credited to Profit and Loss account (included in 1) which is exempt':
    '5. लाभ और हानि खाते में जमा आय (1 में सम्मिलित) जो छूट प्राप्त है',
  '5a. Share of income from firm(s)': '5a. फर्म(मों) से आय का हिस्सा',
  '5b. Share of income from AOP/ BOI': '5b. एओपी/ बीओआई से आय का हिस्सा',
  '5c. Any other exempt income (5c(i) + 5c(ii))': '5c. कोई अन्य छूट प्राप्त आय (5c(i) + 5c(ii))',
  'Any other exempt income (specify nature and amount)': 'कोई अन्य छूट प्राप्त आय (प्रकृति और राशि बताएं)',
  '5c(i). Nature': '5c(i). प्रकृति',
  '5c(i). Dividend Income': '5c(i). लाभांश आय',
  'Nature': 'प्रकृति',
  'Amount': 'राशि',
  '5d. Total exempt income (5a + 5b + 5c)': '5d. कुल छूट प्राप्त आय (5a + 5b + 5c)',
  '5A. Income/ receipts credited to profit and loss account but not chargeable to tax':
    '5A. लाभ और हानि खाते में जमा आय/ प्राप्तियां जो कर से प्रभार्य नहीं हैं',
  '6. Balance (1 – 2a – 2b – 3a – 3b – 3c – 3d – 3e – 3f – 3g – 4a – 4b – 5d – 5A)':
    '6. शेष (1 – 2a – 2b – 3a – 3b – 3c – 3d – 3e – 3f – 3g – 4a – 4b – 5d – 5A)',
  '7. Expenses debited to profit and loss account considered under other heads of income or related to income chargeable u/s 115BBF/ 115BBG/ 115BBH':
    '7. लाभ और हानि खाते में नामे डाले गए व्यय जो आय के अन्य शीर्षों के अंतर्गत माने गए हैं या धारा 115BBF/ 115BBG/ 115BBH के अंतर्गत प्रभार्य आय से संबंधित हैं',
  '7a. Salaries': '7a. वेतन',
  '7b. House property': '7b. गृह संपत्ति',
  '7c. Capital gains': '7c. पूंजीगत अभिलाभ',
  '7d. Other sources': '7d. अन्य स्रोत',
  '7e. u/s 115BBF': '7e. धारा 115BBF के अंतर्गत',
  '7f. u/s 115BBG': '7f. धारा 115BBG के अंतर्गत',
  '7g. u/s 115BBH (other than Cost of Acquisition)': '7g. धारा 115BBH के अंतर्गत (अर्जन लागत के अतिरिक्त)',
  '8a. Expenses debited to profit and loss account which relate to exempt income':
    '8a. लाभ और हानि खाते में नामे डाले गए व्यय जो छूट प्राप्त आय से संबंधित हैं',
  '8b. Expenses debited to profit and loss account which relate to exempt income and disallowed u/s 14A (16 of Part A-OI)':
    '8b. लाभ और हानि खाते में नामे डाले गए व्यय जो छूट प्राप्त आय से संबंधित हैं और धारा 14A के अंतर्गत अननुमत हैं (भाग क-ओआई का 16)',
  '9. Total (7a + 7b + 7c + 7d + 7e + 7f + 7g + 8a + 8b)': '9. योग (7a + 7b + 7c + 7d + 7e + 7f + 7g + 8a + 8b)',
  '10. Adjusted profit or loss (6 + 9)': '10. समायोजित लाभ या हानि (6 + 9)',
  '11. Depreciation and amortisation debited to profit and loss account': '11. लाभ और हानि खाते में नामे डाला गया मूल्यह्रास और परिशोधन',
  '12. Depreciation allowable under Income-tax Act': '12. आयकर अधिनियम के अंतर्गत अनुमत मूल्यह्रास',
  '12i. Depreciation allowable under section 32(1)(ii) and 32(1)(iia) (item 6 of Schedule DEP)':
    '12i. धारा 32(1)(ii) और 32(1)(iia) के अंतर्गत अनुमत मूल्यह्रास (अनुसूची DEP की मद 6)',
  '12ii. Depreciation allowable under section 32(1)(i) (Make your own computation refer Appendix-IA of IT Rules)':
    '12ii. धारा 32(1)(i) के अंतर्गत अनुमत मूल्यह्रास (स्वयं गणना करें, आयकर नियमों का परिशिष्ट-IA देखें)',
  '12iii. Total (12i + 12ii)': '12iii. योग (12i + 12ii)',
  '13. Profit or loss after adjustment for depreciation (10 + 11 – 12iii)': '13. मूल्यह्रास के समायोजन के बाद लाभ या हानि (10 + 11 – 12iii)',
  '14. Amounts debited to the profit and loss account, to the extent disallowable under section 36 (6r of Part A-OI)':
    '14. लाभ और हानि खाते में नामे डाली गई राशियां, उस सीमा तक जितनी धारा 36 के अंतर्गत अननुमत हैं (भाग क-ओआई का 6r)',
  '15. Amounts debited to the profit and loss account, to the extent disallowable under section 37 (7j of Part A-OI)':
    '15. लाभ और हानि खाते में नामे डाली गई राशियां, उस सीमा तक जितनी धारा 37 के अंतर्गत अननुमत हैं (भाग क-ओआई का 7j)',
  '16. Amounts debited to the profit and loss account, to the extent disallowable under section 40 (8Aj of Part A-OI)':
    '16. लाभ और हानि खाते में नामे डाली गई राशियां, उस सीमा तक जितनी धारा 40 के अंतर्गत अननुमत हैं (भाग क-ओआई का 8Aj)',
  '17. Amounts debited to the profit and loss account, to the extent disallowable under section 40A (9f of Part A-OI)':
    '17. लाभ और हानि खाते में नामे डाली गई राशियां, उस सीमा तक जितनी धारा 40A के अंतर्गत अननुमत हैं (भाग क-ओआई का 9f)',
  '18. Any amount debited to profit and loss account of the previous year but disallowable under section 43B (11h of Part A-OI)':
    '18. पिछले वर्ष के लाभ और हानि खाते में नामे डाली गई कोई राशि जो धारा 43B के अंतर्गत अननुमत है (भाग क-ओआई का 11h)',
  '4a(1). Section 44AD': '4a(1). धारा 44AD',
  '4a(2). Section 44ADA': '4a(2). धारा 44ADA',
  '4a(3). Section 44AE': '4a(3). धारा 44AE',
  '4a(4). Section 44B': '4a(4). धारा 44B',
  '4a(5). Section 44BB': '4a(5). धारा 44BB',
  '4a(6). Section 44BBA': '4a(6). धारा 44BBA',
  '4a(7). Section 44BBC': '4a(7). धारा 44BBC',
  '4a(8). Section 44BBD': '4a(8). धारा 44BBD',
  '4a(9). Section 44DA': '4a(9). धारा 44DA',
  '4b(i). Profit from activities covered under rule 7': '4b(i). नियम 7 के अंतर्गत आने वाले क्रियाकलापों से लाभ',
  '4b(ii). Profit from activities covered under rule 7A': '4b(ii). नियम 7A के अंतर्गत आने वाले क्रियाकलापों से लाभ',
  '4b(iii). Profit from activities covered under rule 7B(1)': '4b(iii). नियम 7B(1) के अंतर्गत आने वाले क्रियाकलापों से लाभ',
  '4b(iv). Profit from activities covered under rule 7B(1A)': '4b(iv). नियम 7B(1A) के अंतर्गत आने वाले क्रियाकलापों से लाभ',
  '4b(v). Profit from activities covered under rule 8': '4b(v). नियम 8 के अंतर्गत आने वाले क्रियाकलापों से लाभ',
  // Schedule BP, items 19 onward
  '19. Interest disallowable under section 23 of the Micro, Small and Medium Enterprises Development Act, 2006':
    '19. सूक्ष्म, लघु और मध्यम उद्यम विकास अधिनियम, 2006 की धारा 23 के अंतर्गत अननुमत ब्याज',
  '20. Deemed income under section 41': '20. धारा 41 के अंतर्गत मानी गई आय',
  '21. Deemed income under section 32AD/ 33AB/ 33ABA/ 35ABA/ 35ABB/ 40A(3A)/ 72A/ 80HHD/ 80-IA':
    '21. धारा 32AD/ 33AB/ 33ABA/ 35ABA/ 35ABB/ 40A(3A)/ 72A/ 80HHD/ 80-IA के अंतर्गत मानी गई आय',
  '21. Total deemed income (21a to 21i)': '21. कुल मानी गई आय (21a से 21i)',
  '22. Deemed income under section 43CA': '22. धारा 43CA के अंतर्गत मानी गई आय',
  '23. Any other item of addition under sections 28 to 44DA': '23. धारा 28 से 44DA के अंतर्गत परिवर्धन की कोई अन्य मद',
  '24. Any other income not included in profit and loss account/ any other expense not allowable':
    '24. लाभ और हानि खाते में सम्मिलित न की गई कोई अन्य आय/ कोई अन्य अननुमत व्यय',
  '24. Total (24a + 24b + 24c + 24d + 24e)': '24. योग (24a + 24b + 24c + 24d + 24e)',
  '24a. Salary': '24a. वेतन',
  '24b. Bonus': '24b. बोनस',
  '24c. Commission': '24c. कमीशन',
  '24d. Interest': '24d. ब्याज',
  '24e. Others': '24e. अन्य',
  '25. Increase in profit or decrease in loss because of deviation, if any, as per Income Computation Disclosure Standards notified under section 145(2) (column 3a + 4d of Part A-OI)':
    '25. धारा 145(2) के अंतर्गत अधिसूचित आय संगणना और प्रकटीकरण मानकों के अनुसार विचलन, यदि कोई हो, के कारण लाभ में वृद्धि या हानि में कमी (भाग क-ओआई का कॉलम 3a + 4d)',
  '26. Total of 14 to 25': '26. 14 से 25 का योग',
  '27. Deduction allowable under section 32(1)(iii)': '27. धारा 32(1)(iii) के अंतर्गत अनुमत कटौती',
  '28. Deduction allowable under section 35 or 35CCC or 35CCD in excess of the amount debited to profit and loss account (item x(4) of Schedule ESR)':
    '28. लाभ और हानि खाते में नामे डाली गई राशि से अधिक धारा 35 या 35CCC या 35CCD के अंतर्गत अनुमत कटौती (अनुसूची ESR की मद x(4))',
  '29. Amount of deduction under section 40 which was disallowed in an earlier year and is allowable now (8B of Part A-OI)':
    '29. धारा 40 के अंतर्गत कटौती की राशि जो किसी पूर्व वर्ष में अननुमत की गई थी और अब अनुमत है (भाग क-ओआई का 8B)',
  '30. Amount of deduction under section 43B which was disallowed in an earlier year and is allowable now (10h of Part A-OI)':
    '30. धारा 43B के अंतर्गत कटौती की राशि जो किसी पूर्व वर्ष में अननुमत की गई थी और अब अनुमत है (भाग क-ओआई का 10h)',
  '31. Any other amount allowable as deduction': '31. कटौती के रूप में अनुमत कोई अन्य राशि',
  '32. Decrease in profit or increase in loss because of deviation, if any, as per Income Computation Disclosure Standards notified under section 145(2) (column 3b + 4e of Part A-OI)':
    '32. धारा 145(2) के अंतर्गत अधिसूचित आय संगणना और प्रकटीकरण मानकों के अनुसार विचलन, यदि कोई हो, के कारण लाभ में कमी या हानि में वृद्धि (भाग क-ओआई का कॉलम 3b + 4e)',
  '33. Total of 27 to 32': '33. 27 से 32 का योग',
  '34. Income (13 + 26 – 33)': '34. आय (13 + 26 – 33)',
  '35. Deemed income under section 44AD/ 44ADA/ 44AE/ 44B/ 44BB/ 44BBA/ 44BBC/ 44BBD/ 44DA/ Chapter-XII-G/ First Schedule of Income-tax Act':
    '35. धारा 44AD/ 44ADA/ 44AE/ 44B/ 44BB/ 44BBA/ 44BBC/ 44BBD/ 44DA/ अध्याय-XII-G/ आयकर अधिनियम की प्रथम अनुसूची के अंतर्गत मानी गई आय',
  '35viii. Total (35i to 35vii)': '35viii. योग (35i से 35vii)',
  '36. Net profit or loss from business or profession other than speculative and specified business (34 + 35viii)':
    '36. सट्टा और विनिर्दिष्ट कारबार के अतिरिक्त कारबार या वृत्ति से शुद्ध लाभ या हानि (34 + 35viii)',
  '37. Net profit or loss from business or profession other than speculative business and specified business, after applying rule 7A, 7B or 8, if applicable':
    '37. नियम 7A, 7B या 8, यदि लागू हो, लागू करने के बाद सट्टा कारबार और विनिर्दिष्ट कारबार के अतिरिक्त कारबार या वृत्ति से शुद्ध लाभ या हानि',
  '37a. Income chargeable under Rule 7': '37a. नियम 7 के अंतर्गत प्रभार्य आय',
  '37f. Income other than Rule 7A, 7B and 8 (item 36)': '37f. नियम 7A, 7B और 8 के अतिरिक्त आय (मद 36)',
  '37g. Total (37a + 37b + 37c + 37d + 37e + 37f)': '37g. योग (37a + 37b + 37c + 37d + 37e + 37f)',
  '38. Balance of income deemed to be from agriculture, after applying Rule 7, 7A, 7B(1), 7B(1A) and 8 for the purpose of aggregation of income (4b – (37a + 37b + 37c + 37d + 37e))':
    '38. आय के समुच्चयन के प्रयोजन के लिए नियम 7, 7A, 7B(1), 7B(1A) और 8 लागू करने के बाद कृषि से मानी गई आय का शेष (4b – (37a + 37b + 37c + 37d + 37e))',
  'B. Computation of income from speculative business': 'ख. सट्टा कारबार से आय की संगणना',
  '39. Net profit or loss from speculative business as per profit or loss account (item 2a)':
    '39. लाभ या हानि खाते के अनुसार सट्टा कारबार से शुद्ध लाभ या हानि (मद 2a)',
  '40. Additions in accordance with section 28 to 44DA': '40. धारा 28 से 44DA के अनुसार परिवर्धन',
  '41. Deductions in accordance with section 28 to 44DA': '41. धारा 28 से 44DA के अनुसार कटौतियां',
  '42. Income from speculative business (39 + 40 – 41) (if loss, take the figure to 6ix of schedule CFL)':
    '42. सट्टा कारबार से आय (39 + 40 – 41) (हानि होने पर, आंकड़ा अनुसूची CFL के 6ix में ले जाएं)',
  'C. Computation of income from specified business under section 35AD': 'ग. धारा 35AD के अंतर्गत विनिर्दिष्ट कारबार से आय की संगणना',
  '43. Net profit or loss from specified business as per profit or loss account (item 2b)':
    '43. लाभ या हानि खाते के अनुसार विनिर्दिष्ट कारबार से शुद्ध लाभ या हानि (मद 2b)',
  '44. Additions in accordance with section 28 to 44DA': '44. धारा 28 से 44DA के अनुसार परिवर्धन',
  '45. Deductions in accordance with section 28 to 44DA (other than deduction under section (i) 35AD, (ii) 32 or 35 on which deduction u/s 35AD is claimed)':
    '45. धारा 28 से 44DA के अनुसार कटौतियां (धारा (i) 35AD, (ii) 32 या 35 के अंतर्गत कटौती के अतिरिक्त, जिन पर धारा 35AD के अंतर्गत कटौती का दावा किया गया है)',
  '46. Profit or loss from specified business (43 + 44 – 45)': '46. विनिर्दिष्ट कारबार से लाभ या हानि (43 + 44 – 45)',
  '47. Deductions in accordance with section 35AD(1)': '47. धारा 35AD(1) के अनुसार कटौतियां',
  '48. Income from Specified Business (46 – 47) (if loss, take the figure to 7ix of schedule CFL)':
    '48. विनिर्दिष्ट कारबार से आय (46 – 47) (हानि होने पर, आंकड़ा अनुसूची CFL के 7ix में ले जाएं)',
  '49. Relevant clause of sub-section (5) of section 35AD which covers the specified business':
    '49. धारा 35AD की उप-धारा (5) का संबंधित खंड जिसमें विनिर्दिष्ट कारबार आता है',
  'Relevant clause of section 35AD(5)': 'धारा 35AD(5) का संबंधित खंड',
  'D. Income chargeable under the head \'Profits and gains from business or profession\' (A37 + B42 + C48) (take B42 and C48 as nil, if loss)':
    'घ. \'कारबार या वृत्ति के लाभ और अभिलाभ\' शीर्ष के अंतर्गत प्रभार्य आय (A37 + B42 + C48) (हानि होने पर B42 और C48 को शून्य लें)',
  'E. Intra head set off of business loss of current year': 'ङ. चालू वर्ष की कारबार हानि का शीर्ष के भीतर समायोजन',
  'Type of Business Income': 'कारबार आय का प्रकार',
  'i. Loss to be set off (Fill this row only if figure is negative)': 'i. समायोजित की जाने वाली हानि (यह पंक्ति केवल तभी भरें जब आंकड़ा ऋणात्मक हो)',
  'i. Loss to be set off (1) (amount of A37g as a positive figure)': 'i. समायोजित की जाने वाली हानि (1) (A37g की राशि धनात्मक आंकड़े के रूप में)',
  'ii. Income from speculative business': 'ii. सट्टा कारबार से आय',
  'iii. Income from specified business': 'iii. विनिर्दिष्ट कारबार से आय',
  'iv. Total loss set off (ii + iii)': 'iv. कुल समायोजित हानि (ii + iii)',
  'iv. Total loss set off (2)': 'iv. कुल समायोजित हानि (2)',
  'v. Loss remaining after set off (i – iv)': 'v. समायोजन के बाद शेष हानि (i – iv)',
  'v. Loss remaining after set off (1)': 'v. समायोजन के बाद शेष हानि (1)',
  'ii. Income of current year (1)': 'ii. चालू वर्ष की आय (1)',
  'ii. Business loss set off (2)': 'ii. समायोजित कारबार हानि (2)',
  'ii. Business income remaining after set off (3) = (1) – (2)': 'ii. समायोजन के बाद शेष कारबार आय (3) = (1) – (2)',
  'iii. Income of current year (1)': 'iii. चालू वर्ष की आय (1)',
  'iii. Business loss set off (2)': 'iii. समायोजित कारबार हानि (2)',
  'iii. Business income remaining after set off (3) = (1) – (2)': 'iii. समायोजन के बाद शेष कारबार आय (3) = (1) – (2)',
  '21a. Section 32AD': '21a. धारा 32AD',
  '21b. Section 33AB': '21b. धारा 33AB',
  '21c. Section 33ABA': '21c. धारा 33ABA',
  '21d. Section 35ABA': '21d. धारा 35ABA',
  '21e. Section 35ABB': '21e. धारा 35ABB',
  '21f. Section 40A(3A)': '21f. धारा 40A(3A)',
  '21g. Section 72A': '21g. धारा 72A',
  '21h. Section 80HHD': '21h. धारा 80HHD',
  '21i. Section 80-IA': '21i. धारा 80-IA',
  '35i. Section 44AD': '35i. धारा 44AD',
  '35ii. Section 44ADA': '35ii. धारा 44ADA',
  '35iii. Section 44AE': '35iii. धारा 44AE',
  '35iv. Section 44B': '35iv. धारा 44B',
  '35v. Section 44BB': '35v. धारा 44BB',
  '35via. Section 44BBA': '35via. धारा 44BBA',
  '35vib. Section 44BBC': '35vib. धारा 44BBC',
  '35vic. Section 44BBD': '35vic. धारा 44BBD',
  '35vii. Section 44DA': '35vii. धारा 44DA',
  '37b. Deemed income chargeable under Rule 7A': '37b. नियम 7A के अंतर्गत प्रभार्य मानी गई आय',
  '37c. Deemed income chargeable under Rule 7B(1)': '37c. नियम 7B(1) के अंतर्गत प्रभार्य मानी गई आय',
  '37d. Deemed income chargeable under Rule 7B(1A)': '37d. नियम 7B(1A) के अंतर्गत प्रभार्य मानी गई आय',
  '37e. Deemed income chargeable under Rule 8': '37e. नियम 8 के अंतर्गत प्रभार्य मानी गई आय',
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
  // Schedules DPM and DOA
  'The calculated value of Capital Gain/Loss u/s 50 in Sl.No 20 is {{dynamicKey}} and is different from what has been entered by you (value entered by user). Please enter correct value of sale consideration in Sl.No 5 or 8 of this schedule. Else the entered value will be replaced with the calculated value.':
    'क्रम सं. 20 में धारा 50 के अंतर्गत पूंजीगत अभिलाभ/हानि का परिकलित मान {{dynamicKey}} है और यह आपके द्वारा दर्ज मान (उपयोगकर्ता द्वारा दर्ज मान) से भिन्न है। कृपया इस अनुसूची के क्रम सं. 5 या 8 में विक्रय प्रतिफल का सही मान दर्ज करें। अन्यथा दर्ज मान को परिकलित मान से बदल दिया जाएगा।',
  'The calculated value of Capital Gain/Loss u/s 50 in Sl.No 17 is {{dynamicKey}} and is different from what has been entered by you (value entered by user). Please enter correct value of sale consideration in Sl.No 5 or 8 of this schedule. Else the entered value will be replaced with the calculated value.':
    'क्रम सं. 17 में धारा 50 के अंतर्गत पूंजीगत अभिलाभ/हानि का परिकलित मान {{dynamicKey}} है और यह आपके द्वारा दर्ज मान (उपयोगकर्ता द्वारा दर्ज मान) से भिन्न है। कृपया इस अनुसूची के क्रम सं. 5 या 8 में विक्रय प्रतिफल का सही मान दर्ज करें। अन्यथा दर्ज मान को परिकलित मान से बदल दिया जाएगा।',
  'The calculated value of Capital Gain/Loss u/s 50 in Sl.No 17 is {{dynamicKey}}\' and is different from what has been entered by you (value entered by user). Please enter correct value of sale consideration in Sl.No 5 or 8 of this schedule. Else the entered value will be replaced with the calculated value.':
    'क्रम सं. 17 में धारा 50 के अंतर्गत पूंजीगत अभिलाभ/हानि का परिकलित मान {{dynamicKey}} है और यह आपके द्वारा दर्ज मान (उपयोगकर्ता द्वारा दर्ज मान) से भिन्न है। कृपया इस अनुसूची के क्रम सं. 5 या 8 में विक्रय प्रतिफल का सही मान दर्ज करें। अन्यथा दर्ज मान को परिकलित मान से बदल दिया जाएगा।',
  'Amount cannot be more than amount in \'Total depreciation': 'राशि \'कुल मूल्यह्रास\' की राशि से अधिक नहीं हो सकती',
  'Sl no 18 can not more than Sl no 17': 'क्रम सं. 18, क्रम सं. 17 से अधिक नहीं हो सकता',
  'Sl no 13 can not more than Sl no 12': 'क्रम सं. 13, क्रम सं. 12 से अधिक नहीं हो सकता',
  'Sl no 15 can not more than Sl no 14': 'क्रम सं. 15, क्रम सं. 14 से अधिक नहीं हो सकता',
  'Block Depreciation - Plant and Machinery @ \'15(i)\' ceases to exist.':
    'ब्लॉक मूल्यह्रास - संयंत्र और मशीनरी @ \'15(i)\' का अस्तित्व समाप्त हो गया है।',
  'Block Depreciation - Plant and Machinery @ \'30(i)\' ceases to exist.':
    'ब्लॉक मूल्यह्रास - संयंत्र और मशीनरी @ \'30(i)\' का अस्तित्व समाप्त हो गया है।',
  'Block Depreciation - Plant and Machinery @ \'40(iii)\' ceases to exist.':
    'ब्लॉक मूल्यह्रास - संयंत्र और मशीनरी @ \'40(iii)\' का अस्तित्व समाप्त हो गया है।',
  'Block Depreciation - Plant and Machinery @ \'45(iv)\' ceases to exist.':
    'ब्लॉक मूल्यह्रास - संयंत्र और मशीनरी @ \'45(iv)\' का अस्तित्व समाप्त हो गया है।',
  'Block Depreciation - Other Assets @\'Building Rate 5%\' ceases to exist':
    'ब्लॉक मूल्यह्रास - अन्य आस्तियां @\'भवन दर 5%\' का अस्तित्व समाप्त हो गया है',
  'Block Depreciation - Other Assets @\'Building Rate 10%\' ceases to exist':
    'ब्लॉक मूल्यह्रास - अन्य आस्तियां @\'भवन दर 10%\' का अस्तित्व समाप्त हो गया है',
  'Block Depreciation - Other Assets @\'Building Rate 40%\' ceases to exist':
    'ब्लॉक मूल्यह्रास - अन्य आस्तियां @\'भवन दर 40%\' का अस्तित्व समाप्त हो गया है',
  'Block Depreciation - Other Assets @\'Furniture Fittings Rate 10%\' ceases to exist':
    'ब्लॉक मूल्यह्रास - अन्य आस्तियां @\'फर्नीचर फिटिंग दर 10%\' का अस्तित्व समाप्त हो गया है',
  'Block Depreciation - Other Assets @\'Intangible Assets Rate 25%\' ceases to exist':
    'ब्लॉक मूल्यह्रास - अन्य आस्तियां @\'अमूर्त आस्तियां दर 25%\' का अस्तित्व समाप्त हो गया है',
  'Block Depreciation - Other Assets @\'Ships Rate 20%\' ceases to exist':
    'ब्लॉक मूल्यह्रास - अन्य आस्तियां @\'जलयान दर 20%\' का अस्तित्व समाप्त हो गया है',
  // Schedule BP, items 19 onward
  'Amount mentioned in this field plus \'A.5c - Dividend Income\' cannot be more than the amount of Dividend income mentioned in the Sl. No. 14(iii) of Part A Profit & loss account':
    'इस फ़ील्ड में उल्लिखित राशि और \'A.5c - लाभांश आय\' का योग भाग क लाभ और हानि खाते के क्रम सं. 14(iii) में उल्लिखित लाभांश आय की राशि से अधिक नहीं हो सकती',
  'Total amount mentioned in A.3d(i) - Dividend Income and A.5c(i) - Dividend Income cannot be more than the amount of Dividend income mentioned in the Sl. No. 14(iii) of Part A Profit & loss account':
    'A.3d(i) - लाभांश आय और A.5c(i) - लाभांश आय में उल्लिखित कुल राशि भाग क लाभ और हानि खाते के क्रम सं. 14(iii) में उल्लिखित लाभांश आय की राशि से अधिक नहीं हो सकती',
  '\'Amount mentioned in this field plus A.3d- Dividend Income\'\' cannot be more than the amount of Dividend income mentioned in the Sl. No. 14(iii) of Part A Profit & loss account\'':
    'इस फ़ील्ड में उल्लिखित राशि और A.3d- लाभांश आय का योग भाग क लाभ और हानि खाते के क्रम सं. 14(iii) में उल्लिखित लाभांश आय की राशि से अधिक नहीं हो सकती',
  'Please specify the nature in schedule BP': 'कृपया अनुसूची BP में प्रकृति बताएं',
  'Please enter the amount in schedule BP': 'कृपया अनुसूची BP में राशि दर्ज करें',
  'In schedule BP Amount of exempt income reduced from Profits and Gains of Business and Profession does not tally with income offered in schedule EI\'':
    'अनुसूची BP में कारबार और वृत्ति के लाभ और अभिलाभ से घटाई गई छूट प्राप्त आय की राशि अनुसूची EI में दर्शाई गई आय से मेल नहीं खाती',
  'Value at Sl. No. 24(e) of Schedule BP cannot be less than the sum of positive values of Col (2-3) from Sl. No. (i) to (ix) of Schedule ESR':
    'अनुसूची BP के क्रम सं. 24(e) का मान अनुसूची ESR के क्रम सं. (i) से (ix) तक के कॉलम (2-3) के धनात्मक मानों के योग से कम नहीं हो सकता',
  'Please select option as \'Yes\' at Sl.no.A19(b) of Part A General as there is Business income / loss':
    'कृपया भाग क सामान्य के क्रम सं. A19(b) पर \'हां\' विकल्प चुनें क्योंकि कारबार आय / हानि है',
  'Please select the option from the drop down at Sl No 49 in schedule BP': 'कृपया अनुसूची BP में क्रम सं. 49 पर ड्रॉपडाउन से विकल्प चुनें',
};
