// ITR-3's wording of the Schedule EI and PTI messages, by field id (see messages.ts).
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import { AGRI_LAND_TEXT, EI_SUB_CATEGORY_WARNINGS } from 'orvane-shared/lib/schedules/exempt-income';
import type { ExemptIncomeTexts } from 'orvane-shared/lib/schedules/exempt-income/schedule-ei';
import { PTI_BLOCKS } from 'orvane-shared/lib/schedules/pass-through/pti';
import { partPath, PTI_ROWS } from 'orvane-shared/lib/schedules/pass-through/pti-ids';

const EI = 'ScheduleEI';
const OTHERS = `${EI}.OthersInc.OthersIncDtls`;
const LAND = `${EI}.ExcNetAgriInc.ExcNetAgriIncDtls`;
const TREATY = `${EI}.IncNotChrgblAsPerDTAA.IncNotChrgblAsPerDTAADtls`;

export const ITR3_EI_TEXTS: ExemptIncomeTexts = {
  amount: 'Please enter Amount of exempt income',
  residentTreaty:
    'Kindly re-check the DTAA benefits claimed by you in the ITR. Same may not be allowed for residents who may claim DTAA benefit under Schedule TR and FSI.',
  descriptions: {
    Incmexmptcircular:
      'Please enter the relevant Circular No. for other exempt income for sub-category “Income exempt as per QMVX Circular” in Schedule EI',
    Receiptnotincme:
      "Please enter the relevant Act/Section reference for other exempt income for sub-category 'Receipts not in the nature of income' in Schedule EI",
    Incmexmptnotification:
      'Please enter the relevant Notification No. for other exempt income for sub-category “Income exempt as per QMVX Notification” in Schedule EI',
  },
  barredInNewRegime: "Exemption u/s 10(32) for minor child's income is not allowed under the new tax regime.",
};

const T = ITR3_EI_TEXTS;
const TREATY_CELLS = ['CountryCodeExcludingIndia', 'ArticleOfDTAA', 'NatureOfIncome', 'HeadOfIncome', 'TRCFlag', 'AmountOfIncome'];
const treatyMandatory: Record<string, string> = {
  AmountOfIncome: 'Please enter amount of income in DTAA table of Schedule EI.',
  NatureOfIncome: 'Please enter nature of income in DTAA table of Schedule EI.',
  CountryCodeExcludingIndia: 'Please select Country name and code in DTAA table of Schedule EI.',
  CountryName: 'Please select Country name and code in DTAA table of Schedule EI.',
  ArticleOfDTAA: 'Please enter Article of DTAA in DTAA table of Schedule EI.',
  HeadOfIncome: 'Please select head of income in DTAA table of Schedule EI.',
  TRCFlag: 'Please select whether TRC obtained in DTAA table of Schedule EI.',
};
const treaty = Object.fromEntries(
  Object.entries(treatyMandatory).map(([c, text]) => [
    `${TREATY}.${c}`,
    { b: { 0: text }, ...(TREATY_CELLS.includes(c) ? { w: [T.residentTreaty] } : {}) } as FieldMessagesSpec,
  ]),
);

const EI_MESSAGES: Record<string, FieldMessagesSpec> = {
  [`${EI}.NetAgriIncOrOthrIncRule7`]: { v: [AGRI_LAND_TEXT] },
  [`${OTHERS}.Description`]: { v: Object.values(T.descriptions) },
  [`${OTHERS}.OthAmount`]: { b: { 0: 'Amount is mandatory in schedule EI at Sl. No. 3.' }, v: [T.amount] },
  [`${OTHERS}.Category`]: { b: { 0: 'Please select category from the drop down in Exempt Income.' } },
  [`${OTHERS}.SubCategory`]: {
    b: { 0: 'Please select sub-category from the drop down in Exempt Income.' },
    v: [T.barredInNewRegime!],
    w: [...new Set(Object.values(EI_SUB_CATEGORY_WARNINGS))],
  },
  [`${LAND}.NameOfDistrict`]: { b: { 0: 'Please enter the Name of district at point 2(vi)(a) in schedule EI' } },
  [`${LAND}.PinCode`]: { b: { 0: 'Please enter the pin code at point 2(vi)(a) in schedule EI.', 1: 'Please enter 6 digits valid pin code of schedule EI' } },
  [`${LAND}.AgriLandOwnedFlag`]: { b: { 0: 'Please select an option from the drop down at point 2(vi)(c ) in schedule EI.' } },
  [`${LAND}.AgriLandIrrigatedFlag`]: { b: { 0: 'Please select an option from the drop down at point 2(vi)(d) in schedule EI.' } },
  ...treaty,
};

const AMOUNT_MANDATORY = 'Amount of income is mandatory in Schedule PTI  in Sl. no. 1';
const HEAD_MANDATORY = 'Head of Income is mandatory in Schedule PTI  in Sl. no. 1';
// The blocks whose amounts the user enters (a block with parts takes its columns from them).
const ENTERED = PTI_BLOCKS.flatMap((b) => (b.parts.length ? b.parts.map((p) => partPath(b, p)) : [b.path]));
const ptiAmounts = Object.fromEntries(
  ENTERED.flatMap((path) => {
    const lossNets = PTI_BLOCKS.find((b) => b.path === path || b.parts.some((p) => partPath(b, p) === path))!.lossNets;
    return ['AmountOfInc', ...(lossNets ? ['CurrYrLossShareByInvstFund'] : [])].map((c) => [`${PTI_ROWS}.${path}.${c}`, { b: { 0: AMOUNT_MANDATORY } }]);
  }),
);

const PTI_MESSAGES: Record<string, FieldMessagesSpec> = {
  [`${PTI_ROWS}.InvstmntCvrdUs115UA115UB`]: { b: { 0: 'Please Select relevant section' } },
  [`${PTI_ROWS}.BusinessName`]: { b: { 0: 'Name of business trust/ investment fund is mandatory in Schedule PTI  in Sl. no. 1' } },
  [`${PTI_ROWS}.BusinessPAN`]: {
    b: {
      1: 'Enter 10 digit valid Pan in Schedule PTI in Sl. no. 1',
      3: 'Invalid PAN in Schedule PTI in Sl. no. 1. PAN format should be First 5 Alphabets, next 4 digits, then 1 Alphabet.',
    },
  },
  ...Object.fromEntries(['CapitalGainsPTI', 'IncFromHP', 'IncClmdPTI'].map((k) => [`${PTI_ROWS}.${k}`, { b: { 0: HEAD_MANDATORY } }])),
  ...ptiAmounts,
};

export const EXEMPT_PASS_THROUGH_MESSAGES: Record<string, FieldMessagesSpec> = { ...EI_MESSAGES, ...PTI_MESSAGES };
