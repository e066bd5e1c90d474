// For the forms' specs: where the whole-return check's messages lead. Every
// field of the tree gets a value (one row in every table) and every rule
// fails, so that each field reports once; the routes its messages carry are
// then matched against the form's screens.
import { describe, expect, it } from 'vitest';
import { FormEngine } from '../engine';
import { concreteId } from '../paths';
import { personalInfoPage } from '../common-functions';
import type { JTreeNode } from '../types';
import type { ReturnError } from '../validation';

/** Gives every field of the tree a value and one row in every table, then makes every rule report. */
export function failEveryField(engine: FormEngine): ReturnError[] {
  const fill = (node: JTreeNode, parentKey: string, parentId: string): void => {
    if (node.jsonKey === '') {
      for (const c of node.children) fill(c, parentKey, parentId);
      return;
    }
    const id = concreteId(node.mapId, parentKey, parentId);
    const type = engine.fields.get(node.mapId)?.DataType;
    if (type === 'array') {
      if (engine.record.getRawDataByKey(id) === null) engine.record.setJsonDataByKey(id, [{}]);
      for (const c of node.children) fill(c, node.mapId, `${id}.0`);
    } else if (type === 'object' || node.children.length > 0) {
      if (engine.record.getRawDataByKey(id) === null) engine.record.setJsonDataByKey(id, {});
      for (const c of node.children) fill(c, node.mapId, id);
    } else if (type) {
      engine.record.setJsonDataByKey(id, type === 'string' ? 'A' : 1);
    }
  };
  for (const top of engine.tree.children) fill(top, '', '');
  for (const rule of engine.rules.values()) {
    rule.saveValidation = () => 'fails';
    rule.changeValidation = () => [''] as never;
    rule.EnumCondition = () => undefined;
  }
  return engine.validateJSON();
}

/**
 * The messages whose route opens no screen of the form: the screens' paths (":id" for a row's id) and the
 * engine's bank account pages below `personalPage`. The route "" is the engine's verification page.
 */
export function routesWithoutScreen(errors: ReturnError[], screenPaths: readonly string[], personalPage: string): ReturnError[] {
  const bankPages = ['addtnlbankdetails', 'foreignbankdetails'].map((l) => `${personalPage}/refund-bankaccountdtls-${l}/:id`);
  const row = '[A-Za-z0-9_]+(\\.[A-Za-z0-9_]+)*\\.\\d+';
  const patterns = [...screenPaths, ...bankPages, `${personalPage}/bank_details-bankaccountdtls-addtnlbankdetails/:id`, `${personalPage}/bank_details-bankaccountdtls-foreignbankdetails/:id`]
    .map((p) => new RegExp(`^${p.replace(/[.]/g, '\\.').replace(':id', row)}$`));
  return errors.filter((e) => e.path !== '' && !patterns.some((re) => re.test(e.path)));
}

/**
 * A form's spec of where its messages lead: each names its page and opens a screen of the form, and only the
 * parts without a page of their own lead to the verification page.
 */
export function describeValidationLinks(formId: string, register: () => FormEngine, screenPaths: () => readonly string[]): void {
  describe(`${formId} validation messages`, () => {
    const errors = failEveryField(register());

    it('each lead to a screen of the form and name the page', () => {
      expect(errors.length).toBeGreaterThan(100);
      expect(routesWithoutScreen(errors, screenPaths(), personalInfoPage(formId)).map((e) => `${e.path} <- ${e.id}`)).toEqual([]);
      expect(errors.filter((e) => !e.pageName).map((e) => e.id)).toEqual([]);
    });

    it('lead to the verification page only from the parts without a page of their own', () => {
      const tops = new Set(errors.filter((e) => e.path === '').map((e) => e.id.split('.')[0]));
      expect([...tops].sort()).toEqual(['CreationInfo', `Form_${formId}`, 'TaxReturnPreparer', 'Verification']);
    });
  });
}
