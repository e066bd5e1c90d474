// Hindi of the messages of ITR-3's Schedules OS and FA, by English text.
const OS = 'अनुसूची ओएस';
const ZIP = 'ज़िप कोड दर्ज करें, यदि ज़िप कोड उपलब्ध नहीं है, तो XXXXXX दर्ज करें';
/** "… in Table X of Schedule FA" */
const fa = (table: string) => `अनुसूची एफए की तालिका ${table} में`;
const QUARTERLY_234C =
  "यदि धारा 234C के अंतर्गत ब्याज की त्रैमासिक गणना का लाभ लेना है, तो तालिका 10 'अन्य स्रोतों से आय के उपार्जन/प्राप्ति की जानकारी' में आवश्यक संशोधन करके उसका दावा किया जा सकता है";
const DIVIDEND_2DE = 'लाभांश आय (3 से 6) का त्रैमासिक विवरण 2d और 2e की संबंधित आय में से टीआरसी फ्लैग के अधीन डीटीएए घटाकर के बराबर होना चाहिए';

const OS_MESSAGES: Record<string, string> = {
  'Please ensure to offer Dividend Income u/s 2(22)(f) against the loss claimed in Schedule CG':
    'कृपया सुनिश्चित करें कि अनुसूची सीजी में दावा की गई हानि के सामने धारा 2(22)(f) के अंतर्गत लाभांश आय दर्शाई गई है',
  'Please enter valid input': 'कृपया मान्य प्रविष्टि दर्ज करें',
  'Please select country from dropdown': 'कृपया ड्रॉपडाउन से देश चुनें',
  'Please enter amount of income from retirement benefit account maintained in the selected country.':
    'कृपया चुने गए देश में रखे गए सेवानिवृत्ति लाभ खाते से आय की राशि दर्ज करें।',
  'Nature field is mandatory in 1e of OS schedule.': `${OS} के 1e में प्रकृति फ़ील्ड अनिवार्य है।`,
  'Amount field is mandatory in 1e of OS schedule.': `${OS} के 1e में राशि फ़ील्ड अनिवार्य है।`,
  'Please select the Assessment Year in 2c of OS schedule': `कृपया ${OS} के 2c में निर्धारण वर्ष चुनें`,
  'Please enter the amount in Income Benefit in 2c of OS schedule': `कृपया ${OS} के 2c में आय लाभ की राशि दर्ज करें`,
  'Please enter the amount in Tax Benefit in 2c of OS schedule': `कृपया ${OS} के 2c में कर लाभ की राशि दर्ज करें`,
  'Amount of income in Col.2 of Sl. No. 2f cannot be more than the amount mentioned in the relevant field above':
    'क्रम सं. 2f के कॉलम 2 में आय की राशि ऊपर के संबंधित फ़ील्ड में दी गई राशि से अधिक नहीं हो सकती',
  'Interest expenditure claimed u/s 57(1) cannot be more than 20% of dividend income.':
    'धारा 57(1) के अंतर्गत दावा किया गया ब्याज व्यय लाभांश आय के 20% से अधिक नहीं हो सकता।',
  'Relief u/s 89A cannot be claimed more than income offered in Income from retirement benefit account maintained in a notified country u/s 89A.':
    'धारा 89A के अंतर्गत राहत, धारा 89A के अंतर्गत अधिसूचित देश में रखे गए सेवानिवृत्ति लाभ खाते से आय में दर्शाई गई आय से अधिक दावा नहीं की जा सकती।',
  'Please ensure to offer Dividend Income u/s 2(22)(f) or at Sl. No. 2d/2e against the loss claimed in Schedule CG.':
    'कृपया सुनिश्चित करें कि अनुसूची सीजी में दावा की गई हानि के सामने धारा 2(22)(f) के अंतर्गत या क्रम सं. 2d/2e में लाभांश आय दर्शाई गई है।',
  'Income from Lottery must be equal to 2a(i) of Schedule OS Less DTAA 115BB respectively in Schedule OS':
    `लॉटरी से आय ${OS} के 2a(i) में से ${OS} में डीटीएए 115BB घटाकर के बराबर होनी चाहिए`,
  'Please enter the quarterly accrual/ receipt of incomes correctly for Income by way of winnings from online games u/s 115BBJ':
    'कृपया धारा 115BBJ के अंतर्गत ऑनलाइन गेम से जीत के रूप में आय के लिए आय का त्रैमासिक उपार्जन/प्राप्ति सही दर्ज करें',
  'Income from online games must be equal to 2a(ii) of Schedule OS Less DTAA 115BBJ respectively in Schedule OS':
    `ऑनलाइन गेम से आय ${OS} के 2a(ii) में से ${OS} में डीटीएए 115BBJ घटाकर के बराबर होनी चाहिए`,
  'The quarterly break up of Dividend Income should be equal to [1a(i) Less DTAA of 1a(i) subject to TRC flag Less System calculated value of Interest expenditure u/s 57(1) attributable to Sl.No. 1a(i)] of Schedule OS':
    `लाभांश आय का त्रैमासिक विवरण ${OS} के [1a(i) में से टीआरसी फ्लैग के अधीन 1a(i) का डीटीएए घटाकर, क्रम सं. 1a(i) से संबंधित धारा 57(1) के अंतर्गत ब्याज व्यय का सिस्टम द्वारा परिकलित मूल्य घटाकर] के बराबर होना चाहिए`,
  'Please enter the quarterly accrual/ receipt of incomes correctly for Dividend Income referred in Sl.no.1a(iii)':
    'कृपया क्रम सं. 1a(iii) में उल्लिखित लाभांश आय के लिए आय का त्रैमासिक उपार्जन/प्राप्ति सही दर्ज करें',
  'The quarterly break up of Dividend Income should be equal to [1a(iii) Less DTAA of 1a(iii) subject to TRC flag':
    'लाभांश आय का त्रैमासिक विवरण [1a(iii) में से टीआरसी फ्लैग के अधीन 1a(iii) का डीटीएए घटाकर] के बराबर होना चाहिए',
  'The quarterly break up of Dividend Income (3 to 6) should be equal to respective income in 2d and 2e Less DTAA subject to TRC flag': DIVIDEND_2DE,
  'The quarterly break up of Dividend Income (3 to 6) should be equal to respective income in 2d and 2e Less DTAA  subject to TRC flag': DIVIDEND_2DE,
  'The quarterly break up of Dividend income taxable at DTAA rates Income should be equal to DTAA income of dividend subject to TRC condition':
    'डीटीएए दरों पर कर योग्य लाभांश आय का त्रैमासिक विवरण टीआरसी शर्त के अधीन लाभांश की डीटीएए आय के बराबर होना चाहिए',
  'The quarterly break up of Income from retirement benefit account maintained in a notified country u/s 89A should be equal to [Income from retirement benefit account maintained in a notified country u/s 89A Less 5a. Income claimed for relief from taxation u/s 89A]':
    'धारा 89A के अंतर्गत अधिसूचित देश में रखे गए सेवानिवृत्ति लाभ खाते से आय का त्रैमासिक विवरण [धारा 89A के अंतर्गत अधिसूचित देश में रखे गए सेवानिवृत्ति लाभ खाते से आय में से 5a. धारा 89A के अंतर्गत कराधान से राहत के लिए दावा की गई आय घटाकर] के बराबर होना चाहिए',
  "If the benefit of quarterly computation of interest u/s234C is sought, same may be claimed by making necessary modifications in Table 10 'Information about accrual/receipt of income from Other Sources'":
    QUARTERLY_234C,
  "If the benefit of quarterly computation of interest u/s 234C is sought, same may be claimed by making necessary modifications in Table 10 'Information about accrual/receipt of income from Other Sources'":
    QUARTERLY_234C,
  "If the benefit of quarterly computation of interest u/s234C is sought, same may be claimed by making necessary modifications in Table 10 'Information about accrual/receipt of income from Other Sources":
    QUARTERLY_234C,
};

const FA_MESSAGES: Record<string, string> = {
  'Please Fill Schedule FA': 'कृपया अनुसूची एफए भरें',
  // Table A1
  'Please select the Country Name and Code in Table A1 of Schedule FA.': `कृपया ${fa('A1')} देश का नाम और कोड चुनें।`,
  'Please enter the Name of the financial institution in Table A1 of Schedule FA.': `कृपया ${fa('A1')} वित्तीय संस्था का नाम दर्ज करें।`,
  'Please enter the Address of the financial institution in Table A1 of Schedule FA.': `कृपया ${fa('A1')} वित्तीय संस्था का पता दर्ज करें।`,
  'Please enter ZIP code, if  ZIP code is not available, then enter XXXXXX in Table A1 of Schedule FA.': `कृपया ${fa('A1')} ${ZIP}।`,
  'Please enter the Account Number in Table A1 of Schedule FA.': `कृपया ${fa('A1')} खाता संख्या दर्ज करें।`,
  'Please select the status  in Table A1 of Schedule FA.': `कृपया ${fa('A1')} स्थिति चुनें।`,
  'Please enter the date of account opening in Table A1 of Schedule FA.': `कृपया ${fa('A1')} खाता खोलने की तारीख दर्ज करें।`,
  'Please enter the Peak Balance During the Period in Table A1 of Schedule FA.': `कृपया ${fa('A1')} अवधि के दौरान अधिकतम शेष दर्ज करें।`,
  'Please enter the Closing Balance in Table A1 of Schedule FA.': `कृपया ${fa('A1')} अंतिम शेष दर्ज करें।`,
  'Please enter the Gross interest paid/credited to the account during the period in Table A1 of Schedule FA.':
    `कृपया ${fa('A1')} अवधि के दौरान खाते में भुगतान/जमा किया गया सकल ब्याज दर्ज करें।`,
  // Table A2
  'Please select the Country Name and Code in Table A2 of Schedule FA.': `कृपया ${fa('A2')} देश का नाम और कोड चुनें।`,
  'Please enter the Name of the financial institution in Table A2 of Schedule FA.': `कृपया ${fa('A2')} वित्तीय संस्था का नाम दर्ज करें।`,
  'Please enter the Address of the financial institution in Table A2 of Schedule FA.': `कृपया ${fa('A2')} वित्तीय संस्था का पता दर्ज करें।`,
  'Please enter ZIP code, if  ZIP code is not available, then enter XXXXXX in Table A2 of Schedule FA.': `कृपया ${fa('A2')} ${ZIP}।`,
  'Please enter the Account Number in Table A2 of Schedule FA.': `कृपया ${fa('A2')} खाता संख्या दर्ज करें।`,
  'Please select the status in Table A2 of Schedule FA.': `कृपया ${fa('A2')} स्थिति चुनें।`,
  'Please enter the date of account opening in Table A2 of Schedule FA.': `कृपया ${fa('A2')} खाता खोलने की तारीख दर्ज करें।`,
  'Please enter the Peak Balance During the Period in Table A2 of Schedule FA.': `कृपया ${fa('A2')} अवधि के दौरान अधिकतम शेष दर्ज करें।`,
  'Please enter the Closing Balance in Table A2 of Schedule FA.': `कृपया ${fa('A2')} अंतिम शेष दर्ज करें।`,
  'Select the nature of amount from the drop downs provided in Table A2 of Schedule FA.': `${fa('A2')} दिए गए ड्रॉप डाउन से राशि की प्रकृति चुनें।`,
  'Please enter amount against the nature of amount in Table A2 of Schedule FA': `कृपया ${fa('A2')} राशि की प्रकृति के सामने राशि दर्ज करें`,
  // Table A3
  'Please select the Country Name and Code in Table A3 of Schedule FA.': `कृपया ${fa('A3')} देश का नाम और कोड चुनें।`,
  'Please enter the Name of the  entity in Table A3 of Schedule FA.': `कृपया ${fa('A3')} इकाई का नाम दर्ज करें।`,
  'Please enter the Address of the  entity in Table A3 of Schedule FA.': `कृपया ${fa('A3')} इकाई का पता दर्ज करें।`,
  'Please enter ZIP code, if  ZIP code is not available, then enter XXXXXX. in Table A3 of Schedule FA.': `कृपया ${fa('A3')} ${ZIP}।`,
  'Please enter the Nature of entity in Table A3 of Schedule FA.': `कृपया ${fa('A3')} इकाई की प्रकृति दर्ज करें।`,
  'Please enter the Date of acquiring the interest in Table A3 of Schedule FA.': `कृपया ${fa('A3')} हित अर्जित करने की तारीख दर्ज करें।`,
  'Please enter the Initial value of the investment in Table A3 of Schedule FA.': `कृपया ${fa('A3')} निवेश का प्रारंभिक मूल्य दर्ज करें।`,
  'Please enter the Peak value of investment during the Period. in Table A3 of Schedule FA.': `कृपया ${fa('A3')} अवधि के दौरान निवेश का अधिकतम मूल्य दर्ज करें।`,
  'Please enter the Closing value in Table A3 of Schedule FA.': `कृपया ${fa('A3')} अंतिम मूल्य दर्ज करें।`,
  'Please enter the Total gross amount paid/credited with respect to the holding during the period in Table A3 of Schedule FA.':
    `कृपया ${fa('A3')} अवधि के दौरान धारिता के संबंध में भुगतान/जमा की गई कुल सकल राशि दर्ज करें।`,
  'Please enter the Total gross proceeds from sale or redemption of investment during the period in Table A3 of Schedule FA.':
    `कृपया ${fa('A3')} अवधि के दौरान निवेश की बिक्री या मोचन से प्राप्त कुल सकल आगम दर्ज करें।`,
  // Table A4
  'Please select the Country Name and Code in Table A4 of Schedule FA.': `कृपया ${fa('A4')} देश का नाम और कोड चुनें।`,
  'Please enter the Name of financial institution in which insurance contract held in Table A4 of Schedule FA':
    `कृपया ${fa('A4')} उस वित्तीय संस्था का नाम दर्ज करें जिसमें बीमा संविदा धारित है`,
  'Please enter the Address of financial institution in Table A4 of Schedule FA.': `कृपया ${fa('A4')} वित्तीय संस्था का पता दर्ज करें।`,
  'Please enter the ZIP Code in Table A4 of Schedule FA': `कृपया ${fa('A4')} ज़िप कोड दर्ज करें`,
  'Please enter the Date of contract in Table A4 of Schedule FA.': `कृपया ${fa('A4')} संविदा की तारीख दर्ज करें।`,
  'Please enter the cash value or surrender value of the contract in Table A4 of Schedule FA.': `कृपया ${fa('A4')} संविदा का नकद मूल्य या अभ्यर्पण मूल्य दर्ज करें।`,
  'Please enter Total gross amount paid/credited with respect to the contract during the period in Table A4 of Schedule FA.':
    `कृपया ${fa('A4')} अवधि के दौरान संविदा के संबंध में भुगतान/जमा की गई कुल सकल राशि दर्ज करें।`,
  // Table B
  'Please select the Country Name and Code in Table B of Schedule FA.': `कृपया ${fa('B')} देश का नाम और कोड चुनें।`,
  'Please enter ZIP code, if  ZIP code is not available, then enter XXXXXX in Table B of Schedule FA.': `कृपया ${fa('B')} ${ZIP}।`,
  'Please enter the Nature of entity in Table B of Schedule FA.': `कृपया ${fa('B')} इकाई की प्रकृति दर्ज करें।`,
  'Please enter the name  of the entity in Table B of Schedule FA.': `कृपया ${fa('B')} इकाई का नाम दर्ज करें।`,
  'Please enter the Address of the entity in Table B of Schedule FA.': `कृपया ${fa('B')} इकाई का पता दर्ज करें।`,
  'Please provide the nature of interest in Table B of Schedule FA.': `कृपया ${fa('B')} हित की प्रकृति बताएं।`,
  'Please enter the date since financial interest in entity is held in Table B of Schedule FA.': `कृपया ${fa('B')} वह तारीख दर्ज करें जब से इकाई में वित्तीय हित धारित है।`,
  'Please enter the Total Investment in Table B of Schedule FA.': `कृपया ${fa('B')} कुल निवेश दर्ज करें।`,
  'Please enter the income accrued from such financial interest in Table B of Schedule FA.': `कृपया ${fa('B')} ऐसे वित्तीय हित से उपार्जित आय दर्ज करें।`,
  'Please enter the nature of the income in Table B of Schedule FA.': `कृपया ${fa('B')} आय की प्रकृति दर्ज करें।`,
  'Please enter the amount of the income taxable in Table B of Schedule FA.': `कृपया ${fa('B')} कर योग्य आय की राशि दर्ज करें।`,
  'Please enter the Schedule where income was offered in Table B of Schedule FA.': `कृपया ${fa('B')} वह अनुसूची दर्ज करें जिसमें आय दर्शाई गई थी।`,
  'Please enter the Item number of schedule in Table B of Schedule FA.': `कृपया ${fa('B')} अनुसूची की मद संख्या दर्ज करें।`,
  // Table C
  'Please select the Country Name and Code in Table C of Schedule FA.': `कृपया ${fa('C')} देश का नाम और कोड चुनें।`,
  'Please enter ZIP code, if ZIP code is not available, then enter XXXXXX in Table C of Schedule FA': `कृपया ${fa('C')} ${ZIP}`,
  'Please enter the Address of the Property in Table C of Schedule FA.': `कृपया ${fa('C')} संपत्ति का पता दर्ज करें।`,
  'Please provide the details of ownership in Table C of Schedule FA.': `कृपया ${fa('C')} स्वामित्व का विवरण दें।`,
  'Please enter the date since financial interest in entity held in Table C of Schedule FA.': `कृपया ${fa('C')} वह तारीख दर्ज करें जब से वित्तीय हित धारित है।`,
  'Please enter the Total Investment amount in Table C of Schedule FA.': `कृपया ${fa('C')} कुल निवेश राशि दर्ज करें।`,
  'Please enter the Income derived from the property in Table C of Schedule FA.': `कृपया ${fa('C')} संपत्ति से प्राप्त आय दर्ज करें।`,
  'Please enter the nature of the income in Table C of Schedule FA.': `कृपया ${fa('C')} आय की प्रकृति दर्ज करें।`,
  'Please enter the amount of the income taxable in Table C of Schedule FA.': `कृपया ${fa('C')} कर योग्य आय की राशि दर्ज करें।`,
  'Please enter the Schedule where income was offered in Table C of Schedule FA.': `कृपया ${fa('C')} वह अनुसूची दर्ज करें जिसमें आय दर्शाई गई थी।`,
  'Please enter the Item number of schedule in Table C of Schedule FA.': `कृपया ${fa('C')} अनुसूची की मद संख्या दर्ज करें।`,
  // Table D
  'Please select the Country Name and Code in Table D of Schedule FA.': `कृपया ${fa('D')} देश का नाम और कोड चुनें।`,
  'Please enter ZIP code, if  ZIP code is not available, then enter XXXXXX in Table D of Schedule FA.': `कृपया ${fa('D')} ${ZIP}।`,
  'Please enter the Nature of Asset in Table D of Schedule FA.': `कृपया ${fa('D')} आस्ति की प्रकृति दर्ज करें।`,
  'Please provide the details of ownership in Table D of Schedule FA.': `कृपया ${fa('D')} स्वामित्व का विवरण दें।`,
  'Please enter the date since financial interest in entity held in Table D of Schedule FA.': `कृपया ${fa('D')} वह तारीख दर्ज करें जब से वित्तीय हित धारित है।`,
  'Please enter the Total Investment in Table D of Schedule FA.': `कृपया ${fa('D')} कुल निवेश दर्ज करें।`,
  'Please enter the Income derived from the asset in Table D of Schedule FA.': `कृपया ${fa('D')} आस्ति से प्राप्त आय दर्ज करें।`,
  'Please enter the nature of the income in Table D of Schedule FA.': `कृपया ${fa('D')} आय की प्रकृति दर्ज करें।`,
  'Please enter the amount of the income taxable in Table D of Schedule FA.': `कृपया ${fa('D')} कर योग्य आय की राशि दर्ज करें।`,
  'Please enter the Schedule where income was offered in Table D of Schedule FA.': `कृपया ${fa('D')} वह अनुसूची दर्ज करें जिसमें आय दर्शाई गई थी।`,
  'Please enter the Item number of schedule in Table D of Schedule FA.': `कृपया ${fa('D')} अनुसूची की मद संख्या दर्ज करें।`,
  // Table E
  'Please enter the Name of the Institution in Table E of Schedule FA.': `कृपया ${fa('E')} संस्था का नाम दर्ज करें।`,
  'Please enter the Address of the Institution in Table E of Schedule FA.': `कृपया ${fa('E')} संस्था का पता दर्ज करें।`,
  'Please select the Country Name and Code in Table E of Schedule FA.': `कृपया ${fa('E')} देश का नाम और कोड चुनें।`,
  'Please enter ZIP code, if  ZIP code is not available, then enter XXXXXX in Table E of Schedule FA.': `कृपया ${fa('E')} ${ZIP}।`,
  'Please enter the Name of the account holder in Table E of Schedule FA.': `कृपया ${fa('E')} खाताधारक का नाम दर्ज करें।`,
  'Please enter the Account Number in Table E of Schedule FA.': `कृपया ${fa('E')} खाता संख्या दर्ज करें।`,
  'Please enter Peak Balance in Table E of Schedule FA.': `कृपया ${fa('E')} अधिकतम शेष दर्ज करें।`,
  'Please select the appropriate option in Table E of Schedule FA.': `कृपया ${fa('E')} उपयुक्त विकल्प चुनें।`,
  'Please enter the details of the income accrued in the account in Table E of Schedule FA.': `कृपया ${fa('E')} खाते में उपार्जित आय का विवरण दर्ज करें।`,
  'Please enter the amount of the income taxable in Table E of Schedule FA.': `कृपया ${fa('E')} कर योग्य आय की राशि दर्ज करें।`,
  'Please enter the Schedule where income was offered in Table E of Schedule FA.': `कृपया ${fa('E')} वह अनुसूची दर्ज करें जिसमें आय दर्शाई गई थी।`,
  'Please enter the Item number of schedule in Table E of Schedule FA.': `कृपया ${fa('E')} अनुसूची की मद संख्या दर्ज करें।`,
  // Table F
  'Please select the Country Name and Code in Table F of Schedule FA.': `कृपया ${fa('F')} देश का नाम और कोड चुनें।`,
  'Please enter ZIP code, if  ZIP code is not available, then enter XXXXXX in Table F of Schedule FA.': `कृपया ${fa('F')} ${ZIP}।`,
  'Please enter the Name of the trust in Table F of Schedule FA.': `कृपया ${fa('F')} न्यास का नाम दर्ज करें।`,
  'Please enter the Address of the trust in Table F of Schedule FA.': `कृपया ${fa('F')} न्यास का पता दर्ज करें।`,
  'Please enter the Name of the trustees in Table F of Schedule FA.': `कृपया ${fa('F')} न्यासियों का नाम दर्ज करें।`,
  'Please enter the Address of the trustees in Table F of Schedule FA.': `कृपया ${fa('F')} न्यासियों का पता दर्ज करें।`,
  'Please enter the Name of the Settlor in Table F of Schedule FA.': `कृपया ${fa('F')} व्यवस्थापक का नाम दर्ज करें।`,
  'Please enter the Address of the Settlor in Table F of Schedule FA.': `कृपया ${fa('F')} व्यवस्थापक का पता दर्ज करें।`,
  'Please enter the Name of the  Beneficiaries  in Table F of Schedule FA.': `कृपया ${fa('F')} हिताधिकारियों का नाम दर्ज करें।`,
  'Please enter the Address of the  Beneficiaries in Table F of Schedule FA.': `कृपया ${fa('F')} हिताधिकारियों का पता दर्ज करें।`,
  'Please enter the date of account opening in Table F of Schedule FA.': `कृपया ${fa('F')} खाता खोलने की तारीख दर्ज करें।`,
  'Please select the appropriate option in Table F of Schedule FA.': `कृपया ${fa('F')} उपयुक्त विकल्प चुनें।`,
  'Please enter the details of the income derived in the account in Table F of Schedule FA.': `कृपया ${fa('F')} खाते में प्राप्त आय का विवरण दर्ज करें।`,
  'Please enter the amount of the income taxable in Table F of Schedule FA.': `कृपया ${fa('F')} कर योग्य आय की राशि दर्ज करें।`,
  'Please enter the Schedule where income was offered in Table F of Schedule FA.': `कृपया ${fa('F')} वह अनुसूची दर्ज करें जिसमें आय दर्शाई गई थी।`,
  'Please enter the Item number of schedule in Table F of Schedule FA.': `कृपया ${fa('F')} अनुसूची की मद संख्या दर्ज करें।`,
  // Table G
  'Please select the Country name and Code in Table G of Schedule FA.': `कृपया ${fa('G')} देश का नाम और कोड चुनें।`,
  'Please enter ZIP code, if  ZIP code is not available, then enter XXXXXX in Table G of Schedule FA.': `कृपया ${fa('G')} ${ZIP}।`,
  'Please enter the Name of the person  in Table G of Schedule FA.': `कृपया ${fa('G')} व्यक्ति का नाम दर्ज करें।`,
  'Please enter the Address of the person  in Table G of Schedule FA.': `कृपया ${fa('G')} व्यक्ति का पता दर्ज करें।`,
  'Please enter Income derived in Table G of Schedule FA.': `कृपया ${fa('G')} प्राप्त आय दर्ज करें।`,
  'Please enter the Nature of income in Table G of Schedule FA.': `कृपया ${fa('G')} आय की प्रकृति दर्ज करें।`,
  'Please select the appropriate option in Table G of Schedule FA.': `कृपया ${fa('G')} उपयुक्त विकल्प चुनें।`,
  'Please enter the amount of the income taxable in Table G of Schedule FA.': `कृपया ${fa('G')} कर योग्य आय की राशि दर्ज करें।`,
  'Please enter the Schedule where income was offered in Table G of Schedule FA.': `कृपया ${fa('G')} वह अनुसूची दर्ज करें जिसमें आय दर्शाई गई थी।`,
  'Please enter the Item number of schedule in Table G of Schedule FA.': `कृपया ${fa('G')} अनुसूची की मद संख्या दर्ज करें।`,
};

export const OS_FA_HINDI_MESSAGES: Record<string, string> = { ...OS_MESSAGES, ...FA_MESSAGES };
