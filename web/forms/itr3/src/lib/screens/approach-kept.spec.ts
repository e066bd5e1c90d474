// The Tax Paid page's approach is the page's own answer, not the return's:
// the draft keeps it beside the return, and the page resumed from the draft
// shows it again, its purpose ticked too.
import { TestBed } from '@angular/core/testing';
import { HostBridgeService } from 'orvane-shared/lib/bridge/host-bridge.service';
import { base64ToText } from 'orvane-shared/lib/bridge/text-base64';
import { returnDraftKey } from 'orvane-shared/lib/engine/drafts';
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { mountTreeScreen } from 'orvane-shared/lib/screens/testing/mount-tree-screen';
import { APPROACH, PURPOSES } from '../rules/taxes-paid.rules';
import { ITR3_MOUNT, RESIDENT_PART_A } from './itr3-screen-testing';

const RETURN = { ITR: { ITR3: { PartA_GEN1: RESIDENT_PART_A } } };

describe('ITR-3 Tax Paid: the TDS2 approach across a restart', () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  it('chosen and confirmed, it is in the draft and shown when the draft is opened again', () => {
    const app = mountTreeScreen(ITR3_MOUNT, RETURN);
    const page = app.open('TaxPaid');
    page.type(APPROACH, 'M');
    page.type(PURPOSES[0], 'true');
    page.confirm();
    expect(page.messages()).toEqual([]);
    const key = returnDraftKey('ABCPR1234K', 'ITR3', '26');
    const draft = JSON.parse(base64ToText(HostBridgeService.drafts[key]));
    const info = JSON.parse(base64ToText(HostBridgeService.drafts[`${key}_Info`]));
    // The return file itself has no place for it.
    expect(JSON.stringify(draft)).not.toMatch(/_TE\d/);
    expect(info.kept).toMatchObject({ [APPROACH]: 'M', [PURPOSES[0]]: 'true' });

    TestBed.resetTestingModule();
    const again = mountTreeScreen(ITR3_MOUNT, draft, info.kept).open('TaxPaid');
    expect(again.field(APPROACH)?.value).toBe('M');
    expect(again.field(PURPOSES[0])?.value).toBe('true');
  }, 60000);
});
