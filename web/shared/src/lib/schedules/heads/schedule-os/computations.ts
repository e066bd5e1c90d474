// The computed fields of Schedule OS: each with what it reads, so that the
// declared reads and the formulas come from one table.
import type { FieldElement } from '../../../engine/types';
import { FORMULA_DELETE } from '../../../engine/types';
import { rowPrefix } from '../../../form-kit/check-kit';
import { rowNum } from '../../../form-kit/values';
import {
  applicableTreatyRate,
  balanceNoRaceHorse,
  balanceOwnRaceHorse,
  deductionUs57iia,
  incomeAtSpecialRates,
  incomeChargeable,
  TABLE10_CATEGORIES,
  type Table10Category,
  totalDeductions,
  totalNoRaceHorse,
  treatyRowCounts,
  treatySections,
  treatyTotal,
} from '../other-sources';
import {
  DED, DIVIDEND_FIELDS, f, GEN, GIFT_FIELDS, HORSE, INTEREST_FIELDS, isHUF, isNonResident, OS, OTHER_INCOME_FIELDS,
  OTHER_ROWS, PF, PF_ROWS, PTI_CELLS, ROWS_2D, ROWS_2E, ROWS_89A, SOURCE_CELLS, TREATY, TREATY_CELLS, TREATY_TOTAL,
  treatyRows, UNEXPLAINED_FIELDS, type Reader,
} from './ids';
import type { OtherSourcesForm } from './form';
import { regimeReads, returnRegime } from '../../../return-facts/regime';

export interface Computed {
  id: string;
  reads: readonly string[];
  formula: (r: Reader, e: FieldElement) => unknown;
}

const total = (ids: readonly string[]) => (r: Reader) => ids.reduce((s, id) => s + r.n(id), 0);
const cells = (table: string, cell: string) => (r: Reader) => r.rows(table).reduce((s, x) => s + rowNum(x, cell), 0);

/** A cell of an accrual row of Table 10. */
export const bucketId = (category: string, bucket: string) => `${OS}.${category}.DateRange.${bucket}`;

/** The five cell ids of an accrual row. */
export const accrualCellIds = (form: OtherSourcesForm, c: Table10Category) => form.accrualCells(c).map((b) => bucketId(c, b));

/** Everything a Table 10 total reads. */
export const TABLE10_READS = [
  ...DIVIDEND_FIELDS, `${DED}.IntExp57`, f('LtryPzzlChrgblUs115BB'), f('IncChrgblUs115BBJ'), f('IncomeNotified89AOS'),
  f('Increliefus89AOS'), ...SOURCE_CELLS, ...PTI_CELLS, ...TREATY_CELLS, GEN.residence,
];

function firstCells(form: OtherSourcesForm): Computed[] {
  return TABLE10_CATEGORIES.flatMap((c) => {
    if (!form.firstCell(c)) return [];
    const [first, ...later] = accrualCellIds(form, c);
    return [{
      id: first,
      reads: [...TABLE10_READS, ...later],
      formula: () => undefined, // replaced in the rules: needs the working values
    }];
  });
}

/** A field the user may not fill in now keeps no amount (an absent one stays absent). */
const resetTo0 = (r: Reader, e: FieldElement) => (r.n(e.name) !== 0 ? 0 : undefined);

const EXPENSE_BASE = ['InterestGross', 'RentFromMachPlantBldgs', 'Tot562x', 'AnyOtherIncome', 'FamilyPension'].map(f);

const sectionOf = (r: Reader, e: FieldElement) => {
  const row = rowPrefix(e.name, TREATY);
  if (!row) return undefined;
  const allowed = treatySections(r.s(`${row}.NatureOfIncome`), r.s(GEN.residence), r.s(GEN.benefit115H));
  if (!allowed) return undefined;
  if (allowed.length === 1) return allowed[0];
  const now = r.s(e.name);
  // A section left from another nature no longer belongs to the row.
  return now !== '' && !allowed.includes(now) ? FORMULA_DELETE : undefined;
};

/** The computed fields of the form's Schedule OS. */
export function otherSourcesComputed(form: OtherSourcesForm): Computed[] {
  return [
    { id: f('DividendGross'), reads: DIVIDEND_FIELDS, formula: total(DIVIDEND_FIELDS) },
    { id: f('InterestGross'), reads: INTEREST_FIELDS, formula: total(INTEREST_FIELDS) },
    { id: f('Tot562x'), reads: GIFT_FIELDS, formula: total(GIFT_FIELDS) },
    { id: f('IncomeNotified89AOS'), reads: [ROWS_89A, `${ROWS_89A}.NOT89AAmount`], formula: cells(ROWS_89A, 'NOT89AAmount') },
    {
      id: f('AnyOtherIncome'),
      reads: [...OTHER_INCOME_FIELDS, OTHER_ROWS, `${OTHER_ROWS}.OthAmount`],
      formula: (r) => total(OTHER_INCOME_FIELDS)(r) + cells(OTHER_ROWS, 'OthAmount')(r),
    },
    {
      id: f('GrossIncChrgblTaxAtAppRate'),
      reads: ['DividendGross', 'InterestGross', 'RentFromMachPlantBldgs', 'Tot562x', 'AnyOtherIncome'].map(f),
      formula: total(['DividendGross', 'InterestGross', 'RentFromMachPlantBldgs', 'Tot562x', 'AnyOtherIncome'].map(f)),
    },
    { id: f('IncChrgblUs115BBE'), reads: UNEXPLAINED_FIELDS, formula: total(UNEXPLAINED_FIELDS) },
    { id: `${PF}.TotalIncomeBenefit`, reads: [PF_ROWS, `${PF_ROWS}.IncomeBenefit`], formula: cells(PF_ROWS, 'IncomeBenefit') },
    { id: `${PF}.TotalTaxBenefit`, reads: [PF_ROWS, `${PF_ROWS}.TaxBenefit`], formula: cells(PF_ROWS, 'TaxBenefit') },
    { id: f('OthersGross'), reads: SOURCE_CELLS, formula: cells(ROWS_2D, 'SourceAmount') },
    { id: f('PassThrIncOSChrgblSplRate'), reads: PTI_CELLS, formula: cells(ROWS_2E, 'SourceAmount') },
    { id: TREATY_TOTAL, reads: [...TREATY_CELLS, GEN.residence], formula: (r) => treatyTotal(treatyRows(r), r.s(GEN.residence)) },
    {
      id: f('IncChargeableSpecialRates'),
      reads: [
        ...['LtryPzzlChrgblUs115BB', 'IncChrgblUs115BBJ', 'IncChrgblUs115BBE', 'OthersGross', 'PassThrIncOSChrgblSplRate'].map(f),
        `${PF}.TotalIncomeBenefit`, ...TREATY_CELLS, GEN.residence,
      ],
      formula: (r) =>
        incomeAtSpecialRates({
          lottery: r.n(f('LtryPzzlChrgblUs115BB')),
          onlineGames: r.n(f('IncChrgblUs115BBJ')),
          us115BBE: r.n(f('IncChrgblUs115BBE')),
          pfAccumulatedIncome: r.n(`${PF}.TotalIncomeBenefit`),
          othersGross: r.n(f('OthersGross')),
          passThrough: r.n(f('PassThrIncOSChrgblSplRate')),
          treaty: treatyRows(r),
          residentialStatus: r.s(GEN.residence),
        }),
    },
    {
      id: `${TREATY}.CountryName`,
      reads: [`${TREATY}.CountryCodeExcludingIndia`],
      formula: () => undefined, // replaced in the rules: needs the code list
    },
    {
      id: `${TREATY}.ApplicableRate`,
      reads: [`${TREATY}.RateAsPerTreaty`, `${TREATY}.RateAsPerITAct`, `${TREATY}.TaxRescertifiedFlag`, GEN.residence],
      formula: (r, e) => {
        const row = rowPrefix(e.name, TREATY);
        if (!row) return undefined;
        const counts = treatyRowCounts(r.s(GEN.residence), r.s(`${row}.TaxRescertifiedFlag`));
        return applicableTreatyRate(r.n(`${row}.RateAsPerTreaty`), r.n(`${row}.RateAsPerITAct`), counts);
      },
    },
    {
      // Only a non-resident's certificate matters; nobody else keeps one.
      id: `${TREATY}.TaxRescertifiedFlag`,
      reads: [GEN.residence],
      formula: (r, e) => (!isNonResident(r) && r.s(e.name) !== '' ? FORMULA_DELETE : undefined),
    },
    { id: `${TREATY}.ItemNoincl`, reads: [`${TREATY}.NatureOfIncome`, GEN.residence, GEN.benefit115H], formula: sectionOf },
    {
      id: `${DED}.DeductionUs57iia`,
      reads: [f('FamilyPension'), ...regimeReads(form.regime)],
      formula: (r) => deductionUs57iia(r.n(f('FamilyPension')), returnRegime(form.regime, r) === 'old'),
    },
    {
      // Raises the engine's recompute flag; the engine then sets the eligible interest.
      id: `${DED}.IntExp57`,
      reads: [`${DED}.UsrIntExp57`, f('DividendOthThan22e'), f('Dividend22e')],
      formula: () => undefined, // replaced in the rules: needs the working values
    },
    {
      id: `${DED}.UsrIntExp57`,
      reads: form.interestClaimBase,
      formula: (r, e) => (interestClaimOpen(form, r) ? undefined : resetTo0(r, e)),
    },
    {
      id: `${DED}.Depreciation`,
      reads: [f('RentFromMachPlantBldgs')],
      formula: (r, e) => (r.n(f('RentFromMachPlantBldgs')) > 0 ? undefined : resetTo0(r, e)),
    },
    { id: `${DED}.Expenses`, reads: EXPENSE_BASE, formula: (r, e) => (expensesOpen(r) ? undefined : resetTo0(r, e)) },
    {
      id: `${DED}.TotDeductions`,
      reads: [`${DED}.Expenses`, `${DED}.DeductionUs57iia`, `${DED}.IntExp57`, `${DED}.Depreciation`, f('RentFromMachPlantBldgs')],
      formula: (r) =>
        totalDeductions({
          expenses: r.n(`${DED}.Expenses`),
          deduction57iia: r.n(`${DED}.DeductionUs57iia`),
          interest57: r.n(`${DED}.IntExp57`),
          depreciation: r.n(`${DED}.Depreciation`),
          machineryRent: r.n(f('RentFromMachPlantBldgs')),
        }),
    },
    {
      // A relief the taxpayer may not claim here is not kept.
      id: f('Increliefus89AOS'),
      reads: [GEN.status, GEN.residence],
      formula: (r, e) => (reliefOpen(r) ? undefined : resetTo0(r, e)),
    },
    {
      id: f('BalanceNoRaceHorse'),
      reads: [f('GrossIncChrgblTaxAtAppRate'), ...TREATY_CELLS, GEN.residence, `${DED}.TotDeductions`, f('AmtNotDeductibleUs58'), f('ProfitChargTaxUs59'), f('Increliefus89AOS')],
      formula: (r) =>
        balanceNoRaceHorse({
          grossAtNormalRates: r.n(f('GrossIncChrgblTaxAtAppRate')),
          treaty: treatyRows(r),
          residentialStatus: r.s(GEN.residence),
          totalDeductions: r.n(`${DED}.TotDeductions`),
          notDeductibleUs58: r.n(f('AmtNotDeductibleUs58')),
          profitUs59: r.n(f('ProfitChargTaxUs59')),
          relief89A: r.n(f('Increliefus89AOS')),
        }),
    },
    {
      id: `${OS}.TotOthSrcNoRaceHorse`,
      reads: [f('IncChargeableSpecialRates'), f('BalanceNoRaceHorse')],
      formula: (r) => totalNoRaceHorse(r.n(f('IncChargeableSpecialRates')), r.n(f('BalanceNoRaceHorse'))),
    },
    {
      id: `${HORSE}.BalanceOwnRaceHorse`,
      reads: ['Receipts', 'DeductSec57', 'AmtNotDeductibleUs58', 'ProfitChargTaxUs59'].map((k) => `${HORSE}.${k}`),
      formula: (r) =>
        balanceOwnRaceHorse(r.n(`${HORSE}.Receipts`), r.n(`${HORSE}.DeductSec57`), r.n(`${HORSE}.AmtNotDeductibleUs58`), r.n(`${HORSE}.ProfitChargTaxUs59`)),
    },
    {
      id: `${OS}.IncChargeable`,
      reads: [`${OS}.TotOthSrcNoRaceHorse`, `${HORSE}.BalanceOwnRaceHorse`],
      formula: (r) => incomeChargeable(r.n(`${OS}.TotOthSrcNoRaceHorse`), r.n(`${HORSE}.BalanceOwnRaceHorse`)),
    },
    ...hufClears(form),
    ...firstCells(form),
  ];
}

/** The two 89A amounts outside the country rows, emptied for a family that may not claim them. */
function hufClears(form: OtherSourcesForm): Computed[] {
  if (!form.hufClears89A) return [];
  return ['IncomeNotifiedOther89AOS', 'IncomeNotifiedPrYr89AOS'].map((k) => ({
    id: f(k),
    reads: [GEN.status],
    formula: (r: Reader, e: FieldElement) => (isHUF(r) ? resetTo0(r, e) : undefined),
  }));
}

/** Fields the user may fill in while the condition holds. */
export function interestClaimOpen(form: OtherSourcesForm, r: Reader): boolean {
  return form.interestClaimBase.reduce((t, id) => t + r.n(id), 0) > 0;
}

export function expensesOpen(r: Reader): boolean {
  return r.n(f('InterestGross')) + r.n(f('RentFromMachPlantBldgs')) + r.n(f('Tot562x')) + r.n(f('AnyOtherIncome')) - r.n(f('FamilyPension')) > 0;
}

export function reliefOpen(r: Reader): boolean {
  return !isHUF(r) && !isNonResident(r);
}

/** The computed fields that stay the user's inputs: the formula only resets or pre-fills them. */
export function userResetIds(form: OtherSourcesForm): Set<string> {
  return new Set([
    `${TREATY}.TaxRescertifiedFlag`, `${TREATY}.ItemNoincl`, `${DED}.UsrIntExp57`, `${DED}.Depreciation`, `${DED}.Expenses`, f('Increliefus89AOS'),
    ...(form.hufClears89A ? [f('IncomeNotifiedOther89AOS'), f('IncomeNotifiedPrYr89AOS')] : []),
    ...firstCells(form).map((b) => b.id),
  ]);
}
