import { TestBed } from '@angular/core/testing';
import { TranslatePipe, provideTranslateService } from '@ngx-translate/core';
import { dscHandOver, readHandOver } from '../logic/handover';
import { ORVANE_VERIFY_ENV } from '../orvane-verify.tokens';
import { VerifyFlowService } from '../ui/verify-flow.service';
import { VerifyUiService } from '../ui/verify-ui.service';
import { DataSignComponent } from './data-sign.component';

const SIGNER = 'https://127.0.0.1:26769';
const tick = async () => {
  for (let i = 0; i < 5; i++) await new Promise((r) => setTimeout(r, 0));
};

// The host's HandleEAPI, answering like the portal and the signing service.
function fakeHost(signing: Record<string, string>) {
  const calls: { url: string; body: any; cred: string }[] = [];
  const HandleEAPI = async (url: string, body: string, cred: string) => {
    const b = JSON.parse(body);
    calls.push({ url, body: b, cred });
    if (url.startsWith(SIGNER)) return signing[url.slice(SIGNER.length)] ?? 'error';
    if (b.serviceName === 'verifyDsc') return JSON.stringify({ messages: [{ code: 'DATA_INSERTION_SUCCESS_FLAG' }], transactionNo: 'T1' });
    if (b.responseData === undefined) return JSON.stringify({ prepared: b.serviceName });
    if (b.serviceName === 'listingTokens') return JSON.stringify({ tokenList: ['tok'] });
    if (b.serviceName === 'listingCertificates')
      return JSON.stringify({ certificateList: [{ certificateName: 'C', certificateId: 'id', commonName: 'cn', certClass: '3' }] });
    return JSON.stringify({ messages: [], ackNum: '555' });
  };
  (window as any).orvane = { App: { HandleEAPI } };
  return calls;
}

describe('signing form', () => {
  let ui: { busy: any; serverError: any; toast: any };
  let flow: { finish: any };

  beforeEach(() => {
    ui = { busy: (w: () => Promise<unknown>) => w(), serverError: vi.fn(), toast: vi.fn() };
    flow = { finish: vi.fn(() => Promise.resolve(true)) };
    TestBed.configureTestingModule({
      declarations: [DataSignComponent],
      imports: [TranslatePipe],
      providers: [
        provideTranslateService(),
        { provide: ORVANE_VERIFY_ENV, useValue: { verificationApi: 'http://portal', signingService: SIGNER } },
        { provide: VerifyUiService, useValue: ui },
        { provide: VerifyFlowService, useValue: flow },
      ],
    });
  });
  afterEach(() => delete (window as any).orvane);

  async function ready() {
    const fixture = TestBed.createComponent(DataSignComponent);
    const w = readHandOver({ ackNum: '555', loggedInPan: 'ABCPR1234K', verifPan: 'ABCPR1234K', assmentYear: '2026', returnUrl: '/r' });
    fixture.componentInstance.data = dscHandOver(w, 'ABCPR1234K', 'N');
    fixture.detectChanges();
    await tick();
    const c = fixture.componentInstance;
    await c.chooseToken('tok');
    c.chooseCertificate('0');
    const pw = fixture.nativeElement.querySelector('#dsc-password') as HTMLInputElement;
    pw.value = 'secret-pin';
    pw.dispatchEvent(new Event('input'));
    fixture.detectChanges();
    return { fixture, c, pw };
  }

  it('sends the password in the first signing leg only and clears it after signing', async () => {
    const calls = fakeHost({ '/DSC/ListToken': '{"responseData":"a"}', '/DSC/ListCertificate': '{"responseData":"b"}', '/DSC/PKCSSign': '{"responseData":"c"}' });
    const { c, pw } = await ready();
    await c.sign();
    expect(pw.value).toBe('');
    const carrying = calls.filter((x) => JSON.stringify(x.body).includes('secret-pin'));
    expect(carrying.map((x) => x.body.serviceName)).toEqual(['pkcsSignService']);
    expect(carrying[0].url).toBe('http://portal/dscservices/saveEntity');
    // The signing service gets the portal's reply as it came.
    expect(calls.filter((x) => x.url.startsWith(SIGNER)).map((x) => [x.url.slice(SIGNER.length), x.body, x.cred])).toEqual([
      ['/DSC/ListToken', { prepared: 'listingTokens' }, 'false'],
      ['/DSC/ListCertificate', { prepared: 'listingCertificates' }, 'false'],
      ['/DSC/PKCSSign', { prepared: 'pkcsSignService' }, 'false'],
    ]);
    expect(flow.finish).toHaveBeenCalledWith(expect.objectContaining({ returnUrl: '/r' }), { ackNum: '555', transactionNo: 'T1' }, 'DSC');
  });

  it.each([
    ['the service refuses', '{"errorMessage":"Token locked"}', 'Token locked', 0],
    ['the service is down', undefined, '', 1],
  ])('%s: the password goes, nothing is verified', async (_n, reply, bar, serverErrors) => {
    const signing: Record<string, string> = { '/DSC/ListToken': '{"responseData":"a"}', '/DSC/ListCertificate': '{"responseData":"b"}' };
    if (reply) signing['/DSC/PKCSSign'] = reply;
    const calls = fakeHost(signing);
    const { c, pw } = await ready();
    await c.sign();
    expect(pw.value).toBe('');
    expect(c.errorBar).toBe(bar);
    expect(ui.serverError).toHaveBeenCalledTimes(serverErrors);
    expect(calls.some((x) => x.body.serviceName === 'verifyDsc')).toBe(false);
    expect(flow.finish).not.toHaveBeenCalled();
  });

  it('clears the password on cancel and when the form goes away', async () => {
    fakeHost({ '/DSC/ListToken': '{"responseData":"a"}', '/DSC/ListCertificate': '{"responseData":"b"}' });
    const first = await ready();
    first.c.cancel();
    expect(first.pw.value).toBe('');
    const second = await ready();
    second.fixture.destroy();
    expect(second.pw.value).toBe('');
  });
});
