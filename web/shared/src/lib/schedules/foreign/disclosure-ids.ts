// Field ids of Schedules FA and AL and what they read from other parts, and
// what a form tells the shared rules about itself.
import type { AddressSpec } from '../../form-kit/address-rules';

export const RESIDENCE = 'PartA_GEN1.FilingStatus.ResidentialStatus';
export const ASSET_OUT_INDIA_FLAG = 'PartB_TTI.AssetOutIndiaFlag';
export const TOTAL_INCOME = 'PartB_TI.TotalIncome';

export const FA = 'ScheduleFA';
export const faTable = (t: string) => `${FA}.${t}`;

export const AL = 'ScheduleAL';
export const AL_PROPERTIES = `${AL}.ImmovableDetails`;

export interface FaForm {
  form: string;
  /** The residential statuses for which the schedule is shown. */
  residents: readonly string[];
  /** Tables whose every column the rules require (beyond the table's own marks). */
  completeTables: readonly string[];
  /** The tables' country fields hold the full list, India to be left out by rule. */
  narrowCountries: boolean;
  /** "Please Fill Schedule FA". */
  missingText: string;
}

export interface AlForm {
  form: string;
  /** The screen-only question "Do you own any immovable asset?". */
  question: string;
  /** The question answers itself "Y" once a property is listed. */
  questionFollowsRows: boolean;
  /** The address blocks of the schedule's lists. */
  addresses: readonly AddressSpec[];
  /** A list required while a "Y" / "N" question of the schedule says "Y". */
  listsByFlag?: ReadonlyArray<readonly [list: string, flag: string]>;
}
