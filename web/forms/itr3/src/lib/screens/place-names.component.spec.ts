// ITR-3's pages read a saved state or country as its name: the contact's
// card on Part A General, the rows of the salary and treaty lists.
import { fullReturn } from 'orvane-shared/lib/screens/testing/page-reading';
import { placeNameSpecs } from 'orvane-shared/lib/screens/testing/place-names';
import { ITR3_MOUNT } from './itr3-screen-testing';

describe('ITR-3 states and countries by name', () =>
  placeNameSpecs({ ...ITR3_MOUNT, doc: fullReturn('ITR3') }, [
    { kind: 'a card', page: 'PartA_GEN', field: 'PartA_GEN1.PersonalInfo.Address.StateCode', code: '09', shows: 'Delhi' },
    { kind: 'a card', page: 'PartA_GEN', field: 'PartA_GEN1.PersonalInfo.Address.CountryCode', code: '91', shows: 'INDIA' },
    { kind: 'a row list', page: 'ScheduleS', field: 'ScheduleS.Salaries.0.AddressDetail.StateCode', code: '09', shows: 'Delhi' },
    { kind: 'a row list', page: 'ScheduleCGFor23.ScheduleCGFor23_Gr213', field: 'ScheduleCGFor23.ShortTermCapGainFor23.NRICgDTAA.NRIDTAADtls.0.CountryCodeExcludingIndia', code: '1', shows: 'CANADA' },
  ]));
