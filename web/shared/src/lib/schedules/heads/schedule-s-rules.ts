// Schedule S: salary totals per employer and in all, the exempt allowances
// with their limits, the house-rent computation and the deductions u/s 16.
// The arithmetic is the shared salary head's; this maps the schedule's ids.
import { uniqueChoices } from '../../form-kit/unique-choices';
import { FORMULA_DELETE } from '../../engine/types';
import { addressReads, addressRules } from '../../form-kit/address-rules';
import { mergeAll, messagesOf } from '../../form-kit/check-kit';
import { declareReads } from '../../form-kit/reads';
import { err, num, PASS, str, stored, warn, type FormRuleContext, type RuleOverrides } from '../../form-kit/rule-kit';
import { rowNum, rowText, type Row } from '../../form-kit/values';
import {
  agnipathEligible, agnipathWithinLimit, allowanceBreach, allowanceUnderRegime, breakUpTotal, employerGrossSalary,
  entertainmentLimit, GOVERNMENT_OR_PENSIONER, hraExemption, incomeUnderSalaries, keepsAllowanceMemory, leaveEncashmentWarning,
  netSalary, offeredAllowanceCodes, OLD_REGIME_ONLY_ALLOWANCES, openAllowanceCodes, rentOverTenPercent, standardDeduction, type AllowanceBreach,
  type AllowanceFacts,
} from './salary';
import { EMPLOYER_ADDRESS, EMPLOYER_PIN_TEXT } from './salary-hp-addresses';
import { amount, DATE_OF_BIRTH, isHuf, rowAt, rowsOf, type SalaryHpForm, oldRegimeChosen, regimeIn, regimeReadsOf } from './salary-hp-reads';
import { SALARY_TEXTS as T } from './salary-hp-texts';

export const S = 'ScheduleS';
export const EMP = 'ScheduleS.Salaries';
export const SAL = `${EMP}.Salarys`;
const BREAK_UPS = {
  salary: `${SAL}.NatureOfSalary.OthersIncDtls`,
  perquisites: `${SAL}.NatureOfPerquisites.OthersIncDtls`,
  profits: `${SAL}.NatureOfProfitInLieuOfSalary.OthersIncDtls`,
} as const;
const N89A = `${SAL}.IncomeNotified89AType`;
export const ALW = 'ScheduleS.AllwncExemptUs10.AllwncExemptUs10Dtls';
export const HRA = 'ScheduleS.Section10_13A';

/** A break-up list of one employer row ("ScheduleS.Salaries.1" + the list's part below the row). */
const rel = (list: string) => list.slice(EMP.length + 1);

/** Message number (from 1) of each allowance limit, in the order of the field's texts. */
const ALLOWANCE_MESSAGE: Record<AllowanceBreach, number> = {
  '10(10AA)': 1, '10(14)(ii)(115BAC)': 2, '10(13A)': 3, 'gratuity-other': 4, 'gratuity-government': 5,
  '10(10B)(i)': 6, '10(10B)(ii)': 7, '10(5)': 8, '10(10C)': 9, '10(10CC)': 10, '10(14)': 11,
};
const PUBLIC_EMPLOYERS = ['CGOV', 'SGOV', 'PSU', 'PE', 'PESG', 'PEPS'];
const GOVERNMENT_GRATUITY = ['CGOV', 'SGOV', 'PE', 'PESG'];
const ENTERTAINMENT_EMPLOYERS = ['CGOV', 'SGOV', 'PSU', ''];
const TRANSPORT_I = ['10(14)(i)', '10(14)(i)(115BAC)'];
const TRANSPORT_II = ['10(14)(ii)', '10(14)(ii)(115BAC)'];

/** Working value keys of the pre-filled employer figures and the place of work. */
export const SALARY_WARNING_KEYS = { salary: 'salary_warning1', perquisites: 'salary_warning2', profits: 'salary_warning3' } as const;
export const PLACE_KEY = 'place';
/** Working value keys of the employer's pre-filled deductions u/s 16. */
export const DEDUCTION_16_KEYS = {
  standard: 'deductionUs16Ia', entertainment: 'entertainmentAlw16Ii', professionalTax: 'professionalTaxUs16Iii',
} as const;
/** Where a deduction typed is kept while it cannot be claimed and is held at 0. */
const typedKey = (id: string) => `typed:${id}`;
const RESIDENTIAL_STATUS = 'PartA_GEN1.FilingStatus.ResidentialStatus';
const TDS_ON_SALARY = 'ScheduleTDS1.TDSonSalary';
const BREAK_UP_LISTS = Object.values(BREAK_UPS);

/** Records the schedule's reads for the form `sf`; each form calls it once. */
export function declareSalaryReads(sf: SalaryHpForm): void {
  declareReads(sf.form, {
    formula: {
      [`${SAL}.Salary`]: [EMP, BREAK_UPS.salary, `${BREAK_UPS.salary}.OthAmount`],
      [`${SAL}.ValueOfPerquisites`]: [EMP, BREAK_UPS.perquisites, `${BREAK_UPS.perquisites}.OthAmount`],
      [`${SAL}.ProfitsinLieuOfSalary`]: [EMP, BREAK_UPS.profits, `${BREAK_UPS.profits}.OthAmount`],
      [`${SAL}.IncomeNotified89A`]: [EMP, N89A, `${N89A}.NOT89AAmount`],
      [`${SAL}.GrossSalary`]: [EMP, `${SAL}.Salary`, `${SAL}.ValueOfPerquisites`, `${SAL}.ProfitsinLieuOfSalary`, `${SAL}.IncomeNotified89A`, `${SAL}.IncomeNotifiedOther89A`, `${SAL}.IncomeNotifiedPrYr89A`],
      'ScheduleS.TotalGrossSalary': [EMP, `${SAL}.GrossSalary`],
      [`${ALW}.SalOthAmount`]: [ALW, `${ALW}.SalNatureDesc`, ...regimeReadsOf(sf), `${HRA}.EligbleExmpAllwncUs13A`],
      'ScheduleS.AllwncExtentExemptUs10': [ALW, `${ALW}.SalOthAmount`],
      [`${HRA}.ActlHRARecv`]: [ALW, EMP, BREAK_UPS.salary, `${BREAK_UPS.salary}.OthAmount`, `${BREAK_UPS.salary}.NatureDesc`, ...regimeReadsOf(sf), `${ALW}.SalNatureDesc`],
      [`${HRA}.ActlRentPaid10Per`]: [ALW, `${HRA}.ActlRentPaid`, `${HRA}.DtlsSalUsSec171`, ...regimeReadsOf(sf), `${ALW}.SalNatureDesc`],
      [`${HRA}.EligbleExmpAllwncUs13A`]: [ALW, `${HRA}.ActlHRARecv`, `${HRA}.ActlRentPaid`, `${HRA}.DtlsSalUsSec171`, `${HRA}.Sal40Or50Per`, ...regimeReadsOf(sf), `${ALW}.SalNatureDesc`],
      [`${HRA}.Placeofwork`]: [ALW, ...regimeReadsOf(sf), `${ALW}.SalNatureDesc`],
      'ScheduleS.Increliefus89A': [RESIDENTIAL_STATUS],
      ...Object.fromEntries(BREAK_UP_LISTS.map((l) => [`${l}.OthNatOfInc`, [`${l}.NatureDesc`]])),
      'ScheduleS.NetSalary': ['ScheduleS.TotalGrossSalary', 'ScheduleS.AllwncExtentExemptUs10', 'ScheduleS.Increliefus89A'],
      'ScheduleS.DeductionUnderSection16ia': ['ScheduleS.NetSalary', ...regimeReadsOf(sf)],
      'ScheduleS.EntertainmntalwncUs16ii': [...regimeReadsOf(sf), `${EMP}.NatureOfEmployment`, EMP],
      'ScheduleS.ProfessionalTaxUs16iii': [...regimeReadsOf(sf)],
      'ScheduleS.DeductionUS16': ['ScheduleS.DeductionUnderSection16ia', 'ScheduleS.EntertainmntalwncUs16ii', 'ScheduleS.ProfessionalTaxUs16iii'],
      'ScheduleS.TotIncUnderHeadSalaries': ['ScheduleS.NetSalary', 'ScheduleS.DeductionUS16'],
    },
    checks: {
      [`${ALW}.SalNatureDesc`]: [`${ALW}.SalOthAmount`, `${HRA}.Placeofwork`, ...regimeReadsOf(sf), 'ScheduleVIA.UsrDeductUndChapVIA.Section80GG'],
      [`${EMP}.TANofEmployer`]: [TDS_ON_SALARY, `${TDS_ON_SALARY}.EmployerOrDeductorOrCollectDetl.TAN`],
      [`${N89A}.NOT89ACountrycode`]: [N89A],
      [`${ALW}.SalOthAmount`]: [`${BREAK_UPS.salary}.OthAmount`, `${BREAK_UPS.salary}.NatureDesc`, `${SAL}.ValueOfPerquisites`, `${EMP}.NatureOfEmployment`],
      [`${HRA}.DtlsSalUsSec171`]: [`${BREAK_UPS.salary}.OthAmount`, `${BREAK_UPS.salary}.NatureDesc`],
      [`${HRA}.Sal40Or50Per`]: [`${HRA}.DtlsSalUsSec171`],
      [`${BREAK_UPS.salary}.NatureDesc`]: [`${EMP}.NatureOfEmployment`, DATE_OF_BIRTH],
      'ScheduleS.EntertainmntalwncUs16ii': [`${BREAK_UPS.salary}.OthAmount`, `${BREAK_UPS.salary}.NatureDesc`],
      'ScheduleS.Increliefus89A': [`${SAL}.IncomeNotified89A`],
    },
  });
  declareReads(sf.form, addressReads(EMPLOYER_ADDRESS));
}

const natures = (ctx: FormRuleContext): string[] => rowsOf(ctx, EMP).map((r) => rowText(r, 'NatureOfEmployment'));

const breakUpRows = (employer: Row, list: string): Row[] => {
  let v: unknown = employer;
  for (const seg of rel(list).split('.')) v = v && typeof v === 'object' ? (v as Row)[seg] : undefined;
  return Array.isArray(v) ? (v as Row[]) : [];
};

/** 17(1) amounts by nature over all employers; `where` picks the employers. */
function salaryByNature(ctx: FormRuleContext, where: (nature: string) => boolean = () => true): Record<string, number> {
  const out: Record<string, number> = {};
  for (const e of rowsOf(ctx, EMP)) {
    if (!where(rowText(e, 'NatureOfEmployment'))) continue;
    for (const r of breakUpRows(e, BREAK_UPS.salary)) {
      const code = rowText(r, 'NatureDesc');
      out[code] = (out[code] ?? 0) + rowNum(r, 'OthAmount');
    }
  }
  return out;
}

const allowanceRows = (ctx: FormRuleContext) => rowsOf(ctx, ALW);
const hasHraRow = (ctx: FormRuleContext) => allowanceRows(ctx).some((r) => rowText(r, 'SalNatureDesc') === '10(13A)');
const hraShown = (ctx: FormRuleContext, sf: SalaryHpForm) => oldRegimeChosen(sf, ctx) && hasHraRow(ctx);

function allowanceFacts(ctx: FormRuleContext, code: string, index: number): AllowanceFacts {
  const ns = natures(ctx);
  const others = allowanceRows(ctx).filter((_, i) => i !== index);
  const pair = TRANSPORT_I.includes(code) ? TRANSPORT_II : TRANSPORT_I;
  return {
    salaryByNature: salaryByNature(ctx),
    perquisites: rowsOf(ctx, EMP).reduce((s, e) => s + rowNum(e, 'Salarys.ValueOfPerquisites'), 0),
    governmentGratuity: salaryByNature(ctx, (n) => GOVERNMENT_GRATUITY.includes(n))['13'] ?? 0,
    otherGratuity: salaryByNature(ctx, (n) => !GOVERNMENT_GRATUITY.includes(n))['13'] ?? 0,
    publicEmployer: ns.some((n) => PUBLIC_EMPLOYERS.includes(n)),
    otherTransportRows: others.filter((r) => pair.includes(rowText(r, 'SalNatureDesc'))).reduce((s, r) => s + rowNum(r, 'SalOthAmount'), 0),
  };
}

export function scheduleSRules(ctx: FormRuleContext, sf: SalaryHpForm): Record<string, RuleOverrides> {
  const readOnly = { isEditable: () => false };
  const out: Record<string, RuleOverrides> = {};
  const m = messagesOf(ctx);
  const employer = (id: string) => rowAt(id, EMP);
  const employerRow = (id: string): Row | undefined => {
    const at = employer(id);
    return at ? rowsOf(ctx, EMP)[at.index] : undefined;
  };

  out[S] = { isAvailable: () => !isHuf(ctx) };

  // Per employer: each total is the sum of its break-up rows (typed text counts 0).
  for (const [field, list] of [['Salary', BREAK_UPS.salary], ['ValueOfPerquisites', BREAK_UPS.perquisites], ['ProfitsinLieuOfSalary', BREAK_UPS.profits]] as const) {
    out[`${SAL}.${field}`] = { ...readOnly, Formula: (e) => { const r = employerRow(e.id); return r ? breakUpTotal(breakUpRows(r, list).map((x) => x['OthAmount'])) : undefined; } };
  }
  out[`${SAL}.IncomeNotified89A`] = { ...readOnly, Formula: (e) => { const r = employerRow(e.id); return r ? breakUpTotal(breakUpRows(r, N89A).map((x) => x['NOT89AAmount'])) : undefined; } };
  out[`${SAL}.GrossSalary`] = {
    ...readOnly,
    Formula: (e) => {
      const r = employerRow(e.id);
      if (!r) return undefined;
      const s = (k: string) => rowNum(r, `Salarys.${k}`);
      return employerGrossSalary({
        salary: s('Salary'), perquisites: s('ValueOfPerquisites'), profits: s('ProfitsinLieuOfSalary'),
        notified89A: s('IncomeNotified89A'), notifiedOther89A: s('IncomeNotifiedOther89A'), notifiedPriorYear89A: s('IncomeNotifiedPrYr89A'),
      });
    },
  };
  out['ScheduleS.TotalGrossSalary'] = { ...readOnly, Formula: () => rowsOf(ctx, EMP).reduce((s, r) => s + rowNum(r, 'Salarys.GrossSalary'), 0) };
  out['ScheduleS.Salaries.NameOfEmployer'] = {
    saveValidation: (e) => (str(e.value) !== '' && rowNum(employerRow(e.id) ?? {}, 'Salarys.GrossSalary') === 0 ? err('ScheduleS.Salaries.NameOfEmployer', 1)[0] : ''),
  };

  // The TAN is needed where the salary's TDS row of the same position names one.
  const tdsTan = (id: string) => {
    const at = employer(id);
    return at ? str(ctx.getData(`${TDS_ON_SALARY}.${at.index}.EmployerOrDeductorOrCollectDetl.TAN`)) : '';
  };
  out[`${EMP}.TANofEmployer`] = { isMandatory: (e) => tdsTan(e.id) !== '' };
  out[`${EMP}.AddressDetail.PinCode`] = {
    checksFirst: (e) => (num(e.value) > 999999 ? m.error(e.name, EMPLOYER_PIN_TEXT) : undefined),
  };

  // Each notified country once per employer: the others' codes are not offered, a repeat is refused.
  out[`${N89A}.NOT89ACountrycode`] = {
    EnumCondition: (e) => ctx.uniqueEnum(e.id),
    checks: (e) => {
      const row = /\.(\d+)\.NOT89ACountrycode$/.exec(e.id);
      if (!row) return undefined;
      const list = rowsOf(ctx, e.id.slice(0, e.id.length - row[0].length));
      const repeated = list.some((r, i) => i !== Number(row[1]) && rowText(r, 'NOT89ACountrycode') === str(e.value));
      return repeated ? m.error(e.name, T.repeated89A) : undefined;
    },
  };

  // "Others" in a break-up needs its description; no other nature has one.
  for (const list of BREAK_UP_LISTS) {
    const other = (id: string) => str(ctx.getData(`${id.slice(0, id.lastIndexOf('.'))}.NatureDesc`)) === 'OTH';
    out[`${list}.OthNatOfInc`] = {
      isAvailable: (e) => other(e.id),
      isMandatory: (e) => other(e.id),
      isEditable: (e) => other(e.id),
      Formula: (e) => (other(e.id) || str(e.value) === '' ? undefined : FORMULA_DELETE),
    };
  }

  // A break-up's codes: where the form has it so, one row per code within an employer, "Others" in as many as needed.
  const breakUpCodes = (list: string, id: string): string[] => {
    const codes = [...(ctx.fields.get(`${list}.NatureDesc`)?.Enum.keys() ?? [])].map(String);
    if (!sf.oneBreakUpCodePerEmployer) return codes;
    const open = uniqueChoices(ctx, id, codes);
    return codes.filter((c) => c === 'OTH' || open.includes(c));
  };
  for (const list of [BREAK_UPS.perquisites, BREAK_UPS.profits]) {
    if (sf.oneBreakUpCodePerEmployer) out[`${list}.NatureDesc`] = { EnumCondition: (e) => breakUpCodes(list, e.id) };
  }
  // 17(1) natures: the Agnipath contribution only for those enrolled (one window for offer and check).
  const agnipathOpen = (id: string) => agnipathEligible(rowText(employerRow(id) ?? {}, 'NatureOfEmployment'), str(ctx.getData(DATE_OF_BIRTH)));
  out[`${BREAK_UPS.salary}.NatureDesc`] = {
    isMandatory: (e) => num(ctx.getData(`${e.id.slice(0, e.id.lastIndexOf('.'))}.OthAmount`)) > 0,
    EnumCondition: (e) => {
      const codes = breakUpCodes(BREAK_UPS.salary, e.id);
      return agnipathOpen(e.id) ? codes : codes.filter((c) => c !== '17');
    },
    checks: (e) => (str(e.value) === '17' && !agnipathOpen(e.id) ? err(`${BREAK_UPS.salary}.NatureDesc`, 1) : undefined),
  };
  out[`${BREAK_UPS.salary}.OthAmount`] = {
    saveValidation: (e) => {
      const r = employerRow(e.id);
      if (!r) return '';
      const rowId = e.id.slice(0, e.id.lastIndexOf('.'));
      if (str(ctx.getData(`${rowId}.NatureDesc`)) !== '17') return '';
      return agnipathWithinLimit(num(e.value), rowNum(r, 'Salarys.Salary')) ? '' : err(`${BREAK_UPS.salary}.OthAmount`, 1)[0];
    },
    checks: (e) => notAnAmount(e.value, `${BREAK_UPS.salary}.OthAmount`, 2) ?? prefilledWarning(ctx, e.id, 'salary', `${BREAK_UPS.salary}.OthAmount`),
  };
  out[`${BREAK_UPS.perquisites}.OthAmount`] = {
    checks: (e) => notAnAmount(e.value, `${BREAK_UPS.perquisites}.OthAmount`, 1) ?? prefilledWarning(ctx, e.id, 'perquisites', `${BREAK_UPS.perquisites}.OthAmount`),
  };
  out[`${BREAK_UPS.profits}.OthAmount`] = {
    checks: (e) => notAnAmount(e.value, `${BREAK_UPS.profits}.OthAmount`, 1) ?? prefilledWarning(ctx, e.id, 'profits', `${BREAK_UPS.profits}.OthAmount`),
  };

  // Exempt allowances.
  const allowanceIndex = (id: string) => rowAt(id, ALW)?.index ?? -1;
  const codeAt = (id: string) => rowText(allowanceRows(ctx)[allowanceIndex(id)] ?? {}, 'SalNatureDesc');
  const remember = (id: string, value: unknown) => {
    const code = codeAt(id);
    if (str(value) === '' || !keepsAllowanceMemory(regimeIn(sf, ctx), code)) return;
    ctx.globals.set(code, num(value));
  };
  out[`${ALW}.SalNatureDesc`] = {
    EnumCondition: (e) => {
      const others = allowanceRows(ctx).filter((_, i) => i !== allowanceIndex(e.id)).map((r) => rowText(r, 'SalNatureDesc'));
      const ns = natures(ctx);
      const repeat = sf.repeatsCompensationCodes === true && !ns.some((n) => GOVERNMENT_OR_PENSIONER.includes(n));
      return openAllowanceCodes(offeredAllowanceCodes(regimeIn(sf, ctx), ns), others, repeat ? 'always-offered' : 'one-per-table');
    },
    checks: (e) => {
      if (str(e.value) !== '10(13A)' || !oldRegimeChosen(sf, ctx)) return undefined;
      if (num(ctx.getData('ScheduleVIA.UsrDeductUndChapVIA.Section80GG')) > 0) return warn(`${ALW}.SalNatureDesc`, 1);
      const row = allowanceRows(ctx)[allowanceIndex(e.id)] ?? {};
      if (rowNum(row, 'SalOthAmount') === 0 && str(ctx.getData(`${HRA}.Placeofwork`)) === '') return warn(`${ALW}.SalNatureDesc`, 2);
      return undefined;
    },
  };
  out[`${ALW}.SalOthNatOfInc`] = { isAvailable: () => false };
  out[`${ALW}.SalOthAmount`] = {
    isEditable: (e) => !(regimeIn(sf, ctx) === 'old' && codeAt(e.id) === '10(13A)'),
    // The regime's 0s and the computed HRA are written; an amount saved for a
    // code comes back in the old regime after a trip through the new one.
    Formula: (e) => {
      const code = codeAt(e.id);
      const regime = regimeIn(sf, ctx);
      // Only the old regime computes the HRA; while no regime is chosen the row keeps what it holds.
      if (oldRegimeChosen(sf, ctx) && code === '10(13A)') return amount(ctx, `${HRA}.EligbleExmpAllwncUs13A`);
      if (regime === 'new') return OLD_REGIME_ONLY_ALLOWANCES.includes(code) ? allowanceUnderRegime(regime, code, num(e.value)) : undefined;
      if (code !== '' && ctx.globals.has(code)) return num(ctx.globals.get(code));
      return undefined;
    },
    saveValidation: (e) => {
      remember(e.id, e.value);
      const allowances = allowanceRows(ctx).filter((r) => rowText(r, 'SalNatureDesc') !== '10(13A)').reduce((s, r) => s + rowNum(r, 'SalOthAmount'), 0);
      const byNature = salaryByNature(ctx);
      const cap = Object.entries(byNature).filter(([c]) => c !== '4').reduce((s, [, v]) => s + v, 0)
        + rowsOf(ctx, EMP).reduce((s, r) => s + rowNum(r, 'Salarys.ValueOfPerquisites') + rowNum(r, 'Salarys.ProfitsinLieuOfSalary'), 0);
      if (allowances > cap) return err(`${ALW}.SalOthAmount`, 13)[0];
      if (codeAt(e.id) === '' && num(e.value) > 0) return err(`${ALW}.SalOthAmount`, 12)[0];
      return '';
    },
    checks: (e) => {
      remember(e.id, e.value);
      const code = codeAt(e.id);
      const v = num(e.value);
      if (code === '' && v > 0) return err(`${ALW}.SalOthAmount`, 12);
      if (code === '10(13A)' && regimeIn(sf, ctx) === 'old') return undefined; // computed, not typed
      const breach = allowanceBreach(code, v, allowanceFacts(ctx, code, allowanceIndex(e.id)));
      if (breach) return err(`${ALW}.SalOthAmount`, ALLOWANCE_MESSAGE[breach]);
      if (code === '10(10AA)' && leaveEncashmentWarning(v, natures(ctx))) return warn(`${ALW}.SalOthAmount`, 1);
      return undefined;
    },
  };
  out['ScheduleS.AllwncExtentExemptUs10'] = { ...readOnly, Formula: () => breakUpTotal(allowanceRows(ctx).map((r) => r['SalOthAmount'])) };

  // House rent u/s 10(13A), shown in the old regime once a row claims it.
  const hra = (k: string) => amount(ctx, `${HRA}.${k}`);
  for (const k of ['ActlHRARecv', 'ActlRentPaid', 'DtlsSalUsSec171', 'ActlRentPaid10Per', 'Sal40Or50Per', 'EligbleExmpAllwncUs13A', 'Placeofwork']) {
    out[`${HRA}.${k}`] = { isAvailable: () => hraShown(ctx, sf) };
  }
  out[HRA] = { isAvailable: () => hraShown(ctx, sf) };
  for (const k of ['Placeofwork', 'ActlRentPaid', 'DtlsSalUsSec171', 'Sal40Or50Per']) out[`${HRA}.${k}`].isMandatory = () => hraShown(ctx, sf);
  out[`${HRA}.ActlHRARecv`] = { ...out[`${HRA}.ActlHRARecv`], ...readOnly, Formula: () => salaryByNature(ctx)['4'] ?? 0 };
  out[`${HRA}.ActlRentPaid10Per`] = { ...out[`${HRA}.ActlRentPaid10Per`], ...readOnly, Formula: () => rentOverTenPercent(hra('ActlRentPaid'), hra('DtlsSalUsSec171')) };
  out[`${HRA}.EligbleExmpAllwncUs13A`] = {
    ...out[`${HRA}.EligbleExmpAllwncUs13A`], ...readOnly,
    Formula: () => hraExemption(hra('ActlHRARecv'), hra('ActlRentPaid'), hra('DtlsSalUsSec171'), hra('Sal40Or50Per')),
  };
  out[`${HRA}.ActlRentPaid`] = { ...out[`${HRA}.ActlRentPaid`], checks: (e) => (num(e.value) === 0 ? err(`${HRA}.ActlRentPaid`, 1) : undefined) };
  out[`${HRA}.DtlsSalUsSec171`] = {
    ...out[`${HRA}.DtlsSalUsSec171`],
    checks: (e) => {
      const n = salaryByNature(ctx);
      return num(e.value) > (n['1'] ?? 0) + (n['2'] ?? 0) ? err(`${HRA}.DtlsSalUsSec171`, 1) : undefined;
    },
  };
  out[`${HRA}.Sal40Or50Per`] = { ...out[`${HRA}.Sal40Or50Per`], checks: (e) => (num(e.value) > 0.5 * hra('DtlsSalUsSec171') ? err(`${HRA}.Sal40Or50Per`, 1) : undefined) };
  out[`${HRA}.Placeofwork`] = {
    ...out[`${HRA}.Placeofwork`],
    // The pre-filled or last saved place comes back in the old regime.
    Formula: () => (oldRegimeChosen(sf, ctx) && str(ctx.globals.get(PLACE_KEY)) !== '' ? str(ctx.globals.get(PLACE_KEY)) : undefined),
    saveValidation: (e) => {
      if (str(e.value) !== '') ctx.globals.set(PLACE_KEY, str(e.value));
      return '';
    },
  };

  // Net salary and section 16.
  const nonResident = () => str(ctx.getData(RESIDENTIAL_STATUS)) === 'NRI';
  out['ScheduleS.Increliefus89A'] = {
    isEditable: () => !isHuf(ctx) && !nonResident(),
    // A non-resident claims no relief u/s 89A: the field is emptied.
    Formula: (e) => (nonResident() && str(e.value) !== '' ? FORMULA_DELETE : undefined),
    checks: (e) => {
      const notified = rowsOf(ctx, EMP).reduce((s, r) => s + rowNum(r, 'Salarys.IncomeNotified89A'), 0);
      if (num(e.value) > notified) return err('ScheduleS.Increliefus89A', 1);
      return sf.warnsReliefForm && num(e.value) > 0 ? warn('ScheduleS.Increliefus89A', 1) : undefined;
    },
  };
  out['ScheduleS.NetSalary'] = { ...readOnly, Formula: () => netSalary(amount(ctx, 'ScheduleS.TotalGrossSalary'), amount(ctx, 'ScheduleS.AllwncExtentExemptUs10'), amount(ctx, 'ScheduleS.Increliefus89A')) };
  out['ScheduleS.DeductionUnderSection16ia'] = {
    ...readOnly,
    Formula: () => standardDeduction(regimeIn(sf, ctx), amount(ctx, 'ScheduleS.NetSalary')),
    checks: (e) => aboveEmployerFigure(ctx, e.value, DEDUCTION_16_KEYS.standard, 'ScheduleS.DeductionUnderSection16ia'),
  };
  const entertainmentOpen = () => regimeIn(sf, ctx) === 'old' && natures(ctx).some((n) => ENTERTAINMENT_EMPLOYERS.includes(n));
  out['ScheduleS.EntertainmntalwncUs16ii'] = {
    isEditable: entertainmentOpen,
    Formula: (e) => deduction16(ctx, e, entertainmentOpen(), DEDUCTION_16_KEYS.entertainment),
    checks: (e) =>
      num(e.value) > entertainmentLimit(salaryByNature(ctx)['1'] ?? 0)
        ? err('ScheduleS.EntertainmntalwncUs16ii', 1)
        : aboveEmployerFigure(ctx, e.value, DEDUCTION_16_KEYS.entertainment, 'ScheduleS.EntertainmntalwncUs16ii'),
  };
  out['ScheduleS.ProfessionalTaxUs16iii'] = {
    isEditable: () => regimeIn(sf, ctx) === 'old',
    Formula: (e) => deduction16(ctx, e, regimeIn(sf, ctx) === 'old', DEDUCTION_16_KEYS.professionalTax),
    checks: (e) => aboveEmployerFigure(ctx, e.value, DEDUCTION_16_KEYS.professionalTax, 'ScheduleS.ProfessionalTaxUs16iii'),
  };
  out['ScheduleS.DeductionUS16'] = {
    ...readOnly,
    Formula: () => amount(ctx, 'ScheduleS.DeductionUnderSection16ia') + amount(ctx, 'ScheduleS.EntertainmntalwncUs16ii') + amount(ctx, 'ScheduleS.ProfessionalTaxUs16iii'),
  };
  out['ScheduleS.TotIncUnderHeadSalaries'] = { ...readOnly, Formula: () => incomeUnderSalaries(amount(ctx, 'ScheduleS.NetSalary'), amount(ctx, 'ScheduleS.DeductionUS16')) };
  return mergeAll(addressRules(ctx, EMPLOYER_ADDRESS), out);
}

/**
 * 16(ii) and 16(iii): 0 where they cannot be claimed, with what was typed
 * kept aside (null: nothing typed); otherwise the typed amount, that kept
 * aside on the way back, or the employer's pre-filled figure while nothing
 * is typed.
 */
function deduction16(ctx: FormRuleContext, e: { id: string; value: unknown }, open: boolean, prefilledKey: string): number | undefined {
  const aside = typedKey(e.id);
  const prefilled = () => {
    const given = ctx.globals.get(prefilledKey);
    return given === undefined || given === null || given === '' ? 0 : num(given);
  };
  if (!open) {
    if (!ctx.globals.has(aside)) ctx.globals.set(aside, stored(ctx, e.id) && num(e.value) !== 0 ? num(e.value) : null);
    return 0;
  }
  if (ctx.globals.has(aside)) {
    const typed = ctx.globals.get(aside);
    ctx.globals.delete(aside);
    return typed === null ? prefilled() : num(typed);
  }
  return stored(ctx, e.id) ? num(e.value) : prefilled();
}

/** A deduction above the employer's pre-filled figure is warned. */
function aboveEmployerFigure(ctx: FormRuleContext, value: unknown, key: string, id: string) {
  const given = ctx.globals.get(key);
  if (given === undefined || given === null || given === '') return undefined;
  return num(value) > num(given) ? warn(id, 1) : undefined;
}

/** A typed text in an amount cell is refused; the totals count it as 0 meanwhile. */
function notAnAmount(value: unknown, key: string, k: number) {
  return /^-?\d+$/.test(str(value).trim()) ? undefined : err(key, k);
}

/**
 * A break-up total below the employer's pre-filled figure is warned: a list
 * of figures is compared employer by employer, a single figure (what the
 * pre-fill keeps) with the total over all employers.
 */
function prefilledWarning(ctx: FormRuleContext, id: string, which: keyof typeof SALARY_WARNING_KEYS, key: string) {
  const at = rowAt(id, EMP);
  const figures = ctx.globals.get(SALARY_WARNING_KEYS[which]);
  if (!at || figures === undefined || figures === null || figures === '') return PASS;
  const field = `Salarys.${which === 'salary' ? 'Salary' : which === 'perquisites' ? 'ValueOfPerquisites' : 'ProfitsinLieuOfSalary'}`;
  const employers = rowsOf(ctx, EMP);
  if (Array.isArray(figures)) {
    if (figures[at.index] === undefined) return PASS;
    return rowNum(employers[at.index] ?? {}, field) < num(figures[at.index]) ? warn(key, 1) : PASS;
  }
  return employers.reduce((s, r) => s + rowNum(r, field), 0) < num(figures) ? warn(key, 1) : PASS;
}
