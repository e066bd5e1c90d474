// Schedules FSI, TR, FA and AL on ITR-3: the shared rules with ITR-3's five
// FSI heads (business income among them), FA shown to residents and while
// the status is unanswered, its columns all required by the table, and AL's
// question that answers itself once a property is listed.
import type { AddressSpec } from 'orvane-shared/lib/form-kit/address-rules';
import type { FormRuleContext, RuleOverrides } from 'orvane-shared/lib/form-kit/rule-kit';
import { declareAlReads, scheduleAlRules } from 'orvane-shared/lib/schedules/assets/al-rules';
import type { AlForm, FaForm } from 'orvane-shared/lib/schedules/foreign/disclosure-ids';
import { declareFaReads, scheduleFaRules } from 'orvane-shared/lib/schedules/foreign/fa-rules';
import { scheduleFsiRules } from 'orvane-shared/lib/schedules/foreign/fsi-rules';
import type { ReliefForm } from 'orvane-shared/lib/schedules/foreign/relief-ids';
import { declareReliefReads } from 'orvane-shared/lib/schedules/foreign/relief-reads';
import { scheduleTrRules } from 'orvane-shared/lib/schedules/foreign/tr-rules';
import { AL_PROPERTY_ADDRESS_TEXTS, FOREIGN_TEXTS, FSI_HEAD_LABELS } from './foreign.texts';

export const ITR3_RELIEF: ReliefForm = { form: 'ITR3', heads: Object.keys(FSI_HEAD_LABELS), incomeElsewhereText: FOREIGN_TEXTS.fsiIncomeElsewhere };

export const ITR3_FA: FaForm = { form: 'ITR3', residents: ['RES', ''], completeTables: [], narrowCountries: false, missingText: FOREIGN_TEXTS.faMissing };

const PROPERTIES = 'ScheduleAL.ImmovableDetails';
const INTERESTS = 'ScheduleAL.InterestHeldInaAsset';
const REQUIRED = ['ResidenceNo', 'LocalityOrArea', 'CityOrTownOrDistrict', 'StateCode', 'CountryCode'] as const;
const alAddress = (list: string, texts: AddressSpec['texts']): AddressSpec => ({
  base: `${list}.AddressAL.`,
  table: list,
  texts,
  required: { always: REQUIRED },
  countryFollowsState: true,
});

export const ITR3_AL: AlForm = {
  form: 'ITR3',
  question: 'ScheduleAL.ScheduleAL_TE916',
  questionFollowsRows: true,
  addresses: [alAddress(PROPERTIES, AL_PROPERTY_ADDRESS_TEXTS), alAddress(INTERESTS, {})],
  listsByFlag: [[INTERESTS, 'ScheduleAL.InterstAOPFlag']],
};

declareReliefReads(ITR3_RELIEF);
declareFaReads(ITR3_FA);
declareAlReads(ITR3_AL);

type KeyRules = (ctx: FormRuleContext) => Record<string, RuleOverrides>;

export const FOREIGN_KEY_RULES: Record<'ScheduleFSI' | 'ScheduleTR1' | 'ScheduleFA' | 'ScheduleAL', KeyRules> = {
  ScheduleFSI: (ctx) => scheduleFsiRules(ctx, ITR3_RELIEF),
  ScheduleTR1: (ctx) => scheduleTrRules(ctx),
  ScheduleFA: (ctx) => scheduleFaRules(ctx, ITR3_FA),
  ScheduleAL: (ctx) => scheduleAlRules(ctx, ITR3_AL),
};
