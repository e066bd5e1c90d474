// ITR-1's addresses on the shared address rules: the country follows the
// state, a ZIP code makes the address foreign, the secondary address copies.
import { LookupTables } from 'orvane-shared/lib/engine/lookups';
import { getMapKey } from 'orvane-shared/lib/engine/paths';
import { wholePassITR1 } from './engine-testing';

const AD = 'Personal_Information.Contact.AddressDetails.';
const A = `${AD}Address.`;
const ALT = `${AD}AlternateAddress.`;
const LOOKUPS = LookupTables.fromData({ pinToState: { byState: { '09': [110001] }, multi: [] }, countries: {}, trDTAA: [], ifsc: {} });

// Each case registers a whole form: the first may be slow on a busy machine.
describe('ITR-1 addresses', () => {
  const run = (inputs: Record<string, unknown>) => wholePassITR1(inputs, '2026-07-15', LOOKUPS);
  const shown = (e: ReturnType<typeof run>, id: string) => e.rules.get(getMapKey(id))!.isAvailable({ id, name: id, value: '' });

  it('a PIN gives the state and the state gives India', () => {
    const e = run({ [`${A}PinCode`]: 110001 });
    expect(e.record.getJsonDataByKey(`${A}StateCode`)).toBe('09');
    expect(e.record.getJsonDataByKey(`${A}CountryCode`)).toBe('91');
    expect(shown(e, `${A}ZipCode`)).toBe(false);
  });

  it('a foreign country offers the ZIP code; a ZIP code makes the state Foreign and the PIN goes', () => {
    const e = run({ [`${A}CountryCode`]: '2' });
    expect(shown(e, `${A}ZipCode`)).toBe(true);
    expect(shown(e, `${A}PinCode`)).toBe(false);
    e.record.setJsonDataByKey(`${A}ZipCode`, '10001');
    e.triggerAllFormulae();
    expect(e.record.getJsonDataByKey(`${A}StateCode`)).toBe('99');
    expect(e.record.getJsonDataByKey(`${A}CountryCode`)).toBe('2');
    expect(e.record.getJsonDataByKey(`${A}ZipCode`)).toBe('10001');
  });

  it('India with the state Foreign is taken back; no state leaves the country open', () => {
    expect(run({ [`${A}StateCode`]: '99', [`${A}CountryCode`]: '91' }).record.getRawDataByKey(`${A}CountryCode`)).toBeNull();
    expect(run({ [`${A}ResidenceNo`]: '1' }).record.getJsonDataByKey(`${A}CountryCode`)).toBe('');
  });

  it('"same as primary" copies the country and state too, and asks nothing of the copy', () => {
    const e = run({ [`${A}PinCode`]: 110001, [`${AD}SecondaryAdd`]: 'Y' });
    expect(e.record.getJsonDataByKey(`${ALT}StateCode`)).toBe('09');
    expect(e.record.getJsonDataByKey(`${ALT}CountryCode`)).toBe('91');
    const id = `${ALT}LocalityOrArea`;
    expect(e.rules.get(getMapKey(id))!.isMandatory({ id, name: id, value: '' })).toBe(false);
  });
});
