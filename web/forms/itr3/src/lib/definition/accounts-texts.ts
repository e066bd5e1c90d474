// The notes and Hindi labels of the balance sheet, the accounts, Part A-OI and
// QD and Schedules ICDS and GST, by translation key.
export const ACCOUNTS_NOTES: Record<string, string> = {
  parta_bs: 'Fill items 1 to 5 in a case where regular books of accounts are maintained, otherwise fill item 6',
  manufacturingaccount: 'Fill items 1 to 3 in a case where regular books of accounts are maintained',
  tradingaccount: 'Fill items 4 to 12d in a case where regular books of accounts are maintained',
  parta_oi: 'Mandatory, if liable for audit under Section 44AB',
  parta_qd: 'Mandatory, if liable for audit under Section 44AB',
};

export const ACCOUNTS_HINDI: Record<string, string> = {
  parta_bs: 'भाग क - तुलन-पत्र',
  parta_bs_fundsrc: 'क. निधियों के स्रोत',
  parta_bs_fundapply: 'ख. निधियों का उपयोजन',
  parta_bs_fundsrc_totfundsrc: '5. निधियों के स्रोत (1c + 2c + 3 + 4iii)',
  parta_bs_fundapply_totfundapply: '5. निधियों का कुल उपयोजन (1e + 2c + 3e + 4d)',
  parta_bs_parta_bs_gr179: '6. जहाँ कारबार या वृत्ति की नियमित लेखा बहियाँ नहीं रखी जातीं - (31 मार्च, 2026 को कारबार या वृत्ति के संबंध में निम्नलिखित सूचना दें)',
  parta_bs_nobooksofaccbs_totsundrydbtamt: 'क. कुल विविध देनदारों की राशि',
  parta_bs_nobooksofaccbs_totsundrycrdamt: 'ख. कुल विविध लेनदारों की राशि',
  parta_bs_nobooksofaccbs_totstkintradamt: 'ग. कुल व्यापार-स्टॉक की राशि',
  parta_bs_nobooksofaccbs_cashbalamt: 'घ. नकद शेष की राशि',
  manufacturingaccount: 'भाग क - विनिर्माण खाता',
  manufacturingaccount_costofgoodsprdcd: '3. उत्पादित माल की लागत − व्यापार खाते में अंतरित (1F − 2)',
  tradingaccount: 'भाग क - व्यापार खाता',
  tradingaccount_tradingaccount_gr5: '4. प्रचालन से राजस्व',
  tradingaccount_grossprofitfrmbusprof: '12. कारबार/वृत्ति से सकल लाभ - लाभ और हानि खाते में अंतरित (6 − 7 − 8 − 9 − 10xii − 11)',
  parta_oi: 'भाग क - अन्य सूचना',
  parta_qd: 'भाग क - मात्रात्मक विवरण',
  scheduleicds: 'अनुसूची आईसीडीएस',
  schedulegst: 'अनुसूची जीएसटी',
  schedulegst_turnovergrsrcptforgstin: 'जीएसटी के लिए रिपोर्ट किए गए आवर्त/सकल प्राप्तियों की सूचना',
  schedulegst_turnovergrsrcptforgstin_gstinno: 'जीएसटीआईएन संख्या',
};
