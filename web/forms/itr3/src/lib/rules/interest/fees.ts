// Items 8d and 8da: the late-filing fee (234F) from the shared table that
// measures revised and modified returns by their original, with the waiver
// within the basic exemption, and the revised-return fee (234I).
import type { Readers } from 'orvane-shared/lib/form-kit/check-kit';
import type { Globals } from 'orvane-shared/lib/form-kit/values';
import {
  FEE_234F_BY_ORIGINAL_TABLE, feeFromTable, lateFeeByDefault, revisedReturnFee, SMALL_INCOME_LIMIT, waiveFeeBelowExemption,
} from 'orvane-shared/lib/tax/fees';
import { basicExemption } from 'orvane-shared/lib/tax/slabs';
import { AY_2026_27, withDueDate } from 'orvane-shared/lib/tax/year';
import { INCOME } from '../tax-line-ids';
import { slabAgeOf, TAXPAYER, TAXPAYER_READS } from '../taxpayer-class';
import { isTaxedInNewRegime } from '../regime';
import { FILING, filingDateOf, sectionOf } from './common';
import { DUE_DATE_READS, originalDueDate, returnDueDate } from './due-date';

const ORIGINAL_SECTIONS = [17, 18, 19];

/** Gross total income, or total income where only that stays within 500000. */
const feeIncome = (r: Readers) =>
  r.n(INCOME.gross) > SMALL_INCOME_LIMIT && r.n(INCOME.total) <= SMALL_INCOME_LIMIT ? r.n(INCOME.total) : r.n(INCOME.gross);

/** The exemption of the waiver: the new regime's, else the old regime's by status and age (also while unanswered). */
function waiverExemption(r: Readers): number {
  if (isTaxedInNewRegime((id) => r.s(id))) return basicExemption('new', 'below60');
  return ['I', 'H'].includes(r.s(TAXPAYER.status)) ? basicExemption('old', slabAgeOf(r)) : 0;
}

export function computed234F(r: Readers, g: Globals): number {
  const sec = sectionOf(r);
  const fee = feeFromTable(
    FEE_234F_BY_ORIGINAL_TABLE,
    {
      section: sec,
      filingDate: filingDateOf(g),
      originalFilingDate: ORIGINAL_SECTIONS.includes(sec) ? r.s(FILING.original) : '',
      income: feeIncome(r),
      originalDueDate: sec === 19 ? originalDueDate(r) : undefined,
    },
    withDueDate(AY_2026_27, returnDueDate(r)),
    lateFeeByDefault(sec),
  );
  return waiveFeeBelowExemption(fee, r.n(INCOME.gross), waiverExemption(r), r.s(FILING.seventhProviso));
}

export function computed234I(r: Readers, g: Globals): number {
  return revisedReturnFee({ section: sectionOf(r), filingDate: filingDateOf(g), income: r.n(INCOME.total) });
}

export const FEE_READS: readonly string[] = [
  FILING.section, FILING.original, FILING.seventhProviso, INCOME.gross, INCOME.total, ...TAXPAYER_READS, ...DUE_DATE_READS,
];
export const REVISED_FEE_READS: readonly string[] = [FILING.section, INCOME.total];
