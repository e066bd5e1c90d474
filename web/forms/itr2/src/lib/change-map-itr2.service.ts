// The root rule service of ITR-2 and its 49 part services. The page supplies
// the rules' view of the engine under ITR2_RULE_CONTEXT.
import { Injectable, InjectionToken, inject, type Type } from '@angular/core';
import type { RuleMap } from 'orvane-shared/lib/engine/types';
import type { FormRuleContext } from 'orvane-shared/lib/form-kit/rule-kit';
import { createStaticMap, type PartName } from './definition/itr2-definition';
import { buildChangeMapITR2, buildPartRules, type ITR2PartRuleMaps } from './rules/change-map-itr2';

export const ITR2_RULE_CONTEXT = new InjectionToken<FormRuleContext>('ITR2_RULE_CONTEXT');

/** One part's rules, also readable as `changeMapITR2<Part>`. */
export abstract class PartRuleService {
  readonly map: RuleMap;
  [member: `changeMapITR2${string}`]: RuleMap;
  constructor(readonly part: PartName) {
    this.map = buildPartRules(inject(ITR2_RULE_CONTEXT), part);
    this[`changeMapITR2${part}`] = this.map;
  }
}

// prettier-ignore
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2CreationInfoService extends PartRuleService { constructor() { super('CreationInfo'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2Form_ITR2Service extends PartRuleService { constructor() { super('Form_ITR2'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2PartA_GEN1Service extends PartRuleService { constructor() { super('PartA_GEN1'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2ScheduleSService extends PartRuleService { constructor() { super('ScheduleS'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2ScheduleHPService extends PartRuleService { constructor() { super('ScheduleHP'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2ScheduleCGFor23Service extends PartRuleService { constructor() { super('ScheduleCGFor23'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2Schedule112AService extends PartRuleService { constructor() { super('Schedule112A'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2Schedule115ADService extends PartRuleService { constructor() { super('Schedule115AD'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2ScheduleVDAService extends PartRuleService { constructor() { super('ScheduleVDA'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2ScheduleOSService extends PartRuleService { constructor() { super('ScheduleOS'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2ScheduleCYLAService extends PartRuleService { constructor() { super('ScheduleCYLA'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2ScheduleBFLAService extends PartRuleService { constructor() { super('ScheduleBFLA'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2ScheduleCFLService extends PartRuleService { constructor() { super('ScheduleCFL'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2ScheduleVIAService extends PartRuleService { constructor() { super('ScheduleVIA'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2Schedule80CService extends PartRuleService { constructor() { super('Schedule80C'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2Schedule80DService extends PartRuleService { constructor() { super('Schedule80D'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2Schedule80GService extends PartRuleService { constructor() { super('Schedule80G'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2Schedule80GGCService extends PartRuleService { constructor() { super('Schedule80GGC'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2Schedule80DDService extends PartRuleService { constructor() { super('Schedule80DD'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2Schedule80UService extends PartRuleService { constructor() { super('Schedule80U'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2Schedule80EService extends PartRuleService { constructor() { super('Schedule80E'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2Schedule80EEService extends PartRuleService { constructor() { super('Schedule80EE'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2Schedule80EEAService extends PartRuleService { constructor() { super('Schedule80EEA'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2Schedule80EEBService extends PartRuleService { constructor() { super('Schedule80EEB'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2Schedule80GGAService extends PartRuleService { constructor() { super('Schedule80GGA'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2ScheduleAMTService extends PartRuleService { constructor() { super('ScheduleAMT'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2ScheduleAMTCService extends PartRuleService { constructor() { super('ScheduleAMTC'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2ScheduleSPIService extends PartRuleService { constructor() { super('ScheduleSPI'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2ScheduleSIService extends PartRuleService { constructor() { super('ScheduleSI'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2ScheduleEIService extends PartRuleService { constructor() { super('ScheduleEI'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2SchedulePTIService extends PartRuleService { constructor() { super('SchedulePTI'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2ScheduleFSIService extends PartRuleService { constructor() { super('ScheduleFSI'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2ScheduleTR1Service extends PartRuleService { constructor() { super('ScheduleTR1'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2ScheduleFAService extends PartRuleService { constructor() { super('ScheduleFA'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2Schedule5A2014Service extends PartRuleService { constructor() { super('Schedule5A2014'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2ScheduleALService extends PartRuleService { constructor() { super('ScheduleAL'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2PartB_TIService extends PartRuleService { constructor() { super('PartB_TI'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2PartB_TTIService extends PartRuleService { constructor() { super('PartB_TTI'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2ScheduleITService extends PartRuleService { constructor() { super('ScheduleIT'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2ScheduleTDS1Service extends PartRuleService { constructor() { super('ScheduleTDS1'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2ScheduleTDS2Service extends PartRuleService { constructor() { super('ScheduleTDS2'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2ScheduleTDS3Service extends PartRuleService { constructor() { super('ScheduleTDS3'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2ScheduleTCSService extends PartRuleService { constructor() { super('ScheduleTCS'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2VerificationService extends PartRuleService { constructor() { super('Verification'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2TaxReturnPreparerService extends PartRuleService { constructor() { super('TaxReturnPreparer'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2ScheduleESOPService extends PartRuleService { constructor() { super('ScheduleESOP'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2TaxPaidService extends PartRuleService { constructor() { super('TaxPaid'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2PartB_ATIService extends PartRuleService { constructor() { super('PartB_ATI'); } }
@Injectable({ providedIn: 'root' }) export class ChangeMapITR2PartA_139_8AService extends PartRuleService { constructor() { super('PartA_139_8A'); } }

const PART_SERVICES: ReadonlyArray<readonly [PartName, Type<PartRuleService>]> = [
  ['CreationInfo', ChangeMapITR2CreationInfoService],
  ['Form_ITR2', ChangeMapITR2Form_ITR2Service],
  ['PartA_GEN1', ChangeMapITR2PartA_GEN1Service],
  ['ScheduleS', ChangeMapITR2ScheduleSService],
  ['ScheduleHP', ChangeMapITR2ScheduleHPService],
  ['ScheduleCGFor23', ChangeMapITR2ScheduleCGFor23Service],
  ['Schedule112A', ChangeMapITR2Schedule112AService],
  ['Schedule115AD', ChangeMapITR2Schedule115ADService],
  ['ScheduleVDA', ChangeMapITR2ScheduleVDAService],
  ['ScheduleOS', ChangeMapITR2ScheduleOSService],
  ['ScheduleCYLA', ChangeMapITR2ScheduleCYLAService],
  ['ScheduleBFLA', ChangeMapITR2ScheduleBFLAService],
  ['ScheduleCFL', ChangeMapITR2ScheduleCFLService],
  ['ScheduleVIA', ChangeMapITR2ScheduleVIAService],
  ['Schedule80C', ChangeMapITR2Schedule80CService],
  ['Schedule80D', ChangeMapITR2Schedule80DService],
  ['Schedule80G', ChangeMapITR2Schedule80GService],
  ['Schedule80GGC', ChangeMapITR2Schedule80GGCService],
  ['Schedule80DD', ChangeMapITR2Schedule80DDService],
  ['Schedule80U', ChangeMapITR2Schedule80UService],
  ['Schedule80E', ChangeMapITR2Schedule80EService],
  ['Schedule80EE', ChangeMapITR2Schedule80EEService],
  ['Schedule80EEA', ChangeMapITR2Schedule80EEAService],
  ['Schedule80EEB', ChangeMapITR2Schedule80EEBService],
  ['Schedule80GGA', ChangeMapITR2Schedule80GGAService],
  ['ScheduleAMT', ChangeMapITR2ScheduleAMTService],
  ['ScheduleAMTC', ChangeMapITR2ScheduleAMTCService],
  ['ScheduleSPI', ChangeMapITR2ScheduleSPIService],
  ['ScheduleSI', ChangeMapITR2ScheduleSIService],
  ['ScheduleEI', ChangeMapITR2ScheduleEIService],
  ['SchedulePTI', ChangeMapITR2SchedulePTIService],
  ['ScheduleFSI', ChangeMapITR2ScheduleFSIService],
  ['ScheduleTR1', ChangeMapITR2ScheduleTR1Service],
  ['ScheduleFA', ChangeMapITR2ScheduleFAService],
  ['Schedule5A2014', ChangeMapITR2Schedule5A2014Service],
  ['ScheduleAL', ChangeMapITR2ScheduleALService],
  ['PartB_TI', ChangeMapITR2PartB_TIService],
  ['PartB_TTI', ChangeMapITR2PartB_TTIService],
  ['ScheduleIT', ChangeMapITR2ScheduleITService],
  ['ScheduleTDS1', ChangeMapITR2ScheduleTDS1Service],
  ['ScheduleTDS2', ChangeMapITR2ScheduleTDS2Service],
  ['ScheduleTDS3', ChangeMapITR2ScheduleTDS3Service],
  ['ScheduleTCS', ChangeMapITR2ScheduleTCSService],
  ['Verification', ChangeMapITR2VerificationService],
  ['TaxReturnPreparer', ChangeMapITR2TaxReturnPreparerService],
  ['ScheduleESOP', ChangeMapITR2ScheduleESOPService],
  ['TaxPaid', ChangeMapITR2TaxPaidService],
  ['PartB_ATI', ChangeMapITR2PartB_ATIService],
  ['PartA_139_8A', ChangeMapITR2PartA_139_8AService],
];

@Injectable({ providedIn: 'root' })
export class ChangeMapITR2Service {
  readonly changeMapITR2: RuleMap;
  constructor() {
    // The part services build their maps from the field table: it is complete first.
    createStaticMap();
    this.changeMapITR2 = buildChangeMapITR2(
      Object.fromEntries(PART_SERVICES.map(([p, s]) => [p, inject(s).map])) as ITR2PartRuleMaps,
    );
  }
}
