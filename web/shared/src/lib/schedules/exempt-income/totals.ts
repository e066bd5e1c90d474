// Schedule EI totals.

export interface EiParts {
  interest: number;
  netAgri: number;
  others: number;
  treaty: number;
  passThrough: number;
}

const sum = (xs: readonly number[]) => xs.reduce((s, x) => s + x, 0);

/** Item 3 (`Others`): the other exempt income rows. */
export const eiOthersTotal = sum;
/** Item 4 (`IncNotChrgblToTax`): the treaty rows, a resident's included. */
export const eiTreatyTotal = sum;

/** Item 6: every item of the schedule. */
export function eiTotal(p: EiParts): number {
  return p.interest + p.netAgri + p.others + p.treaty + p.passThrough;
}

export const EI_RESIDENT_TREATY_TEXT =
  'Kindly re-check the DTAA benefits claimed by you in the ITR. Same may not be allowed. Residents may claim DTAA benefit under Schedule TR and FSI.';

/** A resident filling a treaty row is warned: residents claim treaty relief in Schedules TR and FSI. */
export function eiTreatyRowWarns(residentialStatus: string, cells: readonly unknown[]): boolean {
  return residentialStatus !== 'NRI' && cells.some((c) => c !== undefined && c !== null && c !== '');
}
