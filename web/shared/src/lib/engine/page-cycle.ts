// The page steps that need no DOM of their own: live recomputation on a
// page (modes 1 and 2) and page validation on save. A PageAdapter stands for
// the page's controls; the Angular screens implement it over the DOM.

import { FieldElement, FieldMetaRecord, FormulaType, RuleVerdict, FORMULA_DELETE } from './types';
import { getMapKey, isIndexSegment } from './paths';
import { collectAffected, FormulaContext, FormulaPair } from './formulas';
import { mandatoryKey, ungroupedAmount } from './messages';

export type ControlKind = 'input' | 'select' | 'date' | 'hidden' | 'output' | 'radio' | 'checkbox' | 'fieldset' | 'textarea' | 'row';

export interface PageControl {
  name: string;
  kind: ControlKind;
  value: string;
  checked?: boolean;
  disabled?: boolean;
  /** Outputs take part in validation only when marked. */
  dataErr?: boolean;
  /** Holds an amount (shown grouped); a blank one the return needs is taken as 0. */
  amount?: boolean;
}

export interface PageAdapter {
  controls(): PageControl[];
  /** Shows a value in every control of that name (or writes the record when there is none). */
  setData(id: string, value: unknown): void;
  /** Shows a verdict under a field. */
  show(id: string, verdict: RuleVerdict): void;
  /** Empties a control whose text counts as empty ("select", "dd-mm-yyyy", "NaN"). */
  clear?(id: string): void;
  /** Clears every message of the page (`clearAllErrors`). */
  clearAll?(): void;
}

/** 1 = the page's controls only; 2 = the page's controls and the record. */
export type PageMode = 1 | 2;

// An amount control's value is checked as it is stored: without its grouping commas (a stray comma stays, to be refused).
const asElem = (c: PageControl): FieldElement => ({
  id: c.name,
  name: c.name,
  value: c.kind === 'checkbox' ? String(!!c.checked) : c.amount ? ungroupedAmount(c.value) : c.value,
});

/** `computeBasedOnDependence`: layers over the page ids, a cycle stopping the round. */
export function computeBasedOnDependence(
  ctx: FormulaContext,
  page: PageAdapter,
  affectedKeys: Set<string>,
  pageIds: string[],
  cf: PageMode,
  writeRecord = true,
): void {
  const controls = page.controls();
  let ids = pageIds;
  let affected = affectedKeys;
  while (ids.length > 0) {
    const now = ids.filter((id) => !affected.has(getMapKey(id)));
    const pending = ids.filter((id) => affected.has(getMapKey(id)));
    for (const id of now) {
      const key = getMapKey(id);
      const rule = ctx.rules.get(key);
      const meta = ctx.fields.get(key);
      const same = controls.filter((c) => c.name === id);
      if (!rule || !meta || same.length === 0) continue;
      const typeOne = meta.FormulaType === FormulaType.PageChangeOnly;
      let elem: FieldElement;
      if (same[0].kind === 'radio') {
        if (cf !== 1 && typeOne) continue;
        const checked = same.find((c) => c.checked);
        elem = checked ? asElem(checked) : { id, name: id, value: '' };
      } else {
        elem = asElem(same[0]);
        if (cf !== 1 && typeOne && rule.isEditable(elem)) continue;
      }
      const r = rule.Formula(elem);
      if (r === undefined) continue;
      // A row the page added and the record does not hold yet gets its figures on Save.
      const write = cf === 2 && writeRecord && rowsStored(ctx, id);
      if (r === FORMULA_DELETE) {
        page.setData(id, '');
        if (write) ctx.record.deleteJSONDataBykey(id);
        continue;
      }
      page.setData(id, r);
      if (write) ctx.record.setJsonDataByKey(id, r);
    }
    if (now.length === 0) return; // cycle
    affected = new Set(pending.flatMap((id) => ctx.fields.get(getMapKey(id))?.AffectedIDs_Formula ?? []));
    ids = pending;
  }
}

/** Whether every table row an id lies in is stored (`T.3.X` needs row 3 of T). */
function rowsStored(ctx: FormulaContext, id: string): boolean {
  const segs = id.split('.');
  for (let i = 1; i < segs.length - 1; i++) {
    if (isIndexSegment(segs[i]) && ctx.record.getRawDataByKey(segs.slice(0, i + 1).join('.')) === null) return false;
  }
  return true;
}

/** `workOnAffectedIDs_Formula` in modes 1 and 2: what the pairs affect, on this page only. */
export function recomputeOnPage(ctx: FormulaContext, page: PageAdapter, pairs: FormulaPair[], cf: PageMode): void {
  const names = new Set(page.controls().map((c) => c.name));
  const onPage = [...new Set(collectAffected(ctx, pairs))].filter((id) => names.has(id));
  const keys = new Set(onPage.flatMap((id) => ctx.fields.get(getMapKey(id))?.AffectedIDs_Formula ?? []));
  computeBasedOnDependence(ctx, page, keys, onPage, cf);
}

/**
 * `computationAndCalculation`: the whole page in mode 2. Without `writeRecord`
 * the figures are shown only: a page holding answers not confirmed keeps what
 * follows from them off the record until Confirm.
 */
export function computationAndCalculation(ctx: FormulaContext, page: PageAdapter, writeRecord = true): void {
  const ids = [
    ...new Set(
      page
        .controls()
        .filter((c) => ['input', 'output', 'select', 'hidden', 'date', 'textarea'].includes(c.kind) && ctx.fields.has(getMapKey(c.name)))
        .map((c) => c.name),
    ),
  ];
  const keys = new Set(ids.flatMap((id) => ctx.fields.get(getMapKey(id))!.AffectedIDs_Formula));
  computeBasedOnDependence(ctx, page, keys, ids, 2, writeRecord);
}

const isSelectText = (v: string) => /^\(?select\)?$/i.test(v);

/**
 * Whether a blank control stands for 0: an amount input the person can type
 * into (a number without codes or pattern, shown as an amount). Codes, PIN
 * codes, years and counts stay blank and are asked for.
 */
export function meansZeroWhenBlank(c: PageControl, meta: FieldMetaRecord): boolean {
  return (
    c.kind === 'input' && !!c.amount && !c.disabled &&
    (meta.DataType === 'integer' || meta.DataType === 'number') && meta.Enum.size === 0 && !meta.Pattern
  );
}

/** `validateSheet`: whether the page may be saved; every verdict is shown through the adapter. */
export function validateSheet(ctx: FormulaContext, page: PageAdapter): boolean {
  // Messages of an earlier check go first: only what still blocks Save is shown.
  page.clearAll?.();
  let valid = true;
  const radios = new Map<string, string>();
  const report = (id: string, err: string, warn = '', params = {}) => {
    if (err) valid = false;
    if (err || warn) page.show(id, [err, warn, params]);
  };
  for (const c of page.controls()) {
    if (!c.name || (c.kind === 'output' && !c.dataErr)) continue;
    const key = getMapKey(c.name);
    const meta = ctx.fields.get(key);
    const rule = ctx.rules.get(key);
    if (!meta || !rule) continue;
    const skipSave = meta.FormulaType === FormulaType.SkipSaveCheck;
    const elem = asElem(c);
    switch (c.kind) {
      case 'fieldset':
        if (!skipSave) report(c.name, rule.saveValidation(elem));
        continue;
      case 'radio':
        if (!radios.has(c.name)) radios.set(c.name, '');
        if (c.checked) radios.set(c.name, c.value);
        continue;
      case 'checkbox': {
        const [err, warn, params] = rule.changeValidation(elem);
        report(c.name, err || (skipSave ? '' : rule.saveValidation(elem)), warn, params);
        continue;
      }
      case 'row':
        if (!skipSave) report(c.name, rule.saveValidation({ id: c.name, name: c.name, value: null as unknown as string }));
        continue;
    }
    if (c.kind === 'date') {
      if (c.disabled) continue;
      if (elem.value === 'dd-mm-yyyy') {
        elem.value = '';
        page.clear?.(c.name);
      }
    }
    if ((c.kind === 'select' || c.kind === 'date') && isSelectText(elem.value)) {
      elem.value = '';
      page.clear?.(c.name);
    }
    if (c.kind === 'hidden' && meta.DataType !== 'string' && elem.value === 'NaN') {
      elem.value = '';
      page.clear?.(c.name);
    }
    if (elem.value === '' && !rule.mustBeEntered && rule.isMandatory(elem) && meansZeroWhenBlank(c, meta)) {
      // A blank amount the return needs is 0 (what the page would store for it): shown as 0 and checked as 0.
      // A figure only the filer knows (a balance, a sale's stamp value) is asked for instead.
      elem.value = '0';
      page.setData(c.name, 0);
    }
    if (elem.value === '') {
      if (!rule.isMandatory(elem)) continue;
      const mk = mandatoryKey(c.name, meta);
      if (meta.DataType === 'integer' || meta.DataType === 'number') report(c.name, mk);
      else if (rule.changeValidation(elem)[0] || (!skipSave && rule.saveValidation(elem))) report(c.name, mk);
      continue;
    }
    const [err, warn, params] = rule.changeValidation(elem);
    report(c.name, err || (skipSave ? '' : rule.saveValidation(elem)), warn, params);
  }
  for (const [name, value] of radios) {
    const key = getMapKey(name);
    const meta = ctx.fields.get(key)!;
    const rule = ctx.rules.get(key)!;
    const elem = { id: name, name, value };
    let err = '';
    if (value === '' && rule.isMandatory(elem)) err = mandatoryKey(name, meta);
    else if (meta.FormulaType !== FormulaType.SkipSaveCheck) err = rule.saveValidation(elem);
    if (err) report(name, err);
    else report(name, '', rule.changeValidation(elem)[1]);
  }
  return valid;
}
