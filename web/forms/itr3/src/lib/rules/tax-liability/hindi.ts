// Hindi labels of Parts B-TI and B-TTI (the main lines; the rest read in English).
import { LINE as TI } from '../total-income/ids';
import { TTI } from './ids';

const key = (id: string) => id.toLowerCase().replace(/\./g, '_');

const BY_ID: Record<string, string> = {
  PartB_TI: 'भाग ख - टीआई',
  PartB_TTI: 'भाग ख - टीटीआई',
  [TI.salaries]: '1. वेतन (अनुसूची एस का 6)',
  [TI.hp]: '2. गृह संपत्ति से आय (अनुसूची एचपी का 3) (हानि होने पर शून्य लिखें)',
  'PartB_TI.ProfBusGain': '3. कारबार या वृत्ति के लाभ और अभिलाभ',
  'PartB_TI.CapGain': '4. पूंजी अभिलाभ',
  'PartB_TI.IncFromOS': '5. अन्य स्रोतों से आय',
  [TI.headTotal]: '6. शीर्षवार आय का योग (1 + 2 + 3v + 4e + 5d)',
  [TI.currentLoss]: '7. 6 के विरुद्ध समायोजित की जाने वाली चालू वर्ष की हानियाँ',
  [TI.afterCurrent]: '8. चालू वर्ष की हानियों के समायोजन के बाद शेष (6 - 7)',
  [TI.broughtForward]: '9. 8 के विरुद्ध समायोजित की जाने वाली आगे लाई गई हानियाँ',
  [TI.gti]: '10. सकल कुल आय (8 - 9)',
  [TI.specialInGti]: '11. 10 में सम्मिलित, धारा 111क, 112, 112क आदि के अंतर्गत विशेष दरों पर प्रभार्य आय',
  'PartB_TI.DeductionsUndSchVIADtl': '12. अध्याय VI-क के अंतर्गत कटौतियाँ',
  [TI.sez]: '13. धारा 10कक के अंतर्गत कटौती',
  [TI.total]: '14. कुल आय (10 - 12c - 13)',
  [TI.special]: '15. 14 में सम्मिलित और विशेष दरों पर प्रभार्य आय',
  [TI.agri]: '16. दर के प्रयोजन के लिए शुद्ध कृषि आय / कोई अन्य आय',
  [TI.aggregate]: '17. समग्र आय (14 - 15 + 16)',
  [TI.lossCarried]: '18. आगे ले जाई जाने वाली चालू वर्ष की हानियाँ',
  [TI.deemed]: '19. धारा 115जग के अंतर्गत मानी गई कुल आय',
  [TTI.normal]: 'क. भाग ख-टीआई के 17 पर सामान्य दरों पर कर',
  [TTI.special]: 'ख. विशेष दरों पर कर',
  [TTI.agriRebate]: 'ग. कृषि आय पर छूट',
  [TTI.onTotal]: 'घ. कुल आय पर देय कर (2a + 2b - 2c)',
  [TTI.rebate]: 'ङ. धारा 87क के अंतर्गत छूट',
  [TTI.afterRebate]: 'च. छूट के बाद देय कर (2d - 2e)',
  [TTI.cess]: 'ज. स्वास्थ्य और शिक्षा उपकर @ 4%',
  [TTI.gross]: 'झ. सकल कर देयता (2f + 2giv + 2h)',
  [TTI.grossPayable]: '3. सकल देय कर (1d और 2i में से अधिक)',
  [TTI.credit]: '4. धारा 115जघ के अंतर्गत क्रेडिट',
  [TTI.afterCredit]: '5. धारा 115जघ के अंतर्गत क्रेडिट के बाद देय कर',
  [TTI.net]: '7. शुद्ध कर देयता (5 - 6d)',
  [TTI.aggregate]: '9. कुल देयता (7 + 8f)',
  [TTI.paid]: 'ङ. कुल संदत्त कर',
  [TTI.payable]: '11. देय राशि',
  [TTI.refund]: '12. प्रतिदाय',
};

export const TAX_HINDI_LABELS: Record<string, string> = Object.fromEntries(Object.entries(BY_ID).map(([id, text]) => [key(id), text]));

// The notes of the two screens and of the rebate and relief lines.
export const TAX_HINDI_NOTES: Record<string, string> = {
  partb_ti: 'कुल आय की संगणना',
  partb_tti: 'कुल आय पर कर देयता की संगणना',
  [key(TTI.rebate)]:
    'नई कर व्यवस्था में धारा 87A के अंतर्गत छूट केवल सामान्य दरों पर कर योग्य आय पर, अर्थात विशेष दरों पर कर योग्य आय को अलग करने के बाद, उपलब्ध होगी।',
  [key(TTI.relief89)]:
    'वर्ष के दौरान प्राप्त वेतन के बकाया या अग्रिम वेतन की दशा में आयकर अधिनियम के अनुसार धारा 89 के अंतर्गत राहत की संगणना करें। कृपया फॉर्म 10E अवश्य प्रस्तुत करें',
};

// The other lines of Parts B-TI and B-TTI, by their English text, so a text
// repeated across the two tables is written once.
export const TI_TTI_HINDI_BY_TEXT: Record<string, string> = {
  'i. Profits and gains from business other than speculative business and specified business (A38 of Schedule BP) (enter nil if loss)':
    'i. सट्टा कारबार और विनिर्दिष्ट कारबार से भिन्न कारबार के लाभ और अभिलाभ (अनुसूची बीपी का A38) (हानि होने पर शून्य लिखें)',
  'ii. Profits and gains from speculative business (3(ii) of table E of Schedule BP) (enter nil if loss and take the figure to Schedule CFL)':
    'ii. सट्टा कारबार के लाभ और अभिलाभ (अनुसूची बीपी की सारणी ई का 3(ii)) (हानि होने पर शून्य लिखें और वह रकम अनुसूची सीएफएल में ले जाएँ)',
  'iii. Profits and gains from specified business (3(iii) of table E of Schedule BP) (enter nil if loss and take the figure to Schedule CFL)':
    'iii. विनिर्दिष्ट कारबार के लाभ और अभिलाभ (अनुसूची बीपी की सारणी ई का 3(iii)) (हानि होने पर शून्य लिखें और वह रकम अनुसूची सीएफएल में ले जाएँ)',
  'iv. Income chargeable to tax at special rates (3e, 3f and 3g of Schedule BP)':
    'iv. विशेष दरों पर कर से प्रभार्य आय (अनुसूची बीपी का 3e, 3f और 3g)',
  'v. Total (3i + 3ii + 3iii + 3iv)': 'v. योग (3i + 3ii + 3iii + 3iv)',
  'a. Short term': 'क. अल्पकालिक',
  'i. Short-term chargeable @ 20% (9ii of item E of Schedule CG)': 'i. 20% पर प्रभार्य अल्पकालिक (अनुसूची सीजी की मद ई का 9ii)',
  'ii. Short-term chargeable @ 30% (9iii of item E of Schedule CG)': 'ii. 30% पर प्रभार्य अल्पकालिक (अनुसूची सीजी की मद ई का 9iii)',
  'iii. Short-term chargeable at applicable rate (9iv of item E of Schedule CG)':
    'iii. लागू दर पर प्रभार्य अल्पकालिक (अनुसूची सीजी की मद ई का 9iv)',
  'iv. Short-term chargeable at special rates in India as per DTAA (9v of item E of Schedule CG)':
    'iv. डीटीएए के अनुसार भारत में विशेष दरों पर प्रभार्य अल्पकालिक (अनुसूची सीजी की मद ई का 9v)',
  'v. Total short-term (4ai + 4aii + 4aiii + 4aiv)': 'v. कुल अल्पकालिक (4ai + 4aii + 4aiii + 4aiv)',
  'b. Long term': 'ख. दीर्घकालिक',
  'i. Long-term chargeable @ 12.5% (9vi of item E of Schedule CG)': 'i. 12.5% पर प्रभार्य दीर्घकालिक (अनुसूची सीजी की मद ई का 9vi)',
  'ii. Long-term chargeable at special rates in India as per DTAA (9vii of item E of Schedule CG)':
    'ii. डीटीएए के अनुसार भारत में विशेष दरों पर प्रभार्य दीर्घकालिक (अनुसूची सीजी की मद ई का 9vii)',
  'iii. Total long-term (4bi + 4bii) (enter nil if loss)': 'iii. कुल दीर्घकालिक (4bi + 4bii) (हानि होने पर शून्य लिखें)',
  'c. Sum of short-term and long-term capital gains (4av + 4biii) (enter nil if loss)':
    'ग. अल्पकालिक और दीर्घकालिक पूंजी अभिलाभों का योग (4av + 4biii) (हानि होने पर शून्य लिखें)',
  'd. Capital gains chargeable @ 30% u/s 115BBH (B4 of Schedule VDA)':
    'घ. धारा 115BBH के अंतर्गत 30% पर प्रभार्य पूंजी अभिलाभ (अनुसूची वीडीए का B4)',
  'e. Total capital gains (4c + 4d)': 'ङ. कुल पूंजी अभिलाभ (4c + 4d)',
  'a. From sources other than from owning race horses and income chargeable to tax at special rate (1k of Schedule OS) (enter nil if loss)':
    'क. घुड़दौड़ के घोड़ों के स्वामित्व और विशेष दर पर कर से प्रभार्य आय से भिन्न स्रोतों से (अनुसूची ओएस का 1k) (हानि होने पर शून्य लिखें)',
  'b. Income chargeable to tax at special rate (1fi of Schedule OS)': 'ख. विशेष दर पर कर से प्रभार्य आय (अनुसूची ओएस का 1fi)',
  'c. From the activity of owning and maintaining race horses (3e of Schedule OS) (enter nil if loss)':
    'ग. घुड़दौड़ के घोड़ों के स्वामित्व और रखरखाव के क्रियाकलाप से (अनुसूची ओएस का 3e) (हानि होने पर शून्य लिखें)',
  'd. Total (5a + 5b + 5c) (enter nil if loss)': 'घ. योग (5a + 5b + 5c) (हानि होने पर शून्य लिखें)',
  'a. Part-B, CA and D of Chapter VI-A [(1 + 3) of Schedule VI-A, limited to the income after set-off]':
    'क. अध्याय VI-क का भाग-ख, गक और घ [अनुसूची VI-क का (1 + 3), समायोजन के बाद की आय तक सीमित]',
  'b. Part-C of Chapter VI-A [(2) of Schedule VI-A]': 'ख. अध्याय VI-क का भाग-ग [अनुसूची VI-क का (2)]',
  'c. Total (12a + 12b) [limited to (10 - 11)]': 'ग. योग (12a + 12b) [(10 - 11) तक सीमित]',
  'Computation of tax liability on total income': 'कुल आय पर कर देयता की संगणना',
  '1. Tax payable on deemed total income under section 115JC': '1. धारा 115JC के अंतर्गत मानी गई कुल आय पर देय कर',
  'a. Tax payable on deemed total income under section 115JC (4 of Schedule AMT)':
    'क. धारा 115JC के अंतर्गत मानी गई कुल आय पर देय कर (अनुसूची एएमटी का 4)',
  'b. Surcharge on (a) (if applicable)': 'ख. (क) पर अधिभार (यदि लागू हो)',
  'c. Health and Education Cess @ 4% on (1a + 1b) above': 'ग. उपर्युक्त (1a + 1b) पर 4% की दर से स्वास्थ्य और शिक्षा उपकर',
  'd. Total tax payable on deemed total income (1a + 1b + 1c)': 'घ. मानी गई कुल आय पर कुल देय कर (1a + 1b + 1c)',
  '2. Tax payable on total income': '2. कुल आय पर देय कर',
  'g. Surcharge': 'छ. अधिभार',
  'Surcharge computed before marginal relief': 'सीमांत राहत से पूर्व संगणित अधिभार',
  'i. 25% of tax on special income referred in section 115BBE': 'i. धारा 115BBE में निर्दिष्ट विशेष आय पर कर का 25%',
  'ii. On [(2f) - (tax on income under section 115BBE)] at applicable rates':
    'ii. [(2f) - (धारा 115BBE के अंतर्गत आय पर कर)] पर लागू दरों से',
  'Surcharge after marginal relief': 'सीमांत राहत के बाद अधिभार',
  'iv. Total (i + ii)': 'iv. योग (i + ii)',
  '3. Gross tax payable': '3. सकल देय कर',
  'Tax on perquisites from an eligible start-up': 'पात्र स्टार्ट-अप से प्राप्त परिलब्धियों पर कर',
  'a. Tax on income without including income on perquisites referred in section 17(2)(vi) received from employer, being an eligible start-up referred to in section 80-IAC (3 - 3b)':
    'क. धारा 80-IAC में निर्दिष्ट पात्र स्टार्ट-अप नियोजक से प्राप्त धारा 17(2)(vi) में निर्दिष्ट परिलब्धियों की आय को सम्मिलित किए बिना आय पर कर (3 - 3b)',
  'b. Tax deferred on perquisites referred in section 17(2)(vi) received from employer, being an eligible start-up referred to in section 80-IAC':
    'ख. धारा 80-IAC में निर्दिष्ट पात्र स्टार्ट-अप नियोजक से प्राप्त धारा 17(2)(vi) में निर्दिष्ट परिलब्धियों पर आस्थगित कर',
  'c. Tax deferred from earlier years but payable during current assessment year (total of column 7 of Schedule ESOP)':
    'ग. पूर्व वर्षों से आस्थगित किंतु चालू निर्धारण वर्ष के दौरान देय कर (अनुसूची ईएसओपी के स्तंभ 7 का योग)',
  '6. Tax relief': '6. कर राहत',
  'a. Section 89 (Please ensure to submit Form 10E to claim this relief)': 'क. धारा 89 (यह राहत पाने के लिए फॉर्म 10E अवश्य प्रस्तुत करें)',
  'b. Section 90/90A (2 of Schedule TR)': 'ख. धारा 90/90A (अनुसूची टीआर का 2)',
  'c. Section 91 (3 of Schedule TR)': 'ग. धारा 91 (अनुसूची टीआर का 3)',
  'd. Total (6a + 6b + 6c)': 'घ. योग (6a + 6b + 6c)',
  '8. Interest and fee payable': '8. देय ब्याज और फीस',
  'a. Interest for default in furnishing the return (section 234A)': 'क. विवरणी देने में व्यतिक्रम के लिए ब्याज (धारा 234A)',
  'b. Interest for default in payment of advance tax (section 234B)': 'ख. अग्रिम कर के संदाय में व्यतिक्रम के लिए ब्याज (धारा 234B)',
  'c. Interest for deferment of advance tax (section 234C)': 'ग. अग्रिम कर के आस्थगन के लिए ब्याज (धारा 234C)',
  'd. Fee for default in furnishing return of income (section 234F)': 'घ. आय की विवरणी देने में व्यतिक्रम के लिए फीस (धारा 234F)',
  'da. Fee for furnishing a revised return (section 234I)': 'घक. पुनरीक्षित विवरणी देने के लिए फीस (धारा 234I)',
  'f. Total interest and fee payable (8a + 8b + 8c + 8d + 8da)': 'च. कुल देय ब्याज और फीस (8a + 8b + 8c + 8d + 8da)',
  '10. Taxes paid': '10. संदत्त कर',
  'Taxes paid': 'संदत्त कर',
  'a. Advance tax (from Schedule IT)': 'क. अग्रिम कर (अनुसूची आईटी से)',
  'b. TDS (total of Schedules TDS1, TDS2 and TDS3)': 'ख. टीडीएस (अनुसूची TDS1, TDS2 और TDS3 का योग)',
  'c. TCS (total of Schedule TCS)': 'ग. टीसीएस (अनुसूची TCS का योग)',
  'd. Self-assessment tax (from Schedule IT)': 'घ. स्व-निर्धारण कर (अनुसूची आईटी से)',
  Refund: 'प्रतिदाय',
  '13. Details of bank accounts': '13. बैंक खातों का विवरण',
  'Do you have a bank account in India (Non-residents claiming refund with no bank account in India may select NO)?':
    'क्या भारत में आपका कोई बैंक खाता है (भारत में बैंक खाते के बिना प्रतिदाय का दावा करने वाले अनिवासी "नहीं" चुन सकते हैं)?',
  'Details of all Bank Accounts held in India at any time during the previous year (excluding dormant accounts)':
    'पूर्ववर्ष के दौरान किसी भी समय भारत में धारित सभी बैंक खातों का विवरण (निष्क्रिय खातों को छोड़कर)',
  'Type of account': 'खाते का प्रकार',
  'Select the account for refund credit': 'प्रतिदाय जमा करने के लिए खाता चुनें',
  'Non-residents claiming refund with no bank account in India may furnish the details of one foreign bank account':
    'भारत में बैंक खाते के बिना प्रतिदाय का दावा करने वाले अनिवासी एक विदेशी बैंक खाते का विवरण दे सकते हैं',
  'SWIFT code': 'स्विफ्ट (SWIFT) कोड',
  IBAN: 'आईबैन (IBAN)',
  '14. Do you at any time during the previous year (i) hold, as beneficial owner, beneficiary or otherwise, any asset (including financial interest in any entity) located outside India; or (ii) have signing authority in any account located outside India; or (iii) have income from any source outside India?':
    '14. क्या पूर्ववर्ष के दौरान किसी भी समय आप (i) फायदाग्राही स्वामी, हिताधिकारी या अन्यथा के रूप में भारत के बाहर स्थित कोई आस्ति (किसी इकाई में वित्तीय हित सहित) धारण करते थे; या (ii) भारत के बाहर स्थित किसी खाते में हस्ताक्षर करने का प्राधिकार रखते थे; या (iii) भारत के बाहर किसी स्रोत से आय रखते थे?',
};

// The messages the Part B-TI and B-TTI checks raise, by their English text.
export const TI_TTI_HINDI_MESSAGES: Record<string, string> = {
  "Please recompute the rebate u/s 87A and enter the correct amount' instead of Input cannot be more than 420000":
    'कृपया धारा 87A के अंतर्गत छूट की पुनः संगणना करें और सही रकम लिखें; प्रविष्टि 420000 से अधिक नहीं हो सकती',
  'Please select at least one account in which you prefer to get your refund in Bank Details.':
    'कृपया बैंक विवरण में कम से कम एक खाता चुनें जिसमें आप अपना प्रतिदाय पाना चाहते हैं।',
  'Please add atleast one account': 'कृपया कम से कम एक खाता जोड़ें',
  'IFS code is mandatory in bank details': 'बैंक विवरण में आईएफएस कोड अनिवार्य है',
  'IFSC Code should be exactly 11 characters, First 4 characters should be alphabets, 5th character must be zero (0) and remaining 6 should be either numeric or alphabets':
    'आईएफएससी कोड ठीक 11 वर्णों का होना चाहिए, पहले 4 वर्ण अक्षर हों, 5वाँ वर्ण शून्य (0) हो और शेष 6 अंक या अक्षर हों',
  'Please enter the Bank name in bank details': 'कृपया बैंक विवरण में बैंक का नाम लिखें',
  'Please enter the Account Number in bank details': 'कृपया बैंक विवरण में खाता संख्या लिखें',
  "Please select the 'Type of Account'": "कृपया 'खाते का प्रकार' चुनें",
  'Please select atleast one saving/current/cash credit/overdraft/non resident bank account  in which you prefer to get your refund':
    'कृपया कम से कम एक बचत/चालू/नकद उधार/ओवरड्राफ्ट/अनिवासी बैंक खाता चुनें जिसमें आप अपना प्रतिदाय पाना चाहते हैं',
  'Please enter the IBAN/SWIFT Code': 'कृपया आईबैन (IBAN)/स्विफ्ट (SWIFT) कोड लिखें',
  'Please enter Name of the Bank': 'कृपया बैंक का नाम लिखें',
  'Please select an option from the drop down': 'कृपया ड्रॉप डाउन से एक विकल्प चुनें',
  'Please enter the IBAN': 'कृपया आईबैन (IBAN) लिखें',
  'Please select the option from Drop Down': 'कृपया ड्रॉप डाउन से विकल्प चुनें',
  'Rebate under Section 87A will be available only on the income taxable at normal rates i.e. after exclusion of the income taxable at special rates under New Tax Regime':
    'नई कर व्यवस्था में धारा 87A के अंतर्गत छूट केवल सामान्य दरों पर कर योग्य आय पर, अर्थात विशेष दरों पर कर योग्य आय को अलग करने के बाद, उपलब्ध होगी',
  'Please ensure to submit Form 10E': 'कृपया फॉर्म 10E अवश्य प्रस्तुत करें',
  'Currently refund will be credited to a bank account located in India and not to a bank account located in a foreign country':
    'अभी प्रतिदाय भारत में स्थित बैंक खाते में जमा किया जाएगा, किसी विदेश में स्थित बैंक खाते में नहीं',
  'Please ensure the IFSC entered in Schedule Part B TTI in point 13 is valid':
    'कृपया सुनिश्चित करें कि अनुसूची भाग ख टीटीआई के बिंदु 13 में लिखा आईएफएससी मान्य है',
  'Ensure Schedule FA is filled if the answer is Yes.': 'यदि उत्तर "हाँ" है तो सुनिश्चित करें कि अनुसूची एफए भरी गई है।',
};
