// Hindi of ITR-3's Schedules SI, AMT, AMTC, 5A and ESOP: labels by their
// English text (the schedules repeat a few per block), messages by English
// text, and the screens' notes.
import { SI_LIMIT_TEXTS } from '../rules/tax-schedules/si-texts';

export const TAX_SCHEDULES_HINDI_SCHEDULES = ['schedulesi', 'scheduleamt', 'scheduleamtc', 'schedule5a2014', 'scheduleesop'];

export const TAX_SCHEDULES_NOTES: Record<string, string> = {
  schedulesi: 'Income chargeable to Income tax at special rates',
  scheduleamt: 'Computation of Alternate Minimum Tax payable under section 115JC',
  scheduleamtc: 'Computation of tax credit under section 115JD',
  schedule5a2014: 'Information regarding apportionment of income between spouses governed by Portuguese Civil Code',
  scheduleesop:
    'Information related to Tax deferred - relatable to income on perquisites referred in section 17(2)(vi) received from employer, being an eligible start-up referred to in section 80-IAC',
};

export const TAX_SCHEDULES_HINDI_NOTES: Record<string, string> = {
  schedulesi: 'विशेष दरों पर आयकर से प्रभार्य आय',
  scheduleamt: 'धारा 115JC के अंतर्गत देय वैकल्पिक न्यूनतम कर की संगणना',
  scheduleamtc: 'धारा 115JD के अंतर्गत कर क्रेडिट की संगणना',
  schedule5a2014: 'पुर्तगाली सिविल संहिता द्वारा शासित पति-पत्नी के बीच आय के प्रभाजन से संबंधित जानकारी',
  scheduleesop:
    'आस्थगित कर से संबंधित जानकारी - धारा 80-IAC में निर्दिष्ट पात्र स्टार्ट-अप नियोजक से प्राप्त धारा 17(2)(vi) में निर्दिष्ट परिलब्धियों की आय से संबंधित',
};

const YEARS = ['2021-22', '2022-23', '2023-24', '2024-25', '2025-26', '2026-27'];

export const TAX_SCHEDULES_HINDI_BY_TEXT: Record<string, string> = {
  // SI
  'Schedule SI': 'अनुसूची एसआई',
  'Income chargeable to tax at special rates': 'विशेष दरों पर कर से प्रभार्य आय',
  'Section/Description': 'धारा/विवरण',
  'Special rate  (%)': 'विशेष दर (%)',
  Income: 'आय',
  'Taxable Income after adjusting for Min Chargeable to Tax': 'कर से प्रभार्य न्यूनतम राशि के समायोजन के बाद कर योग्य आय',
  'Tax thereon': 'उस पर कर',
  'Do you want to edit the details auto-populated in table above ?': 'क्या आप ऊपर की तालिका में स्वतः भरे गए विवरण संपादित करना चाहते हैं?',
  Total: 'कुल',
  'Total of taxable income after adjusting for Min Chargeable to Tax': 'कर से प्रभार्य न्यूनतम राशि के समायोजन के बाद कुल कर योग्य आय',
  'Total tax': 'कुल कर',
  // AMT
  'Schedule AMT': 'अनुसूची एएमटी',
  '1. Total Income (Item 14 of PART-B-TI)': '1. कुल आय (भाग-ख-टीआई की मद 14)',
  '2. Adjustment as per section 115JC(2)': '2. धारा 115जेसी(2) के अनुसार समायोजन',
  'a. Deduction Claimed under any section included in Chapter VI-A under the heading "C.-Deductions in respect of certain incomes"':
    'क. अध्याय VI-क में "ग.-कुछ आयों के संबंध में कटौतियाँ" शीर्षक के अंतर्गत किसी धारा के अधीन दावा की गई कटौती',
  'b. Deduction Claimed u/s 10AA': 'ख. धारा 10कक के अंतर्गत दावा की गई कटौती',
  'c. Deduction claimed u/s 35AD as reduced by the amount of depreciation on assets on which such deduction is claimed':
    'ग. धारा 35कघ के अंतर्गत दावा की गई कटौती, उन आस्तियों पर मूल्यह्रास की राशि घटाकर जिन पर ऐसी कटौती का दावा किया गया है',
  'd. Total Adjustment (2a+ 2b+ 2c)': 'घ. कुल समायोजन (2क + 2ख + 2ग)',
  '3. Adjusted Total Income under section 115JC(1) (1+2d)': '3. धारा 115जेसी(1) के अंतर्गत समायोजित कुल आय (1 + 2घ)',
  'a. Adjusted Total Income from units located in International Financial Services Centre': 'क. अंतर्राष्ट्रीय वित्तीय सेवा केंद्र में स्थित इकाइयों से समायोजित कुल आय',
  'b. Adjusted Total Income from other than units located in International Financial Services Centre (3 - 3a)':
    'ख. अंतर्राष्ट्रीय वित्तीय सेवा केंद्र में स्थित इकाइयों के अलावा अन्य से समायोजित कुल आय (3 - 3क)',
  '4. Tax payable under section 115JC [9% of 3a + 18.5% of 3b] (if 3 is greater than Rs. 20 lakhs)':
    '4. धारा 115जेसी के अंतर्गत देय कर [3क का 9% + 3ख का 18.5%] (यदि 3, रु. 20 लाख से अधिक है)',
  // AMTC
  'Schedule AMTC': 'अनुसूची एएमटीसी',
  '1. Tax under section 115JC in assessment year 2026-27 (1d of Part-B-TTI)': '1. निर्धारण वर्ष 2026-27 में धारा 115जेसी के अंतर्गत कर (भाग-ख-टीटीआई का 1घ)',
  '2. Tax under other provisions of the Act in assessment year 2026-27 (2i of Part-B-TTI)': '2. निर्धारण वर्ष 2026-27 में अधिनियम के अन्य उपबंधों के अंतर्गत कर (भाग-ख-टीटीआई का 2i)',
  '3. Amount of tax against which credit is available [enter (2 - 1) if 2 is greater than 1, otherwise enter 0]':
    '3. कर की वह राशि जिसके विरुद्ध क्रेडिट उपलब्ध है [यदि 2, 1 से अधिक है तो (2 - 1) दर्ज करें, अन्यथा 0 दर्ज करें]',
  '4. Utilisation of AMT credit Available': '4. उपलब्ध एएमटी क्रेडिट का उपयोग',
  'Assessment year in which AMT credit was brought forward': 'निर्धारण वर्ष जिसमें एएमटी क्रेडिट आगे लाया गया',
  'Assessment Year (A)': 'निर्धारण वर्ष (क)',
  'Gross (B1)': 'सकल (ख1)',
  'Set-off in earlier assessment years (B2)': 'पूर्व निर्धारण वर्षों में समायोजन (ख2)',
  'Balance brought forward to the current assessment year (B3) = (B1) - (B2)': 'चालू निर्धारण वर्ष में आगे लाई गई शेष राशि (ख3) = (ख1) - (ख2)',
  'Amount of AMT Credit Utilised during the Current Assessment Year (C)': 'चालू निर्धारण वर्ष के दौरान उपयोग किए गए एएमटी क्रेडिट की राशि (ग)',
  'Balance AMT Credit Carried Forward (D) = (B3) - (C)': 'आगे ले जाया गया शेष एएमटी क्रेडिट (घ) = (ख3) - (ग)',
  'Current AY (enter 1 - 2, if 1 > 2 else enter 0)': 'चालू निर्धारण वर्ष (यदि 1 > 2 तो 1 - 2 दर्ज करें, अन्यथा 0 दर्ज करें)',
  'Gross (B1) of the current assessment year': 'चालू निर्धारण वर्ष का सकल (ख1)',
  'Balance AMT Credit Carried Forward (D) of the current assessment year': 'चालू निर्धारण वर्ष का आगे ले जाया गया शेष एएमटी क्रेडिट (घ)',
  'Total of Gross (B1)': 'सकल (ख1) का योग',
  'Total of set-off in earlier assessment years (B2)': 'पूर्व निर्धारण वर्षों में समायोजन (ख2) का योग',
  'Total of balance brought forward (B3)': 'आगे लाई गई शेष राशि (ख3) का योग',
  'Total of AMT credit utilised during the current assessment year (C)': 'चालू निर्धारण वर्ष के दौरान उपयोग किए गए एएमटी क्रेडिट (ग) का योग',
  'Total of balance AMT credit carried forward (D)': 'आगे ले जाए गए शेष एएमटी क्रेडिट (घ) का योग',
  '5. Amount of tax credit under section 115JD utilised during the year [total of item no 4 (C)]': '5. वर्ष के दौरान उपयोग किए गए धारा 115जेडी के अंतर्गत कर क्रेडिट की राशि [मद सं. 4 (ग) का योग]',
  '6. Amount of AMT liability available for credit in subsequent assessment years [total of 4 (D)]': '6. आगामी निर्धारण वर्षों में क्रेडिट के लिए उपलब्ध एएमटी दायित्व की राशि [4 (घ) का योग]',
  // 5A
  'Schedule 5A': 'अनुसूची 5क',
  'Name of the spouse': 'पति/पत्नी का नाम',
  'PAN of the spouse': 'पति/पत्नी का पैन',
  'Aadhaar No. of the spouse': 'पति/पत्नी की आधार संख्या',
  'Whether books of accounts of spouse is audited u/s 44AB or under any other provisions (other than u/s 92E) of this Act or under any other Acts?  or Whether your  spouse  is a  partner of a firm whose accounts are required to be audited u/s 44AB under this Act or under any other provisions (other than u/s 92E) of this Act or under any other Acts?':
    'क्या पति/पत्नी की लेखा बहियों की लेखापरीक्षा धारा 44कख या इस अधिनियम के किसी अन्य उपबंध (धारा 92ङ के अलावा) या किसी अन्य अधिनियम के अंतर्गत की गई है? अथवा क्या आपके पति/पत्नी किसी ऐसी फर्म के भागीदार हैं जिसके लेखाओं की लेखापरीक्षा धारा 44कख या इस अधिनियम के किसी अन्य उपबंध (धारा 92ङ के अलावा) या किसी अन्य अधिनियम के अंतर्गत अपेक्षित है?',
  'Whether your spouse is liable for audit u/s 92E? or Whether your spouse is a partner of a firm  which is liable for audit u/s 92E under this Act?':
    'क्या आपके पति/पत्नी धारा 92ङ के अंतर्गत लेखापरीक्षा के लिए उत्तरदायी हैं? अथवा क्या आपके पति/पत्नी किसी ऐसी फर्म के भागीदार हैं जो इस अधिनियम की धारा 92ङ के अंतर्गत लेखापरीक्षा के लिए उत्तरदायी है?',
  'Heads of income (i), receipts (ii), apportioned to the spouse (iii), TDS deducted (iv) and TDS apportioned (v)':
    'आय के शीर्ष (i), प्राप्तियाँ (ii), पति/पत्नी को प्रभाजित (iii), काटा गया टीडीएस (iv) और प्रभाजित टीडीएस (v)',
  'House Property': 'गृह संपत्ति',
  '(ii) Receipts received under the head': '(ii) शीर्ष के अंतर्गत प्राप्त प्राप्तियाँ',
  '(iii) Amount apportioned in the hands of the spouse': '(iii) पति/पत्नी के हाथों में प्रभाजित राशि',
  '(iv) Amount of TDS deducted on income at (ii)': '(iv) (ii) की आय पर काटे गए टीडीएस की राशि',
  '(v) TDS apportioned in the hands of spouse': '(v) पति/पत्नी के हाथों में प्रभाजित टीडीएस',
  'Capital gains': 'पूंजीगत लाभ',
  'Business or profession': 'कारबार या वृत्ति',
  'Other sources': 'अन्य स्रोत',
  // ESOP
  'Schedule : Tax deferred on ESOP': 'अनुसूची : ईसॉप पर आस्थगित कर',
  'Details of the employer': 'नियोक्ता का विवरण',
  'PAN of the employer being an eligible startup': 'पात्र स्टार्टअप होने वाले नियोक्ता का पैन',
  'DPIIT registration number of the employer': 'नियोक्ता की डीपीआईआईटी पंजीकरण संख्या',
  'Assessment Year': 'निर्धारण वर्ष',
  'Amount of Tax deferred brought forward': 'आगे लाए गए आस्थगित कर की राशि',
  'Events during the year': 'वर्ष के दौरान की घटनाएँ',
  'Such specified security or sweat equity shares were sold (Specify the date and amount of tax attributed to such sale out of Col 3)':
    'ऐसी विनिर्दिष्ट प्रतिभूति या स्वेट इक्विटी शेयर बेचे गए (कॉलम 3 में से ऐसी बिक्री से संबंधित कर की तारीख और राशि बताएँ)',
  'Specify the date and amount of tax attributed to such sale out of Col 3': 'कॉलम 3 में से ऐसी बिक्री से संबंधित कर की तारीख और राशि बताएँ',
  '(i) Date': '(i) तारीख',
  '(ii) Amount of Tax Attributed out of the sale': '(ii) बिक्री से संबंधित कर की राशि',
  'Ceased to be the employee of the employer who allotted or transferred such specified security or sweat equity share?':
    'क्या आप उस नियोक्ता के कर्मचारी नहीं रहे जिसने ऐसी विनिर्दिष्ट प्रतिभूति या स्वेट इक्विटी शेयर आबंटित या अंतरित किया?',
  'Date of Ceasing': 'कर्मचारी न रहने की तारीख',
  'Amount of tax payable in the current Assessment Year': 'चालू निर्धारण वर्ष में देय कर की राशि',
  'Balance amount of tax deferred to be carried forward to the next Assessment years Col (3- 7)': 'अगले निर्धारण वर्षों में आगे ले जाई जाने वाली आस्थगित कर की शेष राशि कॉलम (3 - 7)',
  'Amount of tax deferred in the current Assessment Year': 'चालू निर्धारण वर्ष में आस्थगित कर की राशि',
  'Total tax attributed': 'संबंधित कर की कुल राशि',
  ...Object.fromEntries(YEARS.flatMap((y) => [[`Assessment Year ${y}`, `निर्धारण वर्ष ${y}`], [`Total Tax Attributed amount of ${y}`, `${y} की संबंधित कर की कुल राशि`]])),
};

const limitHindi = (text: string) => {
  const m = /^Amount reported at '(.*)' of Schedule SI can not be more than (sum of )?amount at Sl\. No\. (.*) of Schedule CG$/.exec(text)!;
  return `अनुसूची एसआई में '${m[1]}' पर दर्शाई गई राशि अनुसूची सीजी की क्रम सं. ${m[3]} की ${m[2] ? 'राशियों के योग' : 'राशि'} से अधिक नहीं हो सकती`;
};
const poolHindi = (rate: string, line: string) =>
  `अनुसूची एसआई में ${rate} के लिए दर्ज की गई राशि अनुसूची बीएफएलए की क्रम सं. ${line} के बराबर नहीं है। कृपया अनुसूची एसआई में दर्ज राशियों की पुनः जाँच करें`;
const early = (y: string) => `निर्धारण वर्ष ${y} के लिए तारीख 01/04/${Number(y.slice(0, 4)) - 1} से पहले की नहीं होनी चाहिए`;

export const TAX_SCHEDULES_HINDI_MESSAGES: Record<string, string> = {
  ...Object.fromEntries(Object.values(SI_LIMIT_TEXTS).map((t) => [t, limitHindi(t)])),
  'The amount entered for STCG@30% in Schedule SI is not equal to Sl. No. 5vii of Schedule BFLA. Kindly recheck the amounts entered in Schedule SI': poolHindi('एसटीसीजी@30%', '5vii'),
  'The amount entered for STCG@20% in Schedule SI is not equal to Sl. No. 5vi of Schedule BFLA. Kindly recheck the amounts entered in Schedule SI': poolHindi('एसटीसीजी@20%', '5vi'),
  'The amount entered for LTCG@12.5% in Schedule SI is not equal to Sl. No. 5x of Schedule BFLA. Kindly recheck the amounts entered in Schedule SI': poolHindi('एलटीसीजी@12.5%', '5x'),
  'This is a mandatory field,please enter a valid input.': 'यह अनिवार्य फ़ील्ड है, कृपया मान्य इनपुट दर्ज करें।',
  'Asset on which deduction has been claimed u/s 35AD, normal depreciation cannot be claimed on such asset.':
    'जिस आस्ति पर धारा 35कघ के अंतर्गत कटौती का दावा किया गया है, उस पर सामान्य मूल्यह्रास का दावा नहीं किया जा सकता।',
  'The amount of AMT credit B2 cannot exceed B1 in Schedule AMTC.': 'अनुसूची एएमटीसी में एएमटी क्रेडिट ख2 की राशि ख1 से अधिक नहीं हो सकती।',
  'The amount of AMT credit C cannot exceed B3  in Schedule AMTC.': 'अनुसूची एएमटीसी में एएमटी क्रेडिट ग की राशि ख3 से अधिक नहीं हो सकती।',
  'The amount of AMT credit C cannot exceed point 3  in Schedule AMTC.': 'अनुसूची एएमटीसी में एएमटी क्रेडिट ग की राशि बिंदु 3 से अधिक नहीं हो सकती।',
  'Please enter Name  of the spouse in Schedule 5A': 'कृपया अनुसूची 5क में पति/पत्नी का नाम दर्ज करें',
  'Please enter PAN of the spouse in Schedule 5A': 'कृपया अनुसूची 5क में पति/पत्नी का पैन दर्ज करें',
  'Invalid PAN. PAN format should be First 5 Alphabets, next 4 digits, then 1 Alphabet  in schedule 5A':
    'अनुसूची 5क में अमान्य पैन। पैन का प्रारूप पहले 5 अक्षर, फिर 4 अंक, फिर 1 अक्षर होना चाहिए',
  'Please enter aadhaar  of the spouse in Schedule 5A': 'कृपया अनुसूची 5क में पति/पत्नी का आधार दर्ज करें',
  'Please select the option in whether books of accounts of spouse is audited u/s 44AB?  or Whether your  spouse  is a  partner of a firm whose accounts are required to be audited u/s 44AB under this Act':
    'कृपया विकल्प चुनें कि क्या पति/पत्नी की लेखा बहियों की लेखापरीक्षा धारा 44कख के अंतर्गत की गई है? अथवा क्या आपके पति/पत्नी किसी ऐसी फर्म के भागीदार हैं जिसके लेखाओं की लेखापरीक्षा इस अधिनियम की धारा 44कख के अंतर्गत अपेक्षित है',
  "Please select the option 'Whether your spouse is liable for audit u/s 92E? or Whether your spouse is a partner of a firm  which is liable for audit u/s 92E under this Act?'":
    "कृपया विकल्प 'क्या आपके पति/पत्नी धारा 92ङ के अंतर्गत लेखापरीक्षा के लिए उत्तरदायी हैं? अथवा क्या आपके पति/पत्नी किसी ऐसी फर्म के भागीदार हैं जो इस अधिनियम की धारा 92ङ के अंतर्गत लेखापरीक्षा के लिए उत्तरदायी है?' चुनें",
  'Please enter income at House property in Schedule 5A. If null, enter Zero': 'कृपया अनुसूची 5क में गृह संपत्ति की आय दर्ज करें। शून्य होने पर शून्य दर्ज करें',
  'Please enter income at Capital gains in Schedule 5A. If null, enter Zero': 'कृपया अनुसूची 5क में पूंजीगत लाभ की आय दर्ज करें। शून्य होने पर शून्य दर्ज करें',
  'Please enter income at Business head in Schedule 5A. If null, enter Zero': 'कृपया अनुसूची 5क में कारबार शीर्ष की आय दर्ज करें। शून्य होने पर शून्य दर्ज करें',
  'Please enter income at Other sources in Schedule 5A. If null, enter Zero': 'कृपया अनुसूची 5क में अन्य स्रोतों की आय दर्ज करें। शून्य होने पर शून्य दर्ज करें',
  'Please enter Amount of TDS deducted on income  in Schedule 5A. If null, enter Zero': 'कृपया अनुसूची 5क में आय पर काटे गए टीडीएस की राशि दर्ज करें। शून्य होने पर शून्य दर्ज करें',
  'Please enter TDS apportioned in the hands of spouse in Schedule 5A. If null, enter Zero': 'कृपया अनुसूची 5क में पति/पत्नी के हाथों में प्रभाजित टीडीएस दर्ज करें। शून्य होने पर शून्य दर्ज करें',
  'Amount in (iii) cannot exceed amount in (ii).': '(iii) की राशि (ii) की राशि से अधिक नहीं हो सकती।',
  'Amount in (v) cannot exceed Amount in (iv)': '(v) की राशि (iv) की राशि से अधिक नहीं हो सकती',
  'Please enter PAN of donee  in schedule ESOP': 'कृपया अनुसूची ईसॉप में पैन दर्ज करें',
  "Invalid PAN in 'PAN of the employer being an eligible startup'. PAN format should be First 5 Alphabets, next 4 digits, then 1 Alphabet.":
    "'पात्र स्टार्टअप होने वाले नियोक्ता का पैन' में अमान्य पैन। पैन का प्रारूप पहले 5 अक्षर, फिर 4 अंक, फिर 1 अक्षर होना चाहिए।",
  'Please enter the Start up recognition number of employer.': 'कृपया नियोक्ता की स्टार्टअप मान्यता संख्या दर्ज करें।',
  'Please provide valid DPIIT Registeration number of the employer which shall begin with DIPP followed by 3 to 5 numeric characters':
    'कृपया नियोक्ता की मान्य डीपीआईआईटी पंजीकरण संख्या दें जो DIPP से आरंभ होकर 3 से 5 अंकों वाली हो',
  "Sum of Amount of Tax Attributed out of the sale can't be greater than Amount of Tax deferred brought forward":
    'बिक्री से संबंधित कर की राशियों का योग आगे लाए गए आस्थगित कर की राशि से अधिक नहीं हो सकता',
  'Tax Deferred details are required': 'आस्थगित कर का विवरण आवश्यक है',
  'Date should not be greater than System Date': 'तारीख सिस्टम तारीख से बाद की नहीं होनी चाहिए',
  'Amount entered should be Numeric,  Non negative, no decimal, up to 99,999,999,999,999':
    'दर्ज की गई राशि संख्यात्मक, ऋणेतर, बिना दशमलव और 99,999,999,999,999 तक होनी चाहिए',
  ...Object.fromEntries(YEARS.slice(0, 5).map((y) => [`Date should not be before 01/04/${Number(y.slice(0, 4)) - 1} for A.Y. ${y}`, early(y)])),
};
