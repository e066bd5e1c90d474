// ITR-3's texts of Schedules FSI, TR, FA and AL: the warning on foreign
// income, the standard checks' texts by field and the schedule checks.
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import { addressMessages, type AddressTexts } from 'orvane-shared/lib/form-kit/address-rules';
import { FA_MESSAGES } from '../definition/sections/schedule-fa';

export const FOREIGN_TEXTS = {
  fsiIncomeElsewhere: 'Please ensure that the income shown in Schedule FSI are also reflected under respective income schedules',
  faMissing: 'Please Fill Schedule FA',
};

export const FSI_HEAD_LABELS: Record<string, string> = {
  IncFromSal: 'Salary',
  IncFromHP: 'House property',
  IncFromBusiness: 'Business or Profession',
  IncCapGain: 'Capital Gains',
  IncOthSrc: 'Other Sources',
};

const FSI_HEAD_CELLS: Record<string, string> = {
  IncFrmOutsideInd: 'Income from outside India offered for tax in India is mandatory in Schedule FSI in Sl. no. 1',
  TaxPaidOutsideInd: 'Proportionate Tax paid outside India is mandatory in Schedule FSI in Sl. no. 1',
  TaxPayableinInd: 'Proportionate Tax payable on such income under normal provisions in India is mandatory in Schedule FSI in Sl. no. 1',
  TaxReliefinInd: 'Tax Relief available in India is mandatory in Schedule FSI in Sl. no. 1',
  DTAAReliefUs90or90A: 'Relevant article of DTAA is mandatory in Schedule FSI in Sl. no. 1',
};

export const AL_PROPERTY_ADDRESS_TEXTS: AddressTexts = {
  foreignStateInIndia: 'State cannot be outside India, as you have selected country – India',
  stateNotForeign: "Please select state as 'Foreign' if country is selected other than India.",
  indiaWithForeignStateOnChange: 'Country cannot be India since state is Foreign',
  indianStateAbroad: 'Country cannot be other than India as you have selected an Indian state.',
};

const FSI_ROWS = 'ScheduleFSI.ScheduleFSIDtls';
const COUNTRY_MANDATORY = 'Country Code is mandatory in Schedule FSI  in Sl. no. 1';
const PIN_DIGITS = 'Pin code should be exactly 6 digits in schedule AL';
const SELECT_AL = 'Please select an option from the dropdown in schedule AL';

/** The two address blocks' texts: the property list's and the interest list's differ by a full stop here and there. */
function alAddressTexts(base: string, interestList: boolean): Record<string, FieldMessagesSpec> {
  const dot = interestList ? '.' : '';
  return {
    [`${base}ResidenceNo`]: { b: { 0: 'Flat/ Door/ Building in Sheet: AL is mandatory.', 2: 'Flat/ Door/ Building cannot be more than 50 characters in schedule AL' } },
    [`${base}LocalityOrArea`]: { b: { 0: `Area/ Locality in Sheet: AL is mandatory${dot}`, 2: 'Area/ Locality cannot be more than 50 characters in schedule AL' } },
    [`${base}CityOrTownOrDistrict`]: { b: { 0: 'Town/City/District in Sheet: AL is mandatory.', 2: 'Town/City/District cannot be more than 50 characters in schedule AL' } },
    [`${base}StateCode`]: { b: { 0: `State in Sheet: AL is mandatory${dot}` } },
    [`${base}CountryCode`]: { b: { 0: 'Country in Sheet: AL is mandatory.' } },
    [`${base}PinCode`]: {
      b: { 0: 'Pin code  is mandatory.', 1: `${PIN_DIGITS}${interestList ? '' : '.'}`, 2: `${PIN_DIGITS}${interestList ? '' : '.'}`, 3: PIN_DIGITS },
    },
    [`${base}ZipCode`]: { b: { 0: 'Zip code is mandatory in schedule AL.', 2: 'Zip code should be exactly 6 digits in schedule AL.' } },
  };
}

const merge = (...maps: Array<Record<string, FieldMessagesSpec>>): Record<string, FieldMessagesSpec> => {
  const out: Record<string, FieldMessagesSpec> = {};
  for (const m of maps) for (const [k, v] of Object.entries(m)) out[k] = { ...out[k], ...v, b: { ...out[k]?.b, ...v.b } };
  return out;
};

const PROPERTY_ADDRESS = 'ScheduleAL.ImmovableDetails.AddressAL.';

export const FOREIGN_MESSAGES: Record<string, FieldMessagesSpec> = merge(
  {
    [`${FSI_ROWS}.CountryCodeExcludingIndia`]: { b: { 0: COUNTRY_MANDATORY, 4: COUNTRY_MANDATORY } },
    [`${FSI_ROWS}.CountryName`]: { b: { 0: COUNTRY_MANDATORY } },
    [`${FSI_ROWS}.TaxIdentificationNo`]: { b: { 0: 'Tax Identification Number is mandatory in Schedule FSI  in Sl. no. 1' } },
    ...Object.fromEntries(Object.entries(FSI_HEAD_LABELS).map(([h, label]) => [`${FSI_ROWS}.${h}`, { b: { 0: `${label} is mandatory in Schedule FSI in Sl. no. 1` } }])),
    ...Object.fromEntries(
      Object.keys(FSI_HEAD_LABELS).flatMap((h) =>
        Object.entries(FSI_HEAD_CELLS).map(([c, text]) => [`${FSI_ROWS}.${h}.${c}`, { b: { 0: text }, ...(c === 'IncFrmOutsideInd' ? { w: [FOREIGN_TEXTS.fsiIncomeElsewhere] } : {}) }]),
      ),
    ),
    'ScheduleTR1.ScheduleTR.ReliefClaimedUsSection': {
      b: { 0: 'Section under which relief claimed(specify 90, 90A or 91) in Schedule TR is mandatory', 4: 'Section under which relief claimed(specify 90, 90A or 91) in Schedule TR is mandatory' },
    },
    'ScheduleTR1.TaxPaidOutsideIndFlg': {
      b: {
        0: 'select whether any tax paid outside India, on which tax relief was allowed in India, has been refunded/credited by the foreign tax authority during the Year in Schedule TR',
        4: 'select whether any tax paid outside India, on which tax relief was allowed in India, has been refunded/credited by the foreign tax authority during the Year in Schedule TR',
      },
    },
    'ScheduleTR1.AmtTaxRefunded': { b: { 0: 'Enter the amount of Tax refunded in Schedule TR' } },
    'ScheduleTR1.AssmtYrTaxRelief': { b: { 0: 'Enter assessment year (yyyy-yy) in which tax relief allowed in Schedule TR', 3: 'Enter in format yyyy-yy' } },
    ScheduleFA: { v: [FOREIGN_TEXTS.faMissing] },
    'ScheduleAL.ScheduleAL_TE916': { b: { 0: SELECT_AL, 4: SELECT_AL } },
    'ScheduleAL.InterstAOPFlag': { b: { 0: SELECT_AL, 4: SELECT_AL } },
    'ScheduleAL.LiabilityInRelatAssets': { b: { 0: 'Please enter the amount Liabilities in relation to Assets in schedule AL' } },
    'ScheduleAL.InterestHeldInaAsset.PanOfFirm': {
      b: { 0: 'Please enter PAN', 3: 'Invalid PAN. PAN format should be First 5 Alphabets, next 4 digits, then 1 Alphabet in schedule AL.' },
    },
  },
  FA_MESSAGES,
  alAddressTexts(PROPERTY_ADDRESS, false),
  alAddressTexts('ScheduleAL.InterestHeldInaAsset.AddressAL.', true),
  addressMessages({ base: PROPERTY_ADDRESS, texts: AL_PROPERTY_ADDRESS_TEXTS, required: { always: [] } }),
);

/** The pages' notes, under `itr3.form.notes.`. */
export const FOREIGN_NOTES: Record<string, string> = {
  schedulefsi: 'Details of Income  from outside India and tax relief (Available only in case of resident)',
  schedulefsi_schedulefsidtls: '(Available only in case of resident)',
  schedulefsi_schedulefsidtls_taxidentificationno: 'In case TIN has not been allotted in the country, please mention the passport number.',
  scheduletr1: 'Summary of tax relief claimed for Taxes Paid outside India (available only in case of resident)',
  schedulefa: 'Details of Foreign Assets and Income from any source outside India',
  scheduleal:
    'Assets and Liabilities at the end of the year (other than those included in Part A- BS) (applicable in a case where total income exceeds Rs.1 crore)',
};

export const FOREIGN_HINDI_LABELS: Record<string, string> = {
  schedulefsi: 'अनुसूची एफएसआई - भारत के बाहर से आय का विवरण और कर राहत',
  scheduletr1: 'अनुसूची टीआर - भारत के बाहर संदत्त करों के लिए कर राहत का सारांश',
  schedulefa: 'अनुसूची एफए - विदेशी आस्तियों और भारत के बाहर किसी स्रोत से आय का विवरण',
  scheduleal: 'अनुसूची एएल - वर्ष के अंत में आस्तियां और दायित्व',
  schedulefsi_schedulefsidtls: 'भारत के बाहर से आय और कर राहत का विवरण',
  scheduletr1_scheduletr: 'दावा की गई कर राहत का विवरण',
  scheduletr1_scheduletr_reliefclaimedussection: 'धारा जिसके अधीन राहत का दावा किया गया है (90, 90क या 91 विनिर्दिष्ट करें)',
  scheduleal_immovabledetails: 'स्थावर आस्ति का विवरण',
  scheduleal_movableasset: 'ख. जंगम आस्तियों का विवरण',
  scheduleal_liabilityinrelatassets: 'घ. आस्तियों (क+ख+ग) के संबंध में दायित्व',
};
