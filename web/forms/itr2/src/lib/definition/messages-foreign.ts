// Message texts of Schedules FSI, TR, 5A, SPI, PTI, FA and AL, by field id (see messages.ts).
import { addressMessages, type AddressTexts } from 'orvane-shared/lib/form-kit/address-rules';
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import { FSI_HEADS } from 'orvane-shared/lib/schedules/foreign/fsi';
import { SCHEDULE_5A_HEADS, SCHEDULE_5A_TEXTS } from 'orvane-shared/lib/schedules/pass-through/schedule-5a';
import { SPI_AADHAAR_TEXT } from 'orvane-shared/lib/schedules/pass-through/spi';

export const FOREIGN_TEXTS = {
  fsiIncomeElsewhere: 'Please ensure that , the income reflected in Schedule FSI are also reflected under respective schedules of income',
  faMissing: 'Please Fill Schedule FA',
  faReminder: 'Ensure Schedule FA is filled if the answer is Yes.',
};

/** Texts of a required field left empty, where the field says more than the common one. */
export const REQUIRED_TEXTS: Record<string, string> = {
  'ScheduleFA.DetailsOfAccntsHvngSigningAuth.IncOfferedSch': 'Please enter the Schedule where income was offered in Table E of Schedule FA.',
  'ScheduleFA.DetailsOfTrustOutIndiaTrustee.IncOfferedSch': 'Please enter the Schedule where income was offered in Table F of Schedule FA.',
  'ScheduleFA.DetailsOfOthSourcesIncOutsideIndia.IncOfferedSch': 'Please enter the Schedule where income was offered in Table G of Schedule FA.',
  'ScheduleAL.ScheduleAL_TE844': 'Please select an option from the dropdown in schedule AL',
};

export const AL_ADDRESS_TEXTS: AddressTexts = {
  foreignStateInIndia: 'State cannot be outside India, as you have selected country – India',
  indiaWithForeignStateOnChange: 'Country cannot be India since state is Foreign',
  stateNotForeign: "Please select state as 'Foreign' if country is selected other than India.",
  indianStateAbroad: 'Country cannot be other than India as you have selected an Indian state.',
};

const T5A = SCHEDULE_5A_TEXTS;
const s5a = Object.fromEntries(
  SCHEDULE_5A_HEADS.flatMap((h) => [
    [`Schedule5A2014.${h}.AmtApprndOfSpouse`, { v: [T5A.apportionedAboveReceived] }],
    [`Schedule5A2014.${h}.AmtTDSDeducted`, { v: [T5A.negative, T5A.tdsAboveReceived] }],
    [`Schedule5A2014.${h}.TDSApprndOfSpouse`, { v: [T5A.negative, T5A.tdsApportionedAboveDeducted] }],
  ]),
);

export const SCHEDULE_FOREIGN_MESSAGES: Record<string, FieldMessagesSpec> = {
  ...Object.fromEntries(FSI_HEADS.map((h) => [`ScheduleFSI.ScheduleFSIDtls.${h}.IncFrmOutsideInd`, { w: [FOREIGN_TEXTS.fsiIncomeElsewhere] }])),
  ...s5a,
  'ScheduleSPI.SpecifiedPerson.AaadhaarOfSpecPerson': { v: [SPI_AADHAAR_TEXT] },
  ScheduleFA: { v: [FOREIGN_TEXTS.faMissing] },
  'PartB_TTI.AssetOutIndiaFlag': { v: [FOREIGN_TEXTS.faMissing], w: [FOREIGN_TEXTS.faReminder] },
  ...Object.fromEntries(Object.entries(REQUIRED_TEXTS).map(([id, text]) => [id, { b: { 0: text } }])),
  ...addressMessages({ base: 'ScheduleAL.ImmovableDetails.AddressAL.', texts: AL_ADDRESS_TEXTS, required: { always: [] } }),
};
