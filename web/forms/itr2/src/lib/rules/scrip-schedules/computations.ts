// The computed fields of Schedule VDA, each with what it reads (the scrip
// schedules' are the shared scrip rules').
import { FORMULA_DELETE, type FieldElement } from '../../../../../../shared/src/lib/engine/types';
import { rowPrefix } from '../../../../../../shared/src/lib/form-kit/check-kit';
import { vdaHead, vdaIncome, vdaTotal, type VdaInput } from '../../../../../../shared/src/lib/schedules/capital-gains';
import { VDA, VDA_TOTAL, type Reader } from './ids';

export interface Computed {
  id: string;
  reads: readonly string[];
  formula: (r: Reader, e: FieldElement) => unknown;
}

const clearIfStored = (r: Reader, e: FieldElement) => (r.s(e.name) !== '' ? FORMULA_DELETE : undefined);

const VDA_INPUTS = ['DateofAcquisition', 'DateofTransfer', 'AcquisitionCost', 'ConsidReceived'].map((c) => `${VDA}.${c}`);
const vdaInput = (r: Reader, row: string): VdaInput => ({
  acquired: r.s(`${row}.DateofAcquisition`), transferred: r.s(`${row}.DateofTransfer`),
  cost: r.n(`${row}.AcquisitionCost`), consideration: r.n(`${row}.ConsidReceived`),
});

export const COMPUTED: Computed[] = [
  {
    id: `${VDA}.HeadUndIncTaxed`,
    reads: VDA_INPUTS,
    formula: (r, e) => {
      const row = rowPrefix(e.name, VDA);
      if (row === undefined) return undefined;
      return vdaHead(vdaInput(r, row)) === 'CG' ? 'CG' : clearIfStored(r, e);
    },
  },
  {
    id: `${VDA}.IncomeFromVDA`,
    reads: VDA_INPUTS.slice(2),
    formula: (r, e) => {
      const row = rowPrefix(e.name, VDA);
      return row === undefined ? undefined : vdaIncome(vdaInput(r, row));
    },
  },
  {
    id: VDA_TOTAL,
    reads: [VDA, ...VDA_INPUTS],
    formula: (r) => vdaTotal(r.rows(VDA).map((_, i) => vdaInput(r, `${VDA}.${i}`))),
  },
];
