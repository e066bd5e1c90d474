// Hindi of the tax computation, taxes-paid and tax summary texts, by their
// English text.
export const HINDI_TAX_TEXTS: Record<string, string> = {
  'Please ensure to submit Form 10E': 'कृपया फॉर्म 10E जमा करना सुनिश्चित करें',
  'Please enter the TAN of Employer': 'कृपया नियोक्ता का टैन दर्ज करें',
  'Invalid TAN. TAN format should be First 4 alphabets, then 5 digits, then alphabet':
    'अमान्य टैन। टैन का प्रारूप पहले 4 अक्षर, फिर 5 अंक, फिर एक अक्षर होना चाहिए',
  'Please enter the Name of Employer': 'कृपया नियोक्ता का नाम दर्ज करें',
  'Name of Employer cannot be more than 125 characters': 'नियोक्ता का नाम 125 वर्णों से अधिक नहीं हो सकता',
  'Please Enter Valid input': 'कृपया मान्य इनपुट दर्ज करें',
  'Please enter the Income under Salaries': 'कृपया वेतन के अंतर्गत आय दर्ज करें',
  "Sum of 'Gross Salary” ,'Family Pension' and  “exempt incomes  which are part of salary' declared is less than the amount of Gross Salary declared in Schedule TDS 1":
    "घोषित 'सकल वेतन', 'पारिवारिक पेंशन' और 'वेतन का भाग बनने वाली छूट प्राप्त आय' का योग अनुसूची TDS 1 में घोषित सकल वेतन की राशि से कम है",
  'Please enter the Total Tax Deducted': 'कृपया काटा गया कुल कर दर्ज करें',
  'Total tax deducted cannot be more than Income chargeable under Salaries': 'काटा गया कुल कर वेतन के अंतर्गत प्रभार्य आय से अधिक नहीं हो सकता',
  'Schedule TDS 1 is not applicable for status other than Individual': 'व्यक्ति के अतिरिक्त अन्य स्थिति के लिए अनुसूची TDS 1 लागू नहीं है',
  'Please enter the TAN of Deductor': 'कृपया कटौतीकर्ता का टैन दर्ज करें',
  'Please select the section under which TDS is deducted from dropdown': 'कृपया ड्रॉपडाउन से वह धारा चुनें जिसके अंतर्गत स्रोत पर कर काटा गया है',
  'TDS relating to salaries is required to be claimed in Schedule TDS 1.': 'वेतन से संबंधित स्रोत पर काटे गए कर का दावा अनुसूची TDS 1 में किया जाना आवश्यक है।',
  'Incomes chargeable to tax at special rates are not expected to be reported in ITR  4. Accordingly, TDS relating to the special rates income namely 194B,194BB,194BA,194IA,194IC,194LA,194S are also not expected to be claimed. Thus, please ensure that the return being filed in ITR 4 is not defective.':
    'विशेष दरों पर कर योग्य आय ITR 4 में दर्शाई जाना अपेक्षित नहीं है। अतः विशेष दरों वाली आय, अर्थात 194B, 194BB, 194BA, 194IA, 194IC, 194LA, 194S से संबंधित स्रोत पर काटे गए कर का दावा भी अपेक्षित नहीं है। कृपया सुनिश्चित करें कि ITR 4 में दाखिल की जा रही विवरणी दोषपूर्ण न हो।',
  'The Income on which the TDS under this section has been deducted is payable to a non-resident. Returns for income of non-residents are required to be filed in ITR 3/5. Thus, kindly ensure that the return being filed in ITR 4 is not defective.':
    'जिस आय पर इस धारा के अंतर्गत स्रोत पर कर काटा गया है, वह अनिवासी को देय है। अनिवासियों की आय की विवरणी ITR 3/5 में दाखिल की जानी आवश्यक है। कृपया सुनिश्चित करें कि ITR 4 में दाखिल की जा रही विवरणी दोषपूर्ण न हो।',
  'Please select Financial Year in which TDS deducted from drop-down': 'कृपया ड्रॉप-डाउन से वह वित्तीय वर्ष चुनें जिसमें स्रोत पर कर काटा गया',
  'Please enter the Amount of TDS brought forward': 'कृपया आगे लाए गए स्रोत पर काटे गए कर की राशि दर्ज करें',
  'Please enter the Amount of TDS brought forward in Schedule TDS2(ii)': 'कृपया अनुसूची TDS2(ii) में आगे लाए गए स्रोत पर काटे गए कर की राशि दर्ज करें',
  'Column TDS b/f 4 and Column TDS Deducted  cannot filled together': 'कॉलम 4 (आगे लाया गया कर) और काटे गए कर का कॉलम एक साथ नहीं भरे जा सकते',
  'Please enter TDS deducted': 'कृपया काटा गया कर दर्ज करें',
  'Please enter TDS claimed in Schedule TDS 2(i)': 'कृपया अनुसूची TDS 2(i) में दावा किया गया कर दर्ज करें',
  'Amount entered in Column TDS Claimed  cannot be more than Column TDS b/f  or Column TDS Deducted':
    'दावा किए गए कर के कॉलम में दर्ज राशि आगे लाए गए कर या काटे गए कर के कॉलम से अधिक नहीं हो सकती',
  "Please enter the amount in 'Gross Amount' field": "कृपया 'सकल राशि' फ़ील्ड में राशि दर्ज करें",
  "Please enter the amount in 'Gross Amount' field.": "कृपया 'सकल राशि' फ़ील्ड में राशि दर्ज करें।",
  'Please select the drop down of head of income for which corresponding income offered':
    'कृपया उस आय शीर्ष का ड्रॉप डाउन चुनें जिसके लिए संबंधित आय प्रस्तुत की गई है',
  'Please select the drop down of head of income for which corresponding income offered.':
    'कृपया उस आय शीर्ष का ड्रॉप डाउन चुनें जिसके लिए संबंधित आय प्रस्तुत की गई है।',
  'PAN is mandatory': 'पैन अनिवार्य है',
  'Invalid PAN. PAN format should be First 5 alphabets, then 4 digits, then 1 alphabet':
    'अमान्य पैन। पैन का प्रारूप पहले 5 अक्षर, फिर 4 अंक, फिर 1 अक्षर होना चाहिए',
  'Please enter the valid Aadhaar number': 'कृपया मान्य आधार संख्या दर्ज करें',
  'Please enter Tax Claimed': 'कृपया दावा किया गया कर दर्ज करें',
  'Amount entered in Column 6 cannot be more than Column TDS b/f  or Column TDS Deducted':
    'कॉलम 6 में दर्ज राशि आगे लाए गए कर या काटे गए कर के कॉलम से अधिक नहीं हो सकती',
  'Please enter the TAN of collector': 'कृपया संग्रहकर्ता का टैन दर्ज करें',
  'Please enter the Name of Collector': 'कृपया संग्रहकर्ता का नाम दर्ज करें',
  'Name of collector cannot be more than 125 characters': 'संग्रहकर्ता का नाम 125 वर्णों से अधिक नहीं हो सकता',
  'Please enter the amount': 'कृपया राशि दर्ज करें',
  'Please enter the Total Tax Collected': 'कृपया संग्रहित कुल कर दर्ज करें',
  'Please enter Amount claimed for this year.': 'कृपया इस वर्ष दावा की गई राशि दर्ज करें।',
  'Amount claimed for this year cannot be more than total tax collected': 'इस वर्ष दावा की गई राशि संग्रहित कुल कर से अधिक नहीं हो सकती',
  'Please enter the BSR code': 'कृपया बीएसआर कोड दर्ज करें',
  'Invalid BSR. First three digits from the left stand are for district code; next three digits stand for revenue centre code within the district and last single digit stands for population range code':
    'अमान्य बीएसआर। बाईं ओर से पहले तीन अंक ज़िला कोड हैं; अगले तीन अंक ज़िले के भीतर राजस्व केंद्र कोड हैं और अंतिम एक अंक जनसंख्या श्रेणी कोड है',
  'Please enter the date of Deposit': 'कृपया जमा करने की तिथि दर्ज करें',
  'Please enter a valid date in valid format': 'कृपया मान्य प्रारूप में मान्य तिथि दर्ज करें',
  'Date of deposit cannot be prior to 01-04-2025': 'जमा करने की तिथि 01-04-2025 से पहले की नहीं हो सकती',
  'Date of Deposit can not be beyond system date': 'जमा करने की तिथि सिस्टम की तिथि के बाद की नहीं हो सकती',
  "Date of deposit can't be after 31-12-2026 in schedule IT. Please enter payments made after 31st December 2026 in schedule IT 1":
    'अनुसूची IT में जमा करने की तिथि 31-12-2026 के बाद की नहीं हो सकती। कृपया 31 दिसंबर 2026 के बाद किए गए भुगतान अनुसूची IT 1 में दर्ज करें',
  'Please enter the details of 140B in Sl No 14A of Part B-ATI and not in this schedule, so as to get the correct computation of your tax liability':
    'अपनी कर देयता की सही गणना के लिए कृपया धारा 140B का विवरण इस अनुसूची में नहीं, बल्कि भाग B-ATI की क्रम संख्या 14A में दर्ज करें',
  'Please enter the serial number of Challan': 'कृपया चालान की क्रम संख्या दर्ज करें',
  '[As per FORM 16 issued by Employer(s)]': '[नियोक्ता(ओं) द्वारा जारी फॉर्म 16 के अनुसार]',
  '[As per Form 16 A issued by Deductor(s)]': '[कटौतीकर्ता(ओं) द्वारा जारी फॉर्म 16 A के अनुसार]',
  '[As per Form 16C / 16D furnished by Payer(s)]': '[भुगतानकर्ता(ओं) द्वारा प्रस्तुत फॉर्म 16C / 16D के अनुसार]',
  'If the return is being filed u/s 139(8A), then relief u/s 89, credit for which has not been claimed in earlier return needs to be disclosed after Schedule IT-2. Please be noted that credit will be provided only once.':
    'यदि विवरणी धारा 139(8A) के अंतर्गत दाखिल की जा रही है, तो धारा 89 के अंतर्गत वह राहत, जिसका दावा पिछली विवरणी में नहीं किया गया है, अनुसूची IT-2 के बाद दर्शाई जानी चाहिए। कृपया ध्यान दें कि यह लाभ केवल एक बार दिया जाएगा।',
  'If the return is being filed u/s 139(8A), then Details of payments of Advance Tax, credit for which has not been claimed in the earlier return needs to be disclosed in Schedule IT-2. Please be noted that credit will be allowed only once.':
    'यदि विवरणी धारा 139(8A) के अंतर्गत दाखिल की जा रही है, तो अग्रिम कर के उन भुगतानों का विवरण, जिनका दावा पिछली विवरणी में नहीं किया गया है, अनुसूची IT-2 में दर्शाया जाना चाहिए। कृपया ध्यान दें कि यह लाभ केवल एक बार दिया जाएगा।',
  'If the return is being filed u/s 139(8A), then Details of payments of Self-Assessment Tax, credit for which has not been claimed in the earlier return needs to be disclosed separately in Schedule IT-2 as the credit for the same is not to be allowed under section 140B (2).Please be noted that credit will be allowed only once.':
    'यदि विवरणी धारा 139(8A) के अंतर्गत दाखिल की जा रही है, तो स्व-निर्धारण कर के उन भुगतानों का विवरण, जिनका दावा पिछली विवरणी में नहीं किया गया है, अनुसूची IT-2 में अलग से दर्शाया जाना चाहिए, क्योंकि इनका लाभ धारा 140B (2) के अंतर्गत नहीं दिया जाएगा। कृपया ध्यान दें कि यह लाभ केवल एक बार दिया जाएगा।',
  'Please mention the place from where the return is being uploaded.': 'कृपया वह स्थान बताएं जहाँ से विवरणी अपलोड की जा रही है।',
  'You need to make a payment of ₹ {{amount}}': 'आपको ₹ {{amount}} का भुगतान करना होगा',
  'You are eligible for a refund of ₹ {{amount}}': 'आप ₹ {{amount}} के रिफ़ंड के पात्र हैं',
  'Please view your tax summary details and proceed further': 'कृपया अपने कर सारांश का विवरण देखें और आगे बढ़ें',
  'Calculation of Your Taxable Income': 'आपकी कर योग्य आय की गणना',
  'Calculation of Tax Payable': 'देय कर की गणना',
  'Amount Payable/Refund': 'देय राशि/रिफ़ंड',
  'Back to Summary': 'सारांश पर वापस जाएं',
  'Pay Now': 'अभी भुगतान करें',
  'Pay Later': 'बाद में भुगतान करें',
  'Preview and Submit Your Return': 'अपनी विवरणी का पूर्वावलोकन करें और जमा करें',
};
