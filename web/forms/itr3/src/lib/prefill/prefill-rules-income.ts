// Incomes from the pre-fill: the let-out mark of the statement's properties,
// the other-source rows (lottery winnings of 115BBJ have their own line),
// interest on an income-tax refund, the losses carried forward by year, and
// the employer's figures that the salary rules read as working values.
import type { PrefillRule } from './prefill-rules-kit';
import { given, listAt } from './prefill-rules-kit';

const HP = 'ScheduleHP.PropertyDetails';
const LAST_HP = 'lastFiledITR.scheduleHP.propertyDetails';
const STATEMENT_HP = 'form26as.scheduleHP.propertyDetails';

/** The statement's properties follow the last return's: one with rent, or typed as let out, is let out. */
const letOut: PrefillRule = {
  name: STATEMENT_HP,
  apply(run) {
    const last = run.t.read(LAST_HP);
    const offset = Array.isArray(last) ? last.length : 0;
    for (const [r, i] of listAt(run, STATEMENT_HP)) {
      if (Number(r['grossRent']) > 0 || r['typeOfHP'] === 'L' || r['typeOfHP'] === 'Y') run.w.put(`${HP}.${offset + i}.IfLetOut`, 'L', `${STATEMENT_HP}.${i}`);
    }
  },
};

const OS = 'ScheduleOS.IncOthThanOwnRaceHorse';
const OS_ROWS = 'form26as.scheduleOS.incOthThanOwnRaceHorse.OthersGrossDtls';

const otherSources: PrefillRule = {
  name: OS_ROWS,
  apply(run) {
    run.rows(`${OS}.OthersGrossDtls`, OS_ROWS, (r) => r.same('SourceDescription', 'SourceAmount'), undefined, (src) => src['SourceDescription'] !== '5BBJ');
  },
};

const ZXQ = 'incDeductionsOthIncZXQ';

/** Always written: 0 when no row is the refund's. */
const refundInterest: PrefillRule = {
  name: ZXQ,
  apply(run) {
    const id = `${OS}.IntrstFrmIncmTaxRefund`;
    const tax = listAt(run, ZXQ).find(([r]) => r['othSrcNatureDesc'] === 'TAX');
    if (!tax || !run.w.put(id, tax[0]['othSrcOthAmount'], `${ZXQ}.${tax[1]}.othSrcOthAmount`)) run.t.write(id, 0);
  },
};

const TWO = ['DateOfFiling', 'LossFrmSpecifiedBusCF'];
const SEVEN = [...TWO, 'TotalHPPTILossCF', 'TotalLTCGPTILossCF', 'TotalSTCGPTILossCF', 'AdjustAccTax115BACAmt', 'BrtFwdBusLoss'];
const NINE = [...SEVEN, 'LossFrmSpecBusCF', 'OthSrcLossRaceHorseCF'];

/** Earlier assessment years, the block of Schedule CFL each fills and its fields. */
export const CFL_YEARS: ReadonlyArray<readonly [string, string, readonly string[]]> = [
  ['2010-11', 'LossCFFromPrev9thYearFromAY', TWO],
  ['2011-12', 'LossCFFromPrev8thYearFromAY', TWO],
  ['2012-13', 'LossCFFromPrev7thYearFromAY', TWO],
  ['2013-14', 'LossCFFromPrev6thYearFromAY', TWO],
  ['2014-15', 'LossCFFromPrev5thYearFromAY', TWO],
  ['2015-16', 'LossCFFromPrev4thYearFromAY', TWO],
  ['2016-17', 'LossCFFromPrev3rdYearFromAY', TWO],
  ['2017-18', 'LossCFFromPrev2ndYearFromAY', TWO],
  ['2018-19', 'LossCFFromPrevYrToAY', SEVEN],
  ['2019-20', 'LossCFCurrentAssmntYear', SEVEN],
  ['2020-21', 'LossCFCurrentAssmntYear2021', SEVEN],
  ['2021-22', 'LossCFCurrentAssmntYear2022', SEVEN],
  ['2022-23', 'LossCFCurrentAssmntYear2023', NINE],
  ['2023-24', 'LossCFCurrentAssmntYear2024', NINE],
  ['2024-25', 'LossCFCurrentAssmntYear2025', NINE],
  ['2025-26', 'LossCFCurrentAssmntYear2026', NINE],
];

/** Keys the document spells otherwise than the schedule. */
export const CFL_SOURCE_KEYS: Readonly<Record<string, string>> = {
  TotalHPPTILossCF: 'HpLossCF',
  TotalLTCGPTILossCF: 'LtcgLossCF',
  TotalSTCGPTILossCF: 'StcgLossCF',
  BrtFwdBusLoss: 'BroughtFrwrdBusLoss',
};

const CFL_ROWS = 'scheduleCFL.CarryFwdLossDetail';

/** Rows of a year fill its block; of several rows for one year, the later one wins each field. */
const lossesCarriedForward: PrefillRule = {
  name: CFL_ROWS,
  apply(run) {
    const rows = listAt(run, CFL_ROWS);
    for (const [year, block, fields] of CFL_YEARS) {
      for (const [r, i] of rows) {
        if (r['AssessmentYear'] !== year) continue;
        for (const f of fields) {
          const key = CFL_SOURCE_KEYS[f] ?? f;
          run.w.put(`ScheduleCFL.${block}.CarryFwdLossDetail.${f}`, r[key], `${CFL_ROWS}.${i}.${key}`);
        }
      }
    }
  },
};

const INC = 'form24q.incomeDeductions';
const SALARIES = 'form24q.salaries.salary';
const SALARY_PARTS = ['natureOfSalary', 'natureOfPerquisites', 'natureOfProfitInLieuOfSalary'];

/** Working values of the salary rules: the employer's section 16 figures, the place of work, and the last "other" item of each salary part. */
const salaryFigures: PrefillRule = {
  name: 'form24q',
  apply(run) {
    const { t, g } = run;
    const keep = (key: string, v: unknown) => {
      if (given(v)) g.set(key, v);
    };
    for (const k of ['professionalTaxUs16Iii', 'deductionUs16Ia', 'entertainmentAlw16Ii']) keep(k, t.read(`${INC}.${k}`));
    keep('place', t.read('lastFiledITR.scheduleEA10_13A.placeofwork'));
    const salaries = listAt(run, SALARIES);
    SALARY_PARTS.forEach((part, n) => {
      let last: unknown;
      for (const [, i] of salaries) {
        const path = `${SALARIES}.${i}.salarys.${part}.othersIncDtls`;
        const items = run.w.list(t.read(path), path);
        const row = items[items.length - 1];
        if (row && row['othAmount'] !== undefined) last = row['othAmount'];
      }
      keep(`salary_warning${n + 1}`, last);
    });
  },
};

export const INCOME_RULES: readonly PrefillRule[] = [letOut, otherSources, refundInterest, lossesCarriedForward, salaryFigures];
