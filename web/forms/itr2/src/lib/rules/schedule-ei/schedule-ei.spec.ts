import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { AGRI_LAND_TEXT, EI_RESIDENT_TREATY_TEXT } from 'orvane-shared/lib/schedules/exempt-income';
import { elem, onChange, onSave, registerITR2, ruleOf, wholePassITR2, type Inputs } from '../engine-testing';

const EI = 'ScheduleEI';
const LAND = `${EI}.ExcNetAgriInc.ExcNetAgriIncDtls`;
const OTHERS = `${EI}.OthersInc.OthersIncDtls`;
const TREATY = `${EI}.IncNotChrgblAsPerDTAA.IncNotChrgblAsPerDTAADtls`;
const RES = 'PartA_GEN1.FilingStatus.ResidentialStatus';
const OPT_OUT = 'PartA_GEN1.FilingStatus.OptOutNewTaxRegime';

/** The inputs typed one by one (row cells one at a time), each change recomputing what reads it. */
function live(inputs: Inputs): FormEngine {
  const engine = registerITR2('2026-07-15');
  engine.triggerAllFormulae();
  for (const [id, v] of Object.entries(inputs)) {
    if (Array.isArray(v)) {
      v.forEach((row, i) => {
        for (const [k, x] of Object.entries(row as Inputs)) {
          if (x !== null && typeof x === 'object') for (const [k2, y] of Object.entries(x as Inputs)) engine.change(`${id}.${i}.${k}.${k2}`, y);
          else engine.change(`${id}.${i}.${k}`, x);
        }
      });
    } else engine.change(id, v);
  }
  return engine;
}

const get = (e: FormEngine, id: string) => e.record.getJsonDataByKey(id);
const agri = (gross: number, exp: number, loss: number): Inputs => ({
  [RES]: 'RES',
  [`${EI}.GrossAgriRecpt`]: gross,
  [`${EI}.ExpIncAgri`]: exp,
  [`${EI}.UnabAgriLossPrev8`]: loss,
});

const COMPUTED = ['NetAgriIncOrOthrIncRule7', 'Others', 'IncNotChrgblToTax', 'PassThrIncNotChrgblTax', 'TotalExemptInc'].map((f) => `${EI}.${f}`);

const CASES: Array<[string, Inputs, Record<string, number>]> = [
  ['receipts 800000 less 200000 and 50000', agri(800000, 200000, 50000), { NetAgriIncOrOthrIncRule7: 550000, TotalExemptInc: 550000 }],
  ['receipts 700000', agri(700000, 200000, 50000), { NetAgriIncOrOthrIncRule7: 450000 }],
  ['expenses above receipts', agri(100000, 200000, 0), { NetAgriIncOrOthrIncRule7: 0, TotalExemptInc: 0 }],
  [
    'a resident treaty row still counts',
    { [RES]: 'RES', [`${EI}.InterestInc`]: 100, [TREATY]: [{ CountryCodeExcludingIndia: '61', AmountOfIncome: 4000 }] },
    { IncNotChrgblToTax: 4000, TotalExemptInc: 4100 },
  ],
  [
    'other rows and pass-through exempt parts',
    {
      [RES]: 'RES',
      [OTHERS]: [{ Category: 'OTH', SubCategory: '10(16)', OthAmount: 300 }, { Category: 'AGRI', SubCategory: '10(30)', OthAmount: 20 }],
      'SchedulePTI.SchedulePTIDtls': [
        { IncClmdPTI: { Sec23FBB: { AmountOfInc: 1000 }, SecBIncExmptDtl: { SecBCIncExmptDtl: { AmountOfInc: 200 } } } },
        { IncClmdPTI: { SecCIncExmptDtl: { SecBCIncExmptDtl: { AmountOfInc: 30 } } } },
      ],
    },
    { Others: 320, PassThrIncNotChrgblTax: 1230, TotalExemptInc: 1550 },
  ],
];

describe('Schedule EI totals', () => {
  it.each(CASES)('%s', (_name, inputs, expected) => {
    const engine = wholePassITR2(inputs);
    for (const [f, v] of Object.entries(expected)) expect(get(engine, `${EI}.${f}`)).toBe(v);
  });

  it.each(CASES.filter(([n]) => !n.startsWith('other rows')))('live recomputation equals the whole pass: %s', (_name, inputs) => {
    const whole = wholePassITR2(inputs);
    const typed = live(inputs);
    for (const id of COMPUTED) expect(get(typed, id) ?? 0).toBe(get(whole, id) ?? 0);
  });
});

describe('Schedule EI land table', () => {
  it('is required above 500000 and a save without a district is refused', () => {
    const engine = wholePassITR2(agri(800000, 200000, 50000));
    expect(ruleOf(engine, LAND).isMandatory(elem(LAND))).toBe(true);
    expect(ruleOf(engine, LAND).isAvailable(elem(LAND))).toBe(true);
    expect(onSave(engine, `${EI}.NetAgriIncOrOthrIncRule7`)).toBe(AGRI_LAND_TEXT);
    engine.record.setJsonDataByKey(LAND, [{ NameOfDistrict: 'Nashik' }]);
    expect(onSave(engine, `${EI}.NetAgriIncOrOthrIncRule7`)).toBe('');
  });

  it('is hidden at 450000 and nothing is asked', () => {
    const engine = wholePassITR2(agri(700000, 200000, 50000));
    expect(ruleOf(engine, LAND).isAvailable(elem(LAND))).toBe(false);
    expect(onSave(engine, `${EI}.NetAgriIncOrOthrIncRule7`)).toBe('');
  });
});

describe('Schedule EI other exempt income rows', () => {
  const choices = (status: string, category: string, optOut = 'N') => {
    const engine = wholePassITR2({ [RES]: status, [OPT_OUT]: optOut, [OTHERS]: [{ Category: category }] });
    const id = `${OTHERS}.0.SubCategory`;
    return (ruleOf(engine, id).EnumCondition(elem(id)) ?? []).map(String);
  };

  it('"10(8A)" is offered to a non-resident under "OTH" and not to a resident', () => {
    expect(choices('NRI', 'OTH')).toContain('10(8A)');
    expect(choices('RES', 'OTH')).not.toContain('10(8A)');
  });

  it('the new-regime list without a category holds only codes of the field list', () => {
    const engine = wholePassITR2({ [RES]: 'NRI' });
    const known = [...engine.fields.get(`${OTHERS}.SubCategory`)!.Enum.keys()].map(String);
    const list = choices('NRI', '');
    expect(list.length).toBeGreaterThan(40);
    expect(list.every((c) => known.includes(c))).toBe(true);
    expect(list).not.toContain('10(32)');
  });

  it('a code of another row is withheld, a repeatable one is not', () => {
    const engine = wholePassITR2({ [RES]: 'RES', [OTHERS]: [{ Category: 'OTH', SubCategory: '10(16)' }, { Category: 'OTH', SubCategory: 'Receiptnotincme' }, { Category: 'OTH' }] });
    const id = `${OTHERS}.2.SubCategory`;
    const list = (ruleOf(engine, id).EnumCondition(elem(id)) ?? []).map(String);
    expect(list).not.toContain('10(16)');
    expect(list).toContain('Receiptnotincme');
  });

  it('OTHN is a category of non-residents only', () => {
    const cats = (status: string) => {
      const engine = wholePassITR2({ [RES]: status });
      const id = `${OTHERS}.0.Category`;
      return (ruleOf(engine, id).EnumCondition(elem(id)) ?? []).map(String);
    };
    expect(cats('NRI')).toContain('OTHN');
    expect(cats('RES')).not.toContain('OTHN');
  });

  it('a description is asked for the circular sub-category, and an amount of 0 is refused on save', () => {
    const engine = wholePassITR2({ [RES]: 'RES', [OTHERS]: [{ Category: 'OTH', SubCategory: 'Incmexmptcircular', OthAmount: 0 }] });
    const d = `${OTHERS}.0.Description`;
    expect(ruleOf(engine, d).isAvailable(elem(d))).toBe(true);
    expect(onChange(engine, d, '')[0]).toContain('Circular No.');
    expect(onChange(engine, d, 'Circular 1/2025')[0]).toBe('');
    expect(onSave(engine, `${OTHERS}.0.OthAmount`)).toBe('Please enter Amount of exempt income');
    engine.change(`${OTHERS}.0.SubCategory`, '10(16)');
    expect(ruleOf(engine, d).isAvailable(elem(d))).toBe(false);
  });

  it('the Agniveer sub-category warns on choice', () => {
    const engine = wholePassITR2({ [RES]: 'RES', [OTHERS]: [{ Category: 'SSRA' }] });
    expect(onChange(engine, `${OTHERS}.0.SubCategory`, '10(12C)')[1]).toContain('Agniveer');
  });
});

describe('Schedule EI treaty rows', () => {
  it('warn a resident on each filled column, not a non-resident', () => {
    const inputs = (status: string) => ({ [RES]: status, [TREATY]: [{ CountryCodeExcludingIndia: '61', AmountOfIncome: 4000 }] });
    const res = wholePassITR2(inputs('RES'));
    expect(onChange(res, `${TREATY}.0.AmountOfIncome`, 4000)[1]).toBe(EI_RESIDENT_TREATY_TEXT);
    expect(onChange(res, `${TREATY}.0.ArticleOfDTAA`, '12')[1]).toBe(EI_RESIDENT_TREATY_TEXT);
    expect(get(res, `${TREATY}.0.CountryName`)).toBeTruthy();
    const nri = wholePassITR2(inputs('NRI'));
    expect(onChange(nri, `${TREATY}.0.AmountOfIncome`, 4000)[1]).toBe('');
  });
});
