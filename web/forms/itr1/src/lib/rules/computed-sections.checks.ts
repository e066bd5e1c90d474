// Change and save checks of the computed sections whose limits depend on
// other amounts (the fixed limits are the fields' ranges).
import { checkUpsExceed } from 'orvane-shared';
import { DEDUCTION_CHECKS_2026_27 } from 'orvane-shared/lib/schedules/year-2026-27';
import { ID, REGIME, TAXPAYER } from './ids';
import { totalIncomeTooHigh } from './tax';
import { familyPensionLimit } from './income';
import { refuseTyped, typeOver } from './interest';
import { checkBasic } from '../engine-api';
import { err, getError, num, PASS, rowOf, str, warn, type FormRuleContext, type RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { readers } from 'orvane-shared/lib/form-kit/check-kit';
import { taxedRegime } from 'orvane-shared/lib/return-facts/regime';
import { slabAgeClass } from 'orvane-shared/lib/return-facts/taxpayer';

const SAL = 'Gross_Total_Income.ITR1_IncomeDeductions.Income_From_Salary.';
const HRA = SAL + 'ScheduleEA10_13A.';
const FAMILY_PENSION = ID.otherSources + '.DeductionUs57iia_Dummy1';
const D80 = ID.via + 'Sec80D.Schedule80D.Sec80DSelfFamSrCtznHealth.';
const CHECK_UPS = ['PrevHlthChckUpSlfFam', 'PrevHlthChckUpSlfFamSrCtzn', 'PrevHlthChckUpParents', 'PrevHlthChckUpParentsSrCtzn'].map((k) => D80 + k);

/** field key -> the keys its checks read (the table's AffectedIDs are the inverse). */
const SELF_FLAG = D80 + 'SeniorCitizenFlag';
const PARENTS_FLAG = D80 + 'ParentsSeniorCitizenFlag';
const GGC_DATE = ID.via + 'Sec80GGC.Schedule80GGC.Schedule80GGCDetails.DonationDate';
// Born after this day: below 60 at the end of the year.

const HP = ID.properties + '.';
const RENT = HP + 'Rentdetails.AnnualLetableValue';

export const COMPUTED_SECTION_CHECK_READS: Record<string, readonly string[]> = {
  [HP + 'AsseseeShareProperty']: [HP + 'PropCoOwnedFlg'],
  [RENT]: [HP + 'IfLetOut'],
  [HP + 'Rentdetails.RentNotRealized']: [RENT],
  [HP + 'Rentdetails.LocalTaxes']: [RENT],
  [SELF_FLAG]: [PARENTS_FLAG, ID.dob],
  [PARENTS_FLAG]: [SELF_FLAG],
  [SAL + 'EntertainmentAlw16ii']: [ID.salary],
  [HRA + 'Sal40Or50Per']: [HRA + 'DtlsSalUsSec171'],
  [FAMILY_PENSION]: [ID.otherSources + '.OthSrcOthAmount', ID.regime],
  ...Object.fromEntries(CHECK_UPS.map((k) => [k, CHECK_UPS.filter((o) => o !== k)])),
};

export function computedSectionChecks(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const { n } = readers(ctx);
  const out: Record<string, RuleOverrides> = {
    [SAL + 'EntertainmentAlw16ii']: {
      checks: (e) => (num(e.value) > Math.min(5000, n(ID.salary) / 5) ? err(e.name, 1) : undefined),
    },
    [HRA + 'Sal40Or50Per']: {
      checks: (e) => (num(e.value) > n(HRA + 'DtlsSalUsSec171') / 2 ? err(e.name, 1) : undefined),
    },
    [FAMILY_PENSION]: {
      checks: (e) => {
        const row = rowOf(e.name, ID.otherSources);
        if (!row) return undefined;
        const old = taxedRegime(REGIME, readers(ctx)) === 'old';
        const limit = familyPensionLimit(n(`${row}.OthSrcOthAmount`), old ? 'old' : 'new');
        return num(e.value) > limit ? err(e.name, old ? 1 : 2) : undefined;
      },
    },
    [ID.totalIncome]: {
      saveValidation: (e) => (totalIncomeTooHigh(readers(ctx)) ? getError(e.name, 1) : ''),
    },
  };
  // 234A, 234B and 234F may be typed over on a return under 139(1) or 139(4).
  // The change check runs for typing and for every validation pass alike; the
  // shared override rule counts a value only where it differs from the amount
  // computed now, so a validation (every value computed) records nothing.
  for (const [id, key] of [[ID.int234A, '234A'], [ID.int234B, '234B'], [ID.fee234F, '234F']] as const) {
    out[id] = {
      isEditable: () => [11, 12].includes(n(ID.returnSection)),
      changeValidation: (e) => {
        const meta = ctx.fields.get(id)!;
        const basic = checkBasic(ctx.fields, e, meta.Pattern, meta.DataType, meta.Min, meta.Max);
        if (basic[0] !== '') {
          // Out of range: the typed amount stays with its message until corrected.
          refuseTyped(ctx.globals, key);
          return [basic[0], '', basic[1]];
        }
        const typed = str(e.value) === '' ? undefined : num(e.value);
        typeOver(readers(ctx), ctx.globals, key, typed);
        return PASS;
      },
    };
  }
  out[SELF_FLAG] = {
    checks: (e) => {
      if (str(e.value) !== 'Y') return undefined;
      if (str(ctx.getData(PARENTS_FLAG)) === 'N') return err(e.name, 1);
      return slabAgeClass(TAXPAYER, readers(ctx)) === 'below60' ? warn(e.name, 1) : undefined;
    },
  };
  out[PARENTS_FLAG] = {
    checks: (e) => (str(e.value) === 'N' && str(ctx.getData(SELF_FLAG)) === 'Y' ? err(e.name, 1) : undefined),
  };
  // Contributions count in the previous year only.
  out[GGC_DATE] = {
    checks: (e) => (str(e.value) < '2025-04-01' ? err(e.name, 1) : str(e.value) > '2026-03-31' ? err(e.name, 2) : undefined),
  };
  // House property, cell by cell of the same row.
  const inRow = (id: string, rel: string) => {
    const row = rowOf(id, ID.properties);
    return row ? ctx.getData(`${row}.${rel}`) : '';
  };
  out[HP + 'AsseseeShareProperty'] = {
    checks: (e) => (str(inRow(e.name, 'PropCoOwnedFlg')) === 'YES' && num(e.value) === 0 ? err(e.name, 1) : undefined),
  };
  out[RENT] = {
    checks: (e) => (['L', 'D'].includes(str(inRow(e.name, 'IfLetOut'))) && num(e.value) <= 0 ? err(e.name, 1) : undefined),
  };
  out[HP + 'Rentdetails.RentNotRealized'] = {
    checks: (e) => (num(e.value) > num(inRow(e.name, 'Rentdetails.AnnualLetableValue')) ? err(e.name, 1) : undefined),
  };
  out[HP + 'Rentdetails.LocalTaxes'] = {
    checks: (e) => (num(e.value) > 0 && num(inRow(e.name, 'Rentdetails.AnnualLetableValue')) <= 0 ? err(e.name, 1) : undefined),
  };
  for (const k of CHECK_UPS) {
    out[k] = {
      checks: (e) => (checkUpsExceed([num(e.value), ...CHECK_UPS.filter((o) => o !== k).map(n)], DEDUCTION_CHECKS_2026_27) ? err(e.name, 1) : undefined),
    };
  }
  return out;
}
