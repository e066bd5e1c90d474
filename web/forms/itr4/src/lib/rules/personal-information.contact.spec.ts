// The shared mobile-number cases through ITR-4's contact rules: the number is
// Indian when its own country code is 91; a leading zero fails the number's
// form before its own check.
import { getMapKey } from 'orvane-shared/lib/engine/paths';
import { MOBILE_CASES, ownMessageText } from 'orvane-shared/lib/schedules/general/contact-cases';
import { staticMapITR4 } from '../definition/itr4-definition';
import { registerITR4 } from './engine-testing';
import { CD } from './personal-information.ids';

const ID = `${CD}Mobile_No1.MobileNo`;
const TEXTS = { short: 'Please enter a valid 10 digit Primary Mobile Number.', outOfRange: 'Please enter a valid Primary Mobile Number.', leadingZero: 'Please enter a valid Primary Mobile No.' };

// Each case registers a whole form: the first may be slow on a busy machine.
describe('ITR-4 contact: the shared mobile cases', () => {
  it.each(MOBILE_CASES)('%s, Indian %s: %s', (value, indian, fault) => {
    const e = registerITR4('2026-07-15');
    e.record.setJsonDataByKey(`${CD}Mobile_No1.CountryCodeMobile`, indian ? 91 : 44);
    const [error] = e.rules.get(getMapKey(ID))!.changeValidation({ id: ID, name: ID, value });
    expect(ownMessageText(staticMapITR4, ID, error)).toBe(fault ? TEXTS[fault] : '');
  });
});
