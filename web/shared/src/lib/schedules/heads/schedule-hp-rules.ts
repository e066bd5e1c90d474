// Schedule HP: each property's rent lines (a) to (k) from the shared
// house-property head, co-owners and tenants, and the head's total.
import { addressReads, addressRules } from '../../form-kit/address-rules';
import { mergeAll, mergeOverrides } from '../../form-kit/check-kit';
import { declareReads } from '../../form-kit/reads';
import { askedOf, err, num, str, type FormRuleContext, type RuleOverrides } from '../../form-kit/rule-kit';
import { rowNum, rowText, type Row } from '../../form-kit/values';
import {
  ownShare, propertiesFigures, SELF_OCCUPIED_INTEREST_LIMIT, SELF_OCCUPIED_MAX_PROPERTIES, type PropertyFigures,
} from './house-property';
import { pos } from '../../tax/rounding';
import { PROPERTY_ADDRESS } from './salary-hp-addresses';
import { propertySerialRule } from './property-serials';
import { rowAt, rowsOf, type SalaryHpForm, regimeChosen, regimeIn, regimeReadsOf } from './salary-hp-reads';

export const P = 'ScheduleHP.PropertyDetails';
const R = `${P}.Rentdetails`;
const LOANS = `${R}.Section24B.Section24BDtls`;
const CO = `${P}.CoOwners`;
const TEN = `${P}.TenantDetails`;
/** The pass-through rows' house-property income; read as 0 while that schedule computes nothing. */
const PTI = 'SchedulePTI.SchedulePTIDtls';
const PTI_HP = `${PTI}.IncFromHP.NetIncomeLoss`;

/** Cells written by the property pass, and the figure each takes. */
const OUTPUTS: ReadonlyArray<readonly [string, (f: PropertyFigures) => number]> = [
  ['TotalUnrealizedAndTax', (f) => f.unrealizedAndTax],
  ['BalanceALV', (f) => f.balance],
  ['AnnualOfPropOwned', (f) => f.annualValueOwned],
  ['ThirtyPercentOfBalance', (f) => f.thirtyPercent],
  ['TotalDeduct', (f) => f.totalDeduction],
  ['IncomeOfHP', (f) => f.income],
];
const inputsOfPass = (sf: SalaryHpForm) => [
  P, `${P}.IfLetOut`, `${P}.AsseseeShareProperty`, `${R}.AnnualLetableValue`, `${R}.RentNotRealized`, `${R}.LocalTaxes`,
  `${R}.ArrearsUnrealizedRentRcvd`, `${R}.Section24B.TotalInterestUs24B`, ...regimeReadsOf(sf),
];

/** Records the schedule's reads for the form `sf`; each form calls it once. */
export function declareHouseReads(sf: SalaryHpForm): void {
  const INPUTS = inputsOfPass(sf);
  declareReads(sf.form, {
    formula: {
      ...Object.fromEntries(OUTPUTS.map(([k]) => [`${R}.${k}`, INPUTS])),
      [`${R}.IntOnBorwCap`]: INPUTS,
      [`${R}.Section24B.TotalInterestUs24B`]: [P, LOANS, `${LOANS}.InterestUs24B`],
      [`${P}.AsseseeShareProperty`]: [P, `${P}.PropCoOwnedFlg`, CO, `${CO}.PercentShareProperty`],
      [`${CO}.CoOwnersSNo`]: [P, CO],
      [`${TEN}.TenantSNo`]: [P, TEN],
      'ScheduleHP.PassThroghIncome': [PTI, PTI_HP],
      'ScheduleHP.TotalIncomeChargeableUnHP': [P, `${R}.IncomeOfHP`, 'ScheduleHP.PassThroghIncome'],
    },
    checks: {
      [`${P}.IfLetOut`]: [P],
      [`${R}.RentNotRealized`]: [`${R}.AnnualLetableValue`],
      [`${R}.LocalTaxes`]: [`${R}.AnnualLetableValue`],
      [`${R}.AnnualLetableValue`]: [`${P}.IfLetOut`],
      ...(sf.checksHpRows ? { [`${CO}.PAN_CoOwner`]: [`${CO}.Aadhaar_CoOwner`], [`${CO}.Aadhaar_CoOwner`]: [`${CO}.PAN_CoOwner`] } : {}),
    },
  });
  declareReads(sf.form, addressReads(PROPERTY_ADDRESS));
}

const at = (id: string) => rowAt(id, P);
/** "A.B.2.C" -> "A.B.2": the row of a cell. */
const parentOf = (id: string) => id.slice(0, id.lastIndexOf('.'));
/** A 24(b) loan's amount and its interest are refused at 0 (left empty they are the table's to ask for). */
function loanRowRules(prior: Record<string, RuleOverrides>): Record<string, RuleOverrides> {
  const atZero = (c: string) => ({
    ...prior[`${LOANS}.${c}`],
    checks: (e: { value: unknown }) => (str(e.value) !== '' && num(e.value) === 0 ? err(`${LOANS}.${c}`, 1) : undefined),
  });
  return { [`${LOANS}.TotalLoanAmt`]: atZero('TotalLoanAmt'), [`${LOANS}.InterestUs24B`]: atZero('InterestUs24B') };
}

export function scheduleHpRules(ctx: FormRuleContext, sf: SalaryHpForm): Record<string, RuleOverrides> {
  const out: Record<string, RuleOverrides> = {};
  const rows = () => rowsOf(ctx, P);
  const rowOfId = (id: string): Row => rows()[at(id)?.index ?? -1] ?? {};
  const typeOf = (id: string) => rowText(rowOfId(id), 'IfLetOut');
  const readOnly = { isEditable: () => false };

  const inputsOf = (r: Row) => ({
    type: rowText(r, 'IfLetOut'),
    letableValue: rowNum(r, 'Rentdetails.AnnualLetableValue'),
    rentNotRealized: rowNum(r, 'Rentdetails.RentNotRealized'),
    localTaxes: rowNum(r, 'Rentdetails.LocalTaxes'),
    share: rowText(r, 'PropCoOwnedFlg') === 'YES' ? rowNum(r, 'AsseseeShareProperty') : 100,
    interestClaimed: rowNum(r, 'Rentdetails.Section24B.TotalInterestUs24B'),
    arrears: rowNum(r, 'Rentdetails.ArrearsUnrealizedRentRcvd'),
  });
  /**
   * The self-occupied limit runs across the rows, so a change in one property
   * can move another's interest: every computed cell of every row is written
   * at once, and each cell's formula returns its own row's figure.
   */
  const pass = (id: string): Record<string, number> => {
    const list = rows();
    const figures = propertiesFigures(list.map(inputsOf), regimeIn(sf, ctx));
    const own = at(id)?.index ?? -1;
    // What the pass gives the id's own row: its formula returns that, not a
    // reread, since the page may still show the value from before.
    const mine: Record<string, number> = {};
    list.forEach((r, i) => {
      const f = figures[i];
      const write = (k: string, v: number) => {
        ctx.setData(`${P}.${i}.Rentdetails.${k}`, v);
        if (i === own) mine[k] = v;
      };
      const interest = interestOf(f, r);
      if (interest !== undefined) write('IntOnBorwCap', interest);
      const held = interest ?? rowNum(r, 'Rentdetails.IntOnBorwCap');
      const deduct = pos(f.thirtyPercent) + pos(held);
      for (const [k, get] of OUTPUTS) {
        // A self-occupied property has no rent lines (they are not shown).
        if (rowText(r, 'IfLetOut') === 'S' && k !== 'TotalDeduct' && k !== 'IncomeOfHP') continue;
        write(k, k === 'TotalDeduct' ? deduct : k === 'IncomeOfHP' ? f.annualValueOwned - deduct + inputsOf(r).arrears : get(f));
      }
    });
    return mine;
  };
  // A let-out or deemed property without letable value keeps what it holds; so does a self-occupied one
  // while no regime is chosen (each regime gives it its own interest).
  const interestOf = (f: PropertyFigures, r: Row): number | undefined => {
    if (rowText(r, 'IfLetOut') === 'S') return regimeChosen(sf, ctx) === undefined ? undefined : f.interest;
    return rowNum(r, 'Rentdetails.AnnualLetableValue') <= 0 ? undefined : f.interest;
  };

  for (const [k] of OUTPUTS) {
    out[`${R}.${k}`] = { ...readOnly, Formula: (e) => pass(e.id)[k] ?? num(ctx.getData(e.id)) };
  }
  out[`${R}.IntOnBorwCap`] = {
    ...readOnly,
    Formula: (e) => pass(e.id)['IntOnBorwCap'] ?? (ctx.getData(e.id) === '' ? undefined : num(ctx.getData(e.id))),
    saveValidation: (e) => {
      if (typeOf(e.id) !== 'S' || num(e.value) <= SELF_OCCUPIED_INTEREST_LIMIT) return '';
      const others = rows().filter((r, i) => i !== at(e.id)?.index && rowText(r, 'IfLetOut') === 'S').length;
      return others === 1 ? err(`${R}.IntOnBorwCap`, 1)[0] : others >= 2 ? err(`${R}.IntOnBorwCap`, 2)[0] : '';
    },
  };
  // Self-occupied: the rent lines are neither shown nor typed; the new regime gives no loan interest.
  for (const k of ['AnnualLetableValue', 'RentNotRealized', 'LocalTaxes', 'TotalUnrealizedAndTax', 'BalanceALV', 'AnnualOfPropOwned', 'ThirtyPercentOfBalance']) {
    out[`${R}.${k}`] = { ...out[`${R}.${k}`], isAvailable: (e) => typeOf(e.id) !== 'S' };
  }
  for (const k of ['AnnualLetableValue', 'RentNotRealized', 'LocalTaxes']) out[`${R}.${k}`].isEditable = (e) => typeOf(e.id) !== 'S';
  const loansShown = (id: string) => !(typeOf(id) === 'S' && regimeIn(sf, ctx) === 'new');
  for (const k of ['Section24B', 'Section24B.TotalInterestUs24B', 'Section24B.Section24BDtls', ...['InterestUs24B', 'LoanOutstndngAmt', 'TotalLoanAmt', 'BankOrInstnName', 'DateofLoan', 'LoanAccNoOfBankOrInstnRefNo', 'LoanTknFrom'].map((c) => `Section24B.Section24BDtls.${c}`)]) {
    out[`${R}.${k}`] = { isAvailable: (e) => loansShown(e.id), isEditable: (e) => loansShown(e.id) };
  }
  out[`${R}.Section24B.TotalInterestUs24B`] = {
    ...out[`${R}.Section24B.TotalInterestUs24B`], isEditable: () => false,
    Formula: (e) => rowsOf(ctx, `${e.id.slice(0, e.id.lastIndexOf('.'))}.Section24BDtls`).reduce((s, r) => s + rowNum(r, 'InterestUs24B'), 0),
  };
  // A loan row, once it holds anything, names its lender, account, date and amount, the filer's alone and asked
  // for rather than written as 0 or ""; the amount outstanding may be 0 and is written so.
  const loanCell = (e: { name: string }) => /\.\d+\.[^.]+$/.test(e.name);
  const asked = askedOf(ctx);
  for (const c of ['LoanTknFrom', 'BankOrInstnName', 'LoanAccNoOfBankOrInstnRefNo', 'DateofLoan', 'TotalLoanAmt', 'LoanOutstndngAmt']) {
    out[`${LOANS}.${c}`] = mergeOverrides(out[`${LOANS}.${c}`], c === 'LoanOutstndngAmt' ? { isMandatory: loanCell } : asked(loanCell));
  }
  out[`${LOANS}.DateofLoan`] = { ...out[`${LOANS}.DateofLoan`], checks: (e) => (str(e.value) > '2026-03-31' ? err(`${LOANS}.DateofLoan`, 1) : undefined) };
  if (sf.checksHpRows) Object.assign(out, loanRowRules(out));

  out[`${P}.IfLetOut`] = {
    checks: (e) => {
      if (str(e.value) !== 'S') return undefined;
      const others = rows().filter((r, i) => i !== at(e.id)?.index && rowText(r, 'IfLetOut') === 'S').length;
      return others >= SELF_OCCUPIED_MAX_PROPERTIES ? err(`${P}.IfLetOut`, 1) : undefined;
    },
  };
  out[`${P}.HPSNo`] = propertySerialRule(ctx, P);
  out[`${R}.AnnualLetableValue`] = {
    ...out[`${R}.AnnualLetableValue`],
    checks: (e) => (typeOf(e.id) !== 'S' && num(e.value) === 0 ? err(`${R}.AnnualLetableValue`, 1) : undefined),
  };
  // The letable value as the page holds it: typed on the same page, it is not yet in the stored row.
  const letable = (id: string) => {
    const row = at(id);
    return row ? num(ctx.getData(`${row.prefix}.Rentdetails.AnnualLetableValue`)) : 0;
  };
  out[`${R}.RentNotRealized`] = { ...out[`${R}.RentNotRealized`], checks: (e) => (num(e.value) > letable(e.id) ? err(`${R}.RentNotRealized`, 1) : undefined) };
  out[`${R}.LocalTaxes`] = { ...out[`${R}.LocalTaxes`], checks: (e) => (num(e.value) > 0 && letable(e.id) === 0 ? err(`${R}.LocalTaxes`, 1) : undefined) };

  // Co-owners and tenants.
  const coOwned = (id: string) => rowText(rowOfId(id), 'PropCoOwnedFlg') === 'YES';
  const coRows = (id: string) => rowsOf(ctx, `${at(id)?.prefix}.CoOwners`);
  out[`${P}.AsseseeShareProperty`] = {
    ...readOnly,
    Formula: (e) => ownShare(coOwned(e.id) ? coRows(e.id).map((r) => rowNum(r, 'PercentShareProperty')) : []),
    checks: (e) => (coOwned(e.id) && num(e.value) === 0 ? err(`${P}.AsseseeShareProperty`, 1) : undefined),
  };
  out[CO] = {
    isAvailable: (e) => coOwned(e.id),
    isMandatory: (e) => coOwned(e.id),
    saveValidation: (e) => {
      if (!coOwned(e.id)) return '';
      const named = coRows(e.id).filter((r) => rowText(r, 'NameCoOwner') !== '');
      if (named.length === 0) return err(CO, 1)[0];
      const total = num(rowOfId(e.id)['AsseseeShareProperty']) + coRows(e.id).reduce((s, r) => s + rowNum(r, 'PercentShareProperty'), 0);
      return Math.round(total * 100) / 100 < 100 ? err(CO, 2)[0] : '';
    },
  };
  out[`${CO}.PercentShareProperty`] = {
    isMandatory: (e) => str(ctx.getData(`${e.id.slice(0, e.id.lastIndexOf('.'))}.NameCoOwner`)) !== '',
  };
  // A co-owner is known by a PAN or an Aadhaar number; the row's Aadhaar is read as the page holds it.
  if (sf.checksHpRows) {
    out[`${CO}.PAN_CoOwner`] = {
      saveValidation: (e) => (str(e.value) === '' && str(ctx.getData(`${parentOf(e.id)}.Aadhaar_CoOwner`)) === '' ? err(`${CO}.PAN_CoOwner`, 1)[0] : ''),
    };
  }
  const serial = (e: { id: string }) => Number(/\.(\d+)\.[^.]+$/.exec(e.id)?.[1] ?? -1) + 1 || undefined;
  out[`${CO}.CoOwnersSNo`] = { ...readOnly, Formula: serial };
  out[`${TEN}.TenantSNo`] = { ...readOnly, Formula: serial };
  const letOut = (id: string) => typeOf(id) === 'L';
  out[TEN] = {
    isAvailable: (e) => letOut(e.id),
    isMandatory: (e) => letOut(e.id),
    saveValidation: (e) => (letOut(e.id) && !rowsOf(ctx, `${at(e.id)?.prefix}.TenantDetails`).some((r) => rowText(r, 'NameofTenant') !== '') ? err(TEN, 1)[0] : ''),
  };
  out[`${P}.PropertyOwnerOther`] = {
    isAvailable: (e) => rowText(rowOfId(e.id), 'PropertyOwner') === 'OT',
    isMandatory: (e) => rowText(rowOfId(e.id), 'PropertyOwner') === 'OT',
    checks: (e) => (str(e.value).length > 50 ? err(`${P}.PropertyOwnerOther`, 1) : undefined),
  };

  out['ScheduleHP.PassThroghIncome'] = { ...readOnly, Formula: () => rowsOf(ctx, PTI).reduce((s, r) => s + rowNum(r, 'IncFromHP.NetIncomeLoss'), 0) };
  out['ScheduleHP.TotalIncomeChargeableUnHP'] = {
    ...readOnly,
    Formula: () => rows().reduce((s, r) => s + rowNum(r, 'Rentdetails.IncomeOfHP'), 0) + num(ctx.getData('ScheduleHP.PassThroghIncome')),
  };
  return mergeAll(addressRules(ctx, PROPERTY_ADDRESS), out);
}
