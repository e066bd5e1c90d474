// The page-test table of Pay Later and Pay Now on a form's Part B-TTI: the
// page is checked first; a page in error stays with its messages; a page
// that passes is saved, its draft written, and only then does the payment
// hand over; a draft the host did not keep leaves the page where it is.
import { describe, expect, it, vi, afterEach } from 'vitest';
import { HostBridgeService } from '../../bridge/host-bridge.service';
import { base64ToText } from '../../bridge/text-base64';
import { returnDraftKey } from '../../engine/drafts';
import { MapService } from '../../engine/services/map.service';
import { DynamicTranslateLoader } from '../../root/dynamic-translate-loader';
import { mountTreeScreen, type TreeScreenMount } from './mount-tree-screen';

const PAGE = 'PartB_TTI';
/** Question 14 (assets outside India), answered before the payment. */
const FLAG = 'PartB_TTI.AssetOutIndiaFlag';

/**
 * `ret`: a return with tax payable and `pan` as its PAN; `refused`: a field of
 * the page, a text that keeps the page from passing ('' for one left
 * unanswered) and one that passes.
 */
export function describePaymentConfirms(form: TreeScreenMount, ret: object, pan: string, refused: readonly [string, string, string]): void {
  const [field, bad, good] = refused;
  const key = returnDraftKey(pan, form.formId, '26');
  const handOff = () => (MapService.paymentHandOff = { goToEpayNow: vi.fn(), goToEPayLater: vi.fn() });
  const settle = () => new Promise((r) => setTimeout(r));

  describe(`${form.formId} Part B-TTI: the payment confirms the page first`, () => {
    afterEach(() => {
      DynamicTranslateLoader.ITR = '';
      MapService.paymentHandOff = undefined;
      vi.restoreAllMocks();
    });

    it.each([
      ['Pay Later', '#pay-later', 'goToEPayLater'],
      ['Pay Now', '#pay-now', 'goToEpayNow'],
    ] as const)('%s: a page in error stays; a page that passes is saved, its draft written, then handed over', async (_name, button, call) => {
      const host = vi.spyOn(HostBridgeService, 'callHost').mockResolvedValue('OK');
      const payment = handOff();
      const app = mountTreeScreen(form, ret);
      const page = app.open(PAGE);
      const click = async () => {
        (page.el.querySelector(button) as HTMLButtonElement).click();
        await settle();
        page.fixture.detectChanges();
      };
      delete HostBridgeService.drafts[key];
      if (field !== FLAG) page.type(FLAG, 'NO');
      if (bad !== '') page.type(field, bad);
      await click();
      expect(payment[call]).not.toHaveBeenCalled();
      expect(page.messages().some((m) => m.startsWith(`${field}:`))).toBe(true);
      expect(HostBridgeService.drafts[key]).toBeUndefined();
      expect(app.stored(FLAG)).not.toBe('NO');

      page.type(field, good);
      await click();
      expect(payment[call]).toHaveBeenCalledWith(PAGE);
      expect(app.stored(FLAG)).toBe('NO');
      const draft = JSON.parse(base64ToText(HostBridgeService.drafts[key]));
      expect(draft.ITR[form.formId].PartB_TTI.AssetOutIndiaFlag).toBe('NO');
      // The host kept the draft before the payment went on.
      const saved = host.mock.calls.findIndex(([fn]) => fn === 'SaveDraft');
      expect(saved).toBeGreaterThanOrEqual(0);
      expect(host.mock.invocationCallOrder[saved]).toBeLessThan(payment[call].mock.invocationCallOrder[0]);
    });

    it('a draft the host did not keep leaves the page where it is, and says so', async () => {
      vi.spyOn(HostBridgeService, 'callHost').mockRejectedValue('err: disk full');
      const payment = handOff();
      const app = mountTreeScreen(form, ret);
      const page = app.open(PAGE);
      page.type(FLAG, 'NO');
      page.type(field, good);
      (page.el.querySelector('#pay-later') as HTMLButtonElement).click();
      await settle();
      expect(payment.goToEPayLater).not.toHaveBeenCalled();
      expect(app.toast).toHaveBeenCalledWith('common.errors.draft_not_saved', 'error');
    });
  });
}
