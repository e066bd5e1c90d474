// Whatever a form hands over, the schedules answer with a figure (0 where nothing counts)
// or with the refusal the field's check gives; never NaN, never a throw.
import { scheduleTotal } from './amounts';
import {
  checkUpsExceed, form10IARefusal, houseLoanCheckApplies, loanAmountRefusal, loanDateOutside, loansMatch24b, sameAsTaxpayer,
} from './deductions/checks';
import { allowedDeductions, chapterVIATotals, type ChapterVIAInput } from './deductions/limits';
import { disabilityDeduction, disabilityForms, health80D, type Health80DInput } from './deductions/schedules';
import { cashAboveLimit, cashTwiceForPan, contributionDateRefusal, panAndArnTwice, panInOtherClass } from './donations/checks';
import {
  contributions80GGC, countedDonation, donations80G, donations80GGA, eligible80GGARow, eligible80GRow, otherDeductionsForLimit, qualifyingLimit,
} from './donations/donations';
import { SCHEDULE_VIA_RECORD, SCHEDULE_VIA_CONTRIBUTION_YEAR, SCHEDULE_VIA_CHECKS, SCHEDULE_DONATIONS, SCHEDULE_VIA_HEALTH_80D } from './deductions/schedule-via';

const bad = [NaN, -5000, Infinity, undefined, null, 'abc'] as unknown as number[];
const odd = <T>(x: unknown) => x as T;

const allNumbers = (x: unknown): boolean =>
  typeof x === 'number' ? Number.isFinite(x) : typeof x === 'object' && x !== null ? Object.values(x).every(allNumbers) : true;

describe('bad input to the schedules', () => {
  const everySection = Object.fromEntries(['80C', '80CCD1', '80D', '80DDB', '80E', '80EE', '80EEA', '80GG', '80TTA', '80CCH'].map((s) => [s, NaN]));
  it.each([
    ['scheduleTotal of bad amounts', () => scheduleTotal([...bad, 100]), 100],
    ['scheduleTotal of no list', () => scheduleTotal(odd(undefined)), 0],
    ['disability of a missing nature', () => disabilityDeduction(odd(undefined), 500000, SCHEDULE_VIA_RECORD), 0],
    ['disability with GTI NaN', () => disabilityDeduction('2', NaN, SCHEDULE_VIA_RECORD), 0],
    ['disability with negative GTI', () => disabilityDeduction('1', -100000, SCHEDULE_VIA_RECORD), 0],
    ['80D of an empty record', () => health80D(odd<Health80DInput>({}), SCHEDULE_VIA_HEALTH_80D).eligible, 0],
    ['80D of negative premiums', () => health80D(odd<Health80DInput>({ selfFlag: 'N', selfPremium: -9000, parentsPremium: NaN, gti: 1e6 }), SCHEDULE_VIA_HEALTH_80D).eligible, 0],
    ['80D with negative GTI', () => health80D(odd<Health80DInput>({ selfFlag: 'N', selfPremium: 9000, gti: -50000 }), SCHEDULE_VIA_HEALTH_80D).eligible, 0],
    ['80D of no record', () => health80D(odd<Health80DInput>(undefined), SCHEDULE_VIA_HEALTH_80D).eligible, 0],
    ['allowed of no input', () => allowedDeductions(odd<ChapterVIAInput>(undefined), SCHEDULE_VIA_RECORD)['80C'], 0],
    ['allowed of NaN claims', () => Object.values(allowedDeductions(odd<ChapterVIAInput>({ regime: 'old', gti: 1e6, claims: everySection }), SCHEDULE_VIA_RECORD)).reduce((s, x) => s + x, 0), 0],
    ['allowed with GTI NaN', () => allowedDeductions(odd<ChapterVIAInput>({ regime: 'old', gti: NaN, claims: { '80C': 50000 } }), SCHEDULE_VIA_RECORD)['80C'], 0],
    ['allowed of negative claims', () => allowedDeductions(odd<ChapterVIAInput>({ regime: 'old', gti: 1e6, claims: { '80C': -1, '80GG': -9 } }), SCHEDULE_VIA_RECORD)['80GG'], 0],
    ['totals of nothing', () => chapterVIATotals(odd(undefined), SCHEDULE_VIA_RECORD).allowed, 0],
    ['totals with negative GTI', () => chapterVIATotals({ regime: 'old', gti: -10000, claimed: {}, allowed: { '80CCH': 5000 } }, SCHEDULE_VIA_RECORD).allowed, 0],
    ['counted donation of NaN cash', () => countedDonation(NaN, -3, SCHEDULE_DONATIONS), 0],
    ['80G row of a missing class', () => eligible80GRow(odd(undefined), 1000, 1000, 1e6, SCHEDULE_DONATIONS), 0],
    ['80G row of negative amounts', () => eligible80GRow('B', -1000, -1, 1e6, SCHEDULE_DONATIONS), 0],
    ['80G totals of no rows', () => donations80G(odd(undefined), NaN, NaN, SCHEDULE_DONATIONS).eligible, 0],
    ['80G totals of broken rows', () => donations80G(odd([null, { class: 'C' }, { class: 'Z', cash: 5, other: 5 }]), 1e6, -5, SCHEDULE_DONATIONS).eligible, 0],
    ['qualifying limit with more deductions than base', () => qualifyingLimit(100000, 500000, SCHEDULE_DONATIONS), 0],
    ['other deductions of nothing', () => otherDeductionsForLimit(odd(undefined), NaN, NaN, SCHEDULE_DONATIONS), 0],
    ['80GGA row with negative base', () => eligible80GGARow(100, 100, -1, SCHEDULE_DONATIONS), 0],
    ['80GGA of no rows', () => donations80GGA(odd(undefined), 1e6, SCHEDULE_DONATIONS).eligible, 0],
    ['80GGC of broken rows', () => contributions80GGC(odd([null, { cash: NaN, other: -4 }]), 1e6, SCHEDULE_DONATIONS).allowed, 0],
    ['check-ups of no list', () => checkUpsExceed(odd(undefined), SCHEDULE_VIA_CHECKS), false],
    ['check-ups of NaN', () => checkUpsExceed([NaN, NaN], SCHEDULE_VIA_CHECKS), false],
    ['a dependant PAN missing', () => sameAsTaxpayer(odd(undefined), odd(undefined)), false],
    ['Form 10IA of a missing type', () => form10IARefusal(odd(undefined), '2025-01-01', ''), undefined],
    ['the 10IA block of a missing type keeps the date', () => disabilityForms(odd(undefined), '2025-01-01', odd(null)).form10IADate, '2025-01-01'],
    ['a loan date not a date', () => loanDateOutside('80EE', 'soon', SCHEDULE_VIA_CHECKS), true],
    ['a loan date missing', () => loanDateOutside('80EEB', odd(undefined), SCHEDULE_VIA_CHECKS), false],
    ['a loan amount NaN', () => loanAmountRefusal('80EE', NaN, SCHEDULE_VIA_CHECKS), 'notPositive'],
    ['a negative loan amount', () => loanAmountRefusal('80E', -5, SCHEDULE_VIA_CHECKS), 'notPositive'],
    ['loans of no rows against 24(b)', () => loansMatch24b(odd(undefined), odd(null), 'anyPair'), false],
    ['loans with empty attributes', () => loansMatch24b([{}], [{}], 'everyRow'), false],
    ['the 24(b) check of nothing', () => houseLoanCheckApplies(odd(undefined)), false],
    ['a donee PAN clash of no rows', () => panInOtherClass(odd(undefined), 0), false],
    ['an ARN clash of a row not there', () => panAndArnTwice([{ class: 'D', pan: 'ABCDE1234F' }], 7), false],
    ['cash twice of NaN cash', () => cashTwiceForPan([{ class: 'A', pan: 'ABCDE1234F', cash: NaN }, { class: 'A', pan: 'ABCDE1234F', cash: 5 }], 0, false), false],
    ['cash above the limit of NaN', () => cashAboveLimit(NaN, 2000), false],
    ['a contribution date not a date', () => contributionDateRefusal('31/03/2026', '2026-07-31', SCHEDULE_VIA_CONTRIBUTION_YEAR), 'outsideYear'],
    ['a contribution date missing', () => contributionDateRefusal(odd(undefined), odd(undefined), SCHEDULE_VIA_CONTRIBUTION_YEAR), undefined],
  ] as Array<[string, () => unknown, unknown]>)('%s', (_name, run, want) => {
    let got: unknown;
    expect(() => (got = run())).not.toThrow();
    expect(got).toBe(want);
  });

  it('no result of broken input holds NaN', () => {
    const input = odd<ChapterVIAInput>({ regime: 'x', gti: 'abc', claims: { '80C': 'x' }, employerClasses: [null], dob: 7, donations: null });
    expect(allNumbers(allowedDeductions(input, SCHEDULE_VIA_RECORD))).toBe(true);
    expect(allNumbers(health80D(odd({ selfFlag: 7, gti: 'x' }), SCHEDULE_VIA_HEALTH_80D))).toBe(true);
    expect(allNumbers(donations80G(odd([{ class: 'D', cash: 'x', other: {} }]), NaN, NaN, SCHEDULE_DONATIONS))).toBe(true);
    expect(allNumbers(contributions80GGC(odd([{}]), odd('x'), SCHEDULE_DONATIONS))).toBe(true);
  });
});
