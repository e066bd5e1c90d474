// The cells of row pages whose rules tie them to others in a way the walk's
// generic values miss, where two forms hold them under the same ids: what is
// typed there instead, and why. A form adds its own beside these.
import type { CellOverride, TableOpening } from './row-walk';

type Overrides = Record<string, CellOverride>;
type Openings = Record<string, TableOpening>;

const DEPOSIT_ACCOUNT = { text: '12345678', why: 'an account number ends in a digit' };
const deductionAccounts = (sections: readonly string[]): Overrides =>
  Object.fromEntries(sections.map((s) => [`ScheduleCGFor23.DeducClaimInfo.DeducClaimDtlsUs${s}.AccountNo`, DEPOSIT_ACCOUNT]));

const SALARY_SECTIONS = 'the first codes are salary sections, claimed in TDS1';
// 60 lakh, the largest of the conditions' least amounts, meets whichever condition the row names.
const CLAUSE_IV_AMOUNT = { text: '6000000', why: "a condition of clause (iv) holds from its least amount" };

/** ITR-2 and ITR-3 (the schedules' own ids). */
export const SCHEDULE_ROW_OVERRIDES: Overrides = {
  'PartA_GEN1.FilingStatus.Clauseiv7provisio139iDtls.Clauseiv7provisio139iAmount': CLAUSE_IV_AMOUNT,
  'PartA_GEN1.FilingStatus.HeldUnlistedEqShrPrYr.HeldUnlistedEqShrPrYrDtls.IssuePricePerShare': { text: '', why: 'a row holds the issue price or the purchase price, not both' },
  'ScheduleS.AllwncExemptUs10.AllwncExemptUs10Dtls.SalNatureDesc': { text: '10(10AA)', why: 'the first code, gratuity, is capped by a gratuity the salary of this return does not hold' },
  'Schedule80EE.Schedule80EEDtls.DateofLoan': { text: '2016-06-15', why: 'a loan sanctioned in 2016-17' },
  'Schedule80EEA.Schedule80EEADtls.DateofLoan': { text: '2019-06-15', why: 'a loan sanctioned from 2019 to 2022' },
  'Schedule80EEB.Schedule80EEBDtls.DateofLoan': { text: '2019-06-15', why: 'a loan sanctioned from 2019 to 2023' },
  'ScheduleTDS2.TDSOthThanSalaryDtls.TDSSection': { text: '94A', why: SALARY_SECTIONS },
  'ScheduleTDS3.TDS3onOthThanSalDtls.TDSSection': { text: '4IB', why: SALARY_SECTIONS },
  'ScheduleTDS3.TDS3onOthThanSalDtls.PANOfBuyerTenant': { text: 'AAAPT1234C', why: 'the tenant is not the other person whose credit it is' },
  'ScheduleIT.TaxPayment.DateDep': { text: '2026-07-10', why: 'self-assessment tax, paid after the year' },
  'ScheduleCGFor23.ShortTermCapGainFor23.CapitalLossBuyBackShares.CapitalLossBuyBackSharesDtls.Amount': { text: '-1000', why: 'a loss, typed with its sign' },
  'ScheduleVDA.ScheduleVDADtls.ConsidReceived': { text: '5000', why: 'sold above its cost, a gain the total counts' },
  'ScheduleTR1.TaxPaidOutsideIndFlg': { text: 'NO', why: 'no foreign tax was refunded, which asks nothing further' },
  ...deductionAccounts(['54', '54B', '54D', '54F', '54G', '54GA']),
};

const FS = 'PartA_GEN1.FilingStatus';
const ESOP_YEARS = ['2122', '2223', '2324', '2425', '2526'];

/** ITR-2 and ITR-3: tables drawn once a question of their page is answered. */
export const SCHEDULE_OPENINGS: Openings = {
  [`${FS}.Clauseiv7provisio139iDtls`]: {
    answers: [[`${FS}.SeventhProvisio139`, 'Y'], [`${FS}.Clauseiv7provisio139i`, 'Y']],
    why: 'the conditions of clause (iv) are asked of a return filed under the seventh proviso',
  },
  [`${FS}.JurisdictionResPrevYr.JurisdictionResPrevYrDtls`]: {
    answers: [[`${FS}.ResidentialStatus`, 'NRI']],
    why: 'the jurisdictions of residence are asked of a non-resident',
  },
  ...Object.fromEntries(([['ShortTermCapGainFor23', 'UnutilizedStcgFlag'], ['LongTermCapGain23', 'UnutilizedLtcgFlag']] as const).map(([term, flag]) => [
    `ScheduleCGFor23.${term}.UnutilizedCg.UnutilizedCgPrvYrDtls`,
    { inReturn: { [`ScheduleCGFor23.${term}.${flag}`]: 'Y' }, why: 'the earlier years are asked once gains were said to be deposited in the accounts scheme' },
  ])),
  'ScheduleCGFor23.LongTermCapGain23.NRIOnSec112and115.NRIOnSec112and115Dtls': {
    inReturn: { [`${FS}.ResidentialStatus`]: 'NRI' }, why: "the gains of sections 112 and 115 are a non-resident's",
  },
  'Schedule115AD.Schedule115ADDtls': {
    inReturn: { [`${FS}.ResidentialStatus`]: 'NRI', [`${FS}.FiiFpiFlag`]: 'Y' }, why: "section 115AD's securities are a foreign investor's",
  },
  'ScheduleEI.ExcNetAgriInc.ExcNetAgriIncDtls': {
    inReturn: { 'ScheduleEI.GrossAgriRecpt': 600000, 'ScheduleEI.NetAgriIncOrOthrIncRule7': 600000 }, why: 'the land is asked of net agricultural income above 5 lakh',
  },
  'ScheduleOS.IncOthThanOwnRaceHorse.IncChargblSplRateOS.NRIOsDTAA.NRIDTAADtlsSchOS': {
    inReturn: Object.fromEntries(['DividendOthThan22e', 'Dividend22f', 'InterestGross', 'RentFromMachPlantBldgs', 'OthersGross']
      .map((k) => [`ScheduleOS.IncOthThanOwnRaceHorse.${k}`, 500000])),
    why: "a treaty rate is claimed on income the schedule's lines hold",
  },
  'ScheduleTR1.ScheduleTR': {
    inReturn: {
      'ScheduleFSI.ScheduleFSIDtls': [{
        CountryCodeExcludingIndia: '1', TaxIdentificationNo: 'CA-SIN-1',
        IncFromSal: { IncFrmOutsideInd: 50000, TaxPaidOutsideInd: 6000, TaxPayableinInd: 5000, TaxReliefinInd: 5000, DTAAReliefUs90or90A: 'Art 15' },
        TotalCountryWise: { IncFrmOutsideInd: 50000, TaxPaidOutsideInd: 6000, TaxPayableinInd: 5000, TaxReliefinInd: 5000 },
      }],
    },
    why: "the relief summary's rows are built from the foreign income's, one per country and identification number",
  },
  ...Object.fromEntries(ESOP_YEARS.map((y) => [`ScheduleESOP.ScheduleESOP${y}_Type.ScheduleESOPEventDtls.ScheduleESOPEventDtlsType`, {
    answers: [[`ScheduleESOP.ScheduleESOP${y}_Type.ScheduleESOPEventDtls.SecurityType`, 'FS']],
    why: 'the sales are asked once the security is said to be sold',
  }])),
};

const OLD_REGIME_WHY = 'the deduction is allowed in the old regime only';
/** A table whose deduction the new regime (the default) allows nothing of: the return in the old regime, by the form's own answer. */
export const oldRegimeFor = (tables: readonly string[], answer: Readonly<Record<string, unknown>>): Openings =>
  Object.fromEntries(tables.map((t) => [t, { inReturn: answer, why: OLD_REGIME_WHY }]));

/** ITR-2 and ITR-3: the salary the exempt allowances are part of. */
export const WALK_SALARY = {
  Salaries: [{ Salarys: { Salary: 600000, GrossSalary: 600000, NatureOfSalary: { OthersIncDtls: [{ NatureDesc: '1', OthAmount: 600000 }] } } }],
  TotalGrossSalary: 600000,
};

/** ITR-1 and ITR-4 (the pages' ids). */
export const PAGE_ROW_OVERRIDES: Overrides = {
  'Personal_Information.FilingStatus.Clauseiv7provisio139iDtls.Clauseiv7provisio139iAmount': CLAUSE_IV_AMOUNT,
  'Personal_Information.FilingStatus.SeventhProvisio139Details.Clauseiv7provisio139iDtls.Clauseiv7provisio139iAmount': CLAUSE_IV_AMOUNT,
  'Total_Deductions.ScheduleVIA.Sec80EE.Schedule80EE.Schedule80EEDtls.DateofLoan': { text: '2016-06-15', why: 'a loan sanctioned in 2016-17' },
  'Total_Deductions.ScheduleVIA.Sec80EEA.Schedule80EEA.Schedule80EEADtls.DateofLoan': { text: '2019-06-15', why: 'a loan sanctioned from 2019 to 2022' },
  'Total_Deductions.ScheduleVIA.Sec80EEB.Schedule80EEB.Schedule80EEBDtls.DateofLoan': { text: '2019-06-15', why: 'a loan sanctioned from 2019 to 2023' },
  'Tax_Paid.ScheduleTDS3Dtls.TDS3Details.TDSSection': { text: '4IB', why: SALARY_SECTIONS },
  'Tax_Paid.TDSonOthThanSals.TDSonOthThanSal.TDSSection': { text: '94A', why: SALARY_SECTIONS },
  'Tax_Paid.TDSonOthThanSals.TDSonOthThanSalDtls.TDSSection': { text: '94A', why: SALARY_SECTIONS },
};

/** Both forms of a model draw Part B-TTI's bank tables in the bank panel, which its own spec walks. */
export const BANK_PANEL_TABLES = {
  'PartB_TTI.Refund.BankAccountDtls.AddtnlBankDetails': "the bank panel's own table",
  'PartB_TTI.Refund.BankAccountDtls.ForeignBankDetails': "the bank panel's own table",
};

/** ITR-1 and ITR-4: the tax page's slab rows are figures of the computation. */
export const SLAB_ROWS = { 'Total_Tax_Liability.Computatin_of_Tax.Tax_Pay_Tot_Inc.Show_Calculation': 'the slab rows of the computation, shown as figures' };
