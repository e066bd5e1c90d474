// Schedule PTI: income passed through business trusts and investment funds.
// Each block holds an amount, the fund's current-year loss share, the net
// income or loss and the TDS; a block with parts sums its parts.

export interface PtiAmounts {
  amount: number;
  lossShare: number;
  tds: number;
}

export interface PtiNet extends PtiAmounts {
  net: number;
}

/** A block of a PTI row: its path, its parts, and whether the loss share nets. */
export interface PtiBlock {
  path: string;
  parts: readonly string[];
  lossNets: boolean;
}

export const PTI_BLOCKS: readonly PtiBlock[] = [
  { path: 'IncFromHP', parts: [], lossNets: true },
  { path: 'CapitalGainsPTI.ShortTermCG', parts: ['STCG_Sec111A', 'STCG_Others'], lossNets: true },
  { path: 'CapitalGainsPTI.LongTermCG', parts: ['LTCG_Sec112A', 'LTCG_Others'], lossNets: true },
  { path: 'IncOthSrc', parts: ['OS_Dividend', 'OS_Others'], lossNets: false },
  {
    path: 'IncClmdPTI.TotalSec23FBB',
    parts: ['Sec23FBB', 'SecBIncExmptDtl.SecBCIncExmptDtl', 'SecCIncExmptDtl.SecBCIncExmptDtl'],
    lossNets: false,
  },
];

/** The exempt parts of a PTI row, which Schedule EI totals. */
export const PTI_EXEMPT_PARTS = [
  'IncClmdPTI.Sec23FBB',
  'IncClmdPTI.SecBIncExmptDtl.SecBCIncExmptDtl',
  'IncClmdPTI.SecCIncExmptDtl.SecBCIncExmptDtl',
] as const;

/** Exempt parts with a section code, which is required once they carry income. */
export const PTI_SECTION_CODED_PARTS = [
  'IncClmdPTI.SecBIncExmptDtl.SecBCIncExmptDtl',
  'IncClmdPTI.SecCIncExmptDtl.SecBCIncExmptDtl',
] as const;

/** Net of one part (or of a block without parts). */
export function ptiPartNet(a: PtiAmounts, lossNets: boolean): number {
  return lossNets ? a.amount - a.lossShare : a.amount;
}

/**
 * A block's figures: without parts, its own amounts netted; with parts, each
 * column summed over the parts and the nets of the parts summed.
 */
export function ptiBlockNet(own: PtiAmounts, parts: readonly PtiAmounts[], lossNets: boolean): PtiNet {
  if (parts.length === 0) return { ...own, net: ptiPartNet(own, lossNets) };
  const t: PtiNet = { amount: 0, lossShare: 0, tds: 0, net: 0 };
  for (const p of parts) {
    t.amount += p.amount;
    t.lossShare += p.lossShare;
    t.tds += p.tds;
    t.net += ptiPartNet(p, lossNets);
  }
  return t;
}

/** The house-property pass-through income Schedule HP takes: the HP nets of every row. */
export function ptiHousePropertyTotal(hpNets: readonly number[]): number {
  return hpNets.reduce((s, x) => s + x, 0);
}

/** The exempt pass-through income Schedule EI takes: every row's exempt part nets. */
export function ptiExemptTotal(rows: readonly (readonly number[])[]): number {
  return rows.reduce((s, r) => s + r.reduce((a, x) => a + x, 0), 0);
}

/** A section code is required on an exempt part with income. */
export function ptiSectionCodeRequired(amount: number): boolean {
  return amount > 0;
}
