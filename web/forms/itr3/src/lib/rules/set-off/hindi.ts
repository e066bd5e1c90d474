// Hindi of the messages ITR-3's Schedules CYLA, BFLA and CFL raise, by English text.
import { CFL_YEARS } from './ids';
import { T, yearDate } from './texts';

const MAY_NOT_CARRY = 'जहां समायोजन के लिए उपलब्ध आय के विरुद्ध अधिकतम हानि का समायोजन नहीं किया जाता, वहां ऐसी हानि को आगे ले जाने की अनुमति नहीं दी जा सकती।';

export const SET_OFF_HINDI_MESSAGES: Record<string, string> = {
  // CYLA
  [T.aboveIncome]: 'समायोजित कुल हानि स्तंभ-1 में समायोजन के लिए उपलब्ध आय से अधिक नहीं हो सकती',
  [T.otherSourceLossFirst]:
    "शीर्ष 'अन्य स्रोत' के अंतर्गत हानि का समायोजन पहले शीर्ष 'अन्य स्रोत' के अंतर्गत आय से किया जाना है और शेष, यदि कोई हो, आय के अन्य शीर्षों से समायोजित किया जा सकता है",
  [T.otherSourceIncomeFirst]:
    "शीर्ष 'अन्य स्रोत' के अंतर्गत आय का समायोजन पहले शीर्ष 'अन्य स्रोत' के अंतर्गत हानि से किया जाना है और शेष, यदि कोई हो, हानि के अन्य शीर्षों से समायोजित किया जा सकता है",
  [T.houseAboveLoss]: 'क्र.सं. 2(xvii) पर समायोजित कुल हानि क्र.सं. 2(i) पर समायोजित की जाने वाली हानि की राशि से अधिक नहीं हो सकती।',
  [T.houseLimit]: 'गृह संपत्ति की हानि का अधिकतम समायोजन रु. 200000 तक किया जा सकता है।',
  [T.businessAboveLoss]: 'क्र.सं. 3(xvii) पर समायोजित कुल हानि क्र.सं. 3(i) पर समायोजित की जाने वाली हानि की राशि से अधिक नहीं हो सकती।',
  [T.otherSourceAboveLoss]: 'क्र.सं. 4(xvii) पर समायोजित कुल हानि क्र.सं. 4(i) पर समायोजित की जाने वाली हानि की राशि से अधिक नहीं हो सकती',
  [T.mayNotCarry]: MAY_NOT_CARRY,
  // BFLA
  [T.bflaAboveIncome]: 'स्तंभ सं. 2 + 3 + 4 का योग स्तंभ सं. 1 में दी गई राशि से अधिक नहीं होना चाहिए',
  [T.bflaPoolsAboveIncome]: 'स्तंभ सं. 3 + 4 का योग स्तंभ सं. 1 में दी गई राशि से अधिक नहीं होना चाहिए',
  [T.deemedLoss]: 'आगे लाई गई हानि का समायोजन धारा 44BB के अंतर्गत आय को छोड़कर कारबार की आय तक सीमित रहेगा',
  [T.businessLoss]:
    'सट्टा या विनिर्दिष्ट कारबार की हानि से भिन्न आगे लाई गई कारबार हानि का समायोजन कारबार की आय (धारा 44BB के अंतर्गत आय को छोड़कर) से किया जा सकता है',
  [T.deemedDepreciation]: 'आगे लाए गए अवक्षयण का समायोजन धारा 44BB के अंतर्गत आय को छोड़कर कारबार की आय तक सीमित रहेगा',
  [T.speculative]: 'आगे लाई गई सामान्य कारबार या सट्टा हानि का समायोजन सट्टा कारबार की आय से किया जा सकता है',
  [T.specified]: 'आगे लाई गई सामान्य कारबार या विनिर्दिष्ट कारबार की हानि का समायोजन विनिर्दिष्ट कारबार की आय से किया जा सकता है',
  [T.shortTerm]: 'आगे लाई गई अल्पकालिक पूंजी हानि का समायोजन अल्पकालिक आय से किया जा सकता है',
  [T.longTerm]: 'आगे लाई गई अल्पकालिक या दीर्घकालिक पूंजी हानि का समायोजन दीर्घकालिक आय से किया जा सकता है',
  [T.depreciationAboveUD]: 'अनुसूची BFLA के क्र.सं. 3xvi का मान अनुसूची UD के क्र.सं. 4v में दर्शाए गए मान के समान नहीं है।',
  [T.allowanceAboveUD]: 'अनुसूची BFLA के क्र.सं. 4xvi की राशि अनुसूची UD के क्र.सं. 7v के समान नहीं है।',
  [T.aboveCarried]: 'अनुसूची BFLA में समायोजित आगे लाई गई हानियों का योग अनुसूची CFL में आगे ले जाई गई हानियों के योग से अधिक है',
  // CFL
  [T.aboveComputed]: 'दर्ज किया गया मान परिकलित मान से अधिक है',
  [T.dateAfterToday]: 'तिथि सिस्टम तिथि से बाद की नहीं हो सकती',
  ...Object.fromEntries(CFL_YEARS.map((y) => [
    `For A.Y. ${y.year} , date should be on or after ${yearDate(y.earliest)}`,
    `नि.व. ${y.year} के लिए तारीख ${yearDate(y.earliest)} को या उसके बाद की होनी चाहिए`,
  ])),
};

export const SET_OFF_HINDI_NOTES: Record<string, string> = {
  schedulecfl_schedulecfl_gr3: 'नि.व. 2010-11, नि.व. 2011-12, 2012-13, 2013-14, 2014-15, 2015-16 और 2016-17 केवल विनिर्दिष्ट कारबार की हानि के लिए सक्षम किए जाने हैं।',
};

// The schedules whose labels SET_OFF_HINDI_BY_TEXT translates.
export const SET_OFF_HINDI_SCHEDULES = ['schedulecyla', 'schedulebfla', 'schedulecfl'];

// Hindi of the three schedules' labels, by English text: rows and columns repeat
// the same words, so each text is translated once. Year rows stay as they are.
export const SET_OFF_HINDI_BY_TEXT: Record<string, string> = {
  // CYLA
  'i. Loss to be set off (Fill this row only if computed figure is negative)':
    'i. समायोजित की जाने वाली हानि (यह पंक्ति केवल तभी भरें जब परिकलित आंकड़ा ऋणात्मक हो)',
  'House property loss to be set off': 'समायोजित की जाने वाली गृह संपत्ति की हानि',
  'Business loss to be set off': 'समायोजित की जाने वाली कारबार की हानि',
  'Other sources loss to be set off': 'समायोजित की जाने वाली अन्य स्रोतों की हानि',
  'ii. Salaries': 'ii. वेतन',
  'Set-off of current year losses': 'चालू वर्ष की हानियों का समायोजन',
  'Income of current year (Fill this column only if income is zero or positive) (1)':
    'चालू वर्ष की आय (यह स्तंभ केवल तभी भरें जब आय शून्य या धनात्मक हो) (1)',
  'House property loss of the current year set off (2)': 'चालू वर्ष की समायोजित गृह संपत्ति की हानि (2)',
  'Other sources loss (other than loss from race horses) of the current year set off (4)':
    'चालू वर्ष की समायोजित अन्य स्रोतों की हानि (घुड़दौड़ के घोड़ों से हुई हानि से भिन्न) (4)',
  'Current year’s Income remaining after set off (5) = 1 − 2 − 3 − 4': 'समायोजन के पश्चात शेष चालू वर्ष की आय (5) = 1 − 2 − 3 − 4',
  'iii. House property': 'iii. गृह संपत्ति',
  'Business Loss (other than speculation loss or specified business loss) of the current year set off (3)':
    'चालू वर्ष की समायोजित कारबार की हानि (सट्टा हानि या विनिर्दिष्ट कारबार की हानि से भिन्न) (3)',
  'iv. Income from Business (excluding speculation profit and income from specified business) or Profession':
    'iv. कारबार (सट्टा लाभ और विनिर्दिष्ट कारबार की आय को छोड़कर) या वृत्ति से आय',
  'v. Speculative Income': 'v. सट्टा कारबार की आय',
  'vi. Specified Business Income': 'vi. विनिर्दिष्ट कारबार की आय',
  'vii. Short-term capital gain taxable @ 20%': 'vii. 20% की दर से कराधेय अल्पकालिक पूंजी अभिलाभ',
  'viii. Short-term capital gain taxable @ 30%': 'viii. 30% की दर से कराधेय अल्पकालिक पूंजी अभिलाभ',
  'ix. Short-term capital gain taxable at applicable rates': 'ix. लागू दरों पर कराधेय अल्पकालिक पूंजी अभिलाभ',
  'x. Short-term capital gain taxable at Special Rates in India as per DTAA': 'x. DTAA के अनुसार भारत में विशेष दरों पर कराधेय अल्पकालिक पूंजी अभिलाभ',
  'xi. Long term capital gain taxable @ 12.5%': 'xi. 12.5% की दर से कराधेय दीर्घकालिक पूंजी अभिलाभ',
  'xii. Long-term capital gain taxable at Special Rates in India as per DTAA': 'xii. DTAA के अनुसार भारत में विशेष दरों पर कराधेय दीर्घकालिक पूंजी अभिलाभ',
  'xiii. Net income from other sources chargeable at Normal Applicable rates': 'xiii. सामान्य लागू दरों पर प्रभार्य अन्य स्रोतों से शुद्ध आय',
  'xiv. Profit from activity of owning and maintaining race horse': 'xiv. घुड़दौड़ के घोड़ों के स्वामित्व और अनुरक्षण के कार्यकलाप से लाभ',
  'xv. Income from Other sources taxable at special rates in India as per DTAA rates': 'xv. DTAA दरों के अनुसार भारत में विशेष दरों पर कराधेय अन्य स्रोतों से आय',
  'xvi. Total loss set off': 'xvi. समायोजित कुल हानि',
  'Total house property loss set off': 'समायोजित गृह संपत्ति की कुल हानि',
  'Total business loss set off': 'समायोजित कारबार की कुल हानि',
  'Total other sources loss set off': 'समायोजित अन्य स्रोतों की कुल हानि',
  'xvii. Loss remaining after set off (i − xvi)': 'xvii. समायोजन के पश्चात शेष हानि (i − xvi)',
  'House property loss remaining after set off': 'समायोजन के पश्चात शेष गृह संपत्ति की हानि',
  'Business loss remaining after set off': 'समायोजन के पश्चात शेष कारबार की हानि',
  'Other sources loss remaining after set off': 'समायोजन के पश्चात शेष अन्य स्रोतों की हानि',
  // BFLA
  'i. Salaries': 'i. वेतन',
  'Set-off of brought forward losses': 'आगे लाई गई हानियों का समायोजन',
  'Income after set off, if any, of current year’s losses as per 5 of Schedule CYLA (1)':
    'अनुसूची CYLA के 5 के अनुसार चालू वर्ष की हानियों के समायोजन, यदि कोई हो, के पश्चात आय (1)',
  'Current year’s Income remaining after set off (5)': 'समायोजन के पश्चात शेष चालू वर्ष की आय (5)',
  'ii. House Property': 'ii. गृह संपत्ति',
  'Brought forward loss set off (2)': 'समायोजित आगे लाई गई हानि (2)',
  'Brought forward depreciation set off (3)': 'समायोजित आगे लाया गया अवक्षयण (3)',
  'Brought forward allowance under section 35(4) set off (4)': 'धारा 35(4) के अंतर्गत समायोजित आगे लाया गया भत्ता (4)',
  'iii. Business (excluding speculation income, specified business income)': 'iii. कारबार (सट्टा आय, विनिर्दिष्ट कारबार की आय को छोड़कर)',
  'iv. Speculation Income': 'iv. सट्टा कारबार की आय',
  'v. Specified Business Income': 'v. विनिर्दिष्ट कारबार की आय',
  'vi. Short-term capital gain taxable @ 20%': 'vi. 20% की दर से कराधेय अल्पकालिक पूंजी अभिलाभ',
  'vii. Short-term capital gain taxable @ 30%': 'vii. 30% की दर से कराधेय अल्पकालिक पूंजी अभिलाभ',
  'viii. Short-term capital gain taxable at applicable rates': 'viii. लागू दरों पर कराधेय अल्पकालिक पूंजी अभिलाभ',
  'ix. Short-term capital gain taxable at Special rate as per DTAA': 'ix. DTAA के अनुसार विशेष दर पर कराधेय अल्पकालिक पूंजी अभिलाभ',
  'x. Long-term capital gain taxable @ 12.5%': 'x. 12.5% की दर से कराधेय दीर्घकालिक पूंजी अभिलाभ',
  'xi. Long term capital gains taxable at Special rate as per DTAA': 'xi. DTAA के अनुसार विशेष दर पर कराधेय दीर्घकालिक पूंजी अभिलाभ',
  'xii. Net Income from Other sources chargeable at Normal Applicable Rates': 'xii. सामान्य लागू दरों पर प्रभार्य अन्य स्रोतों से शुद्ध आय',
  'xiii. Profit from owning and maintaining race horses': 'xiii. घुड़दौड़ के घोड़ों के स्वामित्व और अनुरक्षण से लाभ',
  'xiv. Income from other sources income taxable at special rates in India as per DTAA': 'xiv. DTAA के अनुसार भारत में विशेष दरों पर कराधेय अन्य स्रोतों से आय',
  'xv. Total of brought forward loss set off': 'xv. समायोजित आगे लाई गई हानि का योग',
  'Total of brought forward loss set off': 'समायोजित आगे लाई गई हानि का योग',
  'Total of brought forward loss set off (2ii + 2iii + 2iv + 2v + 2vi + 2vii + 2viii + 2ix + 2x + 2xi + 2xiii)':
    'समायोजित आगे लाई गई हानि का योग (2ii + 2iii + 2iv + 2v + 2vi + 2vii + 2viii + 2ix + 2x + 2xi + 2xiii)',
  'Total of brought forward depreciation set off': 'समायोजित आगे लाए गए अवक्षयण का योग',
  'Total of brought forward allowance under section 35(4) set off': 'धारा 35(4) के अंतर्गत समायोजित आगे लाए गए भत्ते का योग',
  'xvi. Current year’s income remaining after set off Total (5i + 5ii + … + 5xiv)': 'xvi. समायोजन के पश्चात शेष चालू वर्ष की आय का योग (5i + 5ii + … + 5xiv)',
  // CFL
  'Losses carried forward': 'आगे ले जाई गई हानियां',
  'Loss from specified business (7)': 'विनिर्दिष्ट कारबार से हानि (7)',
  'House property loss (4)': 'गृह संपत्ति की हानि (4)',
  'Brought forward Business Loss (5a)': 'आगे लाई गई कारबार की हानि (5a)',
  'Amount as adjusted on account of taxation u/s 115BAC(1A) (5b)': 'धारा 115BAC(1A) के अंतर्गत कराधान के कारण समायोजित राशि (5b)',
  'Brought forward Business Loss available for set off during the year (5c)': 'वर्ष के दौरान समायोजन के लिए उपलब्ध आगे लाई गई कारबार की हानि (5c)',
  'Short term capital loss (8)': 'अल्पकालिक पूंजी हानि (8)',
  'Long term capital loss (9)': 'दीर्घकालिक पूंजी हानि (9)',
  'Loss from speculative Business (6)': 'सट्टा कारबार से हानि (6)',
  'Loss from owning and maintaining race horses (10)': 'घुड़दौड़ के घोड़ों के स्वामित्व और अनुरक्षण से हानि (10)',
  'Amount as adjusted on account of opting for taxation u/s 115BAC (5b)': 'धारा 115BAC के अंतर्गत कराधान का विकल्प चुनने के कारण समायोजित राशि (5b)',
  'Total of earlier year losses b/f': 'आगे लाई गई पूर्ववर्ती वर्षों की हानियों का योग',
  'Loss summary': 'हानि का सारांश',
  'Adjustment of above losses in schedule BFLA': 'अनुसूची BFLA में उपरोक्त हानियों का समायोजन',
  '2026-27 (Current year losses to be carried forward)': '2026-27 (आगे ले जाई जाने वाली चालू वर्ष की हानियां)',
  'Total loss Carried Forward to future years': 'भावी वर्षों में आगे ले जाई गई कुल हानि',
  'Assessment year (2)': 'निर्धारण वर्ष (2)',
  'Show Details': 'विवरण दिखाएं',
  'Assessment Year': 'निर्धारण वर्ष',
};
