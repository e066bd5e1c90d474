// What the rules of Schedule CG's lower tables read.
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { TABLE_COMPUTED, TABLE_E_TYPED } from './computations';
import { tableFReads } from 'orvane-shared/lib/form-kit/capital-gains/table-f';
import { TABLE_F } from '../../definition/messages-cg-tables';
import { D_DEPOSIT, D_SECTIONS, D_TABLE, D_TOTAL, E_EDIT, LONG_TERM, lossCell, SHORT_TERM } from './ids';
import { CLAIM_READS, GROSS_READS } from './view';

const E_READS = [...GROSS_READS, E_EDIT, ...TABLE_E_TYPED];
const rowCells = (t: string, cells: string[]) => [t, ...cells.map((c) => `${t}.${c}`)];

export const CG_TABLE_READS = declareReads('ITR2', {
  formula: Object.fromEntries(TABLE_COMPUTED.map((c) => [c.id, c.reads])),
  checks: {
    ...Object.fromEntries(TABLE_E_TYPED.map((id) => [id, E_READS])),
    ...Object.fromEntries([...SHORT_TERM, ...LONG_TERM].map((c) => [lossCell('LossRemainSetOff', c), E_READS])),
    ...Object.fromEntries(D_SECTIONS.map((s) => [D_TABLE[s], [...rowCells(D_TABLE[s], ['AmtDeducted']), ...CLAIM_READS]])),
    [D_TOTAL]: [...D_SECTIONS.map((s) => D_TABLE[s]), ...CLAIM_READS],
    ...Object.fromEntries(
      D_SECTIONS.filter((s) => D_DEPOSIT.includes(s)).flatMap((s) => {
        const row = rowCells(D_TABLE[s], ['DateofTransfer', 'AmtDeposited', 'DepositDate', 'AccountNo', 'IFSC', 'DateofPurchase', 'CostofNewResHouse', 'CostofNewAgriLand']);
        return ['DateofPurchase', 'DepositDate', 'IFSC', 'AccountNo', 'AmtDeposited', 'AmtDeducted'].map((c) => [`${D_TABLE[s]}.${c}`, row]);
      }),
    ),
    ...tableFReads(TABLE_F),
  },
});
