// Field ids of Schedule EI and the figures it takes from other schedules.
import type { readers } from '../../../form-kit/check-kit';
import { PTI_EXEMPT_PARTS } from '../../pass-through/pti';

export type Reader = ReturnType<typeof readers>;

export const EI = 'ScheduleEI';
export const LAND_GROUP = `${EI}.ExcNetAgriInc`;
export const LAND = `${LAND_GROUP}.ExcNetAgriIncDtls`;
export const LAND_CELLS = ['NameOfDistrict', 'PinCode', 'MeasurementOfLand', 'AgriLandOwnedFlag', 'AgriLandIrrigatedFlag'].map((c) => `${LAND}.${c}`);
export const OTHERS = `${EI}.OthersInc.OthersIncDtls`;
export const TREATY = `${EI}.IncNotChrgblAsPerDTAA.IncNotChrgblAsPerDTAADtls`;
export const TREATY_CELLS = ['CountryCodeExcludingIndia', 'ArticleOfDTAA', 'NatureOfIncome', 'HeadOfIncome', 'TRCFlag', 'AmountOfIncome'];

export const PTI_ROWS = 'SchedulePTI.SchedulePTIDtls';
export const PTI_EXEMPT_NETS = PTI_EXEMPT_PARTS.map((p) => `${PTI_ROWS}.${p}.NetIncomeLoss`);

export const GEN = {
  residence: 'PartA_GEN1.FilingStatus.ResidentialStatus',
};

export const ei = (name: string) => `${EI}.${name}`;
