// The section tables of ITR-3 by schedule key. Keys without a table yet read
// as empty; the issue that builds a schedule adds its table here.
import { TABLE_CreationInfo } from './sections/creation-info';
import { TABLE_Form_ITR3 } from './sections/form-itr3';
import { TABLE_PartA_GEN } from './sections/part-a-gen';
import { TABLE_PartA_GEN1 } from './sections/part-a-gen1';
import { TABLE_PartA_GEN2 } from './sections/part-a-gen2';
import { TABLE_ScheduleCGFor23 } from './sections/schedule-cg';
import { TABLE_ScheduleDCG } from './sections/schedule-dcg';
import { DEPRECIATION_TABLES } from './sections/depreciation-tables';
import { TABLE_ScheduleHP } from './sections/schedule-hp';
import { TABLE_ScheduleOS } from './sections/schedule-os';
import { TABLE_ScheduleEI } from './sections/schedule-ei';
import { TABLE_SchedulePTI } from './sections/schedule-pti';
import { TABLE_ScheduleS } from './sections/schedule-s';
import { TABLE_ScheduleAL, TABLE_ScheduleFA, TABLE_ScheduleFSI, TABLE_ScheduleTR1 } from './sections/foreign';
import { TABLE_ScheduleIT } from './sections/schedule-it';
import { TABLE_Schedule112A, TABLE_Schedule115AD, TABLE_ScheduleVDA } from './sections/schedule-scrip';
import { TABLE_ScheduleTCS } from './sections/schedule-tcs';
import { TABLE_ScheduleTDS1 } from './sections/schedule-tds1';
import { TABLE_ScheduleTDS2 } from './sections/schedule-tds2';
import { TABLE_ScheduleTDS3 } from './sections/schedule-tds3';
import { TABLE_ScheduleTPSA } from './sections/schedule-tpsa';
import { TABLE_PARTA_PL } from './sections/parta-pl';
import { TABLE_TaxPaid } from './sections/tax-paid';
import { TABLE_TaxReturnPreparer } from './sections/tax-return-preparer';
import { TABLE_Verification } from './sections/verification';
import { TABLE_ScheduleVIA } from './sections/schedule-via';
import { TABLE_PARTA_BS } from './sections/parta-bs';
import { TABLE_ManufacturingAccount } from './sections/manufacturing-account';
import { TABLE_TradingAccount } from './sections/trading-account';
import { TABLE_PARTA_OI } from './sections/parta-oi';
import { TABLE_PARTA_QD } from './sections/parta-qd';
import { TABLE_ScheduleICDS } from './sections/schedule-icds';
import { TABLE_ScheduleGST } from './sections/schedule-gst';
import { tileRootTables } from './sections/tile-roots';
import { TABLE_ScheduleBFLA, TABLE_ScheduleCFL, TABLE_ScheduleCYLA } from './sections/set-off';
import { TAX_SCHEDULE_TABLES } from './sections/tax-schedules';
import { DEDUCTION_SCHEDULE_TABLES } from './sections/deduction-schedules';
import { TABLE_PartB_TI } from './sections/part-b-ti';
import { TABLE_PartB_TTI } from './sections/part-b-tti';

const BUILT: Record<string, string> = {
  PartA_GEN: TABLE_PartA_GEN,
  PartA_GEN1: TABLE_PartA_GEN1,
  PartA_GEN2: TABLE_PartA_GEN2,
  Form_ITR3: TABLE_Form_ITR3,
  CreationInfo: TABLE_CreationInfo,
  Verification: TABLE_Verification,
  TaxReturnPreparer: TABLE_TaxReturnPreparer,
  TaxPaid: TABLE_TaxPaid,
  ScheduleTDS1: TABLE_ScheduleTDS1,
  ScheduleTDS2: TABLE_ScheduleTDS2,
  ScheduleTDS3: TABLE_ScheduleTDS3,
  ScheduleTCS: TABLE_ScheduleTCS,
  ScheduleIT: TABLE_ScheduleIT,
  ScheduleTPSA: TABLE_ScheduleTPSA,
  ScheduleCGFor23: TABLE_ScheduleCGFor23,
  Schedule112A: TABLE_Schedule112A,
  Schedule115AD: TABLE_Schedule115AD,
  ScheduleVDA: TABLE_ScheduleVDA,
  ScheduleDCG: TABLE_ScheduleDCG,
  ...DEPRECIATION_TABLES,
  ScheduleS: TABLE_ScheduleS,
  ScheduleHP: TABLE_ScheduleHP,
  PARTA_BS: TABLE_PARTA_BS,
  ManufacturingAccount: TABLE_ManufacturingAccount,
  TradingAccount: TABLE_TradingAccount,
  PARTA_OI: TABLE_PARTA_OI,
  PARTA_QD: TABLE_PARTA_QD,
  ScheduleICDS: TABLE_ScheduleICDS,
  ScheduleGST: TABLE_ScheduleGST,
  ScheduleOS: TABLE_ScheduleOS,
  ScheduleEI: TABLE_ScheduleEI,
  SchedulePTI: TABLE_SchedulePTI,
  PARTA_PL: TABLE_PARTA_PL,
  ScheduleVIA: TABLE_ScheduleVIA,
  ...{ ScheduleCYLA: TABLE_ScheduleCYLA, ScheduleBFLA: TABLE_ScheduleBFLA, ScheduleCFL: TABLE_ScheduleCFL },
  ...TAX_SCHEDULE_TABLES,
  ...DEDUCTION_SCHEDULE_TABLES,
  ...{ PartB_TI: TABLE_PartB_TI, PartB_TTI: TABLE_PartB_TTI },
  ...{ ScheduleFSI: TABLE_ScheduleFSI, ScheduleTR1: TABLE_ScheduleTR1, ScheduleFA: TABLE_ScheduleFA, ScheduleAL: TABLE_ScheduleAL },
};

export const PART_TABLES: Record<string, string> = { ...tileRootTables(new Set(Object.keys(BUILT))), ...BUILT };

/** Groups of the updated-return parts: field-table entries without a tree node. */
export const DETACHED_GROUPS: ReadonlyArray<readonly [string, string]> = [
  ['PartA_139_8A.PartA_139_8A_Gr5', 'Part A - 139(8A) Updated return'],
  ['PartB_ATI.PartB_ATI_Gr5', 'Head of income (If yes, Please specify additional income)'],
  ['PartB_ATI.PartB_ATI_Gr37', '9. Aggregate liability on additional income'],
];
