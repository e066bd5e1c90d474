// Change and save checks of the income section: exempt allowances by code,
// salary against the employer's statement, 10(13A), house property, other
// sources, exempt income, the 112A gain and the gross total.
import { isTaxedInNew, isTaxedInOld } from 'orvane-shared/lib/return-facts/regime';
import { ID, REGIME } from './ids';
import { T } from './check-texts';
import { messagesOf, readers, rowIndex, rowPrefix } from 'orvane-shared/lib/form-kit/check-kit';
import { num, str, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { rememberAllowance } from './income';
import { propertySerialRule } from 'orvane-shared/lib/schedules/heads/property-serials';

const G = 'Gross_Total_Income.ITR1_IncomeDeductions.';
const SAL = G + 'Income_From_Salary.';
const HRA = SAL + 'ScheduleEA10_13A.';
const HP = ID.properties + '.';
const LOANS = HP + 'Rentdetails.ScheduleUs24B.ScheduleUs24BDtls';
const OS = ID.otherSources + '.';
const EI = ID.exemptRows + '.';
const ALW = ID.allowances + '.';
const ADDRESS_STATE = 'Personal_Information.Contact.AddressDetails.Address.StateCode';
const CLAIMED_80GG = ID.via + 'Sec80GG.UsrSection80GG';

// Gratuity: the higher cap for government employees and the pensioners of government.
const GOVERNMENT_GRATUITY = ['PE', 'PESG', 'CGOV', 'SGOV'];
// Codes capped at the salary as per 17(1), with their texts.
const UP_TO_SALARY: Record<string, string> = {
  '10(5)': T.a105,
  '10(10A)': T.a1010A,
  '10(14)(i)': T.a1014i,
  '10(14)(ii)': T.a1014ii,
  '10(17)': T.a1017,
};
const CAPPED: Record<string, readonly [number, string]> = {
  '10(10B)(i)': [500000, T.a1010Bi],
  '10(10B)(ii)': [500000, T.a1010Bii],
  '10(10C)': [500000, T.a1010C],
  '10(14)(ii)(115BAC)': [38400, T.a1014ii115],
};
/** States of the north-east and Ladakh whose residents may hold 10(26) income. */
export const NER_STATES = ['03', '04', '20', '21', '22', '23', '28', '30', '37'];
const PICK_WARNINGS: Record<string, string> = {
  '10(32)': T.eiPick1032,
  '10(26)': T.eiPick1026,
  '10(26AAA)': T.eiPick1026AAA,
  '10(12A)': T.eiPick1012A,
  '10(12AA)': T.eiPick1012AA,
  '10(12B)': T.eiPick1012B,
  '10(12BA)': T.eiPick1012B,
};
const DESCRIBED: Record<string, string> = {
  Incmexmptcircular: T.eiCircular,
  Receiptnotincme: T.eiReceipt,
  Incmexmptnotification: T.eiNotification,
};
/** The employer's figures kept by the pre-fill, and whether an entry may be below ('less') or above them. */
const EMPLOYER_FIGURES: ReadonlyArray<readonly [string, string, 'less' | 'more', string]> = [
  [ID.salary, 'salary_warning1', 'less', T.salaryLess],
  [ID.perquisites, 'salary_warning2', 'less', T.perquisitesLess],
  [ID.profits, 'salary_warning3', 'less', T.salaryLess],
  [ID.standardDeduction, 'salary_warning4', 'more', T.sdMore],
  [ID.entertainment, 'salary_warning5', 'more', T.entMore],
  [ID.professionalTax, 'salary_warning6', 'more', T.ptMore],
];

/** Field key -> the keys its checks read. */
export const INCOME_CHECK_READS: Record<string, readonly string[]> = {
  [ALW + 'SalOthAmount']: [ID.salary, ID.perquisites, ID.employerCategory, ID.regime, ALW + 'SalNatureDesc', HRA + 'Placeofwork'],
  [ALW + 'SalNatureDesc']: [CLAIMED_80GG],
  [ID.totalAllowances]: [ID.salary, ID.perquisites, ID.profits],
  [HRA + 'ActlHRARecv']: [HRA + 'DtlsSalUsSec171', ID.salary],
  [HRA + 'DtlsSalUsSec171']: [HRA + 'ActlHRARecv', ID.salary],
  [HP + 'Rentdetails.ScheduleUs24B.TotalInterestUs24B']: [ID.regime, HP + 'IfLetOut', HP + 'Rentdetails.AnnualLetableValue'],
  [LOANS + '.InterestUs24B']: [ID.regime, HP + 'IfLetOut', HP + 'Rentdetails.AnnualLetableValue'],
  [HP + 'AsseseeShareProperty']: [HP + 'CoOwners.PercentShareProperty'],
  [HP + 'PropCoOwnedFlg']: [HP + 'CoOwners.NameCoOwner'],
  [HP + 'IfLetOut']: [HP + 'TenantDetails.NameofTenant'],
  [HP + 'PropertyOwner']: [HP + 'PropertyOwnerOther'],
  [HP + 'AddressDetailWithZipCode.CountryCode']: [HP + 'AddressDetailWithZipCode.StateCode'],
  [EI + 'OthAmount']: [EI + 'Category', EI + 'SubCategory', ADDRESS_STATE],
  [EI + 'SubCategory']: [EI + 'Category', EI + 'Description', ID.regime],
  [ID.gain112A]: [ID.sale112A, ID.cost112A],
  [ID.cost112A]: [ID.sale112A],
  [ID.gti]: [ID.returnSection],
};

export function incomeChecks(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const m = messagesOf(ctx);
  const { n, s, rows } = readers(ctx);
  const cell = (id: string, table: string, rel: string) => {
    const row = rowPrefix(id, table);
    return row ? ctx.getData(`${row}.${rel}`) : '';
  };
  const out: Record<string, RuleOverrides> = {};
  const remember = (name: string, value: unknown) => {
    if (str(value) === '') return;
    rememberAllowance(readers(ctx), ctx.globals, str(cell(name, ID.allowances, 'SalNatureDesc')), num(value));
  };

  out[ALW + 'SalOthAmount'] = {
    // The amount typed and saved for a code comes back after a trip through the
    // new regime (remembered as typed, so a recomputation before Confirm keeps it).
    saveValidation: (e) => {
      remember(e.name, e.value);
      return '';
    },
    checks: (e) => {
      remember(e.name, e.value);
      const code = str(cell(e.name, ID.allowances, 'SalNatureDesc'));
      const v = num(e.value);
      const salary = n(ID.salary);
      const category = s(ID.employerCategory);
      if (code === '10(10)') {
        if (GOVERNMENT_GRATUITY.includes(category)) return v > 2500000 ? m.error(e.name, T.a1010Gov) : undefined;
        return v > 2000000 ? m.error(e.name, T.a1010) : undefined;
      }
      if (CAPPED[code]) return v > CAPPED[code][0] ? m.error(e.name, CAPPED[code][1]) : undefined;
      if (code === '10(13A)') {
        if (isTaxedInOld(REGIME, s) && v === 0 && s(HRA + 'Placeofwork') === '') return m.error(e.name, T.hraFill);
        return v > salary / 3 ? m.error(e.name, T.a1013A) : undefined;
      }
      if (code === '10(10AA)') {
        if (v > salary) return m.error(e.name, T.a1010AASalary);
        if (v <= 2500000) return undefined;
        if (['PSU', 'PEPS'].includes(category)) return m.warning(e.name, T.a1010AACapWarn);
        if (['PEO', 'OTH', 'NA'].includes(category)) return m.error(e.name, T.a1010AACap);
        return undefined;
      }
      if (UP_TO_SALARY[code]) return v > salary ? m.error(e.name, UP_TO_SALARY[code]) : undefined;
      if (code === '10(10CC)') return v > n(ID.perquisites) ? m.error(e.name, T.a1010CC) : undefined;
      return undefined;
    },
  };
  out[ALW + 'SalNatureDesc'] = {
    saveValidation: (e) => (str(e.value) === '10(13A)' && n(CLAIMED_80GG) > 0 ? m.saveError(e.name, T.hraAnd80GG) : ''),
  };
  out[ID.totalAllowances] = {
    saveValidation: (e) =>
      num(e.value) > n(ID.salary) + n(ID.perquisites) + n(ID.profits) ? m.saveError(e.name, T.allowancesTotal) : '',
  };
  for (const [id, key, side, text] of EMPLOYER_FIGURES) {
    out[id] = {
      checks: (e) => {
        const given = ctx.globals.get(key);
        if (given === undefined || given === null || given === '') return undefined;
        const v = num(e.value);
        const off = side === 'less' ? v < num(given) : v > num(given);
        return off ? m.warning(e.name, text) : undefined;
      },
    };
  }

  // 10(13A).
  const zero = (text: string) => ({ checks: (e: { name: string; value: string }) => (num(e.value) === 0 ? m.error(e.name, text) : undefined) });
  out[HRA + 'ActlRentPaid'] = zero(T.hraRent);
  out[HRA + 'BasicSalary'] = zero(T.hraBasic);
  out[HRA + 'ActlHRARecv'] = {
    checks: (e) => {
      if (num(e.value) === 0) return m.error(e.name, T.hraReceived);
      return n(HRA + 'DtlsSalUsSec171') + num(e.value) > n(ID.salary) ? m.error(e.name, T.hraSalary) : undefined;
    },
  };
  out[HRA + 'DtlsSalUsSec171'] = {
    checks: (e) => (num(e.value) + n(HRA + 'ActlHRARecv') > n(ID.salary) ? m.error(e.name, T.hraSalary) : undefined),
  };

  // House property: the interest on borrowed capital by type and regime.
  const interestCheck = (id: string, interest: number) => {
    const row = rowPrefix(id, ID.properties);
    if (!row) return undefined;
    const type = s(`${row}.IfLetOut`);
    if (type === 'S') {
      if (isTaxedInNew(REGIME, s) && interest > 0) return m.error(id, T.hpNewSelf);
      if (isTaxedInOld(REGIME, s) && interest > 200000) return m.error(id, T.hpSelfCap);
    } else if ((type === 'L' || type === 'D') && interest > 0 && n(`${row}.Rentdetails.AnnualLetableValue`) <= 0) {
      return m.error(id, T.hpNoRent);
    }
    return undefined;
  };
  out[HP + 'Rentdetails.ScheduleUs24B.TotalInterestUs24B'] = { checks: (e) => interestCheck(e.name, num(e.value)) };
  out[LOANS + '.InterestUs24B'] = {
    checks: (e) => {
      const row = rowPrefix(e.name, ID.properties);
      if (!row) return undefined;
      const table = `${row}.Rentdetails.ScheduleUs24B.ScheduleUs24BDtls`;
      const at = rowIndex(e.name, table);
      const others = rows(table).reduce((t, r, i) => (i === at ? t : t + num(r['InterestUs24B'])), 0);
      return interestCheck(e.name, others + num(e.value));
    },
  };
  out[LOANS + '.DateofLoan'] = { checks: (e) => (str(e.value) > '2026-03-31' ? m.error(e.name, T.hpLoanDate) : undefined) };
  out[HP + 'AsseseeShareProperty'] = {
    saveValidation: (e) => {
      const row = rowPrefix(e.name, ID.properties);
      if (!row || s(`${row}.PropCoOwnedFlg`) !== 'YES') return '';
      const shares = rows(`${row}.CoOwners`).reduce((t, r) => t + num(r['PercentShareProperty']), 0);
      return Math.round((num(e.value) + shares) * 100) / 100 !== 100 ? m.saveError(e.name, T.hpShares) : '';
    },
  };
  const named = (list: Array<Record<string, unknown>>, key: string) => list.some((r) => str(r[key]).trim() !== '');
  out[HP + 'PropCoOwnedFlg'] = {
    saveValidation: (e) => {
      const row = rowPrefix(e.name, ID.properties);
      return row && str(e.value) === 'YES' && !named(rows(`${row}.CoOwners`), 'NameCoOwner') ? m.saveError(e.name, T.hpCoOwner) : '';
    },
  };
  out[HP + 'IfLetOut'] = {
    saveValidation: (e) => {
      const row = rowPrefix(e.name, ID.properties);
      return row && str(e.value) === 'L' && !named(rows(`${row}.TenantDetails`), 'NameofTenant') ? m.saveError(e.name, T.hpTenant) : '';
    },
  };
  out[HP + 'HPSNo'] = propertySerialRule(ctx, ID.properties);
  out[HP + 'PropertyOwner'] = {
    saveValidation: (e) =>
      str(e.value) === 'OT' && str(cell(e.name, ID.properties, 'PropertyOwnerOther')).trim() === '' ? m.saveError(e.name, T.hpOtherOwner) : '',
  };
  // On save: the state follows the country only after the change's recomputation.
  out[HP + 'AddressDetailWithZipCode.CountryCode'] = {
    saveValidation: (e) => {
      const state = str(cell(e.name, ID.properties, 'AddressDetailWithZipCode.StateCode'));
      const country = str(e.value);
      if (country === '91' && state === '99') return m.saveError(e.name, T.hpIndiaForeign);
      if (country !== '' && country !== '91' && state !== '' && state !== '99') return m.saveError(e.name, T.hpForeignIndian);
      return '';
    },
  };

  // Other sources.
  out[OS + 'OthSrcNatureDesc'] = {
    checks: (e) => {
      const code = str(e.value);
      if (code === 'OTH') return undefined;
      const at = rowIndex(e.name, ID.otherSources);
      const used = rows(ID.otherSources).some((r, i) => i !== at && str(r['OthSrcNatureDesc']) === code);
      return used ? m.error(e.name, T.osRepeated) : undefined;
    },
  };
  out[OS + 'DividendInc.DateRange.Upto15Of6'] = { checks: (e) => (num(e.value) > 0 ? m.warning(e.name, T.osDividend) : undefined) };

  // Exempt income.
  out[EI + 'OthAmount'] = {
    checks: (e) => {
      const v = num(e.value);
      if (v === 0) return m.error(e.name, T.eiZero);
      const category = str(cell(e.name, ID.exemptRows, 'Category'));
      const sub = str(cell(e.name, ID.exemptRows, 'SubCategory'));
      if (category === 'AGRI' && sub === '10(1)' && v > 5000) return m.error(e.name, T.eiAgri);
      if (sub === '10(26)') return NER_STATES.includes(s(ADDRESS_STATE)) ? m.warning(e.name, T.ei1026) : m.error(e.name, T.ei1026);
      if (sub === '10(26AAA)') return m.warning(e.name, T.ei1026AAA);
      return undefined;
    },
  };
  out[EI + 'SubCategory'] = {
    checks: (e) => (PICK_WARNINGS[str(e.value)] ? m.warning(e.name, PICK_WARNINGS[str(e.value)]) : undefined),
    saveValidation: (e) => {
      const sub = str(e.value);
      if (sub === '10(32)' && str(cell(e.name, ID.exemptRows, 'Category')) === 'SRSC' && isTaxedInNew(REGIME, s)) {
        return m.saveError(e.name, T.ei1032New);
      }
      if (DESCRIBED[sub] && str(cell(e.name, ID.exemptRows, 'Description')).trim() === '') return m.saveError(e.name, DESCRIBED[sub]);
      return '';
    },
  };

  // The 112A gain: the field keeps at most the cap, so the check reads what sale and cost give.
  const gainOver = (sale: number, cost: number) => Math.max(0, sale - cost) > 125000;
  out[ID.gain112A] = { checks: (e) => (gainOver(n(ID.sale112A), n(ID.cost112A)) ? m.error(e.name, T.cap112A) : undefined) };
  out[ID.cost112A] = {
    checks: (e) => (num(e.value) > n(ID.sale112A) ? m.warning(e.name, T.loss112A) : undefined),
    saveValidation: (e) => (gainOver(n(ID.sale112A), num(e.value)) ? m.saveError(e.name, T.cap112A) : ''),
  };
  out[ID.gti] = {
    checks: (e) => (n(ID.returnSection) === 21 && num(e.value) <= 0 ? m.error(e.name, T.gtiUpdated) : undefined),
  };
  return out;
}
