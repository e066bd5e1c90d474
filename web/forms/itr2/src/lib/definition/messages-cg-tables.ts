// Message texts of Schedule CG's lower tables (C to F), by field id (see messages.ts).
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import { tableFMessages, type TableFForm } from 'orvane-shared/lib/form-kit/capital-gains/table-f';
import { D_DEPOSIT, D_TABLE, LONG_TERM, lossCell, SET_OFF_CELLS, setOffCell, SHORT_TERM } from '../rules/schedule-cg-tables/ids';

export const CG_TABLE_TEXTS = {
  cell: 'Amount of set off claimed cannot exceed amount available for set off',
  row: 'Sum of amount of set off claimed cannot exceed the income available for set off.',
  column: 'Sum of amount of set off claimed cannot exceed the losses available for set off.',
  shortTermLeft: 'Entire short term capital loss is not set off with income available for set off',
  longTermLeft: 'Entire Long term capital loss is not set off with income available for set off',
  transferAfterYear: 'Date should not be after 31st March 2026',
  transferAfterYearDot: 'Date should not be after 31st March 2026.',
  transferAfterYear54EC: 'Date of transfer of original asset cannot be after 31st march 2026.',
  transferAfterToday54EC: 'Date of transfer of original asset cannot be after System Date',
  purchaseAfterToday: 'Date should not be after system date',
  afterToday: 'Date cannot be after system date',
  investmentAfterToday54EC: 'Date of investment cannot be after system date',
  ifsc: 'Please enter a valid IFSC in Schedule Part B TTI in point 18',
  account: 'Please Enter Valid input',
  tenCrore: (s: string) => `Please ensure Amount of deduction in section ${s} cannot exceed Rs. 10 crore`,
  fiftyLakh: 'The value should not exceeds Rs. 50 Lakhs',
  tableD: (s: string) => `Please ensure the total of Deduction u/s ${s} must match the same in Table D`,
  tableF: [
    'In Schedule CG, Table F Sl. No. 1 the breakup of all the quarters is not equal to the value from item 3iiib of schedule BFLA',
    'In Schedule CG, Table F Sl. No. 2 the breakup of all the quarters is not equal to the value from item 3iv of schedule BFLA',
    'In Schedule CG, Table F Sl. No. 3 the breakup of all the quarters is not equal to the value from item 3v of schedule BFLA',
    'In Schedule CG, Table F Sl. No. 4 the breakup of all the quarters is not equal to the value from item 3vi of schedule BFLA',
    'In Schedule CG,Table F Sl no.5 breakup of all the quarters should be equal to value from item 3vii of schedule BFLA',
    'In Schedule CG, Table F Sl. No. 6 the breakup of all the quarters is not equal to the value from item 3iii of schedule BFLA',
    'In Schedule CG, table F Sl. No. 7 the breakup of all the quarters is not equal to the value at Sl. No. C2',
  ],
  vdaSI:
    'Please ensure that the Total of the values in table F7 in sheet CG for Capital gains on transfer of Virtual Digital Asset taxable at the rate of 30% is equal to value mentioned in schedule SI',
};
const T = CG_TABLE_TEXTS;

/** ITR-2's Table F: its texts name ITR-2's BFLA items, and row 7 is also held to Schedule SI's 5BBH income. */
export const TABLE_F: TableFForm = { texts: T.tableF, vdaOnEachPeriod: false, vdaSI: T.vdaSI };

const dates = (s: keyof typeof D_TABLE): Record<string, FieldMessagesSpec> => {
  const t = D_TABLE[s];
  const transfer = s === '54EC' ? [T.transferAfterYear54EC, T.transferAfterToday54EC] : [s === '54F' || s === '115F' ? T.transferAfterYearDot : T.transferAfterYear];
  const out: Record<string, FieldMessagesSpec> = { [`${t}.DateofTransfer`]: { v: transfer } };
  if (D_DEPOSIT.includes(s)) {
    out[`${t}.DateofPurchase`] = { v: [T.purchaseAfterToday] };
    out[`${t}.DepositDate`] = { v: [T.afterToday] };
    out[`${t}.IFSC`] = { v: [T.ifsc] };
    out[`${t}.AccountNo`] = { v: [T.account] };
  } else {
    out[`${t}.DateofInvestment`] = { v: [s === '54EC' ? T.investmentAfterToday54EC : T.afterToday] };
  }
  const limit = s === '54' || s === '54F' || s === '54EC' ? [T.tenCrore(s)] : [];
  out[`${t}.AmtDeducted`] = { v: limit };
  out[t] = { v: [T.tableD(s)] };
  if (s === '54EC') out[`${t}.AmtInvested`] = { v: [T.fiftyLakh] };
  return out;
};

export const CG_TABLE_MESSAGES: Record<string, FieldMessagesSpec> = {
  ...Object.fromEntries(SET_OFF_CELLS.map(([row, col]) => [setOffCell(row, col), { v: [T.cell, T.row, T.column] }])),
  ...Object.fromEntries(SHORT_TERM.map((c) => [lossCell('LossRemainSetOff', c), { v: [T.shortTermLeft] }])),
  ...Object.fromEntries(LONG_TERM.map((c) => [lossCell('LossRemainSetOff', c), { v: [T.longTermLeft] }])),
  ...Object.assign({}, ...(Object.keys(D_TABLE) as Array<keyof typeof D_TABLE>).map(dates)),
  ...tableFMessages(TABLE_F),
};

