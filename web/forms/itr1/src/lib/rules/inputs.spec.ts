import { computeAffected, computeAll, ITR1_FORMULAS } from './compute';
import { DONATION_IDS, SECTION_FIELDS } from './deduction-rules';
import { ID } from './ids';
import { ITR1_FORMULA_INPUTS, SYSTEM_DATE } from './inputs';
import { Globals, MapValues, Row, Readers } from 'orvane-shared/lib/form-kit/values';

/** Readers that note every id read. */
class Tracking implements Readers {
  reads = new Set<string>();
  constructor(private inner: MapValues) {}
  n(id: string) { this.reads.add(id); return this.inner.n(id); }
  s(id: string) { this.reads.add(id); return this.inner.s(id); }
  rows(id: string) { this.reads.add(id); return this.inner.rows(id); }
}

function trackingGlobals(date: string, reads: Set<string>): Globals {
  const g = new Map<string, unknown>([['systemDate', date]]);
  const get = g.get.bind(g);
  g.get = (k: string) => {
    if (k === 'systemDate') reads.add(SYSTEM_DATE);
    return get(k);
  };
  return g;
}

const RETURNS: Array<{ name: string; date: string; data: Array<[string, unknown]> }> = [
  {
    name: 'old regime salaried with house property, dividends, donations and late self-assessment',
    date: '2026-09-10',
    data: [
      [ID.regime, 'Y'], [ID.dob, '1985-05-05'], [ID.employerCategory, 'CGOV'], [ID.returnSection, '12'],
      [ID.seventhProviso, 'N'], [ID.salary, 1400000], [ID.perquisites, 20000], [ID.profits, 0],
      [ID.allowances, [{ SalNatureDesc: '10(13A)', SalOthAmount: 60000 }]],
      [ID.professionalTax, 2500],
      [ID.properties, [{ IfLetOut: 'L', PropCoOwnedFlg: 'NO', Rentdetails: { AnnualLetableValue: 120000, ScheduleUs24B: { ScheduleUs24BDtls: [{ InterestUs24B: 30000 }] } } }]],
      [ID.otherSources, [
        { OthSrcNatureDesc: 'SAV', OthSrcOthAmount: 14000 },
        { OthSrcNatureDesc: 'DIV', OthSrcOthAmount: 30000, DividendInc: { DateRange: { Upto15Of6: 5000, Up16Of12To15Of3: 25000 } } },
      ]],
      [ID.sale112A, 300000], [ID.cost112A, 250000],
      [SECTION_FIELDS['80C'].claimed, 170000], [SECTION_FIELDS['80CCD2'].claimed, 90000], [SECTION_FIELDS['80TTA'].claimed, 14000],
      [SECTION_FIELDS['80GG'].claimed, 0],
      [DONATION_IDS.ggaRows, [{ Grp2: { DonationAmtCash: 1500, DonationAmtOtherMode: 4000 } }]],
      [DONATION_IDS.g80Rows, [{ DonationType_Dummy1: '100Y', GrpAmt: { DonationAmtCash: 0, DonationAmtOtherMode: 50000 } }]],
      [DONATION_IDS.ggcRows, [{ ContributionAmountGrp: { DonationAmtCash: 0, DonationAmtOtherMode: 20000 } }]],
      [ID.tdsSalary, 100000], [ID.tcsTotal, 1000],
      [ID.taxPayments, [{ DateDep: '2025-09-10', Amt: 20000 }, { DateDep: '2026-08-20', Amt: 30000 }]],
    ],
  },
  {
    name: 'new regime pensioner, senior, filing on time',
    date: '2026-07-15',
    data: [
      [ID.regime, 'N'], [ID.dob, '1955-01-01'], [ID.employerCategory, 'NA'], [ID.returnSection, '11'],
      [ID.seventhProviso, 'N'],
      [ID.otherSources, [{ OthSrcNatureDesc: 'FAP', OthSrcOthAmount: 900000, DeductionUs57iia_Dummy1: 25000 }, { OthSrcNatureDesc: 'IFD', OthSrcOthAmount: 600000 }]],
      [ID.tdsOther, 20000],
    ],
  },
  {
    name: 'revised return filed in January',
    date: '2027-01-20',
    data: [
      [ID.regime, 'N'], [ID.dob, '1992-02-02'], [ID.employerCategory, 'OTH'], [ID.returnSection, '17'],
      [ID.origFiledDate, '2026-08-05'], [ID.seventhProviso, 'N'], [ID.salary, 2000000],
      [ID.tdsSalary, 150000], [ID.taxPayments, [{ DateDep: '2026-12-10', Amt: 40000 }]],
    ],
  },
];

const CHANGES: Array<[string, unknown]> = [
  [ID.regime, 'N'],
  [ID.regime, 'Y'],
  [ID.dob, '1966-04-01'],
  [ID.employerCategory, 'PSU'],
  [ID.salary, 950000],
  [ID.professionalTax, 0],
  [ID.relief89, 3000],
  [ID.sale112A, 500000],
  [ID.returnSection, '12'],
  [ID.origFiledDate, '2026-07-01'],
  [ID.tdsSalary, 0],
  [ID.tcsTotal, 5000],
  [ID.seventhProviso, 'Y'],
  [SECTION_FIELDS['80CCD2'].claimed, 10000],
  [SECTION_FIELDS['80GG'].claimed, 50000],
  [ID.taxPayments, [{ DateDep: '2026-05-05', Amt: 500000 }]],
  [ID.otherSources, [{ OthSrcNatureDesc: 'DIV', OthSrcOthAmount: 10000, DividendInc: { DateRange: { Up16Of3To31Of3: 10000 } } }]],
  [DONATION_IDS.g80Rows, [{ DonationType_Dummy1: '50N', GrpAmt: { DonationAmtCash: 1000, DonationAmtOtherMode: 0 } }]],
  [SYSTEM_DATE, '2026-12-01'],
  [ID.properties, [{ IfLetOut: 'S', Rentdetails: { ScheduleUs24B: { ScheduleUs24BDtls: [{ InterestUs24B: 250000 }] } } }]],
  [ID.via + 'Sec80D.Schedule80D.Sec80DSelfFamSrCtznHealth.SeniorCitizenFlag', 'N'],
  [ID.via + 'Sec80D.Schedule80D.Sec80DSelfFamSrCtznHealth.HealthInsPremSlfFam', 30000],
];

const load = (data: Array<[string, unknown]>) => new MapValues(new Map(structuredClone(data)));
// As the rules read them: an absent amount reads as 0 (a claim the rules leave
// unchanged may be absent on one side and 0 on the other); presence of the
// refund and balance fields is compared separately.
const computed = (v: MapValues) => ({
  ...Object.fromEntries(ITR1_FORMULAS.map(([id]) => [id, v.n(id)])),
  hasRefund: v.data.has(ID.refund),
  hasBalance: v.data.has(ID.balancePayable),
});

function apply(v: MapValues, g: Globals, [id, value]: [string, unknown]) {
  if (id === SYSTEM_DATE) g.set('systemDate', value);
  else v.set(id, structuredClone(value));
}

describe('inputs of the ITR-1 computed fields', () => {
  it.each(RETURNS)('every field reads only its declared inputs: $name', ({ date, data }) => {
    const v = computeAll(load(data), new Map([['systemDate', date]]));
    for (const [id, f] of ITR1_FORMULAS) {
      const t = new Tracking(v);
      f(t, trackingGlobals(date, t.reads));
      const declared = new Set(ITR1_FORMULA_INPUTS.get(id) ?? []);
      const undeclared = [...t.reads].filter((r) => !declared.has(r));
      expect(undeclared, id).toEqual([]);
    }
  });

  it.each(RETURNS.flatMap((r) => CHANGES.map((c) => ({ name: r.name, r, c, label: c[0] }))))(
    'recomputing what a change reaches equals recomputing all: $label in $name',
    ({ r, c }) => {
      const g1: Globals = new Map([['systemDate', r.date]]);
      const partial = computeAll(load(r.data), g1);
      apply(partial, g1, c);
      computeAffected(partial, g1, [c[0]]);

      const g2: Globals = new Map([['systemDate', r.date]]);
      const whole = load(r.data);
      apply(whole, g2, c);
      computeAll(whole, g2);

      expect(computed(partial)).toEqual(computed(whole));
      expect(g1.get('234BCalc')).toEqual(g2.get('234BCalc'));
    },
  );

  it('every computed field has its inputs listed', () => {
    const missing = ITR1_FORMULAS.map(([id]) => id).filter((id) => !ITR1_FORMULA_INPUTS.has(id));
    expect(missing).toEqual([]);
  });
});

export type { Row };
