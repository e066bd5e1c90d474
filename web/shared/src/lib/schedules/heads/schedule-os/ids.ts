// Field ids of Schedule OS and the figures of the shared arithmetic read from them.
import { rowNum, rowText, type Row } from '../../../form-kit/values';
import type { SourceRow, Table10Inputs, TreatyLimits, TreatyRow } from '../other-sources';

export const OS = 'ScheduleOS';
export const IOT = `${OS}.IncOthThanOwnRaceHorse`;
export const DED = `${IOT}.Deductions`;
export const HORSE = `${OS}.IncFromOwnHorse`;
export const TREATY = `${IOT}.IncChargblSplRateOS.NRIOsDTAA.NRIDTAADtlsSchOS`;
export const TREATY_TOTAL = `${IOT}.IncChargblSplRateOS.TotalAmtTaxUsDTAASchOs`;
export const ROWS_89A = `${IOT}.IncomeNotified89ATypeOS`;
export const OTHER_ROWS = `${IOT}.OthersInc.OthersIncDtls`;
export const PF = `${IOT}.TaxAccumulatedBalRecPF`;
export const PF_ROWS = `${PF}.TaxAccmltdBalRecPFDtls`;
export const ROWS_2D = `${IOT}.OthersGrossDtls`;
export const ROWS_2E = `${IOT}.PTIOthersGrossDtls`;

export const GEN = {
  residence: 'PartA_GEN1.FilingStatus.ResidentialStatus',
  benefit115H: 'PartA_GEN1.FilingStatus.BenefitUs115HFlg',
  status: 'PartA_GEN1.PersonalInfo.Status',
  dob: 'PartA_GEN1.PersonalInfo.DOB',
};

/** The buy-back capital-loss totals of the capital-gains schedule. */
export const BUY_BACK_TOTALS = [
  'ScheduleCGFor23.LongTermCapGain23.CapitalLossBuyBackShares.TotalCapitalLossBuyBackShares',
  'ScheduleCGFor23.ShortTermCapGainFor23.CapitalLossBuyBackShares.TotalCapitalLossBuyBackShares',
];

export const f = (name: string) => `${IOT}.${name}`;

export const INTEREST_FIELDS = [
  'IntrstFrmSavingBank', 'IntrstFrmTermDeposit', 'IntrstFrmIncmTaxRefund', 'NatofPassThrghIncome', 'IntrstSec10XIFirstProviso',
  'IntrstSec10XISecondProviso', 'IntrstSec10XIIFirstProviso', 'IntrstSec10XIISecondProviso', 'IntrstFrmOthers',
].map(f);
export const DIVIDEND_FIELDS = ['DividendOthThan22e', 'Dividend22e', 'Dividend22f'].map(f);
export const GIFT_FIELDS = [
  'Aggrtvaluewithoutcons562x', 'Immovpropwithoutcons562x', 'Immovpropinadeqcons562x', 'Anyotherpropwithoutcons562x', 'Anyotherpropinadeqcons562x',
].map(f);
/** Item 1e apart from the table of other incomes. */
export const OTHER_INCOME_FIELDS = [
  'FamilyPension', 'IncomeNotified89AOS', 'IncomeNotifiedOther89AOS', 'IncomeNotifiedPrYr89AOS', 'SumRecdPrYrBusTRU562xii', 'SumRecdPrYrLifIns562xiii',
].map(f);
export const UNEXPLAINED_FIELDS = [
  'CashCreditsUs68', 'UnExplndInvstmntsUs69', 'UnExplndMoneyUs69A', 'UnDsclsdInvstmntsUs69B', 'UnExplndExpndtrUs69C', 'AmtBrwdRepaidOnHundiUs69D',
].map(f);

/** The cells of a treaty row every treaty figure reads. */
export const TREATY_CELLS = [TREATY, ...['DTAAamt', 'NatureOfIncome', 'ItemNoincl', 'TaxRescertifiedFlag'].map((c) => `${TREATY}.${c}`)];
export const SOURCE_CELLS = [ROWS_2D, `${ROWS_2D}.SourceDescription`, `${ROWS_2D}.SourceAmount`];
export const PTI_CELLS = [ROWS_2E, `${ROWS_2E}.SourceDescription`, `${ROWS_2E}.SourceAmount`];

export interface Reader {
  n(id: string): number;
  s(id: string): string;
  rows(id: string): Row[];
}

export const treatyRows = (r: Reader): TreatyRow[] =>
  r.rows(TREATY).map((x) => ({
    amount: rowNum(x, 'DTAAamt'),
    nature: rowText(x, 'NatureOfIncome'),
    section: rowText(x, 'ItemNoincl'),
    trc: rowText(x, 'TaxRescertifiedFlag'),
  }));

export const sourceRows = (r: Reader, table: string): SourceRow[] =>
  r.rows(table).map((x) => ({ code: rowText(x, 'SourceDescription'), amount: rowNum(x, 'SourceAmount') }));

export function treatyLimits(r: Reader): TreatyLimits {
  return {
    dividendOthThan22e: r.n(f('DividendOthThan22e')),
    dividend22f: r.n(f('Dividend22f')),
    interestGross: r.n(f('InterestGross')),
    machineryRent: r.n(f('RentFromMachPlantBldgs')),
    tot562x: r.n(f('Tot562x')),
    lottery: r.n(f('LtryPzzlChrgblUs115BB')),
    onlineGames: r.n(f('IncChrgblUs115BBJ')),
    othersGross: r.n(f('OthersGross')),
    passThrough: r.n(f('PassThrIncOSChrgblSplRate')),
  };
}

export function table10Inputs(r: Reader): Table10Inputs {
  return {
    dividendOthThan22e: r.n(f('DividendOthThan22e')),
    dividend22e: r.n(f('Dividend22e')),
    dividend22f: r.n(f('Dividend22f')),
    interest57: r.n(`${DED}.IntExp57`),
    lottery: r.n(f('LtryPzzlChrgblUs115BB')),
    onlineGames: r.n(f('IncChrgblUs115BBJ')),
    income89A: r.n(f('IncomeNotified89AOS')),
    relief89A: r.n(f('Increliefus89AOS')),
    sources: sourceRows(r, ROWS_2D),
    passThrough: sourceRows(r, ROWS_2E),
    treaty: treatyRows(r),
    residentialStatus: r.s(GEN.residence),
  };
}

export const isHUF = (r: Reader) => r.s(GEN.status) === 'H';
export const isNonResident = (r: Reader) => r.s(GEN.residence) === 'NRI';
