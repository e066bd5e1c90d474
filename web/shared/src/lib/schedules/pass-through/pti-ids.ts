// Field ids of Schedule PTI, the same in every form that has it.
import type { PtiBlock } from './pti';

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
