// The shared mobile-number cases through ITR-2's contact rules: the number is
// Indian when the primary address is in India.
import { MOBILE_CASES } from 'orvane-shared/lib/schedules/general/contact-cases';
import { onChange, registerITR2 } from './engine-testing';
import { PI, T } from './part-a-gen1.texts';

const AD = `${PI}Address.`;
const TEXTS = { short: T.mobileIndia, outOfRange: T.mobileForeign, leadingZero: T.mobileZero };

// Each case registers a whole form: the first may be slow on a busy machine.
describe('ITR-2 contact: the shared mobile cases', () => {
  it.each(MOBILE_CASES)('%s, Indian %s: %s', (value, indian, fault) => {
    const e = registerITR2('2026-07-15');
    e.record.setJsonDataByKey(`${AD}CountryCode`, indian ? '91' : '2');
    expect(onChange(e, `${AD}MobileNo`, value)[0]).toBe(fault ? TEXTS[fault] : '');
  });
});
