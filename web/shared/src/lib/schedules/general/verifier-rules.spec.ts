import { sayByNumber } from './say';
import { capacityFault, type CapacityFault, type VerifierSpec } from './verifier-rules';

const spec = (status: boolean, lastFailingWins: boolean): VerifierSpec => ({
  dob: 'dob', pan: 'pan', repFlag: 'rep', status: status ? 'status' : undefined,
  minorBornFrom: '2008-04-01', say: sayByNumber({}), lastFailingWins,
});

describe('the verifier\'s capacity', () => {
  it.each<[string, Record<string, string>, string, boolean, boolean, CapacityFault | undefined]>([
    // [case, data, capacity, holds a status, last failing wins, fault]
    ['representative without the answer', { rep: 'N' }, 'R', false, false, 'repWithoutFlag'],
    ['self while a representative files', { rep: 'Y' }, 'S', false, false, 'flagWithoutRep'],
    ['a minor as self', { rep: 'N', dob: '2008-04-01' }, 'S', false, false, 'minorSelf'],
    ['born the day before, as self', { rep: 'N', dob: '2008-03-31' }, 'S', false, false, undefined],
    ['a minor as self while a representative files, first told', { rep: 'Y', dob: '2010-05-01' }, 'S', false, false, 'flagWithoutRep'],
    ['a minor as self while a representative files, last told', { rep: 'Y', dob: '2010-05-01' }, 'S', true, true, 'minorSelf'],
    ['a HUF as self while a representative files, last told', { rep: 'Y', status: 'H' }, 'S', true, true, 'hufNotKarta'],
    ['a HUF as self while a representative files, first told', { rep: 'Y', status: 'H' }, 'S', true, false, 'flagWithoutRep'],
    ['an individual as Karta', { rep: 'N', status: 'I' }, 'K', true, false, 'individualNotSelf'],
    ['a firm as Partner', { rep: 'N', status: 'F' }, 'P', true, false, undefined],
    ['a firm as self', { rep: 'N', status: 'F' }, 'S', true, false, 'firmNotPartner'],
    ['no status held: Karta is not judged by status', { rep: 'N', status: 'I' }, 'K', false, false, undefined],
  ])('%s', (_case, data, capacity, status, last, fault) => {
    expect(capacityFault(spec(status, last), (id) => data[id] ?? '', capacity)).toBe(fault);
  });
});
