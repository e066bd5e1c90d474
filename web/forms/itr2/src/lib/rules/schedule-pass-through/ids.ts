// Field ids of Schedules PTI, 5A and SPI.
import { PTI_BLOCKS, PTI_SECTION_CODED_PARTS, type PtiBlock } from '../../../../../../shared/src/lib/schedules/pass-through/pti';
import { SCHEDULE_5A_FIELDS, SCHEDULE_5A_HEADS } from '../../../../../../shared/src/lib/schedules/pass-through/schedule-5a';

export const PTI_ROWS = 'SchedulePTI.SchedulePTIDtls';
export const PTI_COLUMNS = ['AmountOfInc', 'CurrYrLossShareByInvstFund', 'NetIncomeLoss', 'TDSAmount'] as const;

/** A block's parts sit beside it ("CapitalGainsPTI.ShortTermCG" -> "CapitalGainsPTI.STCG_Sec111A"). */
export const partPath = (block: PtiBlock, part: string) => {
  const dir = block.path.includes('.') ? block.path.slice(0, block.path.lastIndexOf('.') + 1) : '';
  return `${dir}${part}`;
};
/** The columns of a block or part: the loss share only where it nets (house property and capital gains). */
export const ptiColumns = (block: PtiBlock) => PTI_COLUMNS.filter((c) => block.lossNets || c !== 'CurrYrLossShareByInvstFund');

/** The section code of an exempt part, on the part's parent ("...SecBIncExmptDtl.SectionCode"). */
export const sectionCodeOf = (part: string) => `${part.slice(0, part.lastIndexOf('.'))}.SectionCode`;
export { PTI_BLOCKS, PTI_SECTION_CODED_PARTS };

export const S5A = 'Schedule5A2014';
export const PORTUGUESE_CC = 'PartA_GEN1.FilingStatus.PortugeseCC5A';
export const S5A_TOTAL = `${S5A}.TotalHeadIncome`;
export const s5aCell = (head: string, field: string) => `${S5A}.${head}.${field}`;
export { SCHEDULE_5A_FIELDS, SCHEDULE_5A_HEADS };

export const SPI_AADHAAR = 'ScheduleSPI.SpecifiedPerson.AaadhaarOfSpecPerson';
