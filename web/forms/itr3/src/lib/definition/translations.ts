// The ITR-3 translation files: the English entries the field table implies
// (labels, the fields' own messages, code labels, drop-down announcements),
// and the Hindi file with the same keys.
import {
  dropdownAnnouncements,
  fieldTranslations,
  hindiByName,
  hindiDropdownAnnouncements,
  translateMessages,
  type TranslationTree,
} from 'orvane-shared/lib/form-kit/write-translations';
import { HINDI_CODE_TEXTS } from 'orvane-shared/lib/form-kit/code-texts-hindi';
import { staticMapITR3 } from './itr3-definition';
import { defaultCatalogue } from '../pages/schedules-data';
import { tileNotes } from 'orvane-shared/lib/root/schedule-catalogue';
import { SCREEN_TEXTS } from './screen-texts';
import { ACCOUNTS_HINDI, ACCOUNTS_NOTES } from './accounts-texts';
import { OTHER_HEADS_HINDI_LABELS, OTHER_HEADS_NOTES } from './other-heads-notes';
import { PL_HINDI_LABELS } from './pl-hindi';
import { BUSINESS_HINDI_LABELS, BUSINESS_NOTES } from './business-texts';
import { FOREIGN_HINDI_LABELS, FOREIGN_NOTES } from '../rules/foreign.texts';
import { HINDI_SALARY_HP_MESSAGES } from 'orvane-shared/lib/schedules/heads/salary-hp-hindi';
import { SALARY_HP_HINDI_LABELS, SALARY_HP_HINDI_MESSAGES } from './salary-hp-hindi';
import { SALARY_HP_BASIC_HINDI } from '../rules/salary-hp-basic.texts';
import { SALARY_HP_NOTES } from '../rules/salary-hp.notes';
import { DISCLOSURES_HINDI_LABELS, DISCLOSURES_HINDI_MESSAGES } from './disclosures-hindi';
import { OS_FA_HINDI_BY_TEXT, OS_FA_HINDI_SCHEDULES } from './os-fa-hindi';
import { OS_FA_HINDI_MESSAGES } from './os-fa-messages-hindi';
import { BUSINESS_HINDI_LABELS_BY_KEY, BUSINESS_HINDI_MESSAGES } from './business-hindi';
import { ACCOUNTS_HINDI_BY_TEXT, ACCOUNTS_HINDI_MESSAGES, ACCOUNTS_HINDI_SCHEDULES } from './accounts-hindi';
import { SET_OFF_HINDI_LABELS, SET_OFF_NOTES } from '../rules/set-off/texts';
import { CG_NOTES } from '../rules/capital-gains/texts';
import { CG_HINDI_MESSAGES } from '../rules/capital-gains/hindi';
import { DONATION_NOTES } from '../rules/donations/texts';
import { UNDERTAKING_NOTES } from '../rules/undertakings/texts';
import { DONATIONS_HINDI_MESSAGES, DONATIONS_HINDI_NOTES, donationsHindiLabels } from './donations-hindi';
import {
  TAX_SCHEDULES_HINDI_BY_TEXT,
  TAX_SCHEDULES_HINDI_MESSAGES,
  TAX_SCHEDULES_HINDI_NOTES,
  TAX_SCHEDULES_HINDI_SCHEDULES,
  TAX_SCHEDULES_NOTES,
} from './tax-schedules-hindi';
import { DEDUCTION_SCHEDULE_NOTES } from '../rules/deduction-schedules/texts';
import { DEDUCTION_HINDI_BY_TEXT, DEDUCTION_HINDI_MESSAGES, DEDUCTION_HINDI_NOTES, DEDUCTION_HINDI_SCHEDULES } from '../rules/deduction-schedules/hindi';
import { TAX_NOTES } from '../rules/tax-liability/texts';
import { TAX_HINDI_LABELS, TAX_HINDI_NOTES, TI_TTI_HINDI_BY_TEXT, TI_TTI_HINDI_MESSAGES } from '../rules/tax-liability/hindi';
import { VIA_NOTES } from '../rules/chapter-via/texts';
import { VIA_HINDI_BY_TEXT, VIA_HINDI_MESSAGES, VIA_HINDI_SCHEDULES } from '../rules/chapter-via/hindi';
import { SET_OFF_HINDI_BY_TEXT, SET_OFF_HINDI_MESSAGES, SET_OFF_HINDI_NOTES, SET_OFF_HINDI_SCHEDULES } from '../rules/set-off/hindi';

// Their lists are the engine's country and state lookups.
const SHARED_CODE_FIELDS = /(^|\.)(StateCode|CountryCode|JurisdictionResidence)$/;

const NOTES: Record<string, string> = {
  taxpaid: 'Details of Tax Deducted at Source from Salary, Tax collected at Source, payments of Self-Assessment Tax and Advance Tax',
  scheduletds1: '17B Details of Tax Deducted at Source from SALARY [As per FORM 16 issued by Employer(s)]',
  scheduletds2: '17C(1)  Details of Tax Deducted at Source (TDS) on Income [As per FORM 16A issued by Deductor(s)]',
  scheduletcs: 'As per Form 27D issued by the Collector(s)',
  scheduletcs_tcs_tcscreditowner: 'Only those person who are covered under rule 37-I(1) can claim',
  scheduletcs_tcs_panofspouseorothrprsn: 'TCS credit will be allowed only in case of valid PAN',
  scheduleit: 'Details of payments of Advance Tax and Self Assessment Tax',
  scheduleit_taxpayment_srlnoofchaln: 'Challan Serial No. 12345',
  scheduletpsa: 'Details of tax on secondary adjustment as per Section 92CE(2A)',
  scheduletpsa_additionalinctax18percabove: 'System computed value of 1*18%',
  scheduletpsa_surcharge12perc: 'System computed value of 2a*12%',
  scheduletpsa_healtheducationcess: 'System computed value of 4% of (2a+2b)',
  scheduletpsa_taxespaid: 'System computed value of the total of the taxes paid below',
  ...ACCOUNTS_NOTES,
  ...OTHER_HEADS_NOTES,
  ...BUSINESS_NOTES,
  ...FOREIGN_NOTES,
  ...SET_OFF_NOTES,
  ...CG_NOTES,
  ...DONATION_NOTES, ...UNDERTAKING_NOTES,
  ...TAX_SCHEDULES_NOTES,
  ...DEDUCTION_SCHEDULE_NOTES,
  ...VIA_NOTES,
  ...TAX_NOTES,
  ...SALARY_HP_NOTES,
};

// Headings the table leaves without a name of their own: the scrip tables (so their CSV template is
// "_template.csv") and Schedule PTI's income group; the screens and the preview show these.
const OWN_LABELS: Record<string, string> = {
  schedule112a_schedule112adtls:
    'From sale of equity share in a company or unit of equity oriented fund or unit of a business trust on which STT is paid under section 112A',
  schedule115ad_schedule115addtls:
    'For Foreign Institutional Investors - From sale of equity share in a company or unit of equity oriented fund or unit of a business trust on which STT is paid under section 112A',
  schedulepti_schedulepti_gr5: 'Income from the business trust/ investment fund (5 to 10)',
};

// The one help link of the scrip pages; it saves the shipped instructions.
const CSV_HELP = {
  '0': { linkText: 'Instructions for filling Schedule 112A/115AD(1)(b)(iii)(p) (including instructions to fill CSV file)' },
};

/** Each summary row shows its tile's description where no screen has its own note under the route. */
function withTileNotes(notes: Record<string, string>): Record<string, string> {
  const out = { ...notes };
  for (const [route, desc] of Object.entries(tileNotes(defaultCatalogue()))) out[route] ??= desc;
  return out;
}

export function formTranslations(): TranslationTree {
  const own = fieldTranslations(staticMapITR3, SHARED_CODE_FIELDS);
  return {
    itr3: {
      form: {
        labels: { ...own.labels, ...OWN_LABELS },
        notes: withTileNotes(NOTES),
        errors: own.errors,
        warnings: own.warnings,
        enums: own.enums,
        dropdowns: dropdownAnnouncements(staticMapITR3, own.labels),
        faqs: { schedule112a: CSV_HELP, schedule115ad: CSV_HELP },
      },
      screens: { ...SCREEN_TEXTS.en },
    },
  };
}

const HINDI_LABELS: Record<string, string> = {
  parta_gen: 'भाग क - सामान्य जानकारी',
  parta_gen1: 'भाग क - सामान्य व्यक्तिगत जानकारी',
  parta_gen2: 'भाग क - सामान्य लेखापरीक्षा जानकारी और कारबार की प्रकृति',
  // The headings of an unlisted company's shares.
  parta_gen1_parta_gen1_gr239: 'प्रारंभिक शेष',
  parta_gen1_parta_gen1_gr245: 'वर्ष के दौरान अर्जित शेयर',
  parta_gen1_parta_gen1_gr257: 'वर्ष के दौरान अंतरित शेयर',
  parta_gen1_parta_gen1_gr263: 'अंतिम शेष',
  // Each of their columns, named under its heading as the list's heads are ("heading - column").
  parta_gen1_filingstatus_heldunlistedeqshrpryr_heldunlistedeqshrpryrdtls_opngbalnumberofshares: 'प्रारंभिक शेष - शेयरों की संख्या',
  parta_gen1_filingstatus_heldunlistedeqshrpryr_heldunlistedeqshrpryrdtls_opngbalcostofacquisition: 'प्रारंभिक शेष - अर्जन की लागत',
  parta_gen1_filingstatus_heldunlistedeqshrpryr_heldunlistedeqshrpryrdtls_shracqduryrnumberofshares: 'वर्ष के दौरान अर्जित शेयर - शेयरों की संख्या',
  parta_gen1_filingstatus_heldunlistedeqshrpryr_heldunlistedeqshrpryrdtls_dateofsubscrpurchase: 'वर्ष के दौरान अर्जित शेयर - अभिदान / क्रय की तिथि',
  parta_gen1_filingstatus_heldunlistedeqshrpryr_heldunlistedeqshrpryrdtls_facevaluepershare: 'वर्ष के दौरान अर्जित शेयर - प्रति शेयर अंकित मूल्य',
  parta_gen1_filingstatus_heldunlistedeqshrpryr_heldunlistedeqshrpryrdtls_issuepricepershare: 'वर्ष के दौरान अर्जित शेयर - प्रति शेयर निर्गम मूल्य (नए निर्गम की स्थिति में)',
  parta_gen1_filingstatus_heldunlistedeqshrpryr_heldunlistedeqshrpryrdtls_purchasepricepershare: 'वर्ष के दौरान अर्जित शेयर - प्रति शेयर क्रय मूल्य (मौजूदा शेयरधारक से क्रय की स्थिति में)',
  parta_gen1_filingstatus_heldunlistedeqshrpryr_heldunlistedeqshrpryrdtls_shrtrnfnumberofshares: 'वर्ष के दौरान अंतरित शेयर - शेयरों की संख्या',
  parta_gen1_filingstatus_heldunlistedeqshrpryr_heldunlistedeqshrpryrdtls_shrtrnfsaleconsideration: 'वर्ष के दौरान अंतरित शेयर - बिक्री प्रतिफल',
  parta_gen1_filingstatus_heldunlistedeqshrpryr_heldunlistedeqshrpryrdtls_clsngbalnumberofshares: 'अंतिम शेष - शेयरों की संख्या',
  parta_gen1_filingstatus_heldunlistedeqshrpryr_heldunlistedeqshrpryrdtls_clsngbalcostofacquisition: 'अंतिम शेष - अर्जन की लागत',
  taxpaid: 'संदत्त कर',
  scheduletds1: 'टीडीएस 1 - वेतन से स्रोत पर कटौती किए गए कर का विवरण',
  scheduletds2: 'टीडीएस 2 - आय पर स्रोत पर कटौती किए गए कर (टीडीएस) का विवरण',
  scheduletds3: 'टीडीएस 3 - आय पर स्रोत पर कटौती किए गए कर (टीडीएस) का विवरण',
  scheduletcs: 'स्रोत पर संग्रहित कर (टीसीएस)',
  scheduleit: 'अग्रिम कर और स्व-निर्धारण कर',
  scheduletpsa: 'अनुसूची टीपीएसए [द्वितीयक समायोजन पर कर]',
  verification: 'सत्यापन',
  taxreturnpreparer: 'कर विवरणी तैयारकर्ता',
  schedule112a_schedule112adtls: 'किसी कंपनी के इक्विटी शेयर या इक्विटी उन्मुख निधि की यूनिट या कारबार न्यास की यूनिट, जिस पर धारा 112क के अंतर्गत एसटीटी संदत्त है, के विक्रय से',
  schedule115ad_schedule115addtls: 'विदेशी संस्थागत निवेशकों के लिए - किसी कंपनी के इक्विटी शेयर या इक्विटी उन्मुख निधि की यूनिट या कारबार न्यास की यूनिट, जिस पर धारा 112क के अंतर्गत एसटीटी संदत्त है, के विक्रय से',
  ...ACCOUNTS_HINDI,
  ...OTHER_HEADS_HINDI_LABELS,
  ...PL_HINDI_LABELS,
  ...BUSINESS_HINDI_LABELS,
  ...FOREIGN_HINDI_LABELS,
  ...SALARY_HP_HINDI_LABELS,
  ...DISCLOSURES_HINDI_LABELS,
  ...SET_OFF_HINDI_LABELS,
  ...BUSINESS_HINDI_LABELS_BY_KEY,
  ...TAX_HINDI_LABELS,
};

// Messages in Hindi, by their English text.
const HINDI_MESSAGES: Record<string, string> = {
  ...HINDI_SALARY_HP_MESSAGES,
  ...SALARY_HP_HINDI_MESSAGES,
  ...SALARY_HP_BASIC_HINDI,
  ...DISCLOSURES_HINDI_MESSAGES,
  ...OS_FA_HINDI_MESSAGES,
  ...BUSINESS_HINDI_MESSAGES,
  ...ACCOUNTS_HINDI_MESSAGES,
  ...DONATIONS_HINDI_MESSAGES,
  ...TAX_SCHEDULES_HINDI_MESSAGES,
  ...DEDUCTION_HINDI_MESSAGES,
  ...VIA_HINDI_MESSAGES,
  ...SET_OFF_HINDI_MESSAGES,
  ...TI_TTI_HINDI_MESSAGES,
  ...CG_HINDI_MESSAGES,
};

export function hindiTranslations(en: TranslationTree): TranslationTree {
  const hi = structuredClone(en) as { itr3: { form: Record<string, Record<string, unknown>>; screens: Record<string, string> } };
  const labels = hi.itr3.form['labels'];
  // Labels written per line of a repeated block name only the keys the table has.
  const own = Object.fromEntries(Object.entries(HINDI_LABELS).filter(([key]) => key in labels));
  Object.assign(labels, hindiByName(staticMapITR3, labels), own, donationsHindiLabels(labels));
  for (const [key, text] of Object.entries(labels)) {
    const hindi = OS_FA_HINDI_BY_TEXT[String(text)];
    if (hindi && OS_FA_HINDI_SCHEDULES.includes(key.split('_')[0]!)) labels[key] = hindi;
    const account = ACCOUNTS_HINDI_BY_TEXT[String(text)];
    if (account && ACCOUNTS_HINDI_SCHEDULES.some((s) => key === s || key.startsWith(`${s}_`))) labels[key] = account;
    const tax = TAX_SCHEDULES_HINDI_BY_TEXT[String(text)];
    if (tax && TAX_SCHEDULES_HINDI_SCHEDULES.some((s) => key === s || key.startsWith(`${s}_`))) labels[key] = tax;
    const deduction = DEDUCTION_HINDI_BY_TEXT[String(text)];
    if (deduction && DEDUCTION_HINDI_SCHEDULES.includes(key.split('_')[0]!)) labels[key] = deduction;
    const via = VIA_HINDI_BY_TEXT[String(text)];
    if (via && VIA_HINDI_SCHEDULES.includes(key.split('_')[0]!)) labels[key] = via;
    const setOff = SET_OFF_HINDI_BY_TEXT[String(text)];
    if (setOff && SET_OFF_HINDI_SCHEDULES.includes(key.split('_')[0]!)) labels[key] = setOff;
    if (TI_TTI_HINDI_BY_TEXT[String(text)] && /^partb_tt?i(_|$)/.test(key)) labels[key] = TI_TTI_HINDI_BY_TEXT[String(text)]!;
  }
  Object.assign(hi.itr3.screens, SCREEN_TEXTS.hi);
  Object.assign(hi.itr3.form['notes'], DEDUCTION_HINDI_NOTES);
  Object.assign(hi.itr3.form['notes'], DONATIONS_HINDI_NOTES, TAX_HINDI_NOTES, TAX_SCHEDULES_HINDI_NOTES, SET_OFF_HINDI_NOTES);
  translateMessages(hi.itr3.form['enums'], HINDI_CODE_TEXTS);
  Object.assign(hi.itr3.form['dropdowns'], hindiDropdownAnnouncements(staticMapITR3, labels));
  translateMessages(hi.itr3.form['errors'], HINDI_MESSAGES);
  translateMessages(hi.itr3.form['warnings'], HINDI_MESSAGES);
  return hi;
}
