// What the Schedule FSI and TR rules read.
import { declareReads } from '../../form-kit/reads';
import {
  FSI,
  FSI_COLUMNS,
  FSI_ROWS,
  FSI_TOTAL,
  fsiCell,
  RESIDENCE,
  TR,
  TR_REFUND_DETAILS,
  TR_REFUND_FLAG,
  TR_ROWS,
  TR_SECTION,
  TR_TOTALS,
  type ReliefForm,
} from './relief-ids';

const paidAndPayable = (h: string) => [fsiCell(h, 'TaxPaidOutsideInd'), fsiCell(h, 'TaxPayableinInd')];
// The row formulas also read their table, so that a row added whole is computed.
const trColumns = ['TaxPaidOutsideIndia', 'TaxReliefOutsideIndia', 'ReliefClaimedUsSection'].map((c) => `${TR_ROWS}.${c}`);

/** Records what the FSI and TR rules read for the form `rf`; each form calls it once. */
export function declareReliefReads(rf: ReliefForm): void {
  const FSI_HEADS = rf.heads;
  declareReads(rf.form, {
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
}
