// What the Part B-TI and Part B-TTI screens add to the tree screen: the
// "View <schedule>" links beside the lines a schedule feeds, the Form 10E link
// beside relief 89, and payment beside "Confirm" while tax is payable.
import type { ScheduleLink, TreeScreenForm } from 'orvane-shared/lib/screens/ui/tree-edit-screen';
import { LINE as TI } from '../rules/total-income/ids';
import { TTI } from '../rules/tax-liability/ids';

const to = (route: string, schedule: string): ScheduleLink => ({ route, schedule });
const S = to('schedules', 'ScheduleS');
const BP = to('itr3schedulebp', 'ITR3ScheduleBP');
const CG = to('schedulecgfor23', 'ScheduleCGFor23');
const OS = to('scheduleos', 'ScheduleOS');
const SI = to('schedulesi', 'ScheduleSI');
const AMT = to('scheduleamt', 'ScheduleAMT');

export const TAX_SCREEN_LINKS: Readonly<Record<string, ScheduleLink>> = {
  [TI.salaries]: S,
  [TI.hp]: to('schedulehp', 'ScheduleHP'),
  ...Object.fromEntries([TI.bus, TI.spec, TI.specified, TI.bus115].map((id) => [id, BP])),
  ...Object.fromEntries([TI.st20, TI.st30, TI.stApp, TI.stDtaa, TI.lt12, TI.ltDtaa, TI.vda].map((id) => [id, CG])),
  ...Object.fromEntries([TI.osNormal, TI.osSpecial, TI.osHorse].map((id) => [id, OS])),
  [TI.currentLoss]: to('schedulecyla', 'ScheduleCYLA'),
  [TI.broughtForward]: to('schedulebfla', 'ScheduleBFLA'),
  [TI.specialInGti]: SI,
  [TI.special]: SI,
  [TI.via]: to('schedulevia', 'ScheduleVIA'),
  [TI.sez]: to('schedule10aa', 'Schedule10AA'),
  [TI.agri]: to('scheduleei', 'ScheduleEI'),
  [TI.lossCarried]: to('schedulecfl', 'ScheduleCFL'),
  [TI.deemed]: AMT,
  [TTI.deemedTax]: AMT,
  [TTI.special]: SI,
  [TTI.credit]: to('scheduleamtc', 'ScheduleAMTC'),
  [TTI.relief90]: to('schedulefsi', 'ScheduleFSI'),
  [TTI.relief91]: to('schedulefsi', 'ScheduleFSI'),
  [TTI.paid]: to('taxpaid', 'TaxPaid'),
};

export const TAX_SCREEN_FORM: Partial<TreeScreenForm> = {
  payment: 'PartB_TTI',
  paymentDue: TTI.payable,
  refundDue: TTI.refund,
  scheduleLinks: TAX_SCREEN_LINKS,
  portalLoginLink: { field: TTI.relief89, textKey: 'fill_10e' },
};
