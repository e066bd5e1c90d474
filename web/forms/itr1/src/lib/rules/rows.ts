// Computed fields inside table rows (and the small schedules beside them):
// exempt allowances and the 10(13A) computation, house-property rows, the
// dividend row, donation rows and their totals, the 80D sub-totals.
import { roundToRupee } from 'orvane-shared';
import { ownShare } from 'orvane-shared/lib/schedules/heads/house-property';
import { DONATION_IDS } from './deduction-rules';
import { health80D } from './deductions';
import { contributions80GGC, donationFactor, donations80GGA, eligible80GRow } from './donations';
import { ID, REGIME } from './ids';
import { allowanceAmount, hraExemption, propertyIncomes } from './income';
import { Row, rowNum, rowText, rowValue, sumRows, MapValues } from 'orvane-shared/lib/form-kit/values';
import { taxedRegime } from 'orvane-shared/lib/return-facts/regime';

const HRA = 'Gross_Total_Income.ITR1_IncomeDeductions.Income_From_Salary.ScheduleEA10_13A.';
const D80 = ID.via + 'Sec80D.Schedule80D.Sec80DSelfFamSrCtznHealth.';
const DIVIDEND_WINDOWS = ['Upto15Of6', 'Upto15Of9', 'Up16Of9To15Of12', 'Up16Of12To15Of3', 'Up16Of3To31Of3'];

function setIn(row: Row, rel: string, value: unknown): boolean {
  const segs = rel.split('.');
  let o = row;
  for (const s of segs.slice(0, -1)) {
    if (o[s] === null || typeof o[s] !== 'object') o[s] = {};
    o = o[s] as Row;
  }
  const last = segs[segs.length - 1];
  if (o[last] === value) return false;
  o[last] = value;
  return true;
}

type Changed = Set<string>;

/** A part of the row computation: what it writes (field key -> the keys it reads) and the pass itself. */
export interface RowGroup {
  outputs: ReadonlyArray<readonly [string, readonly string[]]>;
  run(v: MapValues, changed: Changed): void;
  /** Where each row stands alone: its list and the pass over one row (true when it changed a cell). */
  perRow?: { list: string; row(row: Row, v: MapValues): boolean };
  /** Outputs that are only ever computed, never typed: drawn as figures, so nothing typed there is replaced on Confirm. */
  locked?: readonly string[];
}

/** A group all of whose outputs are computed only. */
const lockedAll = (g: RowGroup): RowGroup => ({ ...g, locked: g.outputs.map(([k]) => k) });

/** A group whose rows are computed each on its own. */
function rowWise(list: string, outputs: RowGroup['outputs'], row: (row: Row, v: MapValues) => boolean): RowGroup {
  return {
    outputs,
    perRow: { list, row },
    run(v, changed) {
      for (const r of v.rows(list)) if (row(r, v)) changed.add(list);
    },
  };
}

function put(v: MapValues, changed: Changed, id: string, value: number): void {
  if (v.data.get(id) !== value) {
    v.set(id, value);
    changed.add(id);
  }
}

const HRA_IN = ['BasicSalary', 'DearnessAllwnc', 'ActlHRARecv', 'ActlRentPaid', 'Sal40Or50Per'].map((k) => HRA + k);

// 10(13A): salary for the computation and the exempt amount.
const hraGroup: RowGroup = {
  outputs: ['DtlsSalUsSec171', 'ActlRentPaid10Per', 'EligbleExmpAllwncUs13A'].map((k) => [HRA + k, HRA_IN] as const),
  run(v, changed) {
    const basicDA = v.n(HRA + 'BasicSalary') + v.n(HRA + 'DearnessAllwnc');
    put(v, changed, HRA + 'DtlsSalUsSec171', basicDA);
    put(v, changed, HRA + 'ActlRentPaid10Per', Math.max(0, roundToRupee(v.n(HRA + 'ActlRentPaid') - 0.1 * basicDA)));
    put(v, changed, HRA + 'EligbleExmpAllwncUs13A', hraExemption(v.n(HRA + 'ActlHRARecv'), v.n(HRA + 'ActlRentPaid'), basicDA, v.n(HRA + 'Sal40Or50Per')));
  },
};

const allowanceGroup = rowWise(
  ID.allowances,
  [[ID.allowances + '.SalOthAmount', [ID.regime, ID.allowances, ID.allowances + '.SalNatureDesc', HRA + 'EligbleExmpAllwncUs13A']]],
  (row, v) => setIn(row, 'SalOthAmount', allowanceAmount(v, row, v.n(HRA + 'EligbleExmpAllwncUs13A'), v.globals)),
);

const P = ID.properties + '.';
/** 100 when not co-owned, else what the co-owners' shares leave (never below 0: shares above 100 are refused on save). */
const shareOf = (row: Row): number => {
  if (rowText(row, 'PropCoOwnedFlg') !== 'YES') return 100;
  const coOwners = rowValue(row, 'CoOwners');
  return Math.max(0, ownShare(Array.isArray(coOwners) ? (coOwners as Row[]).map((r) => rowNum(r, 'PercentShareProperty')) : []));
};
const PROPERTY_RESULTS = [
  'Rentdetails.TotalUnrealizedAndTax', 'Rentdetails.BalanceALV', 'Rentdetails.AnnualOfPropOwned', 'Rentdetails.ThirtyPercentOfBalance',
  'Rentdetails.IntOnBorwCap', 'Rentdetails.TotalDeduct', 'Rentdetails.IncomeOfHP',
];
const LOANS = P + 'Rentdetails.ScheduleUs24B.ScheduleUs24BDtls';

// House property: the loan interest total first, then the row's amounts.
const propertyGroup: RowGroup = {
  outputs: [
    // Each runs the whole pass, whose amounts read the regime.
    [P + 'Rentdetails.ScheduleUs24B.TotalInterestUs24B', [LOANS, LOANS + '.InterestUs24B', ID.regime]],
    [P + 'AsseseeShareProperty', [ID.properties, P + 'PropCoOwnedFlg', P + 'CoOwners', P + 'CoOwners.PercentShareProperty', ID.regime]],
    // A list stands for every key below it, less what its own group writes.
    ...PROPERTY_RESULTS.map((k) => [P + k, [ID.regime, ID.properties, P + 'Rentdetails.ScheduleUs24B.TotalInterestUs24B', P + 'AsseseeShareProperty']] as const),
  ],
  // The taxpayer's share is what the co-owners leave of 100 %; the rest is the row's arithmetic.
  locked: [P + 'Rentdetails.ScheduleUs24B.TotalInterestUs24B', P + 'AsseseeShareProperty', ...PROPERTY_RESULTS.map((k) => P + k)],
  run(v, changed) {
    const props = v.rows(ID.properties);
    for (const row of props) {
      const loans = rowValue(row, 'Rentdetails.ScheduleUs24B.ScheduleUs24BDtls');
      if (Array.isArray(loans) && setIn(row, 'Rentdetails.ScheduleUs24B.TotalInterestUs24B', sumRows(loans as Row[], 'InterestUs24B'))) {
        changed.add(ID.properties);
      }
      if (setIn(row, 'AsseseeShareProperty', shareOf(row))) changed.add(ID.properties);
    }
    propertyIncomes(v).forEach((p, i) => {
      const row = props[i];
      const rent = rowNum(row, 'Rentdetails.AnnualLetableValue');
      const unrealised = Math.max(0, rowNum(row, 'Rentdetails.RentNotRealized')) + Math.max(0, rowNum(row, 'Rentdetails.LocalTaxes'));
      const results: Array<[string, number]> = [
        ['Rentdetails.TotalUnrealizedAndTax', rowText(row, 'IfLetOut') === 'S' ? 0 : unrealised],
        ['Rentdetails.BalanceALV', rowText(row, 'IfLetOut') === 'S' ? 0 : Math.max(0, rent - unrealised)],
        ['Rentdetails.AnnualOfPropOwned', p.annualValueOwned],
        ['Rentdetails.ThirtyPercentOfBalance', p.thirtyPercent],
        ['Rentdetails.IntOnBorwCap', p.interest],
        ['Rentdetails.TotalDeduct', Math.max(0, p.thirtyPercent) + Math.max(0, p.interest)],
        ['Rentdetails.IncomeOfHP', p.incomeOfHP],
      ];
      for (const [rel, x] of results) if (setIn(row, rel, x)) changed.add(ID.properties);
    });
  },
};

const OS = ID.otherSources + '.';

// The dividend row's amount is the sum of its windows; a family-pension row shows its net.
const otherSourcesGroup = rowWise(
  ID.otherSources,
  [
    [OS + 'OthSrcOthAmount', [ID.otherSources, OS + 'OthSrcNatureDesc', ...DIVIDEND_WINDOWS.map((k) => `${OS}DividendInc.DateRange.${k}`)]],
    [OS + 'FAPTotal_Dummy1', [ID.otherSources, OS + 'OthSrcNatureDesc', OS + 'OthSrcOthAmount', OS + 'DeductionUs57iia_Dummy1']],
  ],
  (row) => {
    const nature = rowText(row, 'OthSrcNatureDesc');
    if (nature === 'DIV') {
      const sum = DIVIDEND_WINDOWS.reduce((s, k) => s + rowNum(row, `DividendInc.DateRange.${k}`), 0);
      return setIn(row, 'OthSrcOthAmount', sum);
    }
    // The family-pension net is shown only; it changes no amount others read.
    if (nature === 'FAP') setIn(row, 'FAPTotal_Dummy1', rowNum(row, 'OthSrcOthAmount') - rowNum(row, 'DeductionUs57iia_Dummy1'));
    return false;
  },
);

const G80 = DONATION_IDS.g80Rows + '.';
const GGA = DONATION_IDS.ggaRows + '.';
const GGC = DONATION_IDS.ggcRows + '.';
const G80_IN = [ID.regime, DONATION_IDS.g80Rows, G80 + 'DonationType_Dummy1', G80 + 'GrpAmt.DonationAmtCash', G80 + 'GrpAmt.DonationAmtOtherMode', ID.gti];
const GGA_IN = [ID.regime, DONATION_IDS.ggaRows, GGA + 'Grp2.DonationAmtCash', GGA + 'Grp2.DonationAmtOtherMode', ID.gti];
const GGC_IN = [ID.regime, DONATION_IDS.ggcRows, GGC + 'ContributionAmountGrp.DonationAmtCash', GGC + 'ContributionAmountGrp.DonationAmtOtherMode', ID.gti];

const gtiOf = (v: MapValues) => Math.max(0, v.n(ID.gti));

const g80Group = lockedAll(rowWise(
  DONATION_IDS.g80Rows,
  ['QualifyingLimit_Dummy1', 'DonationEntitled_Dummy1', 'GrpAmt.DonationAmt', 'GrpAmt.EligibleDonationAmt'].map((k) => [G80 + k, G80_IN] as const),
  (row, v) => {
    const type = rowText(row, 'DonationType_Dummy1');
    const cash = rowNum(row, 'GrpAmt.DonationAmtCash');
    const other = rowNum(row, 'GrpAmt.DonationAmtOtherMode');
    let c = setIn(row, 'QualifyingLimit_Dummy1', type === '100Y' || type === '50Y' ? 'Y' : 'N');
    c = setIn(row, 'DonationEntitled_Dummy1', donationFactor(type) === 1 ? '100' : '50') || c;
    c = setIn(row, 'GrpAmt.DonationAmt', cash + other) || c;
    return setIn(row, 'GrpAmt.EligibleDonationAmt', eligible80GRow(type, cash, other, gtiOf(v))) || c;
  },
));

const ggaGroup = lockedAll(rowWise(
  DONATION_IDS.ggaRows,
  ['Grp2.DonationAmt', 'Grp2.EligibleDonationAmt'].map((k) => [GGA + k, GGA_IN] as const),
  (row, v) => {
    const c = setIn(row, 'Grp2.DonationAmt', rowNum(row, 'Grp2.DonationAmtCash') + rowNum(row, 'Grp2.DonationAmtOtherMode'));
    return setIn(row, 'Grp2.EligibleDonationAmt', donations80GGA([row], gtiOf(v))) || c;
  },
));

const ggcGroup = lockedAll(rowWise(
  DONATION_IDS.ggcRows,
  ['ContributionAmountGrp.DonationAmt', 'ContributionAmountGrp.EligibleDonationAmt'].map((k) => [GGC + k, GGC_IN] as const),
  (row, v) => {
    const r = contributions80GGC([row], gtiOf(v));
    const c = setIn(row, 'ContributionAmountGrp.DonationAmt', r.claimed);
    return setIn(row, 'ContributionAmountGrp.EligibleDonationAmt', r.allowed) || c;
  },
));

const D80_IN = [
  'SeniorCitizenFlag', 'ParentsSeniorCitizenFlag', 'HealthInsPremSlfFam', 'PrevHlthChckUpSlfFam', 'HlthInsPremSlfFamSrCtzn',
  'PrevHlthChckUpSlfFamSrCtzn', 'MedicalExpSlfFamSrCtzn', 'HlthInsPremParents', 'PrevHlthChckUpParents', 'HlthInsPremParentsSrCtzn',
  'PrevHlthChckUpParentsSrCtzn', 'MedicalExpParentsSrCtzn',
].map((k) => D80 + k);

// 80D sub-totals; the eligible amount is the claimed 80D.
const health80DGroup: RowGroup = {
  outputs: [
    ...['SelfAndFamily', 'SelfAndFamilySeniorCitizen', 'Parents', 'ParentsSeniorCitizen', 'EligibleAmountOfDedn'].map(
      (k) => [D80 + k, [...D80_IN, ID.gti, ID.regime]] as const,
    ),
    [ID.via + 'Sec80D.UsrSection80D', [...D80_IN, ID.gti, ID.regime]],
  ],
  run(v, changed) {
    const d = health80D({
      selfFlag: v.s(D80 + 'SeniorCitizenFlag'),
      parentsFlag: v.s(D80 + 'ParentsSeniorCitizenFlag'),
      selfPremium: v.n(D80 + 'HealthInsPremSlfFam'),
      selfCheckUp: v.n(D80 + 'PrevHlthChckUpSlfFam'),
      selfSrPremium: v.n(D80 + 'HlthInsPremSlfFamSrCtzn'),
      selfSrCheckUp: v.n(D80 + 'PrevHlthChckUpSlfFamSrCtzn'),
      selfSrMedical: v.n(D80 + 'MedicalExpSlfFamSrCtzn'),
      parentsPremium: v.n(D80 + 'HlthInsPremParents'),
      parentsCheckUp: v.n(D80 + 'PrevHlthChckUpParents'),
      parentsSrPremium: v.n(D80 + 'HlthInsPremParentsSrCtzn'),
      parentsSrCheckUp: v.n(D80 + 'PrevHlthChckUpParentsSrCtzn'),
      parentsSrMedical: v.n(D80 + 'MedicalExpParentsSrCtzn'),
      gti: v.n(ID.gti),
    });
    put(v, changed, D80 + 'SelfAndFamily', d.selfAndFamily);
    put(v, changed, D80 + 'SelfAndFamilySeniorCitizen', d.selfAndFamilySenior);
    put(v, changed, D80 + 'Parents', d.parents);
    put(v, changed, D80 + 'ParentsSeniorCitizen', d.parentsSenior);
    put(v, changed, D80 + 'EligibleAmountOfDedn', d.eligible);
    put(v, changed, ID.via + 'Sec80D.UsrSection80D', taxedRegime(REGIME, v) === 'new' ? 0 : d.eligible);
  },
};

/** The row computation in order: each part reads only what earlier parts (or the inputs) settled. */
export const ROW_GROUPS: readonly RowGroup[] = [hraGroup, allowanceGroup, propertyGroup, otherSourcesGroup, g80Group, ggaGroup, ggcGroup, health80DGroup];

/** Writes the row-level results into `v`; returns the ids whose rows or values changed. */
export function computeRows(v: MapValues): string[] {
  const changed: Changed = new Set();
  for (const g of ROW_GROUPS) g.run(v, changed);
  return [...changed];
}
