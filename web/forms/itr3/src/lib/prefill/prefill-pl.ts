// Part A - P & L's pre-fill: the presumptive business lists and the goods
// carriages (without their incomes) from the last return filed.
import type { CopyLine } from '../../../../../shared/src/lib/form-kit/prefill-kit';

const PL = 'PARTA_PL';
const list = (key: string, code: string): CopyLine => ({
  to: `${PL}.${key}`, from: `lastFiledITR.${key[0].toLowerCase()}${key.slice(1)}`, rows: true, lower: [code, 'NameOfBusiness', 'Description'],
});

export const PL_PREFILL_LINES: readonly CopyLine[] = [
  list('NatOfBus44AD', 'CodeAD'),
  list('NatOfBus44ADA', 'CodeADA'),
  list('NatOfBus44AE', 'CodeAE'),
  { to: `${PL}.GoodsDtlsUs44AE`, from: 'lastFiledITR.goodsDtlsUs44AE', rows: true, lower: ['RegNumberGoodsCarriage', 'OwnedLeasedHiredFlag', 'TonnageCapacity', 'HoldingPeriod'] },
];
