// Schedule VI-A's notes that explain a limit or a condition, as the shipped English file
// carries them, each beside a field of the schedule.
import { readFileSync } from 'node:fs';
import { staticMapITR3 } from '../../definition/itr3-definition';
import { VIA_NOTES } from './texts';

const notes = JSON.parse(readFileSync('forms/itr3/assets/orvane-live-26/i18n/ITR3/en.json', 'utf8')).itr3.form.notes;
const C = 'schedulevia_usrdeductundchapvia_';

describe('ITR-3 Schedule VI-A notes', () => {
  it.each([
    ['80GG', 'schedulevia_deductundchapvia_section80gg',
      'Maximum amount of deduction in this field cannot exceed Rs. 60000.\nPlease submit form 10BA to claim deduction. In case of failure, deduction will not be allowed.'],
    ['80TTA', `${C}section80tta`, 'Deduction u/s 80TTA shall be allowed from Interest from Saving Bank under Income from Other Sources'],
    ['80TTB', `${C}section80ttb`,
      'Deduction u/s 80TTB shall be allowed from Interest from Saving Bank and from Deposits (Bank/ Post Office/ Co-operative)  under Income from Other Sources'],
    ['80QQB', `${C}section80qqb`, 'Deduction u/s 80QQB shall be allowed from Income from Other Sources or Profit & Loss'],
    ['80RRB', `${C}section80rrb`, 'Deduction u/s 80RRB shall be allowed from Income from Other Sources or Profit & Loss'],
    ['80JJAA', `${C}section80jjaa`, "If section is selected as 139(4), then please claim 80JJAA related to AY's where the return of income is filed within due date u/s 139(1)"],
    ['80CCH', `${C}anyothsec80cch`, 'Deduction under section 80CCH can only be selected, if user has enrolled into the Agnipath Scheme'],
    ['80DDB type', `${C}section80ddbusrtype`, '1. Self or Dependent = Maximum limit Rs. 40,000\n2. Self or Dependent(Senior Citizen) = Maximum limit Rs. 1,00,000'],
    ['80U', `${C}section80u`, '1. Self with Disability = Maximum limit Rs. 75,000\n2. Self with Severe disability = Maximum limit Rs. 1,25,000'],
    ['80DD in its schedule', 'schedule80dd_deductionamount',
      '1. Dependent person with Disability = Maximum limit Rs. 75,000\n2. Dependent person with Severe disability = Maximum limit Rs. 1,25,000'],
  ])('%s', (_name, key, text) => expect(notes[key]).toBe(text));

  it('every note stands beside a field of the schedule', () => {
    const keys = new Set([...staticMapITR3.keys()].map((id) => id.toLowerCase().replace(/\./g, '_')));
    expect(Object.keys(VIA_NOTES).filter((k) => !keys.has(k))).toEqual([]);
  });
});
