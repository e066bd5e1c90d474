// The computed fields of Schedule EI, each with what it reads.
import type { FieldElement } from '../../../../../../shared/src/lib/engine/types';
import { rowPrefix } from '../../../../../../shared/src/lib/form-kit/check-kit';
import { rowNum, sumRows } from '../../../../../../shared/src/lib/form-kit/values';
import { eiTotal, netAgriculturalIncome } from '../../../../../../shared/src/lib/schedules/exempt-income';
import { ptiExemptTotal, PTI_EXEMPT_PARTS } from '../../../../../../shared/src/lib/schedules/pass-through/pti';
import { ei, OTHERS, PTI_EXEMPT_NETS, PTI_ROWS, TREATY, type Reader } from './ids';


export interface Computed {
  id: string;
  reads: readonly string[];
  formula: (r: Reader, e: FieldElement) => unknown;
}

const AGRI = ['GrossAgriRecpt', 'ExpIncAgri', 'UnabAgriLossPrev8'].map(ei);
const PARTS = ['InterestInc', 'NetAgriIncOrOthrIncRule7', 'Others', 'IncNotChrgblToTax', 'PassThrIncNotChrgblTax'].map(ei);

export const COMPUTED: Computed[] = [
  { id: ei('NetAgriIncOrOthrIncRule7'), reads: AGRI, formula: (r) => netAgriculturalIncome(r.n(AGRI[0]), r.n(AGRI[1]), r.n(AGRI[2])) },
  { id: ei('Others'), reads: [OTHERS, `${OTHERS}.OthAmount`], formula: (r) => sumRows(r.rows(OTHERS), 'OthAmount') },
  // A resident's treaty rows are warned about but still counted.
  { id: ei('IncNotChrgblToTax'), reads: [TREATY, `${TREATY}.AmountOfIncome`], formula: (r) => sumRows(r.rows(TREATY), 'AmountOfIncome') },
  {
    id: ei('PassThrIncNotChrgblTax'),
    reads: [PTI_ROWS, ...PTI_EXEMPT_NETS],
    formula: (r) => ptiExemptTotal(r.rows(PTI_ROWS).map((row) => PTI_EXEMPT_PARTS.map((p) => rowNum(row, `${p}.NetIncomeLoss`)))),
  },
  {
    id: ei('TotalExemptInc'),
    reads: PARTS,
    formula: (r) =>
      eiTotal({ interest: r.n(PARTS[0]), netAgri: r.n(PARTS[1]), others: r.n(PARTS[2]), treaty: r.n(PARTS[3]), passThrough: r.n(PARTS[4]) }),
  },
];

/** The row prefix of a treaty cell. */
export const treatyRow = (e: FieldElement) => rowPrefix(e.name, TREATY);
