// Tax deferred on stock options of an eligible start-up: what falls due this
// year out of an earlier year's deferral, and what is carried forward.
import { pos } from '../../tax/rounding';

export type SecurityType = 'FS' | 'PS' | 'NS' | '';

export interface EsopBlock {
  broughtForward: number;
  securityType: SecurityType | string;
  /** "Y" when the employee has left the employer, "N" when not, "" unanswered. */
  ceased: string;
  /** Tax attributed to each sale of a partly sold holding. */
  attributed: readonly number[];
  /** The deferral period has run out: the whole deferral falls due whatever happened. */
  lapsed?: boolean;
}

export function totalAttributed(b: Pick<EsopBlock, 'attributed'>): number {
  return b.attributed.reduce((s, a) => s + (Number.isFinite(a) ? a : 0), 0);
}

/** The whole deferral falls due on leaving or on a full sale; a partial sale brings its attributed share. */
export function esopTaxPayable(b: EsopBlock): number {
  if (b.lapsed) return b.broughtForward;
  if (b.ceased === 'Y' || b.securityType === 'FS') return b.broughtForward;
  if (b.ceased === 'N' && b.securityType === 'PS') return totalAttributed(b);
  return 0;
}

export function esopBalanceCarriedForward(b: EsopBlock): number {
  return pos(b.broughtForward - esopTaxPayable(b));
}

/** The attributed amounts may not exceed what was brought forward. */
export function esopAttributedWithinDeferral(b: EsopBlock): boolean {
  return totalAttributed(b) <= b.broughtForward;
}

/** Whether the attributed amounts are typed (partial sale while still employed) or the whole deferral. */
export function esopAttributedTyped(b: Pick<EsopBlock, 'securityType' | 'ceased'>): boolean {
  return b.securityType === 'PS' && b.ceased === 'N';
}

/** First day an event of a block may carry: 1 April of the year before its assessment year ("2024-25" -> "2023-04-01"). */
export function esopWindowStart(assessmentYear: string): string {
  const start = Number(assessmentYear.slice(0, 4)) - 1;
  return `${start}-04-01`;
}

/** An event date within the block's window: not before its start, not after today. */
export function esopDateVerdict(date: string, assessmentYear: string, today: string): 'early' | 'future' | undefined {
  if (date === '') return undefined;
  if (date < esopWindowStart(assessmentYear)) return 'early';
  if (date > today) return 'future';
  return undefined;
}
