// Hindi labels (by translation key) of ITR-3's Schedules EI, PTI, FSI, TR and
// AL, and the Hindi of their messages by English text.
const EI = 'scheduleei';
const LAND = `${EI}_excnetagriinc_excnetagriincdtls`;
const OTH = `${EI}_othersinc_othersincdtls`;
const DTAA = `${EI}_incnotchrgblasperdtaa_incnotchrgblasperdtaadtls`;

const EI_LABELS: Record<string, string> = {
  [`${EI}_interestinc`]: '1. ब्याज आय',
  [`${EI}_grossagrirecpt`]: 'i. सकल कृषि प्राप्तियाँ (आयकर नियमों के नियम 7क, 7ख या 8 के अंतर्गत अपवर्जित की जाने वाली आय के अतिरिक्त)',
  [`${EI}_expincagri`]: 'ii. कृषि पर किया गया व्यय',
  [`${EI}_unabagrilossprev8`]: 'iii. पिछले आठ निर्धारण वर्षों की अनवशोषित कृषि हानि',
  [`${EI}_agriincrule7and8`]: 'iv. नियम 7, 7क, 7ख(1), 7ख(1क) और 8 से संबंधित कृषि आय का भाग (अनुसूची बीपी की क्रम सं. 38 से)',
  [`${EI}_netagriincorothrincrule7`]: 'v. वर्ष की शुद्ध कृषि आय (i – ii – iii + iv) (हानि होने पर शून्य दर्ज करें)',
  [`${EI}_excnetagriinc`]: 'vi. यदि वर्ष की शुद्ध कृषि आय रु. 5 लाख से अधिक है, तो कृपया निम्नलिखित विवरण दें',
  [`${EI}_scheduleei_gr863`]: 'क. उस जिले का नाम पिन कोड सहित जिसमें कृषि भूमि स्थित है',
  [`${LAND}_nameofdistrict`]: 'जिले का नाम',
  [`${LAND}_measurementofland`]: 'ख. कृषि भूमि का माप (एकड़ में)',
  [`${LAND}_agrilandownedflag`]: 'ग. कृषि भूमि स्वामित्व में है या पट्टे पर ली गई है',
  [`${LAND}_agrilandirrigatedflag`]: 'घ. कृषि भूमि सिंचित है या वर्षा पर आधारित',
  [`${EI}_scheduleei_gr31`]: '3. अन्य छूट प्राप्त आय (अवयस्क बच्चे की छूट प्राप्त आय सहित)',
  [`${EI}_othersinc`]: 'अन्य छूट प्राप्त आय',
  [`${OTH}_category`]: 'श्रेणी',
  [`${OTH}_subcategory`]: 'उप-श्रेणी',
  [`${OTH}_description`]: 'विवरण',
  [`${OTH}_othamount`]: 'राशि',
  [`${EI}_others`]: 'कुल छूट प्राप्त आय',
  [`${EI}_scheduleei_gr45`]: '4. डीटीएए के अनुसार कर से प्रभार्य न होने का दावा की गई आय (केवल अनिवासियों के लिए लागू)',
  [`${EI}_incnotchrgblasperdtaa`]: 'डीटीएए के अनुसार कर से अप्रभार्य आय',
  [`${DTAA}_amountofincome`]: 'आय की राशि',
  [`${DTAA}_natureofincome`]: 'आय की प्रकृति',
  [`${DTAA}_countrycodeexcludingindia`]: 'देश का नाम और कोड',
  [`${DTAA}_countryname`]: 'देश का नाम',
  [`${DTAA}_articleofdtaa`]: 'डीटीएए का अनुच्छेद',
  [`${DTAA}_headofincome`]: 'आय का शीर्ष',
  [`${DTAA}_trcflag`]: 'क्या टीआरसी प्राप्त किया गया है? (हाँ/नहीं)',
  [`${EI}_incchrgblasperdtaa`]: 'डीटीएए से कर से अप्रभार्य कुल आय',
  [`${EI}_passthrincnotchrgbltax`]: '5. कर से अप्रभार्य पास थ्रू आय (अनुसूची पीटीआई)',
  [`${EI}_totalexemptinc`]: '6. योग (1 + 2 + 3 + 4 + 5)',
};

// The three cells of each PTI income line, by the cell's key.
const PTI_CELLS: Record<string, string> = {
  amountofinc: 'चालू वर्ष की आय (7)',
  curryrlosssharebyinvstfund: 'निवेश निधि द्वारा वितरित चालू वर्ष की हानि का हिस्सा (8)',
  netincomeloss: 'शुद्ध आय/हानि 9=7 − 8 (9)',
};
const PTI = 'schedulepti_scheduleptidtls';
const PTI_LINES: Record<string, string> = {
  incfromhp: 'गृह संपत्ति',
  capitalgainspti_shorttermcg: 'क. अल्पकालिक',
  capitalgainspti_stcg_sec111a: 'कi. धारा 111क',
  capitalgainspti_stcg_others: 'कii. अन्य',
  capitalgainspti_longtermcg: 'ख. दीर्घकालिक',
  capitalgainspti_ltcg_sec112a: 'खi. धारा 112क',
  capitalgainspti_ltcg_others: 'खii. धारा 112क के अतिरिक्त',
  incothsrc: 'अन्य स्रोत',
  os_dividend: 'क. लाभांश',
  os_others: 'ख. अन्य',
  incclmdpti_totalsec23fbb: 'छूट का दावा की गई आय',
  incclmdpti_sec23fbb: 'क. धारा 10(23चखख) के अंतर्गत',
  incclmdpti_secbincexmptdtl_secbcincexmptdtl: 'ख. धारा के अंतर्गत',
  incclmdpti_seccincexmptdtl_secbcincexmptdtl: 'ग. धारा के अंतर्गत',
};
const PTI_LABELS: Record<string, string> = {
  [`${PTI}_invstmntcvrdus115ua115ub`]: 'धारा 115प/115पक/115पख के अंतर्गत आने वाला निवेश (2)',
  [`${PTI}_businessname`]: 'कारबार न्यास/निवेश निधि का नाम (3)',
  [`${PTI}_businesspan`]: 'कारबार न्यास/निवेश निधि का पैन (4)',
  schedulepti_schedulepti_gr5: 'कारबार न्यास/निवेश निधि से आय (5 से 10)',
  schedulepti_schedulepti_gr13: 'आय का शीर्ष',
  [`${PTI}_capitalgainspti`]: 'पूंजीगत लाभ',
  [`${PTI}_incclmdpti`]: 'iv. छूट का दावा की गई आय',
  [`${PTI}_incclmdpti_secbincexmptdtl`]: 'ख. धारा के अंतर्गत',
  [`${PTI}_incclmdpti_secbincexmptdtl_sectioncode`]: 'धारा',
  [`${PTI}_incclmdpti_seccincexmptdtl`]: 'ग. धारा के अंतर्गत',
  [`${PTI}_incclmdpti_seccincexmptdtl_sectioncode`]: 'धारा',
  ...Object.fromEntries(Object.entries(PTI_LINES).flatMap(([line, text]) => [
    [`${PTI}_${line}`, text],
    ...Object.entries(PTI_CELLS).map(([cell, t]) => [`${PTI}_${line}_${cell}`, t]),
  ])),
};

// The cells of each FSI head, by the cell's key.
const FSI = 'schedulefsi_schedulefsidtls';
const FSI_CELLS: Record<string, string> = {
  incfrmoutsideind: '(ख) भारत के बाहर से आय (भाग ख-टीआई में सम्मिलित)',
  taxpaidoutsideind: '(ग) भारत के बाहर संदत्त कर',
  taxpayableinind: '(घ) भारत में सामान्य उपबंधों के अंतर्गत ऐसी आय पर देय कर',
  taxreliefinind: '(ङ) भारत में उपलब्ध कर राहत (ङ) = (ग) या (घ), जो भी कम हो',
  dtaareliefus90or90a: '(च) धारा 90 या 90क के अंतर्गत राहत का दावा करने पर डीटीएए का संबंधित अनुच्छेद',
};
const FSI_HEADS: Record<string, string> = {
  incfromsal: 'वेतन',
  incfromhp: 'गृह संपत्ति',
  incfrombusiness: 'कारबार या वृत्ति',
  inccapgain: 'पूंजीगत लाभ',
  incothsrc: 'अन्य स्रोत',
  totalcountrywise: 'योग',
};
const COUNTRY_LABELS = (prefix: string): Record<string, string> => ({
  [`${prefix}_countrycodeexcludingindia`]: 'देश/क्षेत्र कोड',
  [`${prefix}_countryname`]: 'देश/क्षेत्र का नाम',
  [`${prefix}_taxidentificationno`]: 'करदाता पहचान संख्या',
});
const FSI_LABELS: Record<string, string> = {
  ...COUNTRY_LABELS(FSI),
  schedulefsi_schedulefsi_gr11: 'आय का शीर्ष (क)',
  ...Object.fromEntries(Object.entries(FSI_HEADS).flatMap(([head, text]) => [
    [`${FSI}_${head}`, text],
    ...Object.entries(FSI_CELLS).map(([cell, t]) => [`${FSI}_${head}_${cell}`, t]),
  ])),
};

const TR = 'scheduletr1';
const TR_LABELS: Record<string, string> = {
  ...COUNTRY_LABELS(`${TR}_scheduletr`),
  [`${TR}_scheduletr_taxpaidoutsideindia`]: 'भारत के बाहर संदत्त कुल कर (प्रत्येक देश के संबंध में अनुसूची एफएसआई के (ग) का योग)',
  [`${TR}_scheduletr_taxreliefoutsideindia`]: 'उपलब्ध कुल कर राहत (प्रत्येक देश के संबंध में अनुसूची एफएसआई के (ङ) का योग)',
  [`${TR}_scheduletr1_gr17`]: 'योग',
  [`${TR}_totaltaxpaidoutsideindia`]: 'भारत के बाहर संदत्त कुल कर',
  [`${TR}_totaltaxreliefoutsideindia`]: 'उपलब्ध कुल कर राहत',
  [`${TR}_taxreliefoutsideindiadtaa`]: '2. उस देश के संबंध में उपलब्ध कुल कर राहत जहाँ डीटीएए लागू है (धारा 90/90क) (1(घ) के योग का भाग)',
  [`${TR}_taxreliefoutsideindianotdtaa`]: '3. उस देश के संबंध में उपलब्ध कुल कर राहत जहाँ डीटीएए लागू नहीं है (धारा 91) (1(घ) के योग का भाग)',
  [`${TR}_taxpaidoutsideindflg`]: '4. क्या भारत के बाहर संदत्त कोई कर, जिस पर भारत में कर राहत दी गई थी, वर्ष के दौरान विदेशी कर प्राधिकारी द्वारा वापस/जमा किया गया है? यदि हाँ, तो नीचे विवरण दें',
  [`${TR}_scheduletr1_gr29`]: 'वापस किए गए कर का विवरण',
  [`${TR}_amttaxrefunded`]: 'वापस किए गए कर की राशि',
  [`${TR}_assmtyrtaxrelief`]: 'निर्धारण वर्ष जिसमें भारत में कर राहत दी गई',
};

const AL = 'scheduleal';
const ADDRESS = (prefix: string): Record<string, string> => ({
  [`${prefix}_residenceno`]: 'फ्लैट/ द्वार/ ब्लॉक सं.',
  [`${prefix}_residencename`]: 'परिसर / भवन / गाँव का नाम',
  [`${prefix}_roadorstreet`]: 'सड़क/ गली/ डाकघर',
  [`${prefix}_localityorarea`]: 'क्षेत्र/ इलाका',
});
const COST = 'राशि (लागत) रु. में';
const AL_LABELS: Record<string, string> = {
  [`${AL}_scheduleal_gr916`]: 'क. अचल आस्ति का विवरण',
  [`${AL}_scheduleal_te916`]: 'क्या आपके पास कोई अचल आस्ति है?',
  [`${AL}_immovabledetails_description`]: 'विवरण',
  [`${AL}_immovabledetails_addressal`]: 'पता',
  ...ADDRESS(`${AL}_immovabledetails_addressal`),
  [`${AL}_scheduleal_gr854`]: 'विवरण',
  [`${AL}_scheduleal_gr855`]: 'आभूषण, सर्राफा आदि',
  [`${AL}_movableasset_jewellerybullionetc`]: COST,
  [`${AL}_scheduleal_gr856`]: 'पुरातात्विक संग्रह, रेखाचित्र, चित्र, मूर्ति या कोई कलाकृति',
  [`${AL}_movableasset_archcolldrawpaintsulpart`]: COST,
  [`${AL}_scheduleal_gr857`]: 'वाहन, नौका, नावें और वायुयान',
  [`${AL}_movableasset_vehiclyachtsboatsaircrafts`]: COST,
  [`${AL}_scheduleal_gr37`]: 'वित्तीय आस्ति',
  [`${AL}_scheduleal_gr858`]: '(क) बैंक (सभी जमाओं सहित)',
  [`${AL}_movableasset_depositsinbank`]: COST,
  [`${AL}_scheduleal_gr859`]: '(ख) शेयर और प्रतिभूतियाँ',
  [`${AL}_movableasset_sharesandsecurities`]: COST,
  [`${AL}_scheduleal_gr860`]: '(ग) बीमा पॉलिसियाँ',
  [`${AL}_movableasset_insurancepolicies`]: COST,
  [`${AL}_scheduleal_gr861`]: '(घ) दिए गए ऋण और अग्रिम',
  [`${AL}_movableasset_loansandadvancesgiven`]: COST,
  [`${AL}_scheduleal_gr862`]: '(ङ) हाथ में नकद',
  [`${AL}_movableasset_cashinhand`]: COST,
  [`${AL}_scheduleal_gr49`]: 'ग. किसी फर्म या व्यक्ति संगम (एओपी) की आस्तियों में भागीदार या सदस्य के रूप में धारित हित',
  [`${AL}_interstaopflag`]: 'क्या आपके पास किसी फर्म या व्यक्ति संगम (एओपी) की आस्तियों में भागीदार या सदस्य के रूप में कोई हित है?',
  [`${AL}_interestheldinaasset`]: 'किसी फर्म या व्यक्ति संगम (एओपी) की आस्तियों में भागीदार या सदस्य के रूप में धारित हित का विवरण',
  [`${AL}_interestheldinaasset_nameoffirm`]: 'फर्म/ एओपी का नाम',
  [`${AL}_interestheldinaasset_panoffirm`]: 'फर्म/ एओपी का पैन',
  [`${AL}_interestheldinaasset_addressal`]: 'फर्म/ एओपी का पता',
  ...ADDRESS(`${AL}_interestheldinaasset_addressal`),
  [`${AL}_interestheldinaasset_assesseinvestment`]: 'लागत के आधार पर फर्म/ एओपी में निर्धारिती का निवेश',
};

export const DISCLOSURES_HINDI_LABELS: Record<string, string> = { ...EI_LABELS, ...PTI_LABELS, ...FSI_LABELS, ...TR_LABELS, ...AL_LABELS };

const FSI_ROW = 'अनुसूची एफएसआई की क्रम सं. 1 में';
export const DISCLOSURES_HINDI_MESSAGES: Record<string, string> = {
  'In case the net agricultural income for the year exceeds Rs.5 lakh, then please provide details of same in the table.':
    'यदि वर्ष की शुद्ध कृषि आय रु. 5 लाख से अधिक है, तो कृपया तालिका में उसका विवरण दें।',
  'Please enter the Name of district at point 2(vi)(a) in schedule EI': 'कृपया अनुसूची ईआई के बिंदु 2(vi)(क) में जिले का नाम दर्ज करें',
  'Please enter the pin code at point 2(vi)(a) in schedule EI.': 'कृपया अनुसूची ईआई के बिंदु 2(vi)(क) में पिन कोड दर्ज करें।',
  'Please enter 6 digits valid pin code of schedule EI': 'कृपया अनुसूची ईआई का 6 अंकों का मान्य पिन कोड दर्ज करें',
  'Please select an option from the drop down at point 2(vi)(c ) in schedule EI.': 'कृपया अनुसूची ईआई के बिंदु 2(vi)(ग) में ड्रॉप डाउन से एक विकल्प चुनें।',
  'Please select an option from the drop down at point 2(vi)(d) in schedule EI.': 'कृपया अनुसूची ईआई के बिंदु 2(vi)(घ) में ड्रॉप डाउन से एक विकल्प चुनें।',
  'Please select category from the drop down in Exempt Income.': 'कृपया छूट प्राप्त आय में ड्रॉप डाउन से श्रेणी चुनें।',
  'Please select sub-category from the drop down in Exempt Income.': 'कृपया छूट प्राप्त आय में ड्रॉप डाउन से उप-श्रेणी चुनें।',
  "Exemption u/s 10(32) for minor child's income is not allowed under the new tax regime.":
    'नई कर व्यवस्था में अवयस्क बच्चे की आय के लिए धारा 10(32) के अंतर्गत छूट अनुमत नहीं है।',
  'Please enter the relevant Circular No. for other exempt income for sub-category “Income exempt as per QMVX Circular” in Schedule EI':
    'कृपया अनुसूची ईआई में उप-श्रेणी “QMVX परिपत्र के अनुसार छूट प्राप्त आय” की अन्य छूट प्राप्त आय के लिए संबंधित परिपत्र संख्या दर्ज करें',
  "Please enter the relevant Act/Section reference for other exempt income for sub-category 'Receipts not in the nature of income' in Schedule EI":
    "कृपया अनुसूची ईआई में उप-श्रेणी 'आय की प्रकृति की न होने वाली प्राप्तियाँ' की अन्य छूट प्राप्त आय के लिए संबंधित अधिनियम/धारा का संदर्भ दर्ज करें",
  'Please enter the relevant Notification No. for other exempt income for sub-category “Income exempt as per QMVX Notification” in Schedule EI':
    'कृपया अनुसूची ईआई में उप-श्रेणी “QMVX अधिसूचना के अनुसार छूट प्राप्त आय” की अन्य छूट प्राप्त आय के लिए संबंधित अधिसूचना संख्या दर्ज करें',
  'Amount is mandatory in schedule EI at Sl. No. 3.': 'अनुसूची ईआई की क्रम सं. 3 में राशि अनिवार्य है।',
  'Please enter Amount of exempt income': 'कृपया छूट प्राप्त आय की राशि दर्ज करें',
  'Please enter amount of income in DTAA table of Schedule EI.': 'कृपया अनुसूची ईआई की डीटीएए तालिका में आय की राशि दर्ज करें।',
  'Please enter nature of income in DTAA table of Schedule EI.': 'कृपया अनुसूची ईआई की डीटीएए तालिका में आय की प्रकृति दर्ज करें।',
  'Please select Country name and code in DTAA table of Schedule EI.': 'कृपया अनुसूची ईआई की डीटीएए तालिका में देश का नाम और कोड चुनें।',
  'Please enter Article of DTAA in DTAA table of Schedule EI.': 'कृपया अनुसूची ईआई की डीटीएए तालिका में डीटीएए का अनुच्छेद दर्ज करें।',
  'Please select head of income in DTAA table of Schedule EI.': 'कृपया अनुसूची ईआई की डीटीएए तालिका में आय का शीर्ष चुनें।',
  'Please select whether TRC obtained in DTAA table of Schedule EI.': 'कृपया अनुसूची ईआई की डीटीएए तालिका में चुनें कि क्या टीआरसी प्राप्त किया गया है।',
  'Please Select relevant section': 'कृपया संबंधित धारा चुनें',
  'Name of business trust/ investment fund is mandatory in Schedule PTI  in Sl. no. 1': 'अनुसूची पीटीआई की क्रम सं. 1 में कारबार न्यास/निवेश निधि का नाम अनिवार्य है',
  'Enter 10 digit valid Pan in Schedule PTI in Sl. no. 1': 'अनुसूची पीटीआई की क्रम सं. 1 में 10 अंकों का मान्य पैन दर्ज करें',
  'Invalid PAN in Schedule PTI in Sl. no. 1. PAN format should be First 5 Alphabets, next 4 digits, then 1 Alphabet.':
    'अनुसूची पीटीआई की क्रम सं. 1 में अमान्य पैन। पैन में पहले 5 अक्षर, फिर 4 अंक और फिर 1 अक्षर होना चाहिए।',
  'Head of Income is mandatory in Schedule PTI  in Sl. no. 1': 'अनुसूची पीटीआई की क्रम सं. 1 में आय का शीर्ष अनिवार्य है',
  'Amount of income is mandatory in Schedule PTI  in Sl. no. 1': 'अनुसूची पीटीआई की क्रम सं. 1 में आय की राशि अनिवार्य है',
  'Country Code is mandatory in Schedule FSI  in Sl. no. 1': `${FSI_ROW} देश कोड अनिवार्य है`,
  'Tax Identification Number is mandatory in Schedule FSI  in Sl. no. 1': `${FSI_ROW} कर पहचान संख्या अनिवार्य है`,
  'Salary is mandatory in Schedule FSI in Sl. no. 1': `${FSI_ROW} वेतन अनिवार्य है`,
  'Income from outside India offered for tax in India is mandatory in Schedule FSI in Sl. no. 1': `${FSI_ROW} भारत में कर के लिए प्रस्तुत भारत के बाहर से आय अनिवार्य है`,
  'Proportionate Tax paid outside India is mandatory in Schedule FSI in Sl. no. 1': `${FSI_ROW} भारत के बाहर संदत्त आनुपातिक कर अनिवार्य है`,
  'Proportionate Tax payable on such income under normal provisions in India is mandatory in Schedule FSI in Sl. no. 1':
    `${FSI_ROW} भारत में सामान्य उपबंधों के अंतर्गत ऐसी आय पर देय आनुपातिक कर अनिवार्य है`,
  'Tax Relief available in India is mandatory in Schedule FSI in Sl. no. 1': `${FSI_ROW} भारत में उपलब्ध कर राहत अनिवार्य है`,
  'Relevant article of DTAA is mandatory in Schedule FSI in Sl. no. 1': `${FSI_ROW} डीटीएए का संबंधित अनुच्छेद अनिवार्य है`,
  'House property is mandatory in Schedule FSI in Sl. no. 1': `${FSI_ROW} गृह संपत्ति अनिवार्य है`,
  'Business or Profession is mandatory in Schedule FSI in Sl. no. 1': `${FSI_ROW} कारबार या वृत्ति अनिवार्य है`,
  'Capital Gains is mandatory in Schedule FSI in Sl. no. 1': `${FSI_ROW} पूंजीगत लाभ अनिवार्य है`,
  'Other Sources is mandatory in Schedule FSI in Sl. no. 1': `${FSI_ROW} अन्य स्रोत अनिवार्य है`,
  'Section under which relief claimed(specify 90, 90A or 91) in Schedule TR is mandatory': 'अनुसूची टीआर में वह धारा अनिवार्य है जिसके अंतर्गत राहत का दावा किया गया है (90, 90क या 91 बताएं)',
  'select whether any tax paid outside India, on which tax relief was allowed in India, has been refunded/credited by the foreign tax authority during the Year in Schedule TR':
    'अनुसूची टीआर में चुनें कि क्या भारत के बाहर संदत्त कोई कर, जिस पर भारत में कर राहत दी गई थी, वर्ष के दौरान विदेशी कर प्राधिकारी द्वारा वापस/जमा किया गया है',
  'Enter the amount of Tax refunded in Schedule TR': 'अनुसूची टीआर में वापस किए गए कर की राशि दर्ज करें',
  'Enter assessment year (yyyy-yy) in which tax relief allowed in Schedule TR': 'अनुसूची टीआर में वह निर्धारण वर्ष (yyyy-yy) दर्ज करें जिसमें कर राहत दी गई',
  'Enter in format yyyy-yy': 'yyyy-yy प्रारूप में दर्ज करें',
  'Please select an option from the dropdown in schedule AL': 'कृपया अनुसूची एएल में ड्रॉपडाउन से एक विकल्प चुनें',
  'Flat/ Door/ Building in Sheet: AL is mandatory.': 'शीट एएल में फ्लैट/ द्वार/ भवन अनिवार्य है।',
  'Flat/ Door/ Building cannot be more than 50 characters in schedule AL': 'अनुसूची एएल में फ्लैट/ द्वार/ भवन 50 वर्णों से अधिक का नहीं हो सकता',
  'Area/ Locality in Sheet: AL is mandatory': 'शीट एएल में क्षेत्र/ इलाका अनिवार्य है',
  'Area/ Locality in Sheet: AL is mandatory.': 'शीट एएल में क्षेत्र/ इलाका अनिवार्य है।',
  'Area/ Locality cannot be more than 50 characters in schedule AL': 'अनुसूची एएल में क्षेत्र/ इलाका 50 वर्णों से अधिक का नहीं हो सकता',
  'Town/City/District in Sheet: AL is mandatory.': 'शीट एएल में कस्बा/शहर/जिला अनिवार्य है।',
  'Town/City/District cannot be more than 50 characters in schedule AL': 'अनुसूची एएल में कस्बा/शहर/जिला 50 वर्णों से अधिक का नहीं हो सकता',
  'State in Sheet: AL is mandatory': 'शीट एएल में राज्य अनिवार्य है',
  'State in Sheet: AL is mandatory.': 'शीट एएल में राज्य अनिवार्य है।',
  'State cannot be outside India, as you have selected country – India': 'आपने देश – भारत चुना है, इसलिए राज्य भारत के बाहर का नहीं हो सकता',
  "Please select state as 'Foreign' if country is selected other than India.": "यदि भारत के अतिरिक्त कोई देश चुना गया है, तो कृपया राज्य 'विदेश' चुनें।",
  'Country in Sheet: AL is mandatory.': 'शीट एएल में देश अनिवार्य है।',
  'Country cannot be other than India as you have selected an Indian state.': 'आपने भारतीय राज्य चुना है, इसलिए देश भारत के अतिरिक्त कोई अन्य नहीं हो सकता।',
  'Pin code  is mandatory.': 'पिन कोड अनिवार्य है।',
  'Pin code should be exactly 6 digits in schedule AL.': 'अनुसूची एएल में पिन कोड ठीक 6 अंकों का होना चाहिए।',
  'Pin code should be exactly 6 digits in schedule AL': 'अनुसूची एएल में पिन कोड ठीक 6 अंकों का होना चाहिए',
  'Zip code is mandatory in schedule AL.': 'अनुसूची एएल में ज़िप कोड अनिवार्य है।',
  'Zip code should be exactly 6 digits in schedule AL.': 'अनुसूची एएल में ज़िप कोड ठीक 6 अंकों का होना चाहिए।',
  'Please enter PAN': 'कृपया पैन दर्ज करें',
  'Invalid PAN. PAN format should be First 5 Alphabets, next 4 digits, then 1 Alphabet in schedule AL.':
    'अनुसूची एएल में अमान्य पैन। पैन में पहले 5 अक्षर, फिर 4 अंक और फिर 1 अक्षर होना चाहिए।',
  'Please enter the amount Liabilities in relation to Assets in schedule AL': 'कृपया अनुसूची एएल में आस्तियों के संबंध में दायित्वों की राशि दर्ज करें',
  'Exemption u/s 10(12C) can only be claimed by nominees of Agniveer or Disabled Agniveer under the Agnipath Scheme':
    'धारा 10(12ग) के अंतर्गत छूट का दावा केवल अग्निपथ योजना के अंतर्गत अग्निवीर या दिव्यांग अग्निवीर के नामिती ही कर सकते हैं',
  'Exemption is allowed to the extent such income does not exceed one thousand five hundred rupees in respect of each minor child whose income is so includible':
    'छूट उस सीमा तक अनुमत है जहाँ तक ऐसी आय प्रत्येक उस अवयस्क बच्चे के संबंध में, जिसकी आय इस प्रकार सम्मिलित की जाती है, एक हजार पांच सौ रुपये से अधिक न हो',
  'The exemption under 10(26) is available only to certain categories of tax payers in NER and Ladakh':
    'धारा 10(26) के अंतर्गत छूट केवल पूर्वोत्तर क्षेत्र और लद्दाख के कुछ श्रेणियों के करदाताओं को उपलब्ध है',
  'Exemption allowed to the extent it does not exceed sixty per cent of the total amount payable at the time of such closure or opting out of the scheme':
    'छूट उस सीमा तक अनुमत है जहाँ तक यह ऐसे खाता बंद करने या योजना से बाहर निकलने के समय देय कुल राशि के साठ प्रतिशत से अधिक न हो',
  'Exemption allowed to the extent that it does not exceed sixty per cent. of the individual corpus':
    'छूट उस सीमा तक अनुमत है जहाँ तक यह व्यक्तिगत कोष के साठ प्रतिशत से अधिक न हो',
  'Exemption allowed to the extent it does not exceed twenty-five per cent of the amount of contributions made by him':
    'छूट उस सीमा तक अनुमत है जहाँ तक यह उसके द्वारा किए गए अंशदान की राशि के पच्चीस प्रतिशत से अधिक न हो',
  'The exemption under 10(26AAA) is available only to certain categories of Sikkimese tax payers':
    'धारा 10(26ककक) के अंतर्गत छूट केवल सिक्किम के कुछ श्रेणियों के करदाताओं को उपलब्ध है',
  'Kindly re-check the DTAA benefits claimed by you in the ITR. Same may not be allowed for residents who may claim DTAA benefit under Schedule TR and FSI.':
    'कृपया विवरणी में आपके द्वारा दावा किए गए डीटीएए लाभों की पुनः जाँच करें। यह निवासियों को अनुमत नहीं हो सकता, जो अनुसूची टीआर और एफएसआई के अंतर्गत डीटीएए लाभ का दावा कर सकते हैं।',
  'Please ensure that the income shown in Schedule FSI are also reflected under respective income schedules':
    'कृपया सुनिश्चित करें कि अनुसूची एफएसआई में दर्शाई गई आय संबंधित आय अनुसूचियों में भी दर्शाई गई है',
};
