// The shared mobile-number cases through ITR-1's contact rules: the number is
// Indian when its own country code is 91; a leading zero fails the number's
// form before its own check.
import { getMapKey } from 'orvane-shared/lib/engine/paths';
import { MOBILE_CASES, ownMessageText } from 'orvane-shared/lib/schedules/general/contact-cases';
import { staticMapITR1 } from '../definition/itr1-definition';
import { registerITR1 } from './engine-testing';

const MOB = 'Personal_Information.Contact.ContactDetails.Mobile_No1.';
const ID = `${MOB}MobileNo`;
const TEXTS = { short: 'Please enter a valid 10 digit Primary Mobile No.', outOfRange: 'Please enter a valid Primary Mobile No.', leadingZero: 'Please enter a valid 10 digit Primary Mobile No.' };

// Each case registers a whole form: the first may be slow on a busy machine.
describe('ITR-1 contact: the shared mobile cases', () => {
  it.each(MOBILE_CASES)('%s, Indian %s: %s', (value, indian, fault) => {
    const e = registerITR1('2026-07-15');
    e.record.setJsonDataByKey(`${MOB}CountryCodeMobile`, indian ? 91 : 44);
    const [error] = e.rules.get(getMapKey(ID))!.changeValidation({ id: ID, name: ID, value });
    expect(ownMessageText(staticMapITR1, ID, error)).toBe(fault ? TEXTS[fault] : '');
  });
});
