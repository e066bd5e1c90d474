// Hindi of the salary, financial-particulars, GST, exempt-income notice and
// house-property owner messages, by their English text.
export const HINDI_INCOME_MESSAGES: Record<string, string> = {
  'Salary income entered is less than salary details provided by the employer. Please re-verify':
    'दर्ज की गई वेतन आय नियोक्ता द्वारा दिए गए वेतन विवरण से कम है। कृपया पुनः सत्यापित करें',
  'Total of allowances shall not exceed  gross salary': 'भत्तों का योग सकल वेतन से अधिक नहीं होगा',
  'Please select an option from the drop down under Nature of Exempt Allowance in Salary table at  Point B2(ii)':
    'कृपया बिंदु B2(ii) पर वेतन तालिका में छूट प्राप्त भत्ते की प्रकृति के अंतर्गत ड्रॉप डाउन से एक विकल्प चुनें',
  'Please fill schedule 10(13A) to claim HRA': 'मकान किराया भत्ते का दावा करने के लिए कृपया अनुसूची 10(13A) भरें',
  'Deduction u/s 10(13A) & 80GG cannot be claimed for the same period': 'एक ही अवधि के लिए धारा 10(13A) और 80GG के अंतर्गत कटौती का दावा नहीं किया जा सकता',
  'Please enter amount for selected Nature of Exempted Allowance': 'कृपया चुनी गई छूट प्राप्त भत्ते की प्रकृति के लिए राशि दर्ज करें',
  'Amount u/s 10(10) can not exceed Rs. 20 Lakhs where nature of employment is selected as  Public Sector Undertaking,PSU - Pensioners, others - Pensioners, Others':
    'जहाँ रोज़गार की प्रकृति सार्वजनिक क्षेत्र उपक्रम, सार्वजनिक क्षेत्र उपक्रम - पेंशनभोगी, अन्य - पेंशनभोगी, अन्य चुनी गई है, वहाँ धारा 10(10) के अंतर्गत राशि रु. 20 लाख से अधिक नहीं हो सकती',
  'Amount u/s 10(10B) cannot exceed 5,00,000': 'धारा 10(10B) के अंतर्गत राशि 5,00,000 से अधिक नहीं हो सकती',
  'Exempt allowance under Section 10(14)(ii) cannot exceed Rs 38,400': 'धारा 10(14)(ii) के अंतर्गत छूट प्राप्त भत्ता रु. 38,400 से अधिक नहीं हो सकता',
  'Exemption of HRA u/s 10(13A) claimed cannot be more than limit prescribed':
    'धारा 10(13A) के अंतर्गत दावा की गई मकान किराया भत्ते की छूट निर्धारित सीमा से अधिक नहीं हो सकती',
  'Deduction allowable for Employees other than Central or State Governments, CG - Pensioners or SG - Pensioners or PSU pensioners or PSU is upto Rs 25 lakh.':
    'केंद्र या राज्य सरकार, केंद्र सरकार - पेंशनभोगी, राज्य सरकार - पेंशनभोगी, सार्वजनिक क्षेत्र उपक्रम पेंशनभोगी या सार्वजनिक क्षेत्र उपक्रम के अतिरिक्त अन्य कर्मचारियों के लिए स्वीकार्य कटौती रु. 25 लाख तक है।',
  'Amount u/s 10(5) can not exceed Salary as per sec 17(1)': 'धारा 10(5) के अंतर्गत राशि धारा 17(1) के अनुसार वेतन से अधिक नहीं हो सकती',
  'Amount u/s 10(10A) can not exceed Salary as per sec 17(1)': 'धारा 10(10A) के अंतर्गत राशि धारा 17(1) के अनुसार वेतन से अधिक नहीं हो सकती',
  'Amount u/s 10(10AA) can not exceed Salary as per sec 17(1)': 'धारा 10(10AA) के अंतर्गत राशि धारा 17(1) के अनुसार वेतन से अधिक नहीं हो सकती',
  'Amount u/s 10(10C) can not exceed Rs. 5 lakhs': 'धारा 10(10C) के अंतर्गत राशि रु. 5 लाख से अधिक नहीं हो सकती',
  'Amount u/s 10(10CC) can not exceed Value of perquisites as per sec 17(2)': 'धारा 10(10CC) के अंतर्गत राशि धारा 17(2) के अनुसार अनुलाभों के मूल्य से अधिक नहीं हो सकती',
  'Amount u/s 10(14)(i) can not be more than Salary as per section 17(1)': 'धारा 10(14)(i) के अंतर्गत राशि धारा 17(1) के अनुसार वेतन से अधिक नहीं हो सकती',
  'Amount u/s 10(14)(ii) can not be more than Salary as per section 17(1)': 'धारा 10(14)(ii) के अंतर्गत राशि धारा 17(1) के अनुसार वेतन से अधिक नहीं हो सकती',
  'Exempt Allowance u/s 10(10B)-Second proviso - Compensation under scheme approved by the Central Government  can not exceed Rs.500,000':
    'धारा 10(10B) - दूसरा परंतुक - केंद्र सरकार द्वारा अनुमोदित योजना के अंतर्गत मुआवज़े का छूट प्राप्त भत्ता रु. 5,00,000 से अधिक नहीं हो सकता',
  'Amount u/s 10(10) can not exceed Rs. 25 Lakhs where nature of employment is selected as CG, SG, SG-Pensioners, CG-Pensioners':
    'जहाँ रोज़गार की प्रकृति केंद्र सरकार, राज्य सरकार, राज्य सरकार - पेंशनभोगी, केंद्र सरकार - पेंशनभोगी चुनी गई है, वहाँ धारा 10(10) के अंतर्गत राशि रु. 25 लाख से अधिक नहीं हो सकती',
  'Amount u/s 10(17) can not exceed Salary as per sec 17(1).': 'धारा 10(17) के अंतर्गत राशि धारा 17(1) के अनुसार वेतन से अधिक नहीं हो सकती।',
  "Please select dropdown from 'Place of residence' in 10(13A) schedule": "कृपया अनुसूची 10(13A) में 'निवास स्थान' के ड्रॉप डाउन से चुनें",
  'Please provide actual HRA received in schedule 10(13A)': 'कृपया अनुसूची 10(13A) में वास्तव में प्राप्त मकान किराया भत्ता दर्ज करें',
  'Please provide actual rent paid in schedule 10(13A)': 'कृपया अनुसूची 10(13A) में वास्तव में चुकाया गया किराया दर्ज करें',
  'Please provide Basic salary in schedule 10(13A)': 'कृपया अनुसूची 10(13A) में मूल वेतन दर्ज करें',
  'Salary for the purpose of this computation shall not be more than the basic salary and dearness allowance':
    'इस गणना के लिए वेतन मूल वेतन और महंगाई भत्ते से अधिक नहीं होगा',
  "The value in this Field 6 ''50% /40% of salary (C)'' shall not be more than 50% of Field 4 ''Details of Salary as per Section 17(1)''":
    "फ़ील्ड 6 ''वेतन का 50% /40% (C)'' का मान फ़ील्ड 4 ''धारा 17(1) के अनुसार वेतन का विवरण'' के 50% से अधिक नहीं होगा",
  'Standard Deduction u/s 16(ia) is more than Deduction details provided by the employer. Please re-verify.':
    'धारा 16(ia) के अंतर्गत मानक कटौती नियोक्ता द्वारा दिए गए कटौती विवरण से अधिक है। कृपया पुनः सत्यापित करें।',
  'Deduction of Entertainment allowance u/s 16(ii) can not exceed 1/5th of Salary as per section 17(1) or Rs. 5,000 whichever is lower':
    'धारा 16(ii) के अंतर्गत मनोरंजन भत्ते की कटौती धारा 17(1) के अनुसार वेतन के 1/5 या रु. 5,000, जो भी कम हो, से अधिक नहीं हो सकती',
  'Entertainment allowance u/s 16(ii) is more than Deduction details provided by the employer. Please re-verify.':
    'धारा 16(ii) के अंतर्गत मनोरंजन भत्ता नियोक्ता द्वारा दिए गए कटौती विवरण से अधिक है। कृपया पुनः सत्यापित करें।',
  'Maximum deduction of Professional tax u/s 16(iii) can be claimed of Rs. 5,000.': 'धारा 16(iii) के अंतर्गत व्यवसाय कर की अधिकतम रु. 5,000 की कटौती का दावा किया जा सकता है।',
  'Professional tax u/s 16(iii) is more than Deduction details provided by the employer. Please re-verify.':
    'धारा 16(iii) के अंतर्गत व्यवसाय कर नियोक्ता द्वारा दिए गए कटौती विवरण से अधिक है। कृपया पुनः सत्यापित करें।',
  "Please enter amount in 'Sundry creditors'": "कृपया 'विविध लेनदार' में राशि दर्ज करें",
  "Please enter amount in 'Inventories '": "कृपया 'माल सूची' में राशि दर्ज करें",
  "Please enter amount in 'Sundry debtors'": "कृपया 'विविध देनदार' में राशि दर्ज करें",
  "Please enter amount in 'Balance with Banks'": "कृपया 'बैंकों में शेष' में राशि दर्ज करें",
  "Please enter amount in 'Cash-in-hand'": "कृपया 'हाथ में नकदी' में राशि दर्ज करें",
  "'Invalid GSTIN. GSTIN format should be First 2 numeric, 5 Alphabets, next 4 numeric , next 1 Alphabet, then next 3 alphanumeric":
    "'अमान्य जीएसटीआईएन। जीएसटीआईएन में पहले 2 अंक, फिर 5 अक्षर, फिर 4 अंक, फिर 1 अक्षर और फिर 3 अक्षरांक होने चाहिए",
  "Please enter the Value of Outward Supplies as per the GST return filed'.": "कृपया दाखिल जीएसटी रिटर्न के अनुसार जावक आपूर्ति का मूल्य दर्ज करें'।",
  'As per GST, your total turnover exceeds 3 Cr, please check if you are eligible for ITR-4':
    'जीएसटी के अनुसार आपका कुल टर्नओवर 3 करोड़ से अधिक है, कृपया जांचें कि क्या आप आईटीआर-4 के लिए पात्र हैं',
  'Exemption is allowed to the extent such income does not exceed one thousand five hundred rupees in respect of each minor child whose income is so includible':
    'छूट उस सीमा तक दी जाती है जहाँ तक ऐसी आय प्रत्येक उस अवयस्क संतान के संबंध में, जिसकी आय इस प्रकार शामिल की जाती है, एक हज़ार पाँच सौ रुपये से अधिक न हो',
  'The exemption under 10(26) is available only to certain categories of tax payers in NER and Ladakh':
    'धारा 10(26) के अंतर्गत छूट केवल पूर्वोत्तर क्षेत्र और लद्दाख के कुछ श्रेणियों के करदाताओं को उपलब्ध है',
  'The exemption under 10(26AAA) is available only to certain categories of Sikkimese tax payers':
    'धारा 10(26AAA) के अंतर्गत छूट केवल कुछ श्रेणियों के सिक्किमी करदाताओं को उपलब्ध है',
  'Exemption allowed to the extent it does not exceed sixty per cent of the total amount payable  at the time of such closure or opting out of the scheme':
    'छूट उस सीमा तक दी जाती है जहाँ तक यह खाता बंद करने या योजना से बाहर निकलने के समय देय कुल राशि के साठ प्रतिशत से अधिक न हो',
  'Exemption allowed to the extent that it does not exceed sixty per cent. of the individual corpus':
    'छूट उस सीमा तक दी जाती है जहाँ तक यह व्यक्तिगत कोष के साठ प्रतिशत से अधिक न हो',
  'Exemption allowed to the extent it does not exceed twenty-five per cent of the amount of contributions made by him;':
    'छूट उस सीमा तक दी जाती है जहाँ तक यह उसके द्वारा किए गए अंशदान की राशि के पच्चीस प्रतिशत से अधिक न हो;',
  'In case of others, mandatory to enter owner in textbox  in schedule HP': 'अन्य की स्थिति में, अनुसूची गृह संपत्ति के टेक्स्टबॉक्स में स्वामी का नाम दर्ज करना अनिवार्य है',
  'Description Cannot be more than 50 Characters': 'विवरण 50 अक्षरों से अधिक का नहीं हो सकता',
};
