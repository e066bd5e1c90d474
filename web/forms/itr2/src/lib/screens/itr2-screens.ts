// The ITR-2 edit screens, built once from the form tree, plus the detail
// screens whose tables have no page of their own in the tree and are reached
// from a group page.
import { createStaticMap, jTreeITR2, staticMapITR2 } from '../definition/itr2-definition';
import { buildScreens, type GridSpec, type ScreenSpec } from 'orvane-shared/lib/form-kit/screen-table';
import { formLabelKey } from 'orvane-shared/lib/engine/messages';
import { findNode, rowColumns, type LayoutItem } from 'orvane-shared/lib/form-kit/screen-layout';
import { amtcGrid } from 'orvane-shared/lib/schedules/amt/credit-ids';
import { siGrid } from 'orvane-shared/lib/tax-lines/schedule-si/grid';
import { SI, SI_TOTALS } from '../rules/schedule-si/ids';

createStaticMap();

const STCG = 'ScheduleCGFor23.ShortTermCapGainFor23';
const LTCG = 'ScheduleCGFor23.LongTermCapGain23';
const OS = 'ScheduleOS.IncOthThanOwnRaceHorse';
const SAL = 'ScheduleS.Salaries.Salarys';
const BANKS = 'PartB_TTI.Refund.BankAccountDtls';
const ESOP_EVENTS = (year: string): [string, GridSpec[]] => [
  `ScheduleESOP.ScheduleESOP${year}_Type`,
  [{ table: `ScheduleESOP.ScheduleESOP${year}_Type.ScheduleESOPEventDtls.ScheduleESOPEventDtlsType` }],
];

// Tables edited in place on a screen, with their drop-down columns.
export const GRIDS: Record<string, GridSpec[]> = {
  PartA_GEN1: [
    { table: 'PartA_GEN1.FilingStatus.Clauseiv7provisio139iDtls', ddColumns: ['Clauseiv7provisio139iNature'] },
    { table: 'PartA_GEN1.FilingStatus.JurisdictionResPrevYr.JurisdictionResPrevYrDtls', ddColumns: ['JurisdictionResidence'] },
  ],
  'ScheduleS.Salaries': [
    { table: SAL + '.NatureOfSalary.OthersIncDtls', ddColumns: ['NatureDesc'] },
    { table: SAL + '.NatureOfPerquisites.OthersIncDtls', ddColumns: ['NatureDesc'] },
    { table: SAL + '.NatureOfProfitInLieuOfSalary.OthersIncDtls', ddColumns: ['NatureDesc'] },
    { table: SAL + '.IncomeNotified89AType', ddColumns: ['NOT89ACountrycode'] },
  ],
  'ScheduleHP.PropertyDetails': [
    { table: 'ScheduleHP.PropertyDetails.CoOwners' },
    { table: 'ScheduleHP.PropertyDetails.TenantDetails' },
    { table: 'ScheduleHP.PropertyDetails.Rentdetails.Section24B.Section24BDtls', ddColumns: ['LoanTknFrom'] },
  ],
  ScheduleCGFor23: [{ table: STCG + '.CapitalLossBuyBackShares.CapitalLossBuyBackSharesDtls', ddColumns: ['Rate'] }],
  [STCG + '.SaleofLandBuild.SaleofLandBuildDtls']: [
    { table: STCG + '.SaleofLandBuild.SaleofLandBuildDtls.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls', ddColumns: ['CountryCode', 'StateCode'] },
  ],
  [LTCG + '.SaleofLandBuild.SaleofLandBuildDtls']: [
    { table: LTCG + '.SaleofLandBuild.SaleofLandBuildDtls.CostOfImprovements.CostOfImprovementsDtls', ddColumns: ['ImproveDate'] },
    { table: LTCG + '.SaleofLandBuild.SaleofLandBuildDtls.ExemptionOrDednUs54.ExemptionOrDednUs54Dtls', ddColumns: ['ExemptionSecCode'] },
    { table: LTCG + '.SaleofLandBuild.SaleofLandBuildDtls.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls', ddColumns: ['CountryCode', 'StateCode'] },
  ],
  'ScheduleOS.ScheduleOS_Gr5': [
    { table: OS + '.IncomeNotified89ATypeOS', ddColumns: ['NOT89ACountrycode'] },
    { table: OS + '.OthersInc.OthersIncDtls' },
  ],
  Schedule80C: [{ table: 'Schedule80C.Schedule80CDtls' }],
  // The rows of SI and AMTC are made by the computation, one per code, and stay.
  ScheduleAMTC: [amtcGrid('Gross')],
  // SI's total of the taxable parts is a text element, not an amount: it stays its own line under the table.
  ScheduleSI: [siGrid(SI, 'ScheduleSI_TE9', { income: SI_TOTALS.income, tax: SI_TOTALS.tax })],
  ScheduleTR1: [{ table: 'ScheduleTR1.ScheduleTR', ddColumns: ['CountryCodeExcludingIndia', 'ReliefClaimedUsSection'], builtFrom: 'ScheduleFSI.ScheduleFSIDtls' }],
  ...Object.fromEntries(['2122', '2223', '2324', '2425', '2526'].map(ESOP_EVENTS)),
  PartB_TTI: [
    { table: BANKS + '.AddtnlBankDetails', ddColumns: ['AccountType'] },
    { table: BANKS + '.ForeignBankDetails', ddColumns: ['CountryCode'] },
  ],
};

// Row tables without a page in the tree, with the page that links to them.
const DETAIL_SCREENS: [parentFieldId: string, table: string][] = [
  ['ScheduleCGFor23.ScheduleCGFor23_Gr149', STCG + '.UnutilizedCg.UnutilizedCgPrvYrDtls'],
  ['ScheduleCGFor23.ScheduleCGFor23_Gr183', STCG + '.NRICgDTAA.NRIDTAADtls'],
  ['ScheduleCGFor23.ScheduleCGFor23_Gr439', LTCG + '.UnutilizedCg.UnutilizedCgPrvYrDtls'],
  ['ScheduleCGFor23.ScheduleCGFor23_Gr473', LTCG + '.NRICgDTAA.NRIDTAADtls'],
  ['ScheduleOS.ScheduleOS_Gr73', OS + '.TaxAccumulatedBalRecPF.TaxAccmltdBalRecPFDtls'],
  ['ScheduleOS.ScheduleOS_Gr73', OS + '.OthersGrossDtls'],
  ['ScheduleOS.ScheduleOS_Gr73', OS + '.PTIOthersGrossDtls'],
  ['ScheduleOS.ScheduleOS_Gr73', OS + '.IncChargblSplRateOS.NRIOsDTAA.NRIDTAADtlsSchOS'],
  ['ScheduleEI', 'ScheduleEI.ExcNetAgriInc.ExcNetAgriIncDtls'],
];

/** The route segment of a table: its last three id segments (two below a part), lower case. */
const segmentOf = (id: string) => {
  const parts = id.split('.');
  return (parts.length > 3 ? parts.slice(-3) : parts).join('-').toLowerCase();
};

const nameOf = (id: string) => staticMapITR2.get(id)?.FieldName ?? id;

function detailScreen(parent: ScreenSpec, table: string): ScreenSpec {
  const segment = segmentOf(table);
  return {
    ...parent,
    fieldId: table,
    path: `${parent.path}/${segment}/:id`,
    parentPath: parent.path,
    rowPage: true,
    selector: 'app-' + segment,
    title: ` ITR2 ${nameOf(parent.section)} ${nameOf(table)}`,
    breadcrumb: formLabelKey('ITR2', table),
    grids: GRIDS[table] ?? [],
    deleteSelectedObjects: false,
  };
}

function itr2Screens(): ScreenSpec[] {
  const built = buildScreens(jTreeITR2, staticMapITR2, { formId: 'ITR2', grids: GRIDS, deleteSelected: new Set(), titleBreak: new Set() });
  // The five tax schedules sit on the taxes-paid page: their titles name that page.
  for (const s of built) {
    if (s.sectionPath === 'taxpaid' && s.section !== 'TaxPaid') s.title = ` ITR2 ${nameOf('TaxPaid')} ${nameOf(s.fieldId)}`;
  }
  const byId = new Map(built.map((s) => [s.fieldId, s]));
  const details = DETAIL_SCREENS.map(([parent, table]) => {
    const p = byId.get(parent);
    if (!p) throw new Error(`no screen ${parent}`);
    return detailScreen(p, table);
  });
  return [...built, ...details];
}

export const ITR2_SCREENS: ScreenSpec[] = itr2Screens();

const DETAIL_TABLES = new Set(DETAIL_SCREENS.map(([, table]) => table));

/**
 * A screen's layout with its detail tables as links to their row screens, at the end of the group page that holds
 * them; elsewhere in the tree such a table is not drawn, so each is edited in one place only.
 */
export function withDetailLinks(items: LayoutItem[], screen: ScreenSpec): LayoutItem[] {
  const kept = items.filter((i) => !DETAIL_TABLES.has(i.id));
  const links: LayoutItem[] = ITR2_SCREENS.filter((s) => s.parentPath === screen.path && DETAIL_TABLES.has(s.fieldId)).map((s) => ({
    kind: 'rows',
    id: s.fieldId,
    depth: 0,
    url: segmentOf(s.fieldId),
    columns: rowColumns(findNode(jTreeITR2, s.fieldId)!, staticMapITR2),
  }));
  return [...kept, ...links];
}

// Screens the shared tree screen draws with more than their fields.
export const RETURN_SECTION = 'PartA_GEN1.FilingStatus.ReturnFileSec';
export const REFUND_PANEL = 'PartB_TTI.Refund';
/** The bank panel's root: its account pages sit below "parta_gen1". */
export const BANK_ROOT = 'PartA_GEN1';
/** The scrip schedules: CSV and help panel (their quantities and prices take four decimals by their fields' patterns). */
export const SCRIP_PAGES = ['Schedule112A', 'Schedule115AD'] as const;
