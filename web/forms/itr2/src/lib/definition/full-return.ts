// A return with every member of the schema filled, one row per table: the
// fixture of the round-trip tests and of the computation benchmark.
import type { JsonObject } from 'orvane-shared/lib/engine/record';
import type { JTreeNode } from 'orvane-shared/lib/engine/types';
import { jTreeITR2, staticMapITR2 } from './itr2-definition';

// The answers that steer Part A General, chosen so that its rules show every
// field they can show at once: an individual non-resident, a modified return
// (section 19 has both the original's receipt and a notice), every "Yes"
// question answered "Yes", Indian addresses; and so for the schedules after it.
const FS = 'PartA_GEN1.FilingStatus.';
export const COHERENT: Record<string, unknown> = {
  'PartA_GEN1.PersonalInfo.Status': 'I',
  'PartA_GEN1.PersonalInfo.Address.CountryCode': '91',
  'PartA_GEN1.PersonalInfo.AlternateAddress.CountryCode': '91',
  'PartA_GEN1.PersonalInfo.SecondaryAdd': 'N',
  [`${FS}ResidentialStatus`]: 'NRI',
  [`${FS}ConditionsResStatus`]: '5',
  [`${FS}ReturnFileSec`]: 19,
  // Agricultural income above 500000 keeps the land table; a circular-based exemption keeps its description.
  'ScheduleEI.GrossAgriRecpt': 900000,
  'ScheduleEI.NetAgriIncOrOthrIncRule7': 600000,
  'ScheduleEI.OthersInc.OthersIncDtls.Category': 'OTH',
  'ScheduleEI.OthersInc.OthersIncDtls.SubCategory': 'Incmexmptcircular',
  // The first improvement row of a property is number 1 (the return spells the key "slno").
  'ScheduleCGFor23.LongTermCapGain23.SaleofLandBuild.SaleofLandBuildDtls.CostOfImprovements.CostOfImprovementsDtls.Slno': 1,
  ...Object.fromEntries(
    ['SeventhProvisio139', 'DepAmtAggAmtExcd1CrPrYrFlg', 'IncrExpAggAmt2LkTrvFrgnCntryFlg', 'IncrExpAggAmt1LkElctrctyPrYrFlg', 'Clauseiv7provisio139i',
      'AsseseeRepFlg', 'FiiFpiFlag', 'CompDirectorPrvYrFlg', 'HeldUnlistedEqShrPrYrFlg'].map((f) => [`${FS}${f}`, 'Y']),
  ),
};
// An Indian address has no ZIP code: the rules remove it.
export const REMOVED_BY_RULES = /^PartA_GEN1\.PersonalInfo\.(Address|AlternateAddress)\.ZipCode$/;

// A value every field of its kind accepts, distinct per field so that a value
// landing in the wrong place shows.
let serial = 0;
function sample(id: string): unknown {
  const m = staticMapITR2.get(id)!;
  serial++;
  if (id in COHERENT) return COHERENT[id];
  if (m.Enum.size > 0) return [...m.Enum.keys()][0];
  if (m.DataType === 'integer') return 1000 + serial;
  if (m.DataType === 'number') return 10 + serial / 4;
  if (m.Pattern.includes('[12]\\d{3}')) return '2025-06-01';
  return `T${serial}`;
}

/** A return with every member of the schema filled, one row per table. */
export function fullReturn(): JsonObject {
  const part: JsonObject = {};
  const fill = (node: JTreeNode, into: JsonObject) => {
    const m = staticMapITR2.get(node.mapId);
    if (!m) return;
    if (m.JSONTag === '') {
      for (const c of node.children) fill(c, into);
      return;
    }
    if (m.JSONTag === 'NA_Dummy') return;
    if (m.DataType === 'object') {
      const o: JsonObject = {};
      into[m.JSONTag] = o;
      for (const c of node.children) fill(c, o);
    } else if (m.DataType === 'array') {
      const row: JsonObject = {};
      into[m.JSONTag] = [row];
      for (const c of node.children) fill(c, row);
    } else {
      into[m.JSONTag] = sample(node.mapId);
    }
  };
  for (const top of jTreeITR2.children) fill(top, part);
  return { ITR: { ITR2: part } };
}

