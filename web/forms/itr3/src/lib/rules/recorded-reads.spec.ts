// Every field a formula reads when it runs must list that formula's field in
// its AffectedIDs_Formula, or a change of it would leave the formula stale.
import { FormEngine } from '../../../../../shared/src/lib/engine/engine';
import { LookupTables } from '../../../../../shared/src/lib/engine/lookups';
import { collectTreeIds } from '../../../../../shared/src/lib/engine/formulas';
import { getMapKey } from '../../../../../shared/src/lib/engine/paths';
import { engineRuleContext } from '../../../../../shared/src/lib/form-kit/engine-context';
import type { FormRuleContext } from '../../../../../shared/src/lib/form-kit/rule-kit';
import { jTreeITR3, staticMapITR3 } from '../definition/itr3-definition';
import { buildChangeMapITR3, buildKeyRuleMaps } from './change-map-itr3';
import { APPROACH, PURPOSES } from './taxes-paid.rules';

const FS = 'PartA_GEN1.FilingStatus.';
const PI = 'PartA_GEN1.PersonalInfo.';
const LOOKUPS = LookupTables.fromData({ pinToState: { byState: { '09': [110001] }, multi: [] }, countries: {}, trDTAA: [], ifsc: {} });

// Returns that take the rules' branches: a business taxpayer on each 10-IEA path, a non-resident, and the tax tables filled.
const RETURNS: Array<Record<string, unknown>> = [
  {
    [`${PI}Status`]: 'I', [`${PI}Address.CountryCode`]: '91', [`${PI}Address.PinCode`]: 110001, [`${PI}SecondaryAdd`]: 'Y',
    [`${PI}Address.MobileNoSec`]: 9876543210, [`${FS}IncFrmBusOrProf`]: 'Y', [`${FS}Form10IEAEarlierAYOldRegime`]: 'Y',
    [`${FS}F10IEAEarlierAYNewRegime`]: 'N', [`${FS}F10IEACurrAYNewRegime`]: 'Y', [`${FS}ReturnFileSec`]: 13, [`${FS}SeventhProvisio139`]: 'N',
    [`${FS}ResidentialStatus`]: 'NRI', [`${FS}NriSEPinIndia`]: 'Y', [`${FS}JurisdictionResPrevYr.JurisdictionResPrevYrDtls.0.TIN`]: 'X',
    'ScheduleTDS2.TDSOthThanSalaryDtls.0.TDSCreditName': 'O', 'ScheduleTDS3.TDS3onOthThanSalDtls.0.TDSCreditName': 'S',
    'ScheduleTDS3.TDS3onOthThanSalDtls.0.DeductedYr': 2020, 'ScheduleTCS.TCS.0.TCSCreditOwner': '2', 'ScheduleIT.TaxPayment.0.Amt': 5,
    'ScheduleTPSA.DtlsTaxesPaid.0.Amount': 5, 'Verification.Capacity': 'S', 'PartA_GEN2.AuditInfo.LiableSec92Eflg': 'N',
  },
  {
    [`${PI}Status`]: 'H', [`${PI}Address.CountryCode`]: '2', [`${PI}AlternateAddress.CountryCode`]: '2', [`${FS}IncFrmBusOrProf`]: 'Y',
    [`${FS}Form10IEAEarlierAYOldRegime`]: 'N', [`${FS}F10IEACurrAYOldRegime`]: 'Y', [`${FS}ReturnFileSec`]: 21, [`${FS}ResidentialStatus`]: 'RES',
    [APPROACH]: 'M', [PURPOSES[4]]: 'true', 'ScheduleTDS2.TDSOthThanSalaryDtls.0.TDSCreditName': 'S',
    'ScheduleTDS2.TDSOthThanSalaryDtls.0.BroughtFwdTDSAmt': 5, 'ScheduleTCS.TCS.0.TCSCreditOwner': '1', 'ScheduleTCS.TCS.0.DeductedYr': 2020,
  },
  { [`${FS}IncFrmBusOrProf`]: 'N', [`${FS}OptOldRegimeCurrAY`]: 'Y', [`${FS}SeventhProvisio139`]: 'Y', [`${FS}DepAmtAggAmtExcd1CrPrYrFlg`]: 'Y' },
];

describe('ITR-3 formulas and their recorded reads', () => {
  it.each(RETURNS.map((r, i) => [i, r] as const))('return %i: every read lists the formula that made it', (_, inputs) => {
    const engine = new FormEngine({ assessmentYear: '2026', routingAy: '26', softwareId: 'SW12345678', digest: { key: 'k', iteration: 1 } } as never);
    const base = engineRuleContext(engine, staticMapITR3, LOOKUPS);
    const reads = new Set<string>();
    const ctx = new Proxy(base, {
      get: (t, p) => (p === 'getData' ? (id: string) => (reads.add(id), t.getData(id)) : Reflect.get(t, p)),
    }) as FormRuleContext;
    const rules = buildChangeMapITR3(buildKeyRuleMaps(ctx));
    engine.register({ formId: 'ITR3', model: 'schema', tree: jTreeITR3, fields: staticMapITR3, rules } as never);
    engine.globalVariables.set('systemDate', '2026-07-15');
    for (const [id, v] of Object.entries(inputs)) engine.record.setJsonDataByKey(id, v);
    engine.triggerAllFormulae();
    const missing: string[] = [];
    for (const id of collectTreeIds(engine.formulaContext, engine.tree)) {
      const key = getMapKey(id);
      reads.clear();
      rules.get(key)!.Formula({ id, name: id, value: String(engine.record.getJsonDataByKey(id)) });
      for (const r of reads) {
        const source = getMapKey(r);
        // The formula's own value and the row it sits in are not inputs.
        if (source === key || key.startsWith(`${source}.`) || !staticMapITR3.has(source)) continue;
        // A whole table read (a sum over its rows) counts through the columns that list the formula.
        const listed = [...staticMapITR3].some(([k, m]) => (k === source || k.startsWith(`${source}.`)) && m.AffectedIDs_Formula.includes(key));
        if (!listed) missing.push(`${source} -> ${key}`);
      }
    }
    expect([...new Set(missing)]).toEqual([]);
  });
});
