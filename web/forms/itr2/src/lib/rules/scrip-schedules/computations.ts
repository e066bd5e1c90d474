// The computed fields of Schedules 112A, 115AD and VDA, each with what it reads.
import { FORMULA_DELETE, type FieldElement } from '../../../../../../shared/src/lib/engine/types';
import { rowPrefix } from '../../../../../../shared/src/lib/form-kit/check-kit';
import {
  CONSOLIDATED, ISIN_NOT_REQUIRED, scripAvailability, scripRow, scripTotals, vdaHead, vdaIncome, vdaTotal, type ScripResult, type VdaInput,
} from '../../../../../../shared/src/lib/schedules/capital-gains';
import { categorised, GEN, S112A, S115AD, SCRIP_INPUTS, scripInput, VDA, VDA_TOTAL, type Reader, type ScripSchedule } from './ids';

export interface Computed {
  id: string;
  reads: readonly string[];
  /** `issuer` is the ISIN lookup ("" when unknown). */
  formula: (r: Reader, e: FieldElement, issuer: (isin: string) => string) => unknown;
}

/** The rows hold whole rupees: the products of units and prices are rounded. */
const rounding = (s: ScripSchedule) => ({ roundBalance: s.roundBalance, roundProducts: true });

export const availability = (r: Reader) =>
  scripAvailability({
    fiiFpi: r.s(GEN.fiiFpi), status: r.s(GEN.residence), benefit115H: r.s(GEN.benefit115H),
    categorised112A: categorised(r, S112A), categorised115AD: categorised(r, S115AD),
  });

/** Everything the availability of either schedule reads. */
export const AVAILABILITY_READS = [
  GEN.fiiFpi, GEN.residence, GEN.benefit115H, S112A.rows, `${S112A.rows}.ShareOnOrBefore`, S115AD.rows, `${S115AD.rows}.ShareOnOrBefore`,
];

const clearIfStored = (r: Reader, e: FieldElement) => (r.s(e.name) !== '' ? FORMULA_DELETE : undefined);

function scheduleComputations(s: ScripSchedule): Computed[] {
  const cell = (c: string) => `${s.rows}.${c}`;
  const inRow = (f: (row: string, r: Reader, e: FieldElement, issuer: (isin: string) => string) => unknown): Computed['formula'] => (r, e, issuer) => {
    const row = rowPrefix(e.name, s.rows);
    return row === undefined ? undefined : f(row, r, e, issuer);
  };
  const category = (r: Reader, row: string) => r.s(`${row}.ShareOnOrBefore`);
  const column = (id: string, key: keyof ScripResult): Computed => ({
    id: cell(id),
    reads: SCRIP_INPUTS.map(cell),
    formula: inRow((row, r) => scripRow(scripInput(r, row), rounding(s))[key]),
  });
  const zeroAfter = (id: string): Computed => ({
    id: cell(id),
    reads: [cell('ShareOnOrBefore')],
    formula: inRow((row, r) => (category(r, row) === 'AE' ? 0 : undefined)),
  });
  const totalKey = s === S112A ? 'totals112A' : 'totals115AD';
  const totals = Object.entries(s.totals).map(([col, id]): Computed => ({
    id,
    reads: [...SCRIP_INPUTS.map(cell), ...AVAILABILITY_READS],
    formula: (r) => {
      if (!availability(r)[totalKey]) return 0;
      const rows = r.rows(s.rows).map((_, i) => scripInput(r, `${s.rows}.${i}`));
      const t = scripTotals(rows, rounding(s));
      const by: Record<string, number> = {
        TotSaleValue: t.saleValue, CostAcqWithoutIndx: t.costWithoutIndexation, AcquisitionCost: t.cost,
        LTCGBeforelowerB1B2: t.lowerOfSaleAndFairValue, TotFairMktValueCapAst: t.totalFairValue, ExpExclCnctTransfer: t.expenses,
        TotalDeductions: t.totalDeductions, Balance: t.balance,
      };
      return by[col];
    },
  }));
  return [
    {
      id: cell('ISINCode'),
      reads: [cell('ShareOnOrBefore')],
      formula: inRow((row, r, e) => {
        const c = category(r, row);
        if (c === 'AE') return ISIN_NOT_REQUIRED;
        // A "BE" row needs a real ISIN; one left from "AE" is cleared.
        if (c === 'BE') return r.s(e.name) === ISIN_NOT_REQUIRED ? FORMULA_DELETE : undefined;
        return clearIfStored(r, e);
      }),
    },
    {
      id: cell('ShareUnitName'),
      reads: [cell('ShareOnOrBefore'), cell('ISINCode')],
      formula: inRow((row, r, e, issuer) => {
        const c = category(r, row);
        if (c === 'AE') return CONSOLIDATED;
        if (c === 'BE') {
          const name = issuer(r.s(`${row}.ISINCode`));
          if (name !== '') return name;
          return r.s(e.name) === CONSOLIDATED ? FORMULA_DELETE : undefined;
        }
        return clearIfStored(r, e);
      }),
    },
    zeroAfter('NumSharesUnits'),
    zeroAfter('SalePricePerShareUnit'),
    zeroAfter('FairMktValuePerShareunit'),
    {
      id: cell('TotSaleValue'),
      reads: [cell('ShareOnOrBefore'), cell('NumSharesUnits'), cell('SalePricePerShareUnit')],
      formula: inRow((row, r) => (category(r, row) === 'BE' ? scripRow(scripInput(r, row), rounding(s)).saleValue : undefined)),
    },
    column('TotFairMktValueCapAst', 'totalFairValue'),
    column('LTCGBeforelowerB1B2', 'lowerOfSaleAndFairValue'),
    column('CostAcqWithoutIndx', 'costWithoutIndexation'),
    column('TotalDeductions', 'totalDeductions'),
    column('Balance', 'balance'),
    ...totals,
    { id: s.total, reads: [s.totals.Balance], formula: (r) => r.n(s.totals.Balance) },
  ];
}

const VDA_INPUTS = ['DateofAcquisition', 'DateofTransfer', 'AcquisitionCost', 'ConsidReceived'].map((c) => `${VDA}.${c}`);
const vdaInput = (r: Reader, row: string): VdaInput => ({
  acquired: r.s(`${row}.DateofAcquisition`), transferred: r.s(`${row}.DateofTransfer`),
  cost: r.n(`${row}.AcquisitionCost`), consideration: r.n(`${row}.ConsidReceived`),
});

const vdaComputations: Computed[] = [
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

export const COMPUTED: Computed[] = [...scheduleComputations(S112A), ...scheduleComputations(S115AD), ...vdaComputations];

/** Computed fields the user fills in where the category allows. */
export const USER_FIELDS = new Set(
  [S112A, S115AD].flatMap((s) => ['ISINCode', 'ShareUnitName', 'NumSharesUnits', 'SalePricePerShareUnit', 'FairMktValuePerShareunit', 'TotSaleValue'].map((c) => `${s.rows}.${c}`)),
);
