// The feeder schedules of Schedule VI-A that the schema-keyed returns lay out alike:
// 80D's typed amounts and the Form 10IA block of 80DD and 80U.
import { messagesOf } from '../../../form-kit/check-kit';
import { str, type FormRuleContext, type RuleOverrides } from '../../../form-kit/rule-kit';
import { form10IARefusal } from '../checks';
import { health80D, type Health80DCaps } from '../schedules';
import { VIA_INCOME, type Reader } from './ids';

export const H80 = 'Schedule80D.Sec80DSelfFamSrCtznHealth';
export const h80 = (f: string) => `${H80}.${f}`;
export const STATUS = 'PartA_GEN1.PersonalInfo.Status';

/** 80D's sides and eligible amount from the typed amounts; an HUF has no parents' side. */
export function health80DOf(r: Reader, caps: Health80DCaps) {
  const a = (f: string) => r.n(h80(f));
  return health80D({
    selfFlag: r.s(h80('SeniorCitizenFlag')),
    parentsFlag: r.s(STATUS) === 'H' ? 'P' : r.s(h80('ParentsSeniorCitizenFlag')),
    selfPremium: a('HealthInsPremSlfFam'), selfCheckUp: a('PrevHlthChckUpSlfFam'),
    selfSrPremium: a('HlthInsPremSlfFamSrCtzn'), selfSrCheckUp: a('PrevHlthChckUpSlfFamSrCtzn'), selfSrMedical: a('MedicalExpSlfFamSrCtzn'),
    parentsPremium: a('HlthInsPremParents'), parentsCheckUp: a('PrevHlthChckUpParents'),
    parentsSrPremium: a('HlthInsPremParentsSrCtzn'), parentsSrCheckUp: a('PrevHlthChckUpParentsSrCtzn'), parentsSrMedical: a('MedicalExpParentsSrCtzn'),
    gti: r.n(VIA_INCOME.gti),
  }, caps);
}

export const DISABILITY = { dd: 'Schedule80DD', u: 'Schedule80U' } as const;
export type DisabilitySchedule = (typeof DISABILITY)[keyof typeof DISABILITY];

/** A form's messages for one schedule's Form 10IA block. */
export interface Form10IATexts {
  /** The acknowledgement number equals the other schedule's. */
  sameAck: string;
  /** An acknowledgement number given for type "2". */
  ackType2: string;
  /** A filing date after today. */
  afterToday: string;
  /** A filing date given for type "2". */
  dateType2: string;
}

/** 80DD's and 80U's Form 10IA number and date: not the other schedule's number, not after today, neither for type "2". */
export function form10IARules(ctx: FormRuleContext, r: Reader, texts: Record<DisabilitySchedule, Form10IATexts>): Record<string, RuleOverrides> {
  const m = messagesOf(ctx);
  const out: Record<string, RuleOverrides> = {};
  const today = () => str(ctx.globals.get('systemDate'));
  for (const s of Object.values(DISABILITY)) {
    const t = texts[s];
    const other = s === DISABILITY.dd ? DISABILITY.u : DISABILITY.dd;
    const ack = `${s}.Form10IAAckNum`;
    const date = `${s}.Form10IAFilingDate`;
    const type = () => r.s(`${s}.TypeOfDisability`);
    out[ack] = {
      checks: (e) => (str(e.value) !== '' && str(e.value) === r.s(`${other}.Form10IAAckNum`) ? m.error(ack, t.sameAck) : undefined),
      saveValidation: (e) => (form10IARefusal(type(), '', str(e.value)) === 'ackNum' ? m.saveError(ack, t.ackType2) : ''),
    };
    out[date] = {
      checks: (e) => (today() !== '' && str(e.value) > today() ? m.error(date, t.afterToday) : undefined),
      saveValidation: (e) => (form10IARefusal(type(), str(e.value), '') === 'date' ? m.saveError(date, t.dateType2) : ''),
    };
  }
  return out;
}
