// ITR-4's personal-information page reads the contact's saved state and
// country on its card as their names.
import { fullReturn } from 'orvane-shared/lib/screens/testing/page-reading';
import { placeNameSpecs } from 'orvane-shared/lib/screens/testing/place-names';
import { ITR4_VISITED } from './itr4-screen-testing';

const ADDRESS = 'Personal_Information.Contact.Address.AddressDetails';

describe('ITR-4 states and countries by name', () =>
  placeNameSpecs({ ...ITR4_VISITED, doc: fullReturn('ITR4') }, [
    { kind: 'a card', page: 'Personal_Information', field: `${ADDRESS}.StateCode`, code: '09', shows: 'Delhi' },
    { kind: 'a card', page: 'Personal_Information', field: `${ADDRESS}.CountryCode`, code: '91', shows: 'INDIA' },
  ]));
