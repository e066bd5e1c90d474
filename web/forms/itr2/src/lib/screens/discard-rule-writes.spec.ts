// Back and Discard leave the record as the page found it, what the rules
// wrote into it while the filer typed included: ITR-2's house property
// computes every property's figures into the record as the letable value is
// typed, and Discard puts them back.
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { pressBack } from 'orvane-shared/lib/screens/testing/back-walk';
import { shownAnswers, visitScreens } from 'orvane-shared/lib/screens/testing/screen-visits';
import { ITR2_MOUNT, RESIDENT_RETURN } from './itr2-screen-testing';

const P = 'ScheduleHP.PropertyDetails';
const ROW = `${P}.0`;
const LETABLE = `${ROW}.Rentdetails.AnnualLetableValue`;
const INCOME = `${ROW}.Rentdetails.IncomeOfHP`;
const ADDRESS = { AddrDetail: '12 MG Road', CityOrTownOrDistrict: 'Bengaluru', StateCode: '15', CountryCode: '91', PinCode: 560001 };
const FORM = {
  ...ITR2_MOUNT,
  doc: { ITR: { ITR2: { ...RESIDENT_RETURN.ITR.ITR2, ScheduleHP: { PropertyDetails: [{ HPSNo: 1, IfLetOut: 'L', AddressDetailWithZipCode: ADDRESS, Rentdetails: { AnnualLetableValue: 240000 } }] } } } },
};
const held = () => JSON.stringify(JSONService.engine.record.held);
const stored = (id: string) => JSONService.engine.record.getJsonDataByKey(id);

describe('ITR-2: Discard undoes what the rules wrote while the filer typed', () => {
  it('a letable value typed on a property, Back, Discard: the record and the page as before', async () => {
    const { open } = visitScreens(FORM);
    const page = open(P, ROW);
    const before = held();
    const income = stored(INCOME);
    page.type(LETABLE, '300000');
    // The rule writes the property's figures into the record at once.
    expect(stored(INCOME)).not.toEqual(income);
    expect(await pressBack(page, 'Discard')).toBe(true);
    expect(held()).toBe(before);
    page.leave();
    expect(shownAnswers(open(P, ROW).el)[LETABLE].replace(/,/g, '')).toBe('240000');
  });

  it('the same typed and confirmed: the figures stand, and a later Back changes nothing', async () => {
    const { open } = visitScreens(FORM);
    const page = open(P, ROW);
    page.type(LETABLE, '300000');
    page.click('#screen-confirm');
    const confirmed = held();
    expect(stored(LETABLE)).toBe(300000);
    const again = open(P, ROW);
    expect(await pressBack(again, 'Discard')).toBe(false);
    expect(held()).toBe(confirmed);
  });
});
