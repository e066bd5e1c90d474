// The exempt-income rows of the disclosure section: required cells, the
// sub-categories a row offers, 10(32) under the new regime, the 10(1) limit,
// the description of the repeatable codes and the total, over the shared
// exempt-income schedule.
import type { FieldElement } from '../engine-api';
import { err, getError, num, str, warn, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { basicKey } from 'orvane-shared/lib/engine/messages';
import { readers, rowPrefix } from 'orvane-shared/lib/form-kit/check-kit';
import {
  eiDescriptionShown, eiOtherRowRequired, eiSubCategoryBarred, eiSubCategoryChoices, eiSubCategoryList, eiSubCategoryRepeated,
} from 'orvane-shared/lib/schedules/exempt-income';
import { isTaxedInNew } from 'orvane-shared/lib/return-facts/regime';
import { REGIME } from './regime';
import { AGRICULTURAL_LIMIT, EI, EI_NOTICE_CODES, ITR4_SUB_CATEGORIES } from './exempt-income.ids';

type Row = Record<string, unknown>;
const DESCRIBED = ['Incmexmptcircular', 'Incmexmptnotification', 'Receiptnotincme'];

export function exemptIncomeOverrides(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const rows = (): Row[] => {
    const v = ctx.getData(EI.rows);
    return Array.isArray(v) ? (v as Row[]) : [];
  };
  const cell = (e: FieldElement, col: string) => {
    const row = rowPrefix(e.name, EI.rows);
    return str(row ? ctx.getData(`${row}.${col}`) : '');
  };
  const rowOf = (e: FieldElement) => ({ category: cell(e, 'Category'), subCategory: cell(e, 'SubCategory'), amount: num(cell(e, 'OthAmount')) });
  const index = (e: FieldElement) => Number(/\.ExemptUs10Dtls\.(\d+)\./.exec(e.name)?.[1] ?? -1);
  const known = () => [...(ctx.fields.get(EI.subCategory)?.Enum.keys() ?? [])].map(String);
  const offered = (e: FieldElement) =>
    eiSubCategoryChoices({
      category: cell(e, 'Category'), newRegime: isTaxedInNew(REGIME, readers(ctx)), residentialStatus: 'RES', knownCodes: known(), own: cell(e, 'SubCategory'),
      others: rows().filter((_, i) => i !== index(e)).map((r) => str(r['SubCategory'])), table: ITR4_SUB_CATEGORIES,
    });

  return {
    [EI.category]: { isMandatory: (e) => eiOtherRowRequired(rowOf(e)).category },
    [EI.subCategory]: {
      isMandatory: (e) => eiOtherRowRequired(rowOf(e)).subCategory,
      EnumCondition: (e) => offered(e),
      checks: (e) => {
        const k = EI_NOTICE_CODES.indexOf(str(e.value));
        return k >= 0 ? warn(e.name, k + 1) : undefined;
      },
      saveValidation: (e) => {
        const code = str(e.value);
        if (code === '') return '';
        if (cell(e, 'Category') === 'SRSC' && eiSubCategoryBarred(code, isTaxedInNew(REGIME, readers(ctx)))) return getError(e.name, 1);
        // The row's category and the other rows decide; the drop-down itself keeps the row's own code.
        const list = eiSubCategoryList(cell(e, 'Category'), isTaxedInNew(REGIME, readers(ctx)), 'RES', known(), ITR4_SUB_CATEGORIES);
        const earlier = rows().slice(0, Math.max(0, index(e))).map((r) => str(r['SubCategory']));
        return list.includes(code) && !eiSubCategoryRepeated(code, earlier) ? '' : basicKey(e.name, 0);
      },
    },
    [EI.amount]: {
      isMandatory: (e) => eiOtherRowRequired(rowOf(e)).amount,
      // A zero amount is refused before the range check names its minimum.
      checksFirst: (e) => {
        let k = 0;
        if (cell(e, 'Category') === 'AGRI' && cell(e, 'SubCategory') === '10(1)' && num(e.value) > AGRICULTURAL_LIMIT) k = 1;
        if (num(e.value) === 0) k = 2;
        return k ? err(e.name, k) : undefined;
      },
    },
    [EI.description]: {
      isAvailable: (e) => eiDescriptionShown(cell(e, 'SubCategory')),
      saveValidation: (e) => {
        const k = DESCRIBED.indexOf(cell(e, 'SubCategory'));
        return k >= 0 && str(e.value).trim() === '' ? getError(e.name, k + 1) : '';
      },
    },
    [EI.total]: { isEditable: () => false, Formula: () => rows().reduce((s, r) => s + num(r['OthAmount']), 0) },
  };
}
