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
  [TI.currentLoss]: '7. 6 के विरुद्ध मुजरा की जाने वाली चालू वर्ष की हानियाँ',
  [TI.afterCurrent]: '8. चालू वर्ष की हानियों के मुजरा के बाद शेष (6 - 7)',
  [TI.broughtForward]: '9. 8 के विरुद्ध मुजरा की जाने वाली अग्रनीत हानियाँ',
  [TI.gti]: '10. सकल कुल आय (8 - 9)',
  [TI.specialInGti]: '11. 10 में सम्मिलित, धारा 111क, 112, 112क आदि के अंतर्गत विशेष दरों पर प्रभार्य आय',
  'PartB_TI.DeductionsUndSchVIADtl': '12. अध्याय VI-क के अंतर्गत कटौतियाँ',
  [TI.sez]: '13. धारा 10कक के अंतर्गत कटौती',
  [TI.total]: '14. कुल आय (10 - 12c - 13)',
  [TI.special]: '15. 14 में सम्मिलित और विशेष दरों पर प्रभार्य आय',
  [TI.agri]: '16. दर के प्रयोजन के लिए शुद्ध कृषि आय / कोई अन्य आय',
  [TI.aggregate]: '17. समग्र आय (14 - 15 + 16)',
  [TI.lossCarried]: '18. अग्रनीत की जाने वाली चालू वर्ष की हानियाँ',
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
