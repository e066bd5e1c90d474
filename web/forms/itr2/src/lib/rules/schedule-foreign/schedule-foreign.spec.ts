import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { LookupTables } from 'orvane-shared/lib/engine/lookups';
import { elem, onChange, registerITR2, ruleOf, wholePassITR2, type Inputs } from '../engine-testing';
import { NON_TREATY_COUNTRY, productLookups, TREATY_COUNTRY } from '../lookups-testing';

const RES = 'PartA_GEN1.FilingStatus.ResidentialStatus';
const FSI = 'ScheduleFSI.ScheduleFSIDtls';
const TR = 'ScheduleTR1.ScheduleTR';
const get = (e: FormEngine, id: string) => e.record.getJsonDataByKey(id);

const head = (paid: number, payable: number, income = 5000) => ({ IncFrmOutsideInd: income, TaxPaidOutsideInd: paid, TaxPayableinInd: payable });
const fsiRow = (country: string, tin: string, heads: Inputs) => ({ CountryCodeExcludingIndia: country, TaxIdentificationNo: tin, ...heads });

/** The whole pass, then the Schedule TR page opened (its rows rebuilt from FSI) and computed. */
function withTR(inputs: Inputs, lookups: LookupTables = productLookups()): FormEngine {
  const engine = wholePassITR2({ [RES]: 'RES', ...inputs }, '2026-07-15', lookups);
  engine.initFunction('ScheduleTR1');
  engine.triggerAllFormulae();
  return engine;
}

describe('Schedule FSI relief', () => {
  it.each([
    ['1200 paid abroad, 900 Indian tax', 1200, 900, 900, true],
    ['nothing paid abroad', 0, 900, 0, false],
    ['less paid abroad than the Indian tax', 300, 900, 300, true],
  ])('%s', (_n, paid, payable, relief, article) => {
    const engine = wholePassITR2({ [RES]: 'RES', [FSI]: [fsiRow(TREATY_COUNTRY, 'T1', { IncFromSal: head(paid, payable) })] });
    expect(get(engine, `${FSI}.0.IncFromSal.TaxReliefinInd`)).toBe(relief);
    const id = `${FSI}.0.IncFromSal.DTAAReliefUs90or90A`;
    expect(ruleOf(engine, id).isMandatory(elem(id))).toBe(article);
  });

  it('totals each column over the heads, the relief head by head', () => {
    const engine = wholePassITR2({ [RES]: 'RES', [FSI]: [fsiRow(TREATY_COUNTRY, 'T1', { IncFromSal: head(1200, 900), IncOthSrc: head(100, 600, 3000) })] });
    expect(get(engine, `${FSI}.0.TotalCountryWise`)).toEqual({ IncFrmOutsideInd: 8000, TaxPaidOutsideInd: 1300, TaxPayableinInd: 1500, TaxReliefinInd: 1000 });
  });

  it('names the country from the lookup and warns on foreign income', () => {
    const engine = wholePassITR2({ [RES]: 'RES', [FSI]: [fsiRow(TREATY_COUNTRY, 'T1', { IncFromSal: head(1, 1) })] }, '2026-07-15', productLookups());
    expect(get(engine, `${FSI}.0.CountryName`)).toBe('AUSTRALIA');
    expect(onChange(engine, `${FSI}.0.IncFromSal.IncFrmOutsideInd`, 5000)[1]).toContain('also reflected under respective schedules');
    expect(onChange(engine, `${FSI}.0.IncFromSal.IncFrmOutsideInd`, 0)[1]).toBe('');
  });

  it.each([
    ['RES', true],
    ['NOR', true],
    ['NRI', false],
  ])('is shown to %s: %s', (status, shown) => {
    const engine = wholePassITR2({ [RES]: status });
    for (const id of ['ScheduleFSI', 'ScheduleTR1']) expect(!!ruleOf(engine, id).isAvailable(elem(id))).toBe(shown);
  });

  it('live recomputation equals the whole pass', () => {
    const inputs = { [RES]: 'RES', [FSI]: [fsiRow(TREATY_COUNTRY, 'T1', { IncFromSal: head(1200, 900), IncFromHP: head(50, 20, 100) })] };
    const whole = wholePassITR2(inputs);
    const typed = registerITR2('2026-07-15');
    typed.triggerAllFormulae();
    typed.change(RES, 'RES');
    for (const [k, v] of Object.entries(inputs[FSI][0])) {
      if (typeof v !== 'object') typed.change(`${FSI}.0.${k}`, v);
      else for (const [c, x] of Object.entries(v)) typed.change(`${FSI}.0.${k}.${c}`, x);
    }
    const computed = [
      ...['IncFromSal', 'IncFromHP', 'IncCapGain', 'IncOthSrc'].map((h) => `${h}.TaxReliefinInd`),
      ...['IncFrmOutsideInd', 'TaxPaidOutsideInd', 'TaxPayableinInd', 'TaxReliefinInd'].map((c) => `TotalCountryWise.${c}`),
    ].map((c) => `${FSI}.0.${c}`);
    for (const id of computed) expect(get(typed, id) ?? 0, id).toBe(get(whole, id) ?? 0);
    const added = registerITR2('2026-07-15');
    added.triggerAllFormulae();
    added.change(RES, 'RES');
    added.change(FSI, structuredClone(inputs[FSI]));
    for (const id of computed) expect(get(added, id) ?? 0, `${id} of a row added whole`).toBe(get(whole, id) ?? 0);
    expect(get(whole, `${FSI}.0.TotalCountryWise.TaxReliefinInd`)).toBe(920);
  });
});

describe('Schedule TR rows and sections', () => {
  it('one row per country and identification number, the amounts summed', () => {
    const engine = withTR({
      [FSI]: [
        fsiRow(TREATY_COUNTRY, 'T1', { IncFromSal: head(1200, 900) }),
        fsiRow(TREATY_COUNTRY, 'T1', { IncOthSrc: head(100, 600) }),
        fsiRow(TREATY_COUNTRY, 'T2', { IncOthSrc: head(40, 30) }),
      ],
    });
    const rows = get(engine, TR) as Array<Record<string, unknown>>;
    expect(rows.map((r) => [r['TaxIdentificationNo'], r['TaxPaidOutsideIndia'], r['TaxReliefOutsideIndia']])).toEqual([
      ['T1', 1300, 1000],
      ['T2', 40, 30],
    ]);
    expect(get(engine, 'ScheduleTR1.TotalTaxReliefOutsideIndia')).toBe(1030);
    expect(get(engine, `${TR}.0.CountryName`)).toBe('AUSTRALIA');
  });

  it('proposes 90 for a treaty country and 91 otherwise, and totals the relief by section', () => {
    const engine = withTR({
      [FSI]: [fsiRow(TREATY_COUNTRY, 'T1', { IncFromSal: head(1200, 900) }), fsiRow(NON_TREATY_COUNTRY, 'A1', { IncFromSal: head(80, 70) })],
    });
    expect([get(engine, `${TR}.0.ReliefClaimedUsSection`), get(engine, `${TR}.1.ReliefClaimedUsSection`)]).toEqual(['90', '91']);
    expect(get(engine, 'ScheduleTR1.TaxReliefOutsideIndiaDTAA')).toBe(900);
    expect(get(engine, 'ScheduleTR1.TaxReliefOutsideIndiaNotDTAA')).toBe(70);
    const id = `${TR}.0.ReliefClaimedUsSection`;
    expect(ruleOf(engine, id).isMandatory(elem(id))).toBe(true);
  });

  it('keeps a chosen 90A through recomputation until the proposal for the country changes', () => {
    const lookups = productLookups();
    const engine = withTR({ [FSI]: [fsiRow(TREATY_COUNTRY, 'T1', { IncFromSal: head(1200, 900) })] }, lookups);
    const id = `${TR}.0.ReliefClaimedUsSection`;
    expect(onChange(engine, id, '90A')).toEqual(['', '']);
    engine.change(id, '90A');
    engine.initFunction('ScheduleTR1');
    engine.triggerAllFormulae();
    engine.triggerAllFormulae();
    expect(get(engine, id)).toBe('90A');
    expect(get(engine, 'ScheduleTR1.TaxReliefOutsideIndiaDTAA')).toBe(900);
    // The treaty list no longer holding the country (a newer lookup file) moves the proposal.
    (lookups as unknown as { treaty: Set<string> }).treaty.delete(TREATY_COUNTRY);
    engine.triggerAllFormulae();
    expect(get(engine, id)).toBe('91');
    expect(get(engine, 'ScheduleTR1.TaxReliefOutsideIndiaNotDTAA')).toBe(900);
  });

  it('keeps a loaded 91 of a treaty country as the user choice', () => {
    const engine = registerITR2('2026-07-15', productLookups());
    const part = {
      PartA_GEN1: { FilingStatus: { ResidentialStatus: 'RES' } },
      ScheduleFSI: { ScheduleFSIDtls: [fsiRow(TREATY_COUNTRY, 'T1', { IncFromSal: { ...head(1200, 900), TaxReliefinInd: 900 }, TotalCountryWise: { TaxPaidOutsideInd: 1200, TaxReliefinInd: 900 } })] },
      ScheduleTR1: { ScheduleTR: [{ CountryCodeExcludingIndia: TREATY_COUNTRY, TaxIdentificationNo: 'T1', TaxPaidOutsideIndia: 1200, TaxReliefOutsideIndia: 900, ReliefClaimedUsSection: '91' }] },
    };
    expect(engine.importReturn(JSON.stringify({ ITR: { ITR2: part } }))).toBe('');
    engine.triggerAllFormulae();
    engine.initFunction('ScheduleTR1');
    engine.triggerAllFormulae();
    expect(get(engine, `${TR}.0.ReliefClaimedUsSection`)).toBe('91');
    expect(engine.globalVariables.get(`TR_U_DTAA_${TREATY_COUNTRY}`)).toBe(true);
    expect(get(engine, 'ScheduleTR1.TaxReliefOutsideIndiaNotDTAA')).toBe(900);
  });

  it('asks the refund question once FSI names a country, and its details on YES', () => {
    const engine = withTR({ [FSI]: [fsiRow(TREATY_COUNTRY, 'T1', { IncFromSal: head(10, 10) })] });
    const flag = 'ScheduleTR1.TaxPaidOutsideIndFlg';
    expect(ruleOf(engine, flag).isMandatory(elem(flag))).toBe(true);
    expect(ruleOf(engine, 'ScheduleTR1.AmtTaxRefunded').isAvailable(elem('ScheduleTR1.AmtTaxRefunded'))).toBe(false);
    engine.change(flag, 'YES');
    expect(ruleOf(engine, 'ScheduleTR1.AssmtYrTaxRelief').isMandatory(elem('ScheduleTR1.AssmtYrTaxRelief'))).toBe(true);
    expect(ruleOf(wholePassITR2({ [RES]: 'RES' }), flag).isMandatory(elem(flag))).toBe(false);
  });
});
