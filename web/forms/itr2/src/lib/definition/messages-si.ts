// Texts of Schedule SI's checks on the capital-gain incomes a user edits,
// numbered as the checks raise them (rules/schedule-si/checks.ts), in
// English and Hindi (the Hindi file takes them by their English text).
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';

interface Text {
  en: string;
  hi: string;
}

/** An entry above its Schedule CG item: the income's description (English, Hindi) and the item's number. */
const above = (en: string, hi: string, item: string): Text => ({
  en: `Amount reported at '${en}' of Schedule SI can not be more than amount at Sl. No. ${item} of Schedule CG`,
  hi: `अनुसूची SI में '${hi}' पर दर्शाई गई राशि अनुसूची CG की क्रम सं. ${item} की राशि से अधिक नहीं हो सकती`,
});
/** A rate class whose entries do not add up to its line of Schedule BFLA. */
const notPool = (rate: string, line: string): Text => ({
  en: `The amount entered for ${rate} in Schedule SI is not equal to Sl. No. ${line} of Schedule BFLA. Kindly recheck the amounts entered in Schedule SI`,
  hi: `अनुसूची SI में ${rate} के लिए दर्ज की गई राशि अनुसूची BFLA की क्रम सं. ${line} के बराबर नहीं है। कृपया अनुसूची SI में दर्ज राशियों की दोबारा जाँच करें`,
});
const PASS_ST = 'Pass Through Income in the nature of Short Term Capital Gain chargeable @';
const PASS_ST_HI = 'पास थ्रू आय जो अल्पकालिक पूंजीगत लाभ की प्रकृति की है और जिस पर कर लगता है @';
const PASS_LT_HI = 'पास थ्रू आय जो दीर्घकालिक पूंजीगत लाभ की प्रकृति की है';

export const SI_EDIT_TEXTS: readonly Text[] = [
  above(`${PASS_ST} 30% `, `${PASS_ST_HI} 30%`, 'A7b'),
  notPool('STCG@30%', '3iv'),
  above('Short term capital gains other than 111A of a foreign institutional investor u/s 115AD(1)(ii)',
    'धारा 115कघ(1)(ii) के अंतर्गत विदेशी संस्थागत निवेशक के 111क से भिन्न अल्पकालिक पूंजीगत लाभ', 'A4e'),
  notPool('STCG@20%', '3iii'),
  above('Short term capital gains on STT paid shares and units u/s 111A', 'धारा 111क के अंतर्गत एसटीटी संदत्त शेयरों और यूनिटों पर अल्पकालिक पूंजीगत लाभ', 'A2e and A3a'),
  above(`${PASS_ST} 20% `, `${PASS_ST_HI} 20%`, 'A7a'),
  above('Short term capital gains u/s 111A of a foreign institutional investor u/s 115AD(1)(b)(ii)',
    'धारा 115कघ(1)(ख)(ii) के अंतर्गत विदेशी संस्थागत निवेशक के धारा 111क वाले अल्पकालिक पूंजीगत लाभ', 'A2e'),
  notPool('LTCG@12.5%', '3vii'),
  above('Long term capital gains on STT paid equity shares and units u/s 112A', 'धारा 112क के अंतर्गत एसटीटी संदत्त इक्विटी शेयरों और यूनिटों पर दीर्घकालिक पूंजीगत लाभ', 'B3c'),
  above('Long term capital gains u/s 112A of a non-resident u/s 115AD(1)(b)(iii) proviso',
    'धारा 115कघ(1)(ख)(iii) परंतुक के अंतर्गत अनिवासी के धारा 112क वाले दीर्घकालिक पूंजीगत लाभ', 'B6c'),
  above('Pass Through Income in the nature of Long Term Capital Gain u/s 112A chargeable @ 12.5% ', `${PASS_LT_HI}, धारा 112क, @ 12.5%`, 'B10a1'),
  above('Pass Through Income in the nature of Long Term Capital Gain chargeable @ 12.5% ', `${PASS_LT_HI}, @ 12.5%`, 'B10a2'),
  above('Long term capital gains of a non-resident Indian on a foreign exchange asset u/s 115E(b)',
    'धारा 115ङ(ख) के अंतर्गत अनिवासी भारतीय के विदेशी मुद्रा परिसंपत्ति पर दीर्घकालिक पूंजीगत लाभ', 'B7c'),
  above('Long term capital gains other than 112A of a foreign institutional investor u/s 115AD(1)(b)(iii)',
    'धारा 115कघ(1)(ख)(iii) के अंतर्गत विदेशी संस्थागत निवेशक के 112क से भिन्न दीर्घकालिक पूंजीगत लाभ', 'B5e'),
  above('Long term capital gains on GDRs of a resident employee u/s 115ACA(1)(b)', 'धारा 115कगक(1)(ख) के अंतर्गत निवासी कर्मचारी के जीडीआर पर दीर्घकालिक पूंजीगत लाभ', 'B2e'),
  above('Long term capital gains on bonds or GDRs bought in foreign currency u/s 115AC(1)(c)',
    'धारा 115कग(1)(ग) के अंतर्गत विदेशी मुद्रा में खरीदे गए बॉन्ड या जीडीआर पर दीर्घकालिक पूंजीगत लाभ', 'B5e'),
  above('Long term capital gains on unlisted securities of a non-resident u/s 112(1)(c)(iii)',
    'धारा 112(1)(ग)(iii) के अंतर्गत अनिवासी की असूचीबद्ध प्रतिभूतियों पर दीर्घकालिक पूंजीगत लाभ', 'B5e'),
  above('Long term capital gains on other assets u/s 112', 'धारा 112 के अंतर्गत अन्य परिसंपत्तियों पर दीर्घकालिक पूंजीगत लाभ', 'B1g, B4c, B8e and B9'),
  above('Long term capital gains on listed securities or units u/s 112(1)', 'धारा 112(1) के अंतर्गत सूचीबद्ध प्रतिभूतियों या यूनिटों पर दीर्घकालिक पूंजीगत लाभ', 'B2e'),
];

export const SCHEDULE_SI_MESSAGES: Record<string, FieldMessagesSpec> = {
  'ScheduleSI.SplCodeRateTax.SplRateInc': { v: SI_EDIT_TEXTS.map((t) => t.en) },
};
