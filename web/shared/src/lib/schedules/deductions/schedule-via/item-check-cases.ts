// One table of the item checks' cases that each return laid out item by item runs through its
// own rules and words: the value stored at a field, the check run on it, and the refusal wanted
// (or none); named by form, where a form's rules truly answer otherwise. A second table holds
// what the rules make of a field over a record: editable, mandatory, the value the pass leaves.
import type { ItemRefusal } from './item-checks';
import { ITEM_SCHEDULES as S, itemLoanRows, PREMIUM_TABLES } from './items';

export type ItemForm = 'ITR1' | 'ITR4';

export interface ItemCheckCase {
  name: string;
  /** The record before the check, the checked value stored at `field` among it. */
  inputs: Record<string, unknown>;
  field: string;
  on: 'change' | 'save';
  /** The value the page sends, where it is not the one the pass left at `field`. */
  sent?: string;
  want: ItemRefusal | '';
  /** The loan section or the premium table's serial the message names. */
  of?: string;
  differs?: Partial<Record<ItemForm, { want: ItemRefusal | ''; why: string }>>;
}

const PAN = 'Personal_Information.Profile.PAN';
const OWN_PAN = 'ABCPE1234F';
const ACK = '123456789012345';
const loan = (date: string, amount: number) => ({ LoanTknFrom: 'B', BankOrInstnName: 'Bank', LoanAccNoOfBankOrInstnRefNo: 'ACC1', DateofLoan: date, TotalLoanAmt: amount });
const premium = PREMIUM_TABLES[1]!;

export const ITEM_CHECK_CASES: readonly ItemCheckCase[] = [
  {
    name: 'an insurance premium of 0 in table 1b', field: `${premium.rows}.0.HealthInsAmt`, on: 'change', want: 'premium', of: '1b',
    inputs: { [S.health + 'SeniorCitizenFlag']: 'Y', [premium.rows]: [{ InsurerName: 'I', PolicyNo: 'P', HealthInsAmt: 0 }] },
  },
  { name: "the dependant's PAN is the taxpayer's", inputs: { [PAN]: OWN_PAN, [S.dd + 'DependentPan']: OWN_PAN }, field: S.dd + 'DependentPan', on: 'change', want: 'dependentPan' },
  { name: "another dependant's PAN", inputs: { [PAN]: OWN_PAN, [S.dd + 'DependentPan']: 'ABCPF1234G' }, field: S.dd + 'DependentPan', on: 'change', want: '' },
  {
    name: 'one Form 10IA for 80DD and 80U', field: S.u + 'Form10IAAckNum', on: 'change', want: 'ackSame',
    inputs: { [S.dd + 'TypeOfDisability']: '1', [S.u + 'TypeOfDisability']: '1', [S.dd + 'Form10IAAckNum']: ACK, [S.u + 'Form10IAAckNum']: ACK },
  },
  {
    name: 'a Form 10IA with the second type of disability', field: S.u + 'Form10IAAckNum', on: 'save', want: 'ackType', sent: ACK,
    inputs: { [S.u + 'TypeOfDisability']: '2', [S.u + 'Form10IAAckNum']: ACK },
  },
  {
    name: 'a Form 10IA left with the second type is cleared, none is left to refuse', field: S.u + 'Form10IAAckNum', on: 'save', want: '',
    inputs: { [S.u + 'TypeOfDisability']: '2', [S.u + 'Form10IAAckNum']: ACK },
  },
  { name: 'Form 10BA without a rent claimed', inputs: { [S.gg10BA]: ACK }, field: S.gg10BA, on: 'save', want: 'gg10BA' },
  {
    name: 'an 80EE loan sanctioned before its window', field: `${itemLoanRows('80EE')}.0.DateofLoan`, on: 'change', want: 'loanDate', of: '80EE',
    inputs: { [itemLoanRows('80EE')]: [loan('2016-03-31', 3000000)] },
  },
  {
    name: 'an 80EE loan above 35 lakh', field: `${itemLoanRows('80EE')}.0.TotalLoanAmt`, on: 'change', want: 'loanCap', of: '80EE',
    inputs: { [itemLoanRows('80EE')]: [loan('2016-06-01', 3500001)] },
  },
  {
    name: 'an 80EE loan of 35 lakh', field: `${itemLoanRows('80EE')}.0.TotalLoanAmt`, on: 'change', want: '',
    inputs: { [itemLoanRows('80EE')]: [loan('2016-06-01', 3500000)] },
  },
  {
    name: 'an 80E loan of 0', field: `${itemLoanRows('80E')}.0.TotalLoanAmt`, on: 'change', want: 'loanAmount', of: '80E',
    inputs: { [itemLoanRows('80E')]: [loan('2020-06-01', 0)] },
  },
  { name: "80EEA's stamp value without a loan", inputs: { [S.stamp]: 100 }, field: S.stamp, on: 'change', want: 'stampNoLoan' },
  {
    name: "80EEA's stamp value above 45 lakh", field: S.stamp, on: 'change', want: 'stampCap',
    inputs: { [S.stamp]: 4500001, [itemLoanRows('80EEA')]: [loan('2020-06-01', 3000000)] },
  },
  {
    name: "the political party's PAN is the taxpayer's", field: `${S.ggcRows}.0.PoliticalPartyPAN`, on: 'change', want: 'partySelf',
    inputs: { [PAN]: OWN_PAN, [S.ggcRows]: [{ PoliticalPartyPAN: OWN_PAN, ContributionAmountGrp: { DonationAmtOtherMode: 1000 } }] },
  },
];

export interface ItemStateCase {
  name: string;
  inputs: Record<string, unknown>;
  field: string;
  /** Whether the field is editable, whether it is mandatory, or the value the pass leaves in it. */
  ask: 'editable' | 'mandatory' | 'held';
  want: boolean | string;
}

const ack = (base: string, type: string) => ({ [base + 'TypeOfDisability']: type, [base + 'Form10IAAckNum']: ACK });

export const ITEM_STATE_CASES: readonly ItemStateCase[] = [
  ...([[S.dd, '80DD'], [S.u, '80U']] as const).flatMap(([base, s]): ItemStateCase[] => [
    { name: `${s}: the first type asks for the Form 10IA`, inputs: ack(base, '1'), field: base + 'Form10IAAckNum', ask: 'mandatory', want: true },
    { name: `${s}: the first type opens the Form 10IA`, inputs: ack(base, '1'), field: base + 'Form10IAAckNum', ask: 'editable', want: true },
    { name: `${s}: the first type keeps the Form 10IA`, inputs: ack(base, '1'), field: base + 'Form10IAAckNum', ask: 'held', want: ACK },
    { name: `${s}: the second type closes the Form 10IA`, inputs: ack(base, '2'), field: base + 'Form10IAAckNum', ask: 'editable', want: false },
    { name: `${s}: the second type asks for no Form 10IA`, inputs: ack(base, '2'), field: base + 'Form10IAAckNum', ask: 'mandatory', want: false },
    { name: `${s}: the second type clears the Form 10IA`, inputs: ack(base, '2'), field: base + 'Form10IAAckNum', ask: 'held', want: '' },
    { name: `${s}: no type, no Form 10IA asked`, inputs: {}, field: base + 'Form10IAAckNum', ask: 'mandatory', want: false },
    { name: `${s}: an empty block asks for no type`, inputs: {}, field: base + 'TypeOfDisability', ask: 'mandatory', want: false },
    { name: `${s}: a nature of disability asks for the type`, inputs: { [base + 'NatureOfDisability']: '1' }, field: base + 'TypeOfDisability', ask: 'mandatory', want: true },
    { name: `${s}: a UDID number asks for the type`, inputs: { [base + 'UDIDNum']: 'AB1234567890123456' }, field: base + 'TypeOfDisability', ask: 'mandatory', want: true },
  ]),
  { name: "80DD: the dependant's PAN asks for the type", inputs: { [S.dd + 'DependentPan']: 'ABCPF1234G' }, field: S.dd + 'TypeOfDisability', ask: 'mandatory', want: true },
];

/** Each case as `form` should answer it: [name, case, the refusal wanted of this form]. */
export function itemCheckCaseRows(form: ItemForm): Array<[string, ItemCheckCase, ItemRefusal | '']> {
  return ITEM_CHECK_CASES.map((c) => [c.name, c, c.differs?.[form]?.want ?? c.want]);
}

/** The value stored at a case's field (its row's cell, where the field is in a table). */
export function storedAt(c: ItemCheckCase): unknown {
  if (c.field in c.inputs) return c.inputs[c.field];
  const m = /^(.*)\.(\d+)\.(.+)$/.exec(c.field);
  if (!m) return undefined;
  const row = (c.inputs[m[1]!] as Array<Record<string, unknown>> | undefined)?.[Number(m[2])];
  return m[3]!.split('.').reduce<unknown>((v, k) => (v as Record<string, unknown> | undefined)?.[k], row);
}
