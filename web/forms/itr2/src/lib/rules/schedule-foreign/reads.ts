// What the Schedule FSI and TR rules read.
import { declareReads } from '../../../../../../shared/src/lib/form-kit/reads';
import { FSI, FSI_COLUMNS, FSI_HEADS, FSI_ROWS, FSI_TOTAL, fsiCell, RESIDENCE, TR, TR_REFUND_DETAILS, TR_REFUND_FLAG, TR_ROWS, TR_SECTION, TR_TOTALS } from './ids';

const paidAndPayable = (h: string) => [fsiCell(h, 'TaxPaidOutsideInd'), fsiCell(h, 'TaxPayableinInd')];
// The row formulas also read their table, so that a row added whole is computed.
const trColumns = ['TaxPaidOutsideIndia', 'TaxReliefOutsideIndia', 'ReliefClaimedUsSection'].map((c) => `${TR_ROWS}.${c}`);

export const SCHEDULE_FOREIGN_RELIEF_READS = declareReads('ITR2', {
  formula: {
    [`${FSI_ROWS}.CountryName`]: [FSI_ROWS, `${FSI_ROWS}.CountryCodeExcludingIndia`],
    ...Object.fromEntries(FSI_HEADS.map((h) => [fsiCell(h, 'TaxReliefinInd'), [FSI_ROWS, ...paidAndPayable(h)]])),
    ...Object.fromEntries(
      FSI_COLUMNS.map((c) => [
        `${FSI_TOTAL}.${c}`,
        [FSI_ROWS, ...FSI_HEADS.flatMap((h) => (c === 'TaxReliefinInd' ? paidAndPayable(h) : [fsiCell(h, c)]))],
      ]),
    ),
    [`${TR_ROWS}.CountryName`]: [TR_ROWS, `${TR_ROWS}.CountryCodeExcludingIndia`],
    [TR_SECTION]: [TR_ROWS, `${TR_ROWS}.CountryCodeExcludingIndia`],
    ...Object.fromEntries(Object.values(TR_TOTALS).map((id) => [id, [TR_ROWS, ...trColumns]])),
  },
  checks: {
    [FSI]: [RESIDENCE],
    [FSI_ROWS]: [RESIDENCE],
    [TR]: [RESIDENCE],
    ...Object.fromEntries(FSI_HEADS.map((h) => [fsiCell(h, 'DTAAReliefUs90or90A'), paidAndPayable(h)])),
    [TR_SECTION]: [`${TR_ROWS}.TaxReliefOutsideIndia`],
    [TR_REFUND_FLAG]: [FSI_ROWS, `${FSI_ROWS}.CountryCodeExcludingIndia`],
    ...Object.fromEntries(TR_REFUND_DETAILS.map((id) => [id, [TR_REFUND_FLAG]])),
  },
});
