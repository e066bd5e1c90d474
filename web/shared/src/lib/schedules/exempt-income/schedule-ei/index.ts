// Rules of Schedule EI: thin adapters from its field ids to the shared
// exempt-income arithmetic and code lists.
import { checkBasic } from '../../../engine/messages';
import type { FieldElement } from '../../../engine/types';
import { countryNameRule } from '../../../form-kit/country-name';
import { mergeAll, messagesOf, readers, rowIndex, rowPrefix } from '../../../form-kit/check-kit';
import { num, str, type FormRuleContext, type RuleOverrides } from '../../../form-kit/rule-kit';
import {
  eiCategories,
  eiDescriptionShown,
  eiOtherRowRequired,
  eiSubCategoryChoices,
  EI_SUB_CATEGORY_WARNINGS,
  eiSubCategoryBarred,
} from '../categories';
import { agriLandTableMissing, agriLandTableRequired, AGRI_LAND_TEXT } from '../agricultural';
import { eiTreatyRowWarns } from '../totals';
import { exemptIncomeComputed } from './computations';
import type { ExemptIncomeForm } from './form';
import { returnRegime } from '../../../return-facts/regime';
import { ei, GEN, LAND, LAND_CELLS, LAND_GROUP, OTHERS, TREATY, TREATY_CELLS } from './ids';

const never = () => false;

export function scheduleEIRules(ctx: FormRuleContext, form: ExemptIncomeForm): Record<string, RuleOverrides> {
  const T = form.texts;
  const r = readers(ctx);
  const isNewRegime = () => returnRegime(form.regime, r) === 'new';
  const m = messagesOf(ctx);
  const computed: Record<string, RuleOverrides> = {};
  for (const c of exemptIncomeComputed(form)) computed[c.id] = { Formula: (e: FieldElement) => c.formula(r, e), isEditable: never };
  computed[`${TREATY}.CountryName`] = countryNameRule(ctx);

  const netAgri = () => r.n(ei('NetAgriIncOrOthrIncRule7'));
  const landOpen = () => agriLandTableRequired(netAgri());
  const land: Record<string, RuleOverrides> = {
    [LAND_GROUP]: { isAvailable: landOpen, isEditable: landOpen },
    [LAND]: { isAvailable: landOpen, isEditable: landOpen, isMandatory: landOpen },
    [ei('NetAgriIncOrOthrIncRule7')]: {
      saveValidation: (e) => {
        const districts = r.rows(LAND).map((row) => str(row['NameOfDistrict']));
        return agriLandTableMissing(num(e.value), districts) ? m.saveError(e.name, AGRI_LAND_TEXT) : '';
      },
    },
  };
  for (const id of LAND_CELLS) land[id] = { isEditable: landOpen, isMandatory: landOpen };

  // The cells of an item-3 row, with the one being changed at its new value.
  const otherRow = (e: FieldElement) => {
    const row = rowPrefix(e.name, OTHERS);
    const cell = (k: string) => (row && e.name === `${row}.${k}` ? str(e.value) : row ? r.s(`${row}.${k}`) : '');
    return { row, category: cell('Category'), subCategory: cell('SubCategory'), amount: num(cell('OthAmount')) };
  };
  const otherSubCategories = (e: FieldElement) => {
    const i = rowIndex(e.name, OTHERS);
    return r.rows(OTHERS).filter((_, k) => k !== i).map((row) => str(row['SubCategory']));
  };
  const description = (e: FieldElement) => {
    const text = T.descriptions[otherRow(e).subCategory];
    return text && str(e.value).trim() === '' ? text : undefined;
  };
  const others: Record<string, RuleOverrides> = {
    [`${OTHERS}.Category`]: {
      isMandatory: (e) => eiOtherRowRequired(otherRow(e)).category,
      EnumCondition: () => eiCategories(r.s(GEN.residence)),
    },
    [`${OTHERS}.SubCategory`]: {
      isMandatory: (e) => eiOtherRowRequired(otherRow(e)).subCategory,
      EnumCondition: (e) => {
        const o = otherRow(e);
        const known = [...(ctx.fields.get(`${OTHERS}.SubCategory`)?.Enum.keys() ?? [])].map(String);
        return eiSubCategoryChoices({
          category: o.category,
          newRegime: isNewRegime(),
          residentialStatus: r.s(GEN.residence),
          knownCodes: known,
          own: o.subCategory,
          others: otherSubCategories(e),
          table: form.subCategories,
          nonResidentCategory: form.nonResidentCategory,
        });
      },
      checks: (e) => {
        const barred = T.barredInNewRegime;
        if (barred && eiSubCategoryBarred(str(e.value), isNewRegime())) return m.error(e.name, barred);
        const text = EI_SUB_CATEGORY_WARNINGS[str(e.value)];
        return text ? m.warning(e.name, text) : undefined;
      },
    },
    [`${OTHERS}.Description`]: {
      isAvailable: (e) => eiDescriptionShown(otherRow(e).subCategory),
      // An empty text skips the field checks, so the missing reference is judged here, before them.
      changeValidation: (e) => {
        const text = description(e);
        if (text) return m.error(e.name, text);
        const meta = ctx.fields.get(`${OTHERS}.Description`)!;
        const [err, params] = checkBasic(ctx.fields, e, meta.Pattern, meta.DataType, meta.Min, meta.Max);
        return [err, '', params];
      },
      saveValidation: (e) => {
        const text = description(e);
        return text ? m.saveError(e.name, text) : '';
      },
    },
    [`${OTHERS}.OthAmount`]: {
      isMandatory: (e) => eiOtherRowRequired(otherRow(e)).amount,
      saveValidation: (e) => (num(e.value) === 0 ? m.saveError(e.name, T.amount) : ''),
    },
  };

  // A resident is warned on every treaty cell of a filled row.
  const treaty: Record<string, RuleOverrides> = {};
  for (const c of TREATY_CELLS) {
    treaty[`${TREATY}.${c}`] = {
      checks: (e) => {
        const row = rowPrefix(e.name, TREATY);
        const cells = TREATY_CELLS.map((k) => (k === c ? e.value : row ? r.s(`${row}.${k}`) : ''));
        const filled = cells.map((v, k) => (TREATY_CELLS[k] === 'AmountOfIncome' && num(v) === 0 ? '' : v));
        return eiTreatyRowWarns(r.s(GEN.residence), filled) ? m.warning(e.name, T.residentTreaty) : undefined;
      },
    };
  }
  return mergeAll(computed, land, others, treaty);
}

export type { ExemptIncomeForm, ExemptIncomeTexts } from './form';
