// Hindi of the salary, stock-option and house-property messages, by their
// English text (the Hindi file takes them wherever that text stands).
export const HINDI_SALARY_HP_MESSAGES: Record<string, string> = {
  'Country cannot be India since state is Foreign': 'राज्य विदेश होने के कारण देश भारत नहीं हो सकता',
  'Country cannot be other than India as you have selected an Indian state in schedule HP.':
    'अनुसूची गृह संपत्ति में आपने भारतीय राज्य चुना है, इसलिए देश भारत के अतिरिक्त कोई अन्य नहीं हो सकता।',
  'Pin code cannot be more than 6 digits in schedule salary': 'अनुसूची वेतन में पिन कोड 6 अंकों से अधिक का नहीं हो सकता',
  'Since you are claiming TDS in Schedule TDS- 1, it is mandatory to report the TAN (Tax Deduction and Collection Account Number) of the employer in the Salary Schedule as well wherever applicable.':
    'चूंकि आप अनुसूची टीडीएस-1 में टीडीएस का दावा कर रहे हैं, इसलिए जहाँ भी लागू हो, वेतन अनुसूची में भी नियोक्ता का टैन (कर कटौती और संग्रहण खाता संख्या) बताना अनिवार्य है।',
  "In 'Income from retirement benefit account maintained in a notified country u/s 89A' in Schedule Salary, one country cannot be selected more than one time.":
    "अनुसूची वेतन में 'धारा 89क के अंतर्गत अधिसूचित देश में रखे गए सेवानिवृत्ति लाभ खाते से आय' में एक देश को एक से अधिक बार नहीं चुना जा सकता।",
  'Please enter the description of the nature selected as Others.': "कृपया 'अन्य' के रूप में चुनी गई प्रकृति का विवरण दर्ज करें।",
  'Invalid PAN format. PAN format should be First 5 Alphabets, next 4 digits, then 1 Alphabet.':
    'अमान्य पैन प्रारूप। पैन में पहले 5 अक्षर, फिर 4 अंक और फिर 1 अक्षर होना चाहिए।',
  'Please enter the PAN and the DPIIT registration number of the eligible start-up, as tax deferred on its stock options is reported.':
    'पात्र स्टार्ट-अप के स्टॉक विकल्पों पर आस्थगित कर दर्शाया गया है, इसलिए कृपया उसका पैन और डीपीआईआईटी पंजीकरण संख्या दर्ज करें।',
  "Deduction u/s 10(10AA) shall be restricted to Rs. 25 Lakh in case of employer category is selected as other than 'Central or state Government'":
    "यदि नियोक्ता की श्रेणी 'केंद्र या राज्य सरकार' के अतिरिक्त चुनी गई है, तो धारा 10(10कक) के अंतर्गत कटौती रु. 25 लाख तक सीमित होगी",
  'Exempt allowance under Section 10(14)(ii) cannot exceed Rs 38,400': 'धारा 10(14)(ii) के अंतर्गत छूट प्राप्त भत्ता रु. 38,400 से अधिक नहीं हो सकता',
  'Exemption of HRA u/s 10(13A) shall not be more than minimum of HRA received or 50% of (Basic + DA).':
    'धारा 10(13क) के अंतर्गत मकान किराया भत्ते की छूट प्राप्त मकान किराया भत्ते या (मूल वेतन + महंगाई भत्ता) के 50% में से कम राशि से अधिक नहीं होगी।',
  "Amount u/s 10(10) cannot exceed Rs. 20 Lakhs or income offered under the head salary under sub head gratuity receipt where Nature of employment is 'Public Sector Undertaking', 'PSU-Pensioners', 'Others-Pensioners' or 'Others'":
    "जहाँ रोजगार की प्रकृति 'सार्वजनिक क्षेत्र का उपक्रम', 'पीएसयू-पेंशनभोगी', 'अन्य-पेंशनभोगी' या 'अन्य' है, वहाँ धारा 10(10) के अंतर्गत राशि रु. 20 लाख या वेतन शीर्ष में उप-शीर्ष ग्रेच्युटी प्राप्ति के अंतर्गत दर्शाई गई आय से अधिक नहीं हो सकती",
  "Amount u/s 10(10) cannot exceed Rs. 25 Lakhs or income offered under the head salary under sub head gratuity receipt where Nature of employment is 'Central Government', 'State Government', 'CG-Pensioners' or 'SG-Pensioners'":
    "जहाँ रोजगार की प्रकृति 'केंद्र सरकार', 'राज्य सरकार', 'केंद्र सरकार-पेंशनभोगी' या 'राज्य सरकार-पेंशनभोगी' है, वहाँ धारा 10(10) के अंतर्गत राशि रु. 25 लाख या वेतन शीर्ष में उप-शीर्ष ग्रेच्युटी प्राप्ति के अंतर्गत दर्शाई गई आय से अधिक नहीं हो सकती",
  'Exempt Allowance u/s 10(10B)First Proviso  Compensation limit notified by CG in the Official Gazette can not exceed Rs.500,000':
    'धारा 10(10ख) के प्रथम परंतुक के अंतर्गत छूट प्राप्त भत्ता - केंद्र सरकार द्वारा राजपत्र में अधिसूचित प्रतिकर सीमा रु. 5,00,000 से अधिक नहीं हो सकती',
  'Exempt Allowance u/s 10(10B)-Second proviso- Compensation under scheme approved by the Central Government can not exceed Rs.500,000':
    'धारा 10(10ख) के द्वितीय परंतुक के अंतर्गत छूट प्राप्त भत्ता - केंद्र सरकार द्वारा अनुमोदित योजना के अंतर्गत प्रतिकर रु. 5,00,000 से अधिक नहीं हो सकता',
  "Kindly restrict the exemption u/s 10(5) to 'Leave Travel Allowance' under Salary as per section 17(1).":
    "कृपया धारा 10(5) के अंतर्गत छूट को धारा 17(1) के अनुसार वेतन में 'अवकाश यात्रा भत्ता' तक सीमित करें।",
  "'Kindly restrict the exemption u/s 10(10C) to Rs. 5,00,000.'": "'कृपया धारा 10(10ग) के अंतर्गत छूट को रु. 5,00,000 तक सीमित करें।'",
  'Kindly restrict the exemption u/s 10(10CC) to Salary as per section 17(2)': 'कृपया धारा 10(10गग) के अंतर्गत छूट को धारा 17(2) के अनुसार वेतन तक सीमित करें',
  "Exemption u/s 10(14)(i) and 10(14)(ii) cannot be more than the value of Salary under  'Conveyance Allowance', 'Other Allowance' & 'Others' in Section 17(1)":
    "धारा 10(14)(i) और 10(14)(ii) के अंतर्गत छूट धारा 17(1) में 'वाहन भत्ता', 'अन्य भत्ता' और 'अन्य' के अंतर्गत वेतन के मूल्य से अधिक नहीं हो सकती",
  'Please select an Nature of exempt allowances option from the drop down at B3 of schedule salary':
    'कृपया अनुसूची वेतन के बी3 में ड्रॉप-डाउन से छूट प्राप्त भत्ते की प्रकृति का विकल्प चुनें',
  'Total of all the allowances cannot exceed amount of gross salary of all the employers.': 'सभी भत्तों का योग सभी नियोक्ताओं के सकल वेतन की राशि से अधिक नहीं हो सकता।',
  "if Exempt allowance u/s 10(10AA) is entered more than Rs. 25 Lakh in case if employer category is selected as 'PSU or PSU-Pensioners'.":
    "यदि नियोक्ता की श्रेणी 'पीएसयू या पीएसयू-पेंशनभोगी' चुनी गई है और धारा 10(10कक) के अंतर्गत छूट प्राप्त भत्ता रु. 25 लाख से अधिक दर्ज किया गया है।",
  'Deduction u/s 10(13A) & 80GG cannot be claimed for the same period': 'धारा 10(13क) और 80छछ के अंतर्गत कटौती का दावा एक ही अवधि के लिए नहीं किया जा सकता',
  'Please fill schedule 10(13A) to claim HRA': 'मकान किराया भत्ते का दावा करने के लिए कृपया अनुसूची 10(13क) भरें',
  'Please provide actual rent paid': 'कृपया भुगतान किया गया वास्तविक किराया दर्ज करें',
  'Salary for the purpose of this computation shall not be more than the basic salary and dearness allowance at field 17(1) in schedule salary.':
    'इस गणना के प्रयोजन के लिए वेतन अनुसूची वेतन के क्षेत्र 17(1) में मूल वेतन और महंगाई भत्ते से अधिक नहीं होगा।',
  "The value in this Field 6 ''50% /40% of salary ©'' shall not be more than 50% of field 4 ''Details of Salary as per Section 17(1)''":
    "इस क्षेत्र 6 ''वेतन का 50% /40% ©'' का मूल्य क्षेत्र 4 ''धारा 17(1) के अनुसार वेतन का विवरण'' के 50% से अधिक नहीं होगा",
  'Please declare income under Salary, if employer details are provided': 'यदि नियोक्ता का विवरण दिया गया है, तो कृपया वेतन के अंतर्गत आय घोषित करें',
  'Contribution made by the central government towards Agnipath scheme as referred  under section 80CCH can only be selected, if user has enrolled into the Agnipath Scheme':
    'धारा 80गगज में उल्लिखित अग्निपथ योजना में केंद्र सरकार द्वारा किया गया अंशदान तभी चुना जा सकता है, जब उपयोगकर्ता अग्निपथ योजना में नामांकित हो',
  'Amount against Sl. No 17, cannot be more than 30% of total salary u/s 17(1) other than sl. no. 17.':
    'क्रम सं. 17 के सामने की राशि क्रम सं. 17 के अतिरिक्त धारा 17(1) के अंतर्गत कुल वेतन के 30% से अधिक नहीं हो सकती।',
  'Please enter the amount in whole rupees, in digits only.': 'कृपया राशि पूरे रुपयों में, केवल अंकों में दर्ज करें।',
  'Salary as per section 17(1) is less than Salary details provided by the employer. Please re-verify':
    'धारा 17(1) के अनुसार वेतन नियोक्ता द्वारा दिए गए वेतन विवरण से कम है। कृपया पुनः सत्यापित करें',
  "Value of perquisites as per section 17(2)' is less than Salary details provided by the employer. Please re-verify":
    'धारा 17(2) के अनुसार अनुलाभों का मूल्य नियोक्ता द्वारा दिए गए वेतन विवरण से कम है। कृपया पुनः सत्यापित करें',
  'Profit in lieu of salary as per section 17(3) is less than Salary details provided by the employer. Please re-verify':
    'धारा 17(3) के अनुसार वेतन के बदले लाभ नियोक्ता द्वारा दिए गए वेतन विवरण से कम है। कृपया पुनः सत्यापित करें',
  "Relief u/s 89A cannot be claimed more than amount entered at 'Income from retirement benefit account maintained in a notified country u/s 89A'.":
    "धारा 89क के अंतर्गत राहत का दावा 'धारा 89क के अंतर्गत अधिसूचित देश में रखे गए सेवानिवृत्ति लाभ खाते से आय' में दर्ज राशि से अधिक नहीं किया जा सकता।",
  'Standard Deduction u/s 16(ia) is more than Deduction details provided by the employer. Please re-verify.':
    'धारा 16(iक) के अंतर्गत मानक कटौती नियोक्ता द्वारा दिए गए कटौती विवरण से अधिक है। कृपया पुनः सत्यापित करें।',
  'Deduction of Entertainment allowance u/s 16(ii) can not exceed 1/5th of Salary as per section 17(1) or Rs. 5,000 whichever is lower':
    'धारा 16(ii) के अंतर्गत मनोरंजन भत्ते की कटौती धारा 17(1) के अनुसार वेतन के 1/5 या रु. 5,000, जो भी कम हो, से अधिक नहीं हो सकती',
  'Entertainment allowance u/s 16(ii) is more than Deduction details provided by the employer. Please re-verify.':
    'धारा 16(ii) के अंतर्गत मनोरंजन भत्ता नियोक्ता द्वारा दिए गए कटौती विवरण से अधिक है। कृपया पुनः सत्यापित करें।',
  'Professional tax u/s 16(iii) is more than Deduction details provided by the employer. Please re-verify.':
    'धारा 16(iii) के अंतर्गत व्यवसाय कर नियोक्ता द्वारा दिए गए कटौती विवरण से अधिक है। कृपया पुनः सत्यापित करें।',
  "Sum of Amount of Tax Attributed out of the sale can't be greater than Amount of Tax deferred brought forward":
    'बिक्री से संबद्ध कर की राशि का योग आगे लाए गए आस्थगित कर की राशि से अधिक नहीं हो सकता',
  'Tax Deferred details are required': 'आस्थगित कर का विवरण आवश्यक है',
  'Date should not be before 01/04/2020 for A.Y. 2021-22': 'नि.व. 2021-22 के लिए तिथि 01/04/2020 से पहले की नहीं होनी चाहिए',
  'Date should not be before 01/04/2021 for A.Y. 2022-23': 'नि.व. 2022-23 के लिए तिथि 01/04/2021 से पहले की नहीं होनी चाहिए',
  'Date should not be before 01/04/2022 for A.Y. 2023-24': 'नि.व. 2023-24 के लिए तिथि 01/04/2022 से पहले की नहीं होनी चाहिए',
  'Date should not be before 01/04/2023 for A.Y. 2024-25': 'नि.व. 2024-25 के लिए तिथि 01/04/2023 से पहले की नहीं होनी चाहिए',
  'Date should not be before 01/04/2024 for A.Y. 2025-26': 'नि.व. 2025-26 के लिए तिथि 01/04/2024 से पहले की नहीं होनी चाहिए',
  'Date should not be greater than System Date': 'तिथि सिस्टम की तिथि के बाद की नहीं होनी चाहिए',
  'Self occupied property cannot be selected more than twice': 'स्व-अधिभोग वाली संपत्ति को दो से अधिक बार नहीं चुना जा सकता',
  "If 'Type of House Property' is 'Let Out/ Deemed Let Out' then Gross Rent received or receivable or lettable value field cannot be zero/ blank":
    "यदि 'गृह संपत्ति का प्रकार' 'किराए पर दी गई/ किराए पर दी गई मानी गई' है, तो प्राप्त या प्राप्य सकल किराया या किराया योग्य मूल्य का क्षेत्र शून्य/ रिक्त नहीं हो सकता",
  'Rent not realized cannot exceed Gross rent received or receivable or lettable value in schedule HP':
    'अनुसूची गृह संपत्ति में वसूल न हुआ किराया प्राप्त या प्राप्य सकल किराए या किराया योग्य मूल्य से अधिक नहीं हो सकता',
  'Tax paid to local authorities can be claimed only if income from house property is declared in schedule HP':
    'स्थानीय प्राधिकरणों को भुगतान किए गए कर का दावा तभी किया जा सकता है, जब अनुसूची गृह संपत्ति में गृह संपत्ति से आय घोषित की गई हो',
  'Interest cannot be more than Rs. 2,00,000 for category self-occupied in schedule HP':
    'अनुसूची गृह संपत्ति में स्व-अधिभोग श्रेणी के लिए ब्याज रु. 2,00,000 से अधिक नहीं हो सकता',
  'Interest cannot be more than Rs. 2,00,000 for category two self-occupied in schedule HP':
    'अनुसूची गृह संपत्ति में दो स्व-अधिभोग संपत्तियों की श्रेणी के लिए ब्याज रु. 2,00,000 से अधिक नहीं हो सकता',
  'Please enter name of Tenant in schedule HP': 'कृपया अनुसूची गृह संपत्ति में किरायेदार का नाम दर्ज करें',
  'There must be at least one Co-owner  in schedule HP': 'अनुसूची गृह संपत्ति में कम से कम एक सह-स्वामी होना चाहिए',
  'Sum of assessee percentage and co-owner(s) percentage must be equal to 100%  in schedule HP':
    'अनुसूची गृह संपत्ति में निर्धारिती के प्रतिशत और सह-स्वामी (स्वामियों) के प्रतिशत का योग 100% के बराबर होना चाहिए',
  'Your percentage of share in co-owned property cannot be zero': 'सह-स्वामित्व वाली संपत्ति में आपके हिस्से का प्रतिशत शून्य नहीं हो सकता',
  'Description Cannot be more than 50 Characters': 'विवरण 50 वर्णों से अधिक का नहीं हो सकता',
  "Date can't be after 31.03.2026": 'तिथि 31.03.2026 के बाद की नहीं हो सकती',
  'Please provide either of PAN or Aadhaar': 'कृपया पैन या आधार में से कोई एक प्रदान करें',
  'Total amount of loan should be more than 0': 'ऋण की कुल राशि 0 से अधिक होनी चाहिए',
  'Please provide Interest u/s 24(b)': 'कृपया धारा 24(ख) के अंतर्गत ब्याज प्रदान करें',
};
