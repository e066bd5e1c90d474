// Whole-return validation over the stored values, walking the tree.

import { FieldTable, JTreeNode, RuleMap, MessageParams } from './types';
import { concreteId, getMapKey } from './paths';
import { ReturnRecord } from './record';
import { enumKey, formLabelKey, isEnumCode, lookupErrorKey, mandatoryKey } from './messages';

export interface ReturnError {
  path: string;
  err: string;
  fieldName: string;
  id: string;
}

export interface ValidationContext {
  formId: string;
  fields: FieldTable;
  rules: RuleMap;
  tree: JTreeNode;
  record: ReturnRecord;
  /** Translation of a key with parameters; missing keys come back as they are. */
  translate?: (key: string, params?: MessageParams) => string;
}

const ROUTE_OVERRIDES: Record<string, string> = {
  'PartB_TTI.Refund.BankAccountDtls.AddtnlBankDetails': 'parta_gen',
  'PartB_TTI.Refund.BankAccountDtls.AddtnlBankDetails.AccountType': 'parta_gen',
};

const asText = (v: unknown) => (v !== null && typeof v === 'object' ? JSON.stringify(v) : String(v ?? ''));

/** `validateJSON`: every error of the stored return, with its page route. */
export function validateJSON(ctx: ValidationContext): ReturnError[] {
  const tr = ctx.translate ?? ((k: string) => k);
  const out: ReturnError[] = [];
  const walk = (node: JTreeNode, route: string, parentKey: string, parentId: string, top: boolean): void => {
    const id = concreteId(node.mapId, parentKey, parentId);
    let nodeRoute = node.relativeURL === '' ? route : top ? node.relativeURL : `${route}/${node.relativeURL}`;
    if (ROUTE_OVERRIDES[node.mapId]) nodeRoute = ROUTE_OVERRIDES[node.mapId];
    if (node.jsonKey === '') {
      for (const c of node.children) walk(c, route, parentKey, parentId, top);
      return;
    }
    const raw = ctx.record.getRawDataByKey(id);
    const meta = ctx.fields.get(node.mapId);
    const rule = ctx.rules.get(node.mapId);
    if (raw === null) {
      // Absent parts pass, except a value the filer must give while it is asked for.
      const blank = { id, name: id, value: '' };
      if (meta && rule?.mustBeEntered && !!rule.isAvailable(blank) && rule.isMandatory(blank)) {
        out.push({ path: nodeRoute, err: tr(lookupErrorKey(mandatoryKey(id, meta), ctx.formId)), fieldName: tr(formLabelKey(ctx.formId, getMapKey(id))), id });
      }
      return;
    }
    if (!meta || !rule) {
      for (const c of node.children) walk(c, nodeRoute, node.mapId, id, false);
      return;
    }
    const fieldName = tr(formLabelKey(ctx.formId, getMapKey(id)));
    const elem = { id, name: id, value: asText(raw) };
    const push = (key: string, params?: MessageParams) =>
      out.push({ path: nodeRoute, err: tr(lookupErrorKey(key, ctx.formId), params), fieldName, id });
    if (meta.DataType === 'object') {
      const e = rule.saveValidation(elem);
      if (e) push(e);
      for (const c of node.children) walk(c, nodeRoute, node.mapId, id, false);
    } else if (meta.DataType === 'array') {
      const e = rule.saveValidation(elem);
      if (e) push(e);
      const n = Array.isArray(raw) ? raw.length : 0;
      for (let i = 0; i < n; i++) {
        const rowRoute = node.relativeURL !== '' ? `${nodeRoute}/${id}.${i}` : nodeRoute;
        for (const c of node.children) walk(c, rowRoute, node.mapId, `${id}.${i}`, false);
      }
    } else {
      const [err, , params] = rule.changeValidation(elem);
      if (err) {
        push(err, params);
        return;
      }
      if (meta.Enum.size > 0) {
        const allowed = rule.EnumCondition(elem);
        const ok = allowed ? allowed.some((c) => String(c) === String(raw)) && isEnumCode(meta, raw) : isEnumCode(meta, raw);
        if (!ok) {
          push(enumKey(id, meta));
          return;
        }
      }
      const s = rule.saveValidation(elem);
      if (s) push(s);
    }
  };
  for (const top of ctx.tree.children) if (top.mapId !== 'ScheduleESOP') walk(top, '', '', '', true);
  return out;
}
