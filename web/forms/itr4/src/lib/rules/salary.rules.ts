// Head B2: the salary components, the exempt allowances (natures offered by
// employment and regime, amounts by regime with the last typed amount kept per
// nature), Schedule 10(13A), section 16 and the head's income, over the shared
// salary arithmetic.
import type { FieldElement } from '../engine-api';
import { err, getError, num, str, warn, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { readers, rowPrefix } from 'orvane-shared/lib/form-kit/check-kit';
import {
  entertainmentLimit,
  hraExemption,
  incomeUnderSalaries,
  netSalary,
  offeredAllowanceCodes,
  openAllowanceCodes,
  OLD_REGIME_ONLY_ALLOWANCES,
  rentOverTenPercent,
  standardDeduction,
} from 'orvane-shared/lib/schedules/heads/salary';
import { isTaxedInNew, isTaxedInOld } from 'orvane-shared/lib/return-facts/regime';
import { REGIME } from './regime';
import { ID, TAXPAYER } from './personal-information.ids';
import { B2, EMPLOYER_FIGURE, SYS_80GG } from './salary.ids';
import { ALLOWANCE_LIMITS } from './salary-limits';
import { isHuf, isFirm } from 'orvane-shared/lib/return-facts/taxpayer';

export function salaryOverrides(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const r = readers(ctx);
  const { n, s } = r;
  const rows = () => r.rows(B2.rows);
  const employment = () => s(ID.employerCategory);
  const noSalary = () => (isHuf(TAXPAYER, s) || isFirm(TAXPAYER, s)) || employment() === 'NA';
  const cell = (e: FieldElement, rel: string) => {
    const row = rowPrefix(e.name, B2.rows);
    return row ? ctx.getData(`${row}.${rel}`) : undefined;
  };
  const natureOf = (e: FieldElement) => str(cell(e, 'SalNatureDesc'));
  const rowIndexOf = (e: FieldElement) => Number(new RegExp(`^${B2.rows.replace(/\./g, '\\.')}\\.(\\d+)\\.`).exec(e.name)?.[1] ?? -1);
  const components = () => n(B2.salary) + n(B2.perquisites) + n(B2.profits);
  const hraShown = () => isTaxedInOld(REGIME, r) && rows().some((r) => str(r['SalNatureDesc']) === '10(13A)');
  /** Set to 0 and closed while `closed` holds; typed otherwise. */
  const closedWhen = (closed: () => boolean): RuleOverrides => ({
    isEditable: () => !closed(),
    Formula: () => (closed() ? 0 : undefined),
  });
  const orZero = (f: () => number) => () => (noSalary() ? 0 : f());
  /** A warning where the pre-filled employer's figure is non-zero and the value is on the wrong side of it. */
  const employerWarning = (id: string, above: boolean) => (e: FieldElement) => {
    const figure = num(ctx.globals.get(EMPLOYER_FIGURE[id]!));
    const v = num(e.value);
    return figure !== 0 && (above ? v > figure : v < figure) ? warn(e.name, 1) : undefined;
  };
  const component: RuleOverrides = { ...closedWhen(noSalary) };
  const entertainmentClosed = () =>
    isTaxedInNew(REGIME, r) || ['PE', 'PESG', 'PEPS', 'PEO', 'OTH', 'NA'].includes(employment()) || (isFirm(TAXPAYER, s) || isHuf(TAXPAYER, s));
  const professionalTaxClosed = () => isTaxedInNew(REGIME, r) || (isHuf(TAXPAYER, s) || isFirm(TAXPAYER, s)) || employment() === 'NA';

  return {
    [B2.salary]: { ...component, checks: employerWarning(B2.salary, false) },
    [B2.perquisites]: { ...component, checks: employerWarning(B2.perquisites, false) },
    [B2.profits]: { ...component, checks: employerWarning(B2.profits, false) },
    [B2.gross]: { isEditable: () => false, Formula: orZero(components) },
    [B2.rows]: { isAvailable: () => !noSalary(), isEditable: () => !noSalary() },
    [B2.nature]: {
      EnumCondition: (e) => {
        const offered = offeredAllowanceCodes(isTaxedInNew(REGIME, r) ? 'new' : 'old', [employment()]);
        const i = rowIndexOf(e);
        return openAllowanceCodes(offered, rows().filter((_, j) => j !== i).map((r) => str(r['SalNatureDesc'])));
      },
      checks: (e) => {
        if (str(e.value) !== '10(13A)') return undefined;
        if (isTaxedInOld(REGIME, r) && num(cell(e, 'SalOthAmount')) === 0 && s(B2.place) === '') return err(e.name, 2);
        return n(SYS_80GG) > 0 ? warn(e.name, 1) : undefined;
      },
    },
    [B2.amount]: {
      isEditable: (e) => natureOf(e) !== '10(13A)',
      Formula: (e) => {
        const code = natureOf(e);
        if (isTaxedInNew(REGIME, r) && OLD_REGIME_ONLY_ALLOWANCES.includes(code)) return 0;
        if (!isTaxedInOld(REGIME, r)) return undefined;
        if (code === '10(13A)') return n(B2.hraExempt);
        return ctx.globals.has(code) ? num(ctx.globals.get(code)) : undefined;
      },
      checks: (e) => {
        const code = natureOf(e);
        const limit = ALLOWANCE_LIMITS.find((l) => l.code === code && l.breaks(num(e.value), { salary: n(B2.salary), perquisites: n(B2.perquisites), employment: employment() }));
        return limit ? err(e.name, limit.suffix + 1) : undefined;
      },
      // Each save remembers the row's amount under its nature, which the old regime gives back after a switch.
      saveValidation: (e) => {
        const code = natureOf(e);
        if (code !== '' && str(e.value) !== '') ctx.globals.set(code, num(e.value));
        return '';
      },
    },
    [B2.totalExempt]: {
      isEditable: () => false,
      Formula: orZero(() => rows().reduce((t, row) => t + num(row['SalOthAmount']), 0)),
      checks: (e) => (num(e.value) > components() ? err(e.name, 1) : undefined),
      saveValidation: (e) => (num(e.value) > components() ? getError(e.name, 1) : ''),
    },
    [B2.hra]: { isAvailable: hraShown },
    [B2.hraSalary]: {
      isEditable: () => false,
      Formula: () => n(B2.basic) + n(B2.dearness),
      checks: (e) => (n(B2.hraReceived) + num(e.value) > n(B2.salary) ? err(e.name, 1) : undefined),
    },
    [B2.rentOverTenth]: { isEditable: () => false, Formula: () => rentOverTenPercent(n(B2.rentPaid), n(B2.hraSalary)) },
    [B2.percentOfSalary]: { checks: (e) => (num(e.value) > 0.5 * n(B2.hraSalary) ? err(e.name, 1) : undefined) },
    [B2.hraExempt]: {
      isEditable: () => false,
      // The shared exemption subtracts a tenth itself, so it is given the rent and the salary.
      Formula: () => hraExemption(n(B2.hraReceived), n(B2.rentPaid), n(B2.hraSalary), n(B2.percentOfSalary)),
    },
    [B2.hraReceived]: { checks: (e) => (num(e.value) === 0 ? err(e.name, 1) : undefined) },
    [B2.rentPaid]: { checks: (e) => (num(e.value) === 0 ? err(e.name, 1) : undefined) },
    [B2.basic]: { checks: (e) => (num(e.value) === 0 ? err(e.name, 1) : undefined) },
    [B2.net]: { isEditable: () => false, Formula: orZero(() => netSalary(n(B2.gross), n(B2.totalExempt))) },
    [B2.standard]: {
      isEditable: () => false,
      Formula: () => {
        if (noSalary()) return 0;
        if (isTaxedInOld(REGIME, r)) return standardDeduction('old', n(B2.net));
        return isTaxedInNew(REGIME, r) ? standardDeduction('new', n(B2.net)) : undefined;
      },
      checks: employerWarning(B2.standard, true),
    },
    [B2.entertainment]: {
      ...closedWhen(entertainmentClosed),
      // Its own text says more than the engine's maximum of 5,000.
      checksFirst: (e) => (num(e.value) > entertainmentLimit(n(B2.salary)) ? err(e.name, 1) : undefined),
      checks: employerWarning(B2.entertainment, true),
    },
    [B2.professionalTax]: { ...closedWhen(professionalTaxClosed), checks: employerWarning(B2.professionalTax, true) },
    [B2.deduction16]: { isEditable: () => false, Formula: orZero(() => n(B2.standard) + n(B2.entertainment) + n(B2.professionalTax)) },
    [B2.income]: { isEditable: () => false, Formula: orZero(() => incomeUnderSalaries(n(B2.net), n(B2.deduction16))) },
  };
}
