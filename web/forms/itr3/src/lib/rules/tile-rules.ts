// The dashboard's rules of the schedules whose tiles come and go: each is the
// root record of its schedule (mandatory, available), by the taxpayer's
// status, residence, regime, section of filing and audit answers.
import { readers } from 'orvane-shared/lib/form-kit/check-kit';
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { isTaxedInNew, isTaxedInOld } from 'orvane-shared/lib/return-facts/regime';
import { REGIME } from './regime';
import { isHuf, isResident, isNonResident, notOrdinarilyResidentCode } from 'orvane-shared/lib/return-facts/taxpayer';
import { TAXPAYER } from './total-income/ids';

const FS = 'PartA_GEN1.FilingStatus.';

export function tileRules(ctx: FormRuleContext): Record<string, RuleOverrides> {
  const { n, s, rows } = readers(ctx);
  const answer = (id: string) => s(id);
  const always = () => true;
  const res = () => s(`${FS}ResidentialStatus`);
  const notNew = () => !isTaxedInNew(REGIME, answer);
  const notBelated = () => n(`${FS}ReturnFileSec`) !== 12;
  const portuguese = () => s(`${FS}PortugeseCC5A`) === 'Y';
  const available = (when: () => boolean): RuleOverrides => ({ isAvailable: when });
  const mandatory = (when: () => boolean): RuleOverrides => ({ isMandatory: when });
  const shareIncomeOnly = () => rows('PartA_GEN2.NatOfBus.NatureOfBusiness').some((r) => String(r['Code'] ?? '') === '00001');
  return {
    ...Object.fromEntries(['PARTA_BS', 'PARTA_PL', 'ITR3ScheduleBP', 'PartB_TI', 'PartB_TTI', 'ScheduleCYLA', 'ScheduleBFLA'].map((k) => [k, mandatory(always)])),
    Schedule5A2014: { isMandatory: portuguese, isAvailable: portuguese },
    PARTA_OI: mandatory(() => s('PartA_GEN2.AuditInfo.LiableSec44ABflg') === 'Y'),
    ScheduleFA: { isMandatory: () => s('PartB_TTI.AssetOutIndiaFlag') === 'YES', isAvailable: () => !notOrdinarilyResidentCode(res()) },
    ScheduleAL: mandatory(() => n('PartB_TI.TotalIncome') > 10000000),
    ScheduleS: available(() => !isHuf(TAXPAYER, s)),
    ScheduleESOP: available(() => !isHuf(TAXPAYER, s)),
    ScheduleFSI: available(() => isResident(TAXPAYER, s)),
    ScheduleTR1: available(() => isResident(TAXPAYER, s)),
    Schedule10AA: available(() => isTaxedInOld(REGIME, answer)),
    Schedule80RA: available(() => isTaxedInOld(REGIME, answer)),
    Schedule80D: available(() => isTaxedInOld(REGIME, answer)),
    ScheduleAMT: available(() => isTaxedInOld(REGIME, answer)),
    Schedule80_IA: available(() => isTaxedInOld(REGIME, answer) && notBelated()),
    Schedule80_IB: available(() => isTaxedInOld(REGIME, answer) && notBelated()),
    Schedule80_IC: available(() => notNew() && notBelated()),
    Schedule80G: available(notNew),
    Schedule80C: available(notNew),
    Schedule80GGC: available(notNew),
    Schedule80E: available(() => notNew() && !isHuf(TAXPAYER, s)),
    Schedule80EEB: available(() => notNew() && !isHuf(TAXPAYER, s)),
    Schedule80EE: available(() => notNew() && !isHuf(TAXPAYER, s) && rows('Schedule80EEA.Schedule80EEADtls').length === 0),
    Schedule80EEA: available(() => !isHuf(TAXPAYER, s) && notNew() && !(n('Schedule80EE.TotalInterest80EE') > 0)),
    Schedule80U: available(() => !isNonResident(TAXPAYER, s) && notNew()),
    Schedule80DD: available(() => !isNonResident(TAXPAYER, s) && notNew()),
    Schedule80GGA: available(
      () => shareIncomeOnly() && isTaxedInOld(REGIME, answer) && n('ITR3ScheduleBP.BusinessIncOthThanSpec.ProfBfrTaxPL') === 0 && n('ITR3ScheduleBP.IncChrgUnHdProftGain') === 0,
    ),
  };
}
