// What the deduction schedules' rules read.
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { GEN } from '../schedule-via/ids';
import { COMPUTED } from './computations';
import { CHECK_UPS, HOUSE, h80, LOANS } from './ids';

const HP = HOUSE.properties;
export const DEDUCTION_SCHEDULE_READS = declareReads('ITR2', {
  formula: Object.fromEntries(COMPUTED.map((c) => [c.id, c.reads])),
  checks: {
    ...Object.fromEntries(CHECK_UPS.map((id) => [id, CHECK_UPS.filter((x) => x !== id)])),
    [h80('ParentsSeniorCitizenFlag')]: [h80('SeniorCitizenFlag')],
    'Schedule80DD.DependentPan': [GEN.pan],
    'Schedule80DD.DependentAadhaar': [GEN.aadhaar],
    'Schedule80DD.Form10IAAckNum': ['Schedule80U.Form10IAAckNum'],
    'Schedule80U.Form10IAAckNum': ['Schedule80DD.Form10IAAckNum'],
    'Schedule80EEA.PropStmpDtyVal': [LOANS['80EEA'].rows],
    ...Object.fromEntries(['80EE', '80EEA'].map((k) => [LOANS[k as '80EE'].total, [HP, `${HP}.${HOUSE.interest}`]])),
  },
});
