// Field ids of Schedules PTI, 5A and SPI.
import { PTI_BLOCKS, PTI_SECTION_CODED_PARTS } from 'orvane-shared/lib/schedules/pass-through/pti';
export { partPath, PTI_COLUMNS, PTI_ROWS, ptiColumns, sectionCodeOf } from 'orvane-shared/lib/schedules/pass-through/pti-ids';
import { SCHEDULE_5A_FIELDS, SCHEDULE_5A_HEADS } from 'orvane-shared/lib/schedules/pass-through/schedule-5a';

export { PTI_BLOCKS, PTI_SECTION_CODED_PARTS };

export const S5A = 'Schedule5A2014';
export const PORTUGUESE_CC = 'PartA_GEN1.FilingStatus.PortugeseCC5A';
export const S5A_TOTAL = `${S5A}.TotalHeadIncome`;
export const s5aCell = (head: string, field: string) => `${S5A}.${head}.${field}`;
export { SCHEDULE_5A_FIELDS, SCHEDULE_5A_HEADS };

export const SPI_AADHAAR = 'ScheduleSPI.SpecifiedPerson.AaadhaarOfSpecPerson';
