// The part tables of ITR-2, one per part, by the part's id prefix.
import { TABLE_CreationInfo } from './sections/creation-info';
import { TABLE_Form_ITR2 } from './sections/form-itr2';
import { TABLE_PartA_GEN1 } from './sections/part-a-gen1';
import { TABLE_ScheduleS } from './sections/schedule-s';
import { TABLE_ScheduleHP } from './sections/schedule-hp';
import { TABLE_ScheduleCGFor23 } from './sections/schedule-cgfor23';
import { TABLE_Schedule112A } from './sections/schedule112-a';
import { TABLE_Schedule115AD } from './sections/schedule115-ad';
import { TABLE_ScheduleVDA } from './sections/schedule-vda';
import { TABLE_ScheduleOS } from './sections/schedule-os';
import { TABLE_ScheduleCYLA } from './sections/schedule-cyla';
import { TABLE_ScheduleBFLA } from './sections/schedule-bfla';
import { TABLE_ScheduleCFL } from './sections/schedule-cfl';
import { TABLE_ScheduleVIA } from './sections/schedule-via';
import { TABLE_Schedule80C } from './sections/schedule80-c';
import { TABLE_Schedule80D } from './sections/schedule80-d';
import { TABLE_Schedule80G } from './sections/schedule80-g';
import { TABLE_Schedule80GGC } from './sections/schedule80-ggc';
import { TABLE_Schedule80DD } from './sections/schedule80-dd';
import { TABLE_Schedule80U } from './sections/schedule80-u';
import { TABLE_Schedule80E } from './sections/schedule80-e';
import { TABLE_Schedule80EE } from './sections/schedule80-ee';
import { TABLE_Schedule80EEA } from './sections/schedule80-eea';
import { TABLE_Schedule80EEB } from './sections/schedule80-eeb';
import { TABLE_Schedule80GGA } from './sections/schedule80-gga';
import { TABLE_ScheduleAMT } from './sections/schedule-amt';
import { TABLE_ScheduleAMTC } from './sections/schedule-amtc';
import { TABLE_ScheduleSPI } from './sections/schedule-spi';
import { TABLE_ScheduleSI } from './sections/schedule-si';
import { TABLE_ScheduleEI } from './sections/schedule-ei';
import { TABLE_SchedulePTI } from './sections/schedule-pti';
import { TABLE_ScheduleFSI } from './sections/schedule-fsi';
import { TABLE_ScheduleTR1 } from './sections/schedule-tr1';
import { TABLE_ScheduleFA } from './sections/schedule-fa';
import { TABLE_Schedule5A2014 } from './sections/schedule5-a2014';
import { TABLE_ScheduleAL } from './sections/schedule-al';
import { TABLE_PartB_TI } from './sections/part-b-ti';
import { TABLE_PartB_TTI } from './sections/part-b-tti';
import { TABLE_ScheduleIT } from './sections/schedule-it';
import { TABLE_ScheduleTDS1 } from './sections/schedule-tds1';
import { TABLE_ScheduleTDS2 } from './sections/schedule-tds2';
import { TABLE_ScheduleTDS3 } from './sections/schedule-tds3';
import { TABLE_ScheduleTCS } from './sections/schedule-tcs';
import { TABLE_Verification } from './sections/verification';
import { TABLE_TaxReturnPreparer } from './sections/tax-return-preparer';
import { TABLE_ScheduleESOP } from './sections/schedule-esop';
import { TABLE_TaxPaid } from './sections/tax-paid';

export const PART_TABLES = {
  CreationInfo: TABLE_CreationInfo,
  Form_ITR2: TABLE_Form_ITR2,
  PartA_GEN1: TABLE_PartA_GEN1,
  ScheduleS: TABLE_ScheduleS,
  ScheduleHP: TABLE_ScheduleHP,
  ScheduleCGFor23: TABLE_ScheduleCGFor23,
  Schedule112A: TABLE_Schedule112A,
  Schedule115AD: TABLE_Schedule115AD,
  ScheduleVDA: TABLE_ScheduleVDA,
  ScheduleOS: TABLE_ScheduleOS,
  ScheduleCYLA: TABLE_ScheduleCYLA,
  ScheduleBFLA: TABLE_ScheduleBFLA,
  ScheduleCFL: TABLE_ScheduleCFL,
  ScheduleVIA: TABLE_ScheduleVIA,
  Schedule80C: TABLE_Schedule80C,
  Schedule80D: TABLE_Schedule80D,
  Schedule80G: TABLE_Schedule80G,
  Schedule80GGC: TABLE_Schedule80GGC,
  Schedule80DD: TABLE_Schedule80DD,
  Schedule80U: TABLE_Schedule80U,
  Schedule80E: TABLE_Schedule80E,
  Schedule80EE: TABLE_Schedule80EE,
  Schedule80EEA: TABLE_Schedule80EEA,
  Schedule80EEB: TABLE_Schedule80EEB,
  Schedule80GGA: TABLE_Schedule80GGA,
  ScheduleAMT: TABLE_ScheduleAMT,
  ScheduleAMTC: TABLE_ScheduleAMTC,
  ScheduleSPI: TABLE_ScheduleSPI,
  ScheduleSI: TABLE_ScheduleSI,
  ScheduleEI: TABLE_ScheduleEI,
  SchedulePTI: TABLE_SchedulePTI,
  ScheduleFSI: TABLE_ScheduleFSI,
  ScheduleTR1: TABLE_ScheduleTR1,
  ScheduleFA: TABLE_ScheduleFA,
  Schedule5A2014: TABLE_Schedule5A2014,
  ScheduleAL: TABLE_ScheduleAL,
  PartB_TI: TABLE_PartB_TI,
  PartB_TTI: TABLE_PartB_TTI,
  ScheduleIT: TABLE_ScheduleIT,
  ScheduleTDS1: TABLE_ScheduleTDS1,
  ScheduleTDS2: TABLE_ScheduleTDS2,
  ScheduleTDS3: TABLE_ScheduleTDS3,
  ScheduleTCS: TABLE_ScheduleTCS,
  Verification: TABLE_Verification,
  TaxReturnPreparer: TABLE_TaxReturnPreparer,
  ScheduleESOP: TABLE_ScheduleESOP,
  TaxPaid: TABLE_TaxPaid,
} as const;

/** Group entries that have a table entry and a rule but no tree node (they are never shown or written). */
export const DETACHED_GROUPS: ReadonlyArray<readonly [string, string]> = [
  ['PartB_ATI.PartB_ATI_Gr5', 'Head of income (If yes, Please specify additional income)'],
  ['PartB_ATI.PartB_ATI_Gr37', '9. Aggregate liability on additional income'],
  ['PartA_139_8A.PartA_139_8A_Gr3', 'Details of the updated return'],
  ['ScheduleCGFor23.ScheduleCGFor23_Gr359', 'Long-term capital gains of non-residents'],
  ['ScheduleCGFor23.ScheduleCGFor23_Gr411', 'Long-term capital gains taxable at special rates'],
  ['ScheduleCGFor23.ScheduleCGFor23_Gr756', 'Capital gains accrued by quarter'],
  ['ScheduleCGFor23.ScheduleCGFor23_Gr760', 'Short-term capital gains accrued by quarter'],
  ['ScheduleCGFor23.ScheduleCGFor23_Gr767', 'Long-term capital gains accrued by quarter'],
];
