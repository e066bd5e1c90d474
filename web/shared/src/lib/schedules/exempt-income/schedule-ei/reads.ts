// What the Schedule EI rules read: the formulas' reads come with their table.
import { declareReads, type SectionReads } from '../../../form-kit/reads';
import { exemptIncomeComputed } from './computations';
import type { ExemptIncomeForm } from './form';
import { regimeReads } from '../../../return-facts/regime';
import { ei, GEN, LAND, LAND_CELLS, LAND_GROUP, OTHERS, TREATY, TREATY_CELLS } from './ids';

const row = ['Category', 'SubCategory', 'OthAmount'].map((c) => `${OTHERS}.${c}`);
const net = ei('NetAgriIncOrOthrIncRule7');

export const declareExemptIncomeReads = (form: ExemptIncomeForm): SectionReads =>
  declareReads(form.form, {
    formula: {
      ...Object.fromEntries(exemptIncomeComputed(form).map((c) => [c.id, c.reads])),
      [`${TREATY}.CountryName`]: [`${TREATY}.CountryCodeExcludingIndia`],
    },
    checks: {
      [LAND_GROUP]: [net],
      [LAND]: [net],
      ...Object.fromEntries(LAND_CELLS.map((id) => [id, [net]])),
      [net]: [LAND, `${LAND}.NameOfDistrict`],
      [`${OTHERS}.Category`]: [...row, GEN.residence],
      [`${OTHERS}.SubCategory`]: [...row, OTHERS, GEN.residence, ...regimeReads(form.regime)],
      [`${OTHERS}.OthAmount`]: row,
      [`${OTHERS}.Description`]: [`${OTHERS}.SubCategory`],
      ...Object.fromEntries(TREATY_CELLS.map((c) => [`${TREATY}.${c}`, [...TREATY_CELLS.map((k) => `${TREATY}.${k}`), GEN.residence]])),
    },
  });
