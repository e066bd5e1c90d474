// The shared mobile-number cases through ITR-3's contact rules: the number is
// Indian when the primary address is in India; a leading zero fails the
// number's form before its own check.
import { MOBILE_CASES, ownMessageText } from 'orvane-shared/lib/schedules/general/contact-cases';
import { wholePassITR3, elem, ruleOf } from './engine-testing';
import { PI, T } from './part-a-gen.texts';
import { staticMapITR3 } from '../definition/itr3-definition';

const AD = `${PI}Address.`;
const TEXTS = { short: T.mobileIndia, outOfRange: T.mobileForeign, leadingZero: 'Please enter a valid Primary Mobile Number in Part A General.' };

// Each case registers a whole form: the first may be slow on a busy machine.
describe('ITR-3 contact: the shared mobile cases', () => {
  it.each(MOBILE_CASES)('%s, Indian %s: %s', (value, indian, fault) => {
    const e = wholePassITR3({ [`${AD}CountryCode`]: indian ? '91' : '2' });
    const id = `${AD}MobileNo`;
    expect(ownMessageText(staticMapITR3, id, ruleOf(e, id).changeValidation(elem(id, value))[0])).toBe(fault ? TEXTS[fault] : '');
  });
});
