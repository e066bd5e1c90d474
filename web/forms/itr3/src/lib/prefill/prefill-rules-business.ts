// Business from the pre-fill: the special-rate table left to the engine, the
// opening values of the depreciation blocks (the accountant's report, else
// the last return), the method-of-accounting answer and the audit answers in
// the form's codes.
import { lower1 } from 'orvane-shared/lib/form-kit/prefill-kit';
import type { PrefillRule } from './prefill-rules-kit';
import { given } from './prefill-rules-kit';

const WDV = 'WDVFirstDay';
const ALL = [WDV, 'AdditionsGrThan180Days', 'AdditionsLessThan180Days'] as const;
/** The document spells the opening value `WdvfirstDay`. */
const sourceKey = (f: string) => (f === WDV ? 'WdvfirstDay' : f);

export interface OpeningValue {
  target: string;
  /** The accountant's report's path, then the last return's. */
  sources: readonly [string, string];
}

function blockValues(schedule: string, block: string, fields: readonly string[]): OpeningValue[] {
  const own = schedule === 'ScheduleDOA' ? block.split('.').map((b, i) => (i === 0 ? lower1(b) : b)).join('.') : block;
  return fields.map((f) => ({
    target: `${schedule}.${block}.DepreciationDetail.${f}`,
    sources: [`form3CD.${schedule}.${own}.DepreciationDetail.${sourceKey(f)}`, `lastFiledITR.${lower1(schedule)}.${own}.DepreciationDetail.${sourceKey(f)}`],
  }));
}

/** The 29 opening values of the depreciation blocks and where each comes from. */
export const OPENING_VALUES: readonly OpeningValue[] = [
  ...blockValues('ScheduleDOA', 'IntangibleAssets.Rate25', ALL),
  ...blockValues('ScheduleDOA', 'Land', [WDV]),
  ...blockValues('ScheduleDOA', 'Ships.Rate20', ALL),
  ...blockValues('ScheduleDOA', 'Building.Rate10', ALL),
  ...blockValues('ScheduleDOA', 'Building.Rate40', ALL),
  ...blockValues('ScheduleDOA', 'Building.Rate5', ALL),
  ...blockValues('ScheduleDOA', 'FurnitureFittings.Rate10', ALL),
  ...blockValues('ScheduleDPM', 'PlantMachinery.Rate15', ALL),
  ...blockValues('ScheduleDPM', 'PlantMachinery.Rate30', ALL),
  ...blockValues('ScheduleDPM', 'PlantMachinery.Rate40', ALL),
  // The last return spells this block's path in lower case throughout.
  {
    target: `ScheduleDPM.PlantMachinery.Rate45.DepreciationDetail.${WDV}`,
    sources: ['form3CD.ScheduleDPM.PlantMachinery.Rate45.DepreciationDetail.WdvfirstDay', 'lastFiledITR.scheduleDPM.PlantMachinery.Rate45.depreciationDetail.wdvfirstDay'],
  },
];

/** The special-rate table's rows are the engine's to complete after the pass. */
export const SPECIAL_RATE_RULE: PrefillRule = {
  name: 'ScheduleSI',
  apply: (run) => void run.w.put('ScheduleSI.EditAutopoulatedDetail', 'N', 'ScheduleSI'),
};

const openingValues: PrefillRule = {
  name: 'form3CD.ScheduleDPM',
  apply(run) {
    for (const { target, sources } of OPENING_VALUES) {
      // A report value the field cannot take gives way to the last return's, as an absent one does.
      for (const src of sources) if (run.w.put(target, run.t.read(src), src)) break;
    }
  },
};

const METHOD_SOURCES = ['lastFiledITR.partAOI.ChangeInAcctMethFlg', 'form3CD.PartAOI.ChangeInAcctMethFlg'];

const accountingMethod: PrefillRule = {
  name: 'partAOI.ChangeInAcctMethFlg',
  apply(run) {
    const id = 'PARTA_OI.ChangeInAcctMethFlg';
    for (const src of METHOD_SOURCES) if (given(run.t.read(src)) && run.w.put(id, run.t.read(src), src)) return;
    run.w.put(id, 'N', METHOD_SOURCES[0]);
  },
};

const AI = 'PartA_GEN2.AuditInfo';
const LAST_AI = 'lastFiledITR.AuditInfo';
const SHARE: Readonly<Record<string, string>> = { Y: 'Upto5Per', N: 'MoreThan5Per' };
const SALES: Readonly<Record<string, string>> = { N: 'Upto1CR', Y: 'Upto10CR', M: 'MoreThan10CR' };

const auditAnswers: PrefillRule = {
  name: LAST_AI,
  apply(run) {
    const { t, w } = run;
    const coded = (id: string, from: string, codes: Readonly<Record<string, string>>) => {
      const v = t.read(from);
      if (typeof v === 'string' && Object.prototype.hasOwnProperty.call(codes, v)) w.put(id, codes[v], from);
    };
    coded(`${AI}.AgrOFAllAmtsRcvd`, `${LAST_AI}.AgrOfAllAmtsRcvd`, SHARE);
    coded(`${AI}.AgrOFAllPayMade`, `${LAST_AI}.AgrOfAllPayMade`, SHARE);
    const tp = t.read('form3CEB');
    if (tp === undefined || tp === null) w.put(`${AI}.LiableSec92Eflg`, 'N', 'form3CEB');
    else w.copy(`${AI}.LiableSec92Eflg`, 'form3CEB.AuditInfo.LiableSec92Eflg');
    coded(`${AI}.TotalSalesExcOneCr`, `${LAST_AI}.TotalSalesExcOneCr`, SALES);
  },
};

export const BUSINESS_RULES: readonly PrefillRule[] = [openingValues, accountingMethod, auditAnswers];
