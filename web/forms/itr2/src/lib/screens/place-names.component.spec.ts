// ITR-2's pages read a saved state or country as its name: Part A's read-only
// secondary address, the rows of the foreign-asset and house-property lists,
// a treaty row of Schedule TR drawn in place.
import { fullReturn } from 'orvane-shared/lib/screens/testing/page-reading';
import { placeNameSpecs } from 'orvane-shared/lib/screens/testing/place-names';
import { ITR2_MOUNT } from './itr2-screen-testing';

describe('ITR-2 states and countries by name', () =>
  placeNameSpecs({ ...ITR2_MOUNT, doc: fullReturn('ITR2') }, [
    { kind: 'a read-only field', page: 'PartA_GEN1', field: 'PartA_GEN1.PersonalInfo.AlternateAddress.StateCode', code: '19', shows: 'Maharashtra' },
    { kind: 'a row list', page: 'ScheduleFA', field: 'ScheduleFA.DetailsForiegnBank.0.CountryCodeExcludingIndia', code: '2', shows: 'UNITED STATES OF AMERICA' },
    { kind: 'a row list', page: 'ScheduleHP', field: 'ScheduleHP.PropertyDetails.0.AddressDetailWithZipCode.CountryCode', code: '91', shows: 'INDIA' },
    { kind: 'a grid drawn in place', page: 'ScheduleTR1', field: 'ScheduleTR1.ScheduleTR.0.CountryCodeExcludingIndia', code: '2', shows: 'UNITED STATES OF AMERICA' },
  ]));
