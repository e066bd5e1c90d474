import { getEVerifyNowOptions } from '../engine/common-functions';
import { E_VERIFY_NOW_OPTIONS } from '../root/session-vars';
import { eVerificationData, nowSuccessNoticeKey, wizardMethods } from './verify-options';
import { SubmissionMemory } from './submission-memory';

const ALL = [...E_VERIFY_NOW_OPTIONS];
const record = (values: Record<string, unknown>) => (id: string) => values[id];
const sec = (formId: string, s: unknown) =>
  formId === 'ITR1' || formId === 'ITR4' ? { 'Personal_Information.FilingStatus.ReturnFileSec': s } : { 'PartA_GEN1.FilingStatus.ReturnFileSec': s };

describe('verification choices offered', () => {
  it.each<[string, string, Record<string, unknown>, unknown, string[], boolean, boolean, string[]]>([
    ['original ITR-1', 'ITR1', sec('ITR1', 11), false, ALL, false, false, ALL],
    ['updated ITR-1', 'ITR1', sec('ITR1', 21), false, ALL, false, true, ALL],
    ['updated ITR-2', 'ITR2', sec('ITR2', 21), false, ALL, false, true, ALL],
    ['revised ITR-4', 'ITR4', sec('ITR4', 17), false, ALL, false, false, ALL],
    ['ITR-3 liable to audit', 'ITR3', { ...sec('ITR3', 11), 'PartA_GEN2.AuditInfo.LiableSec44ABflg': 'Y' }, false, ALL, false, true, ALL],
    ['ITR-3 not liable to audit', 'ITR3', { ...sec('ITR3', 11), 'PartA_GEN2.AuditInfo.LiableSec44ABflg': 'N' }, false, ALL, false, false, ALL],
    ['ITR-2 audit flag is not read', 'ITR2', { ...sec('ITR2', 11), 'PartA_GEN2.AuditInfo.LiableSec44ABflg': 'Y' }, false, ALL, false, false, ALL],
    ['validation asked for DSC', 'ITR1', sec('ITR1', 11), true, ALL, false, true, ['verifyUsingDSC']],
    ['DSC check left only DSC', 'ITR1', sec('ITR1', 11), false, ['verifyUsingDSC'], false, false, ['verifyUsingDSC']],
    ['pt leaves every choice open', 'ITR1', sec('ITR1', 21), true, ALL, true, false, ALL],
  ])('%s', (_n, formId, values, validated, required, pt, nowOnly, list) =>
    expect(getEVerifyNowOptions(formId, record(values), validated, required, pt)).toEqual([nowOnly, list]));
});

describe('methods the wizard lists', () => {
  it.each<[string, string[], boolean, string | undefined, string[]]>([
    ['individual login keeps net banking', ALL, true, 'IND', ALL],
    ['HUF login loses net banking', ALL, true, 'HUF', ALL.filter((m) => m !== 'verifyUsingNetBanking')],
    ['no login loses net banking', ALL, false, 'IND', ALL.filter((m) => m !== 'verifyUsingNetBanking')],
    ['DSC only stays DSC only', ['verifyUsingDSC'], true, 'IND', ['verifyUsingDSC']],
    ['unknown names dropped, wizard order kept', ['alreadyOTPGenerated', 'bogus', 'verifyUsingNewOTP'], true, 'IND', ['verifyUsingNewOTP', 'alreadyOTPGenerated']],
  ])('%s', (_n, req, loggedIn, role, out) => expect(wizardMethods(req, { loggedIn, role })).toEqual(out));
});

describe('hand-over record of e-verify now', () => {
  const facts = { formId: 'ITR2', pan: 'ABCDE1234F', assessmentYear: '2026', sectionCode: 11, capacity: 'S', verifierPan: 'QWERT1234Y' };
  it('fills every field from the return, the profile and the login', () => {
    const d = eVerificationData(facts, 'ACK9', '26', ['verifyUsingNewOTP'], {
      mobNo: '9876543210', email: 'a@b.in', contactPan: 'CPAN', ipAddress: '1.2.3.4', userType: 'IND', userName: 'Asha',
    }, { forgnDirEmailId: 'f@x.com' });
    expect(d).toEqual({
      dscId: 'ACK9', ackNum: 'ACK9', returnUrl: '/foreturns-ay26/fo-orvane-shared/fo-submit-level-validation', loggedInPan: 'ABCDE1234F',
      verifPan: 'QWERT1234Y', name: 'ITR-2', assmentYear: '2026', moduleCode: 'ITR', formCd: '2', selectionFlag: 'N',
      optionsRequired: ['verifyUsingNewOTP'], mobNo: '9876543210', emailId: 'a@b.in', contactPan: 'CPAN', foreignEmailId: 'f@x.com',
      ipAddress: '1.2.3.4', role: 'IND', userName: 'Asha', backButtonUrl: '/foreturns-ay26/fo-orvane-shared/fo-complete-verification',
    });
  });
  it('leaves contact fields empty without a profile', () => {
    const d = eVerificationData(facts, 'A', '26', [], undefined, undefined);
    expect([d.mobNo, d.emailId, d.role, d.foreignEmailId]).toEqual(['', '', '', '']);
  });
  it.each([
    [{}, 'common.labels.e-verify-now_return'],
    [{ userDetails: { secMobileNum: '1', secEmailId: 'e' } }, 'common.labels.e-verify-now_return2'],
    [{ userDetails: { secMobileNum: '1' } }, 'common.labels.e-verify-now_return3'],
    [{ userDetails: { secEmailId: 'e' } }, 'common.labels.e-verify-now_return4'],
  ])('success notice for %j', (p, key) => expect(nowSuccessNoticeKey(p)).toBe(key));
});

describe('submitted returns', () => {
  it('knows the validation number and the number the submission handed out', () => {
    const m = new SubmissionMemory();
    expect(m.isSubmitted('V1')).toBe(false);
    m.record('V1', 'S1');
    expect([m.isSubmitted('V1'), m.isSubmitted('S1'), m.isSubmitted('V2'), m.isSubmitted(''), m.isSubmitted(undefined)]).toEqual([
      true, true, false, false, false,
    ]);
  });
});
