// Directorships and unlisted equity shares held in the previous year, for
// the forms that ask them: each question opens its table, a "Y" needs a
// named company, a domestic company its PAN (and DIN), and a row of shares
// the acquisition and transfer columns once it gives any of them.
import { FORMULA_DELETE, type FieldElement } from '../../engine/types';
import { readers, rowPrefix } from '../../form-kit/check-kit';
import { num, stored, str, type FormRuleContext, type RuleOverrides } from '../../form-kit/rule-kit';
import { AY_2026_27 } from '../../tax/year';
import type { Say } from './say';
import { PART_A_FILING, PART_A_STATUS } from './part-a-ids';
import { unlistedShareRequired } from './unlisted-shares';

export type HoldingsFault = 'director' | 'unlistedRow' | 'issueAndPurchase' | 'purchaseDate';

export interface HoldingsSpec {
  /** Prefix of the filing-status fields (Part A General's by default). */
  base?: string;
  /** The person's status (Part A General's by default): a HUF is not asked about directorships. */
  status?: string;
  say: Say<HoldingsFault>;
  /** A "Y" without a named company is told on the table, or on the question. */
  rowsToldOn: 'table' | 'flag';
  /** The date of purchase lies within the previous year, or only not after it. */
  purchaseWithinYear?: boolean;
  /** A HUF's stored directorship answer is removed. */
  hufAnswerCleared?: boolean;
}

const COLUMNS = ['ShrAcqDurYrNumberOfShares', 'FaceValuePerShare', 'DateOfSubscrPurchase', 'IssuePricePerShare', 'PurchasePricePerShare', 'ShrTrnfNumberOfShares', 'ShrTrnfSaleConsideration'] as const;

export function holdingsRules(ctx: FormRuleContext, spec: HoldingsSpec): Record<string, RuleOverrides> {
  const { s, rows } = readers(ctx);
  const FS = spec.base ?? PART_A_FILING;
  const status = spec.status ?? PART_A_STATUS;
  const DIR = `${FS}CompDirectorPrvYr.CompDirectorPrvYrDtls`;
  const SH = `${FS}HeldUnlistedEqShrPrYr.HeldUnlistedEqShrPrYrDtls`;
  const huf = () => s(status) === 'H';
  const dirY = () => s(`${FS}CompDirectorPrvYrFlg`) === 'Y';
  const shY = () => s(`${FS}HeldUnlistedEqShrPrYrFlg`) === 'Y';
  const cell = (e: FieldElement, table: string, col: string) => {
    const row = rowPrefix(e.name, table);
    return row ? ctx.getData(`${row}.${col}`) : undefined;
  };
  const domestic = (table: string) => (e: FieldElement) => str(cell(e, table, 'CompanyType')) === 'D';
  const named = (table: string) => rows(table).some((r) => str(r?.['NameOfCompany']).trim() !== '');
  const noCompany = (open: () => boolean, table: string, fault: HoldingsFault, id: string) => (open() && !named(table) ? spec.say.saveError(id, fault) : '');
  const onTable = spec.rowsToldOn === 'table';
  // The own column as typed, the other as stored.
  const issueAndPurchase = (other: string) => (e: FieldElement) =>
    num(e.value) > 0 && num(cell(e, SH, other)) > 0 ? spec.say.error(e.name, 'issueAndPurchase') : undefined;
  const out: Record<string, RuleOverrides> = {
    [`${FS}CompDirectorPrvYrFlg`]: {
      isMandatory: () => !huf(),
      isEditable: () => !huf(),
      ...(spec.hufAnswerCleared ? { Formula: (e: FieldElement) => (huf() && stored(ctx, e.name) ? FORMULA_DELETE : undefined) } : {}),
      ...(onTable ? {} : { saveValidation: (e: FieldElement) => (str(e.value) === 'Y' ? noCompany(() => true, DIR, 'director', e.name) : '') }),
    },
    [DIR]: {
      isAvailable: onTable ? () => dirY() && !huf() : dirY,
      isMandatory: dirY,
      ...(onTable ? { isEditable: dirY, saveValidation: () => noCompany(dirY, DIR, 'director', DIR) } : {}),
    },
    [`${DIR}.DIN`]: { isMandatory: domestic(DIR) },
    [`${DIR}.PAN`]: { isMandatory: domestic(DIR) },
    [`${FS}HeldUnlistedEqShrPrYrFlg`]: onTable
      ? { isMandatory: () => true }
      : { saveValidation: (e) => (str(e.value) === 'Y' ? noCompany(() => true, SH, 'unlistedRow', e.name) : '') },
    [SH]: { isAvailable: shY, isMandatory: shY, ...(onTable ? { saveValidation: () => noCompany(shY, SH, 'unlistedRow', SH) } : {}) },
    [`${SH}.PAN`]: { isMandatory: domestic(SH) },
    [`${SH}.DateOfSubscrPurchase`]: {
      checks: (e) => {
        const d = str(e.value);
        return (spec.purchaseWithinYear && d < AY_2026_27.fyStart) || d > AY_2026_27.fyEnd ? spec.say.error(e.name, 'purchaseDate') : undefined;
      },
    },
    [`${SH}.IssuePricePerShare`]: { checks: issueAndPurchase('PurchasePricePerShare') },
    [`${SH}.PurchasePricePerShare`]: { checks: issueAndPurchase('IssuePricePerShare') },
  };
  for (const c of COLUMNS) out[`${SH}.${c}`] = { ...out[`${SH}.${c}`], isMandatory: (e) => unlistedShareRequired(c, (col) => cell(e, SH, col)) };
  return out;
}
