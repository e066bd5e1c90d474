// The ITR-3 edit screens, read off the field tree (one per node with a page
// URL; a row screen ends in "/:id"), and the CSV column map of the Tax Paid tables.
import { buildScreens, type GridSpec, type ScreenSpec } from 'orvane-shared/lib/form-kit/screen-table';
import type { CsvColumnTable } from 'orvane-shared/lib/screens/csv-import';
import { jTreeITR3, staticMapITR3 } from '../definition/itr3-definition';
import { ACCOUNTS_GRIDS } from './accounts-screens';
import { PL_GRIDS } from './pl-grids';
import { TAX_SCHEDULE_GRIDS } from './tax-schedule-grids';
import { FA_CSV_COLUMNS } from '../definition/sections/schedule-fa';

const FS = 'PartA_GEN1.FilingStatus.';
const D = 'TaxDeductCreditDtls.';
const TDS_AMOUNTS = ['TaxDeductedOwnHands', 'TaxDeductedIncome', 'TaxDeductedTDS', 'TaxClaimedOwnHands', 'TaxClaimedIncome', 'TaxClaimedTDS',
  'TaxClaimedSpouseOthPrsnPAN', 'SpouseOthPrsnAadhaar'].map((c) => D + c);

const ST = 'ScheduleCGFor23.ShortTermCapGainFor23';
const LT = 'ScheduleCGFor23.LongTermCapGain23';
const exemptionGrid = (item: string): GridSpec => ({ table: `${item}.ExemptionOrDednUs54.ExemptionOrDednUs54Dtls`, ddColumns: ['ExemptionSecCode'] });
const buyerGrid = (item: string): GridSpec => ({ table: `${item}.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls`, ddColumns: ['CountryCode', 'StateCode'] });

// Tables edited in place on a screen, with their drop-down columns.
const GRIDS: Record<string, GridSpec[]> = {
  ...ACCOUNTS_GRIDS,
  ...PL_GRIDS,
  ...TAX_SCHEDULE_GRIDS,
  ScheduleCGFor23: [{ table: `${ST}.CapitalLossBuyBackShares.CapitalLossBuyBackSharesDtls`, ddColumns: ['Rate'] }],
  // The 80C rows are edited in place, with "add another".
  Schedule80C: [{ table: 'Schedule80C.Schedule80CDtls' }],
  // An employer's break-ups and a property's co-owners, tenants and loans are edited on its page.
  'ScheduleS.Salaries': [
    ...['NatureOfSalary', 'NatureOfPerquisites', 'NatureOfProfitInLieuOfSalary'].map((t) => ({ table: `ScheduleS.Salaries.Salarys.${t}.OthersIncDtls`, ddColumns: ['NatureDesc'] })),
    { table: 'ScheduleS.Salaries.Salarys.IncomeNotified89AType', ddColumns: ['NOT89ACountrycode'] },
  ],
  // Line 49 of Schedule BP: the clauses of section 35AD(5), chosen in place.
  ITR3ScheduleBP: [{ table: 'ITR3ScheduleBP.SpecifiedBusinessInc.DedUs35ADSubSec5Dtls', ddColumns: ['DedUs35ADSubSec5'] }],
  'ScheduleHP.PropertyDetails': [
    { table: 'ScheduleHP.PropertyDetails.CoOwners' },
    { table: 'ScheduleHP.PropertyDetails.TenantDetails' },
    { table: 'ScheduleHP.PropertyDetails.Rentdetails.Section24B.Section24BDtls', ddColumns: ['LoanTknFrom'] },
  ],
  [`${ST}.SaleofLandBuild.SaleofLandBuildDtls`]: [exemptionGrid(`${ST}.SaleofLandBuild.SaleofLandBuildDtls`), buyerGrid(`${ST}.SaleofLandBuild.SaleofLandBuildDtls`)],
  [`${LT}.SaleofLandBuild.SaleofLandBuildDtls`]: [
    { table: `${LT}.SaleofLandBuild.SaleofLandBuildDtls.CostOfImprovements.CostOfImprovementsDtls`, ddColumns: ['ImproveDate'] },
    exemptionGrid(`${LT}.SaleofLandBuild.SaleofLandBuildDtls`), buyerGrid(`${LT}.SaleofLandBuild.SaleofLandBuildDtls`),
  ],
  [`${ST}.SaleOnOtherAssets`]: [exemptionGrid(`${ST}.SaleOnOtherAssets`)],
  [`${LT}.SlumpSaleInLtcgDtls`]: [exemptionGrid(`${LT}.SlumpSaleInLtcgDtls.SlumpSaleInLtcg`)],
  [`${LT}.SaleofAssetNADtls`]: [exemptionGrid(`${LT}.SaleofAssetNADtls.SaleofAssetNA`)],
  // The refund accounts are entered in the bank panel of Part A General; Part B-TTI only shows them.
  PartB_TTI: ['AddtnlBankDetails', 'ForeignBankDetails'].map((t) => ({ table: `PartB_TTI.Refund.BankAccountDtls.${t}`, shownOnly: true })),
  // The relief rows are built from Schedule FSI; only their section is chosen in place.
  ScheduleTR1: [{ table: 'ScheduleTR1.ScheduleTR', ddColumns: ['ReliefClaimedUsSection'], builtFrom: 'ScheduleFSI.ScheduleFSIDtls' }],
  PartA_GEN: [
    { table: `${FS}Clauseiv7provisio139iDtls`, ddColumns: ['Clauseiv7provisio139iNature'] },
    { table: `${FS}JurisdictionResPrevYr.JurisdictionResPrevYrDtls`, ddColumns: ['JurisdictionResidence'] },
  ],
};

export const ITR3_SCREENS: ScreenSpec[] = buildScreens(jTreeITR3, staticMapITR3, {
  formId: 'ITR3',
  grids: GRIDS,
  deleteSelected: new Set(['TaxPaid', 'Schedule112A', 'Schedule115AD', 'ScheduleVDA']),
  titleBreak: new Set(),
});

/** `csvMapITR3`: each Tax Paid table's CSV columns, below its row, in file order. */
export const csvMapITR3: CsvColumnTable = {
  'ScheduleTDS1.TDSonSalary': [
    'EmployerOrDeductorOrCollectDetl.TAN', 'EmployerOrDeductorOrCollectDetl.EmployerOrDeductorOrCollecterName', 'IncChrgSal', 'TotalTDSSal',
  ],
  'ScheduleTDS2.TDSOthThanSalaryDtls': [
    'TDSCreditName', 'PANofOtherPerson', 'AadhaarOfOtherPerson', 'TANOfDeductor', 'TDSSection', 'DeductedYr', 'BroughtFwdTDSAmt',
    ...TDS_AMOUNTS, 'GrossAmount', 'HeadOfIncome', 'AmtCarriedFwd',
  ],
  'ScheduleTDS3.TDS3onOthThanSalDtls': [
    'TDSCreditName', 'PANofOtherPerson', 'AadhaarOfOtherPerson', 'PANOfBuyerTenant', 'AadhaarOfBuyerTenant', 'TDSSection', 'DeductedYr',
    'BroughtFwdTDSAmt', ...TDS_AMOUNTS, 'GrossAmount', 'HeadOfIncome', 'AmtCarriedFwd',
  ],
  'ScheduleTCS.TCS': [
    'TCSCreditOwner', 'EmployerOrDeductorOrCollectTAN', 'PANOfSpouseOrOthrPrsn', 'DeductedYr', 'BroughtFwdTDSAmt', 'TCSCurrFYDtls.TCSAmtCollOwnHand',
    'TCSCurrFYDtls.TCSAmtCollSpouseOrOthrHand', 'TCSClaimedThisYearDtls.TCSAmtCollOwnHand',
    'TCSClaimedThisYearDtls.TCSAmtCollOthrHands.TCSAmtCollSpouseOrOthrHand', 'TCSClaimedThisYearDtls.TCSAmtCollOthrHands.PANOfSpouseOrOthrPrsn',
    'AmtCarriedFwd',
  ],
  'ScheduleIT.TaxPayment': ['BSRCode', 'DateDep', 'SrlNoOfChaln', 'Amt'],
};

const SCRIP_COLUMNS = [
  'ShareOnOrBefore', 'ISINCode', 'ShareUnitName', 'NumSharesUnits', 'SalePricePerShareUnit', 'TotSaleValue', 'CostAcqWithoutIndx',
  'AcquisitionCost', 'LTCGBeforelower6and11', 'FairMktValuePerShareunit', 'TotFairMktValueCapAst', 'ExpExclCnctTransfer', 'TotalDeductions', 'Balance',
];
/** `csvMapITR3$3`: Schedule 112A's scrip table. */
export const csvMapITR3$3: CsvColumnTable = { 'Schedule112A.Schedule112ADtls': SCRIP_COLUMNS };
/** `csvMapITR3$2`: Schedule 115AD's scrip table. */
export const csvMapITR3$2: CsvColumnTable = { 'Schedule115AD.Schedule115ADDtls': SCRIP_COLUMNS };

/** The screens of the scrip schedules (CSV and help panel). */
export const SCRIP_SECTIONS = ['Schedule112A', 'Schedule115AD'];

/** `csvMapITR3$1`: the ten tables of Schedule FA. */
export const csvMapITR3$1: CsvColumnTable = FA_CSV_COLUMNS;
