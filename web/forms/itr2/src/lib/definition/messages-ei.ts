// Message texts of Schedule EI, by field id (see messages.ts).
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import {
  AGRI_LAND_TEXT,
  EI_DESCRIPTION_TEXTS,
  EI_RESIDENT_TREATY_TEXT,
  EI_SUB_CATEGORY_WARNINGS,
} from 'orvane-shared/lib/schedules/exempt-income';

const EI = 'ScheduleEI';
const OTHERS = `${EI}.OthersInc.OthersIncDtls`;
const TREATY = `${EI}.IncNotChrgblAsPerDTAA.IncNotChrgblAsPerDTAADtls`;

export const EI_TEXTS = {
  amount: 'Please enter Amount of exempt income',
};

const treatyWarnings = Object.fromEntries(
  ['CountryCodeExcludingIndia', 'ArticleOfDTAA', 'NatureOfIncome', 'HeadOfIncome', 'TRCFlag', 'AmountOfIncome'].map((c) => [
    `${TREATY}.${c}`,
    { w: [EI_RESIDENT_TREATY_TEXT] },
  ]),
);

export const SCHEDULE_EI_MESSAGES: Record<string, FieldMessagesSpec> = {
  [`${EI}.NetAgriIncOrOthrIncRule7`]: { v: [AGRI_LAND_TEXT] },
  [`${OTHERS}.Description`]: { v: Object.values(EI_DESCRIPTION_TEXTS) },
  [`${OTHERS}.OthAmount`]: { v: [EI_TEXTS.amount] },
  [`${OTHERS}.Category`]: { b: { 0: 'Please select category from the drop down in Exempt Income.' } },
  [`${OTHERS}.SubCategory`]: { w: [...new Set(Object.values(EI_SUB_CATEGORY_WARNINGS))] },
  ...treatyWarnings,
};
