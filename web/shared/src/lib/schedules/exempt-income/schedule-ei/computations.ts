// The computed fields of Schedule EI, each with what it reads.
import type { FieldElement } from '../../../engine/types';
import { rowPrefix } from '../../../form-kit/check-kit';
import { rowNum, sumRows } from '../../../form-kit/values';
import { netAgriculturalIncome } from '../agricultural';
import { eiTotal } from '../totals';
import type { ExemptIncomeForm } from './form';
import { ptiExemptTotal, PTI_EXEMPT_PARTS } from '../../pass-through/pti';
import { ei, OTHERS, PTI_EXEMPT_NETS, PTI_ROWS, TREATY, type Reader } from './ids';


export interface Computed {
  id: string;
  reads: readonly string[];
  formula: (r: Reader, e: FieldElement) => unknown;
}

/** The computed fields of the form's Schedule EI. */
export function exemptIncomeComputed(form: ExemptIncomeForm): Computed[] {
  const agri = ['GrossAgriRecpt', 'ExpIncAgri', 'UnabAgriLossPrev8'].map(ei);
  const rules78 = form.agriculturalRules7And8;
  const parts = ['InterestInc', 'NetAgriIncOrOthrIncRule7', 'Others', form.treatyTotal, 'PassThrIncNotChrgblTax'].map(ei);
  return [
    ...(rules78 ? [{ id: ei(rules78.field), reads: [rules78.source], formula: (r: Reader) => r.n(rules78.source) }] : []),
    {
      id: ei('NetAgriIncOrOthrIncRule7'),
      reads: [...agri, ...(rules78 ? [ei(rules78.field)] : [])],
      // The portion under rules 7 and 8 adds to the net (nil if a loss).
      formula: (r) => netAgriculturalIncome(r.n(agri[0]) + (rules78 ? r.n(ei(rules78.field)) : 0), r.n(agri[1]), r.n(agri[2])),
    },
    { id: ei('Others'), reads: [OTHERS, `${OTHERS}.OthAmount`], formula: (r) => sumRows(r.rows(OTHERS), 'OthAmount') },
    // A resident's treaty rows are warned about but still counted.
    { id: ei(form.treatyTotal), reads: [TREATY, `${TREATY}.AmountOfIncome`], formula: (r) => sumRows(r.rows(TREATY), 'AmountOfIncome') },
    {
      id: ei('PassThrIncNotChrgblTax'),
      reads: [PTI_ROWS, ...PTI_EXEMPT_NETS],
      formula: (r) => ptiExemptTotal(r.rows(PTI_ROWS).map((row) => PTI_EXEMPT_PARTS.map((p) => rowNum(row, `${p}.NetIncomeLoss`)))),
    },
    {
      id: ei('TotalExemptInc'),
      reads: parts,
      formula: (r) =>
        eiTotal({ interest: r.n(parts[0]), netAgri: r.n(parts[1]), others: r.n(parts[2]), treaty: r.n(parts[3]), passThrough: r.n(parts[4]) }),
    },
  ];
}

/** The row prefix of a treaty cell. */
export const treatyRow = (e: FieldElement) => rowPrefix(e.name, TREATY);
