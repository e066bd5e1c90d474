// No label of ITR-3's capital-gains and set-off schedules is only its key
// split into words.
import { staticMapITR3 } from './itr3-definition';

const SCHEDULES = ['ScheduleCGFor23', 'Schedule112A', 'Schedule115AD', 'ScheduleVDA', 'ScheduleCYLA', 'ScheduleBFLA', 'ScheduleCFL'];
/** A key split into words as a label generator would: "NameOfBuyer" gives "Name Of Buyer". */
const keyWords = (key: string) =>
  key.replace(/_/g, ' ').replace(/([a-z])([A-Z0-9])/g, '$1 $2').replace(/([0-9])([A-Za-z])/g, '$1 $2').replace(/([A-Z]+)([A-Z][a-z])/g, '$1 $2').trim();

describe('ITR-3 capital-gains and set-off labels', () => {
  it('no label of Schedule CG, 112A, 115AD, VDA, CYLA, BFLA or CFL is only its key split into words', () => {
    const keyLike = [...staticMapITR3]
      // A schedule's own name ("Schedule VDA") is the printed name, not a made one.
      .filter(([id, f]) => SCHEDULES.includes(id.split('.')[0]) && id.includes('.') && f.JSONTag !== '' && f.JSONTag !== 'NA_Dummy')
      .filter(([id, f]) => {
        const key = id.split('.').at(-1)!;
        const label = String(f.FieldName ?? '').trim();
        return key.length > 3 && label === keyWords(key) && label.includes(' ');
      })
      .map(([id, f]) => `${id}: ${f.FieldName}`);
    expect(keyLike).toEqual([]);
  });
});
