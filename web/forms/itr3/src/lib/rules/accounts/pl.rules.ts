// The profit and loss account: the totals of items 13 to 60 and 65, the
// non-resident sections of item 66, the compensation paid to non-residents and
// the bad debts with and without PAN or Aadhaar.
import { addressRules } from 'orvane-shared/lib/form-kit/address-rules';
import { mergeAll, messagesOf, readers, rowPrefix } from 'orvane-shared/lib/form-kit/check-kit';
import { num, str, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { sumRows } from 'orvane-shared/lib/form-kit/values';
import type { FieldElement } from 'orvane-shared/lib/engine/types';
import {
  APPR, BAD, BAD_NO_PAN, BAD_PAN, CR, DR, EMP, EMPLOYEE_LINES, INS, INSURANCE_LINES, MISC_INCOME_LINES, NR_GROUP, NR_ROWS, NR_TOTAL, OI,
  OTHER_EXPENSES, OTHER_INCOME, OTHER_INCOME_LINES, PAID_TO, PBIDTA_DEBITS, PL, RESIDENCE, TAXES, TAX_LINES, TRADING,
} from './pl-ids';
import { BAD_DEBTOR_ADDRESS, NR_MINIMUM, PLT } from './pl-texts';
import { isNonResident } from 'orvane-shared/lib/return-facts/taxpayer';
import { TAXPAYER } from '../total-income/ids';

type Rules = Record<string, RuleOverrides>;

/** Each computed line and what it adds up (a negative sign subtracts), by field id. */
export function plTotals(): Record<string, ReadonlyArray<string>> {
  const paid = Object.fromEntries(PAID_TO.map(([g, t]) => [`${g}.${t}`, [`${g}.NonResOtherCompany`, `${g}.Others`]]));
  return {
    [`${CR}.GrossProfitTrnsfFrmTrdAcc`]: [TRADING.grossProfit, TRADING.intraday, TRADING.futures],
    [`${OI}.TotOthIncome`]: [...OTHER_INCOME_LINES, `${OI}.MiscOthIncome`],
    [`${CR}.TotCreditsToPL`]: [`${CR}.GrossProfitTrnsfFrmTrdAcc`, `${OI}.TotOthIncome`],
    [`${EMP}.TotEmployeeComp`]: EMPLOYEE_LINES,
    [`${INS}.TotInsurances`]: INSURANCE_LINES,
    ...paid,
    [`${TAXES}.TotExciseCustomsVAT`]: TAX_LINES,
    [`${BAD}.BadDebt`]: [`${BAD}.BadDebtAmtDtlsTotal`, `${BAD}.OthersPANNotAvlblDtlTotal`, `${BAD}.OthersAmtLt1Lakh`],
    [`${DR}.PBIDTA`]: [`${CR}.TotCreditsToPL`, ...PBIDTA_DEBITS.map((d) => `-${d}`)],
    [`${DR}.PBT`]: [`${DR}.PBIDTA`, `-${DR}.InterestExpdrtDtls.InterestExpdr`, `-${DR}.DepreciationAmort`],
    [`${APPR}.ProfitAfterTax`]: [`${DR}.PBT`, `-${APPR}.ProvForCurrTax`, `-${APPR}.ProvDefTax`],
    [`${APPR}.AmtAvlAppr`]: [`${APPR}.ProfitAfterTax`, `${APPR}.BalBFPrevYr`],
    [`${APPR}.ProprietorAccBalTrf`]: [`${APPR}.AmtAvlAppr`, `-${APPR}.TrfToReserves`],
    [`${PL}.NetIncomeFrmSpecActivity`]: [`${PL}.GrossProfit`, `-${PL}.Expenditure`],
  };
}

/** Lines that add up a table's amounts (and, for item 14xi, three single lines). */
export const ROW_SUMS: Record<string, { table: string; column: string; plus?: readonly string[] }> = {
  [`${OI}.MiscOthIncome`]: { table: OTHER_INCOME, column: 'Amount', plus: MISC_INCOME_LINES },
  [`${DR}.OtherExpenses`]: { table: OTHER_EXPENSES, column: 'Amount' },
  [`${BAD}.BadDebtAmtDtlsTotal`]: { table: BAD_PAN, column: 'Amount' },
  [`${BAD}.OthersPANNotAvlblDtlTotal`]: { table: BAD_NO_PAN, column: 'Amount' },
  [`${NR_TOTAL}.GrossReceipt`]: { table: NR_ROWS, column: 'GrossReceipt' },
  [`${NR_TOTAL}.NetProfit`]: { table: NR_ROWS, column: 'NetProfit' },
};

export function plAccountRules(ctx: FormRuleContext): Rules {
  const m = messagesOf(ctx);
  const { n, s, rows } = readers(ctx);
  const cell = (e: FieldElement, table: string, col: string) => ctx.getData(`${rowPrefix(e.name, table)}.${col}`);
  const out: Rules = {};

  for (const [id, parts] of Object.entries(plTotals())) {
    out[id] = {
      isEditable: () => false,
      Formula: () => parts.reduce((sum, p) => (p.startsWith('-') ? sum - n(p.slice(1)) : sum + n(p)), 0),
    };
  }
  for (const [id, sum] of Object.entries(ROW_SUMS)) {
    out[id] = {
      isEditable: () => false,
      Formula: () => sumRows(rows(sum.table), sum.column) + (sum.plus ?? []).reduce((t, p) => t + n(p), 0),
    };
  }

  // 22xii: asked once there is compensation; the amount only with "Y".
  const paysNonResidents = () => s(`${EMP}.AnyCompPaidToNonRes`) === 'Y';
  out[`${EMP}.AnyCompPaidToNonRes`] = { isMandatory: () => n(`${EMP}.TotEmployeeComp`) > 0 };
  out[`${EMP}.AmtPaidToNonRes`] = { isAvailable: paysNonResidents, isEditable: paysNonResidents, isMandatory: paysNonResidents };

  // 65: gross profit and expenditure once there is speculative turnover.
  const speculative = () => n(`${PL}.TurnverFrmSpecActivity`) > 0;
  out[`${PL}.GrossProfit`] = { isMandatory: speculative };
  out[`${PL}.Expenditure`] = { isMandatory: speculative };

  // 66: a non-resident's sections; the rows are no part of anyone else's return.
  out[NR_GROUP] = { isEditable: () => isNonResident(TAXPAYER, s) };
  out[NR_ROWS] = { isEditable: () => isNonResident(TAXPAYER, s), isAvailable: () => isNonResident(TAXPAYER, s) };
  out[`${NR_ROWS}.Section`] = { isEditable: () => isNonResident(TAXPAYER, s) };
  out[`${NR_ROWS}.GrossReceipt`] = {
    isMandatory: (e) => num(cell(e, NR_ROWS, 'NetProfit')) !== 0,
    checks: (e) => (num(e.value) < num(cell(e, NR_ROWS, 'NetProfit')) ? m.error(e.name, PLT.nrReceiptBelowProfit) : undefined),
  };
  out[`${NR_ROWS}.NetProfit`] = {
    isMandatory: (e) => num(cell(e, NR_ROWS, 'GrossReceipt')) > 0,
    checks: (e) => {
      const floor = NR_MINIMUM[str(cell(e, NR_ROWS, 'Section'))];
      // Exact: net profit × 1000 against gross receipts × the tenths of a per cent.
      return floor && num(e.value) * 1000 < num(cell(e, NR_ROWS, 'GrossReceipt')) * floor.perMille ? m.error(e.name, floor.text) : undefined;
    },
  };
  const firstRowFilled = () => {
    const first = rows(NR_ROWS)[0];
    return !!first && (num(first['GrossReceipt']) !== 0 || num(first['NetProfit']) !== 0);
  };
  for (const t of ['GrossReceipt', 'NetProfit']) out[`${NR_TOTAL}.${t}`] = { ...out[`${NR_TOTAL}.${t}`], isMandatory: firstRowFilled };

  // 47i: one of PAN and Aadhaar names the debtor.
  out[`${BAD_PAN}.PAN`] = { isMandatory: (e) => str(cell(e, BAD_PAN, 'Aadhaar')) === '' };
  out[`${BAD_PAN}.Aadhaar`] = {
    isMandatory: (e) => str(cell(e, BAD_PAN, 'PAN')) === '',
    checks: (e) => (/^(0{12}|1{12})$/.test(str(e.value)) ? m.error(e.name, PLT.aadhaarZeros) : undefined),
  };

  // The totals of item 14xi and 22xi are also taken when the return is prepared (their FormulaType).
  return mergeAll(out, addressRules(ctx, BAD_DEBTOR_ADDRESS));
}
