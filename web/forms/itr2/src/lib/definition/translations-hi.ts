// The Hindi ITR-2 file: the English file's keys, with Hindi where it is written
// and the English text otherwise (the language menu offers English only).
import { REGIME_LOCKED_BELATED_HI } from 'orvane-shared/lib/form-kit/regime-texts';
import { hindiByName, translateMessages, type TranslationTree } from 'orvane-shared/lib/form-kit/write-translations';
import { staticMapITR2 } from './itr2-definition';
import { HINDI_SALARY_HP_MESSAGES } from 'orvane-shared/lib/schedules/heads/salary-hp-hindi';
import { HINDI_LOSS_MESSAGES } from './translations-hi-losses';
import { HINDI_TAX_MESSAGES } from './translations-hi-tax';
import { HINDI_DEDUCTION_MESSAGES, HINDI_DONATION_MESSAGES } from './translations-hi-deductions';
import { VIA_COLUMN_HINDI_LABELS } from 'orvane-shared/lib/schedules/deductions/schedule-via/column-texts';

const HINDI_LABELS: Record<string, string> = {
  parta_gen1: 'भाग क - सामान्य व्यक्तिगत जानकारी',
  schedules: 'अनुसूची वेतन',
  schedulehp: 'अनुसूची गृह संपत्ति',
  schedulecgfor23: 'अनुसूची पूंजीगत लाभ',
  schedulevda: 'अनुसूची वीडीए',
  schedule112a: 'अनुसूची 112क',
  schedule115ad: 'अनुसूची 115कघ(1)(iii) परंतुक',
  scheduleos: 'अनुसूची अन्य स्रोत',
  schedulecyla: 'अनुसूची सीवाईएलए',
  schedulebfla: 'अनुसूची बीएफएलए',
  schedulecfl: 'अनुसूची सीएफएल',
  schedulevia: 'अनुसूची VI-क',
  ...VIA_COLUMN_HINDI_LABELS,
  schedule80g: 'अनुसूची 80छ',
  schedule80ggc: 'अनुसूची 80छछग',
  schedule80ee: 'अनुसूची 80ङङ',
  schedule80e: 'अनुसूची 80ङ',
  schedule80eea: 'अनुसूची 80ङङक',
  schedule80d: 'अनुसूची 80घ',
  schedule80dd: 'अनुसूची 80घघ',
  schedule80eeb: 'अनुसूची 80ङङख',
  schedule80gga: 'अनुसूची 80छछक',
  schedule80c: 'अनुसूची 80ग',
  schedule80u: 'अनुसूची 80प',
  scheduleamt: 'अनुसूची एएमटी',
  scheduleamtc: 'अनुसूची एएमटीसी',
  schedulespi: 'अनुसूची एसपीआई',
  schedulesi: 'अनुसूची एसआई',
  scheduleei: 'अनुसूची ईआई',
  schedulepti: 'अनुसूची पीटीआई',
  schedulefsi: 'अनुसूची एफएसआई',
  scheduletr1: 'अनुसूची टीआर',
  schedulefa: 'अनुसूची एफए',
  schedule5a2014: 'अनुसूची 5क',
  scheduleal: 'अनुसूची एएल',
  scheduleesop: 'ईएसओपी पर आस्थगित कर',
  partb_tti: 'भाग ख - टीटीआई',
  partb_ti: 'भाग ख - टीआई',
  taxpaid: 'संदत्त कर',
};


const HINDI_RADIO_NOTES: Record<string, string> = {
  parta_gen1_filingstatus_optoutnewtaxregime_N:
    "इस विकल्प को चुनने पर आपकी आय और कर की गणना 'नई कर व्यवस्था' के अनुसार होगी",
  parta_gen1_filingstatus_optoutnewtaxregime_Y:
    "इस विकल्प को चुनने पर आपकी आय और कर की गणना 'पुरानी कर व्यवस्था' के अनुसार होगी",
};

// Messages in Hindi, by their English text.
const HINDI_MESSAGES: Record<string, string> = {
  ...HINDI_SALARY_HP_MESSAGES,
  ...HINDI_LOSS_MESSAGES,
  ...HINDI_TAX_MESSAGES,
  ...HINDI_DEDUCTION_MESSAGES,
  ...HINDI_DONATION_MESSAGES,
};

export function hindiTranslations(en: TranslationTree): TranslationTree {
  const hi = structuredClone(en) as { itr2: { form: Record<string, Record<string, unknown>> } };
  const labels = hi.itr2.form['labels'];
  Object.assign(labels, hindiByName(staticMapITR2, labels));
  Object.assign(labels, HINDI_LABELS);
  Object.assign(hi.itr2.form['radio_notes'], HINDI_RADIO_NOTES);
  Object.assign(hi.itr2.form['locked_notes'], { parta_gen1_filingstatus_optoutnewtaxregime: REGIME_LOCKED_BELATED_HI });
  translateMessages(hi.itr2.form['errors'], HINDI_MESSAGES);
  translateMessages(hi.itr2.form['warnings'], HINDI_MESSAGES);
  return hi;
}
