// What the Schedule EI rules read: the formulas' reads come with their table.
import { declareReads } from '../../../../../../shared/src/lib/form-kit/reads';
import { COMPUTED } from './computations';
import { ei, GEN, LAND, LAND_CELLS, LAND_GROUP, OTHERS, TREATY, TREATY_CELLS } from './ids';

const row = ['Category', 'SubCategory', 'OthAmount'].map((c) => `${OTHERS}.${c}`);
const net = ei('NetAgriIncOrOthrIncRule7');

export const SCHEDULE_EI_READS = declareReads('ITR2', {
  formula: {
    ...Object.fromEntries(COMPUTED.map((c) => [c.id, c.reads])),
    [`${TREATY}.CountryName`]: [`${TREATY}.CountryCodeExcludingIndia`],
  },
  checks: {
    [LAND_GROUP]: [net],
    [LAND]: [net],
    ...Object.fromEntries(LAND_CELLS.map((id) => [id, [net]])),
    [net]: [LAND, `${LAND}.NameOfDistrict`],
    [`${OTHERS}.Category`]: [...row, GEN.residence],
    [`${OTHERS}.SubCategory`]: [...row, OTHERS, GEN.residence, GEN.optOut],
    [`${OTHERS}.OthAmount`]: row,
    [`${OTHERS}.Description`]: [`${OTHERS}.SubCategory`],
    ...Object.fromEntries(TREATY_CELLS.map((c) => [`${TREATY}.${c}`, [...TREATY_CELLS.map((k) => `${TREATY}.${k}`), GEN.residence]])),
  },
});
