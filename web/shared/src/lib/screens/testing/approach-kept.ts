// The page-test of the Tax Paid page's approach across a restart: chosen and
// confirmed, it is kept with the draft beside the return (the return file has
// no place for it), and the page resumed from that draft shows it again.
import { TestBed } from '@angular/core/testing';
import { describe, expect, it, afterEach } from 'vitest';
import { HostBridgeService } from '../../bridge/host-bridge.service';
import { base64ToText } from '../../bridge/text-base64';
import { returnDraftKey } from '../../engine/drafts';
import { DynamicTranslateLoader } from '../../root/dynamic-translate-loader';
import { mountTreeScreen, type TreeScreenMount } from './mount-tree-screen';

/** `approach`: the approach field; `purpose`: its first purpose, answered "true" once the approach is "M". */
export function describeApproachKept(form: TreeScreenMount, ret: object, pan: string, approach: string, purpose: string): void {
  describe(`${form.formId} Tax Paid: the TDS2 approach across a restart`, () => {
    afterEach(() => (DynamicTranslateLoader.ITR = ''));

    it('chosen and confirmed, it is in the draft and shown when the draft is opened again', () => {
      const app = mountTreeScreen(form, ret);
      const page = app.open('TaxPaid');
      page.type(approach, 'M');
      page.type(purpose, 'true');
      page.confirm();
      expect(page.messages()).toEqual([]);
      const key = returnDraftKey(pan, form.formId, '26');
      const draft = JSON.parse(base64ToText(HostBridgeService.drafts[key]));
      const info = JSON.parse(base64ToText(HostBridgeService.drafts[`${key}_Info`]));
      expect(JSON.stringify(draft)).not.toMatch(/_TE\d/);
      expect(info.kept).toMatchObject({ [approach]: 'M', [purpose]: 'true' });

      TestBed.resetTestingModule();
      const again = mountTreeScreen(form, draft, info.kept).open('TaxPaid');
      expect(again.field(approach)?.value).toBe('M');
      expect(again.field(purpose)?.value).toBe('true');
    });
  });
}
