// Whole-return validation over the stored values, walking the tree.

import { FieldTable, JTreeNode, RuleMap, MessageParams } from './types';
import { accountPageRoute, concreteId, getMapKey } from './paths';
import { ReturnRecord } from './record';
import { enumKey, formLabelKey, isEnumCode, lookupErrorKey, mandatoryKey } from './messages';
import { personalInfoPage } from './common-functions';

export interface ReturnError {
  path: string;
  err: string;
  fieldName: string;
  id: string;
  /** The translated name of the page the path opens, where the field is entered. */
  pageName: string;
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

/**
 * Lists entered away from their own node's page: ITR-3 keeps its refund accounts on Part A General's
 * page (the bank panel there), so the list's own messages lead there.
 */
const PAGE_OVERRIDES: Record<string, Record<string, { route: string; page: string }>> = {
  ITR3: { 'PartB_TTI.Refund.BankAccountDtls.AddtnlBankDetails': { route: 'parta_gen', page: 'PartA_GEN' } },
};

/**
 * The parts without a page of their own in the form (the verification and the preparer) are entered on the
 * engine's verification page; their messages carry the route "" and name that page.
 */
const VERIFICATION_PAGE = 'common.headers.verification';

/** The bank lists, whose entries are entered on the engine's account pages. */
const BANK_LIST = /\.BankAccountDtls\.(AddtnlBankDetails|ForeignBankDetails)$/;
const BANK_PAGE_NAMES: Record<string, string> = {
  AddtnlBankDetails: 'common.headers.bank_acc_details',
  ForeignBankDetails: 'common.headers.foreign_bank_details',
};

/** The parts the whole-return walk leaves to their own pages. */
export const WALK_PASSES_OVER: readonly string[] = ['ScheduleESOP'];

const asText = (v: unknown) => (v !== null && typeof v === 'object' ? JSON.stringify(v) : String(v ?? ''));

/** `validateJSON`: every error of the stored return, with its page route. */
export function validateJSON(ctx: ValidationContext): ReturnError[] {
  const tr = ctx.translate ?? ((k: string) => k);
  const out: ReturnError[] = [];
  const overrides = PAGE_OVERRIDES[ctx.formId] ?? {};
  /** `page`: the label key of the page `route` opens. */
  const walk = (node: JTreeNode, route: string, page: string, parentKey: string, parentId: string, top: boolean): void => {
    const id = concreteId(node.mapId, parentKey, parentId);
    let nodeRoute = node.relativeURL === '' ? route : top ? node.relativeURL : `${route}/${node.relativeURL}`;
    let nodePage = node.relativeURL !== '' ? formLabelKey(ctx.formId, node.mapId) : top ? VERIFICATION_PAGE : page;
    const moved = overrides[node.mapId];
    if (moved) [nodeRoute, nodePage] = [moved.route, formLabelKey(ctx.formId, moved.page)];
    if (node.jsonKey === '') {
      // A group holds no value; what it holds is entered on its own page when it has one.
      const own = node.relativeURL !== '';
      for (const c of node.children) walk(c, own ? nodeRoute : route, nodePage, parentKey, parentId, top && !own);
      return;
    }
    const raw = ctx.record.getRawDataByKey(id);
    const meta = ctx.fields.get(node.mapId);
    const rule = ctx.rules.get(node.mapId);
    if (raw === null) {
      // Absent parts pass, except a value the filer must give while it is asked for.
      const blank = { id, name: id, value: '' };
      if (meta && rule?.mustBeEntered && !!rule.isAvailable(blank) && rule.isMandatory(blank)) {
        out.push({ path: nodeRoute, err: tr(lookupErrorKey(mandatoryKey(id, meta), ctx.formId)), fieldName: tr(formLabelKey(ctx.formId, getMapKey(id))), id, pageName: tr(nodePage) });
      }
      return;
    }
    if (!meta || !rule) {
      for (const c of node.children) walk(c, nodeRoute, nodePage, node.mapId, id, false);
      return;
    }
    const fieldName = tr(formLabelKey(ctx.formId, getMapKey(id)));
    const pageName = tr(nodePage);
    const elem = { id, name: id, value: asText(raw) };
    const push = (key: string, params?: MessageParams, at = { path: nodeRoute, pageName }) =>
      out.push({ path: at.path, err: tr(lookupErrorKey(key, ctx.formId), params), fieldName, id, pageName: at.pageName });
    if (meta.DataType === 'object') {
      const e = rule.saveValidation(elem);
      if (e) push(e);
      for (const c of node.children) walk(c, nodeRoute, nodePage, node.mapId, id, false);
    } else if (meta.DataType === 'array') {
      // A table whose rows have their own page is listed on the page that holds it: its own messages lead there.
      const listed = node.relativeURL !== '' && !top && !moved ? { path: route, pageName: tr(page) } : undefined;
      const e = rule.saveValidation(elem);
      if (e) push(e, undefined, listed);
      const n = Array.isArray(raw) ? raw.length : 0;
      const bank = BANK_LIST.exec(node.mapId);
      for (let i = 0; i < n; i++) {
        // A bank account's fields are entered on its account page, below the personal-information page.
        const [rowRoute, rowPage] = bank
          ? [accountPageRoute(personalInfoPage(ctx.formId), id, `${id}.${i}`), BANK_PAGE_NAMES[bank[1]]]
          : [node.relativeURL !== '' ? `${nodeRoute}/${id}.${i}` : nodeRoute, nodePage];
        for (const c of node.children) walk(c, rowRoute, rowPage, node.mapId, `${id}.${i}`, false);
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
  for (const top of ctx.tree.children) if (!WALK_PASSES_OVER.includes(top.mapId)) walk(top, '', '', '', '', true);
  return out;
}
