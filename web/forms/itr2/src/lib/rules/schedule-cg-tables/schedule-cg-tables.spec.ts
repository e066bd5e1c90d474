import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { CG_TABLE_TEXTS as T } from '../../definition/messages-cg-tables';
import { elem, english, typedPassITR2 as live, onChange, onSave, ruleOf, wholePassITR2, type Inputs } from '../engine-testing';
import { C1, C3, D_TABLE, E_EDIT, fPeriod, lossCell, PERIODS, rowCell, setOffCell } from './ids';

const ST = 'ScheduleCGFor23.ShortTermCapGainFor23';
const LT = 'ScheduleCGFor23.LongTermCapGain23';
// Pass-through gains and losses stand in for the items of a class.
const ITEMS = {
  st20: `${ST}.PassThrIncNatureSTCG20Per`, st30: `${ST}.PassThrIncNatureSTCG30Per`, app: `${ST}.PassThrIncNatureSTCGAppRate`,
  lt12_5: `${LT}.PassThrIncNatureLTCG12_5Per`,
};
const get = (e: FormEngine, id: string) => e.record.getJsonDataByKey(id);
const n = (e: FormEngine, id: string) => Number(get(e, id) ?? 0);


const CASES: Record<string, Inputs> = {
  '30 % loss against applicable-rate and 20 % income': { [ITEMS.st30]: -100, [ITEMS.app]: 60, [ITEMS.st20]: 80 },
  'long-term loss with short-term income': { [ITEMS.lt12_5]: -500, [ITEMS.st30]: 70 },
  'Table D 54 against B1 claims': {
    [`${LT}.SaleofLandBuild.SaleofLandBuildDtls`]: [{ ExemptionOrDednUs54: { ExemptionOrDednUs54Dtls: [{ ExemptionSecCode: '54', ExemptionAmount: 90 }] } }],
    [D_TABLE['54']]: [{ DateofTransfer: '2025-10-01', AmtDeducted: 60 }, { DateofTransfer: '2025-11-01', AmtDeducted: 40 }],
  },
};

describe('ITR-2 Schedule CG Table E', () => {
  it('spends a 30 % loss of 100 on applicable-rate income 60, then 20 % income 80', () => {
    const e = wholePassITR2(CASES['30 % loss against applicable-rate and 20 % income']);
    expect([n(e, setOffCell('app', 'st30')), n(e, setOffCell('st20', 'st30'))]).toEqual([60, 40]);
    expect([n(e, rowCell('app', 'CurrYrCapGain')), n(e, rowCell('st20', 'CurrYrCapGain'))]).toEqual([0, 40]);
    expect([n(e, lossCell('InLossSetOff', 'st30')), n(e, lossCell('TotLossSetOff', 'st30')), n(e, lossCell('LossRemainSetOff', 'st30'))]).toEqual([100, 100, 0]);
    expect([n(e, C1), n(e, C3)]).toEqual([40, 40]);
    // CYLA takes the class income after set-off.
    expect(n(e, 'ScheduleCYLA.STCG20Per.IncCYLA.IncOfCurYrUnderThatHead')).toBe(40);
  });

  it('never lets a long-term loss reduce a short-term row, and the long-term save check stays quiet', () => {
    const e = wholePassITR2(CASES['long-term loss with short-term income']);
    expect(n(e, setOffCell('st30', 'app'))).toBe(0);
    expect(n(e, rowCell('st30', 'CurrYrCapGain'))).toBe(70);
    expect(n(e, lossCell('LossRemainSetOff', 'lt12_5'))).toBe(500);
    expect(onSave(e, lossCell('LossRemainSetOff', 'lt12_5'))).toBe('');
    expect(n(e, 'ScheduleCFL.CurrentAYloss.LossSummaryDetail.TotalLTCGPTILossCF')).toBe(500);
  });

  it('in edit mode keeps typed cells and reports a cell, a row and a column above what is available', () => {
    const e = wholePassITR2({ [ITEMS.st30]: -100, [ITEMS.st20]: -100, [ITEMS.app]: 60, [E_EDIT]: 'Y' });
    expect(ruleOf(e, setOffCell('app', 'st30')).isEditable(elem(setOffCell('app', 'st30')))).toBe(true);
    expect(onChange(e, setOffCell('app', 'st30'), 70)[0]).toBe(T.cell);
    e.change(setOffCell('app', 'st30'), 40);
    expect(onChange(e, setOffCell('app', 'st20'), 40)[0]).toBe(T.row);
    expect(n(e, setOffCell('app', 'st30'))).toBe(40);
    expect(n(e, rowCell('app', 'CurrYrCapGain'))).toBe(20);
    // A short-term loss left while income remains.
    expect(onSave(e, lossCell('LossRemainSetOff', 'st30'))).toBe(T.shortTermLeft);
    e.change(E_EDIT, 'N');
    expect(n(e, setOffCell('app', 'st30'))).toBe(60);
    expect(n(e, rowCell('app', 'CurrYrCapGain'))).toBe(0);
  });

  it('reports a column typed above its loss', () => {
    const e = wholePassITR2({ [ITEMS.st30]: -50, [ITEMS.st20]: 60, [ITEMS.app]: 60, [E_EDIT]: 'Y' });
    e.change(setOffCell('app', 'st30'), 40);
    expect(onChange(e, setOffCell('st20', 'st30'), 40)[0]).toBe(T.column);
  });

  for (const [name, inputs] of Object.entries(CASES)) {
    it(`gives the same tables and set-off schedules live as in a whole pass: ${name}`, () => {
      const [a, b] = [wholePassITR2(inputs), live(inputs)];
      for (const id of ['ScheduleCGFor23.CurrYrLosses', C1, C3, 'ScheduleCGFor23.DeducClaimInfo.TotDeductClaim', 'ScheduleCYLA', 'ScheduleBFLA', 'ScheduleCFL']) {
        expect(get(b, id)).toEqual(get(a, id));
      }
    });
  }
});

describe('ITR-2 Schedule CG Table D', () => {
  it('fails a 54 table of 100 against B1 claims of 90, passes at 90', () => {
    const e = wholePassITR2(CASES['Table D 54 against B1 claims']);
    expect(n(e, 'ScheduleCGFor23.DeducClaimInfo.TotDeductClaim')).toBe(100);
    expect(onSave(e, D_TABLE['54'])).toBe(T.tableD('54'));
    e.change(`${D_TABLE['54']}.1.AmtDeducted`, 30);
    expect(onSave(e, D_TABLE['54'])).toBe('');
  });
  it('fails a claim under "54" with no Table D rows, through the return check', () => {
    const e = wholePassITR2({ [`${LT}.SaleofLandBuild.SaleofLandBuildDtls`]: CASES['Table D 54 against B1 claims'][`${LT}.SaleofLandBuild.SaleofLandBuildDtls`] });
    expect(onSave(e, 'ScheduleCGFor23.DeducClaimInfo.TotDeductClaim')).toBe(T.tableD('54'));
    expect(e.validateJSON().some((x) => x.err.includes('itr2.form.errors.schedulecgfor23_deducclaiminfo_deducclaimdtlsus54.validation.0') || x.err === T.tableD('54'))).toBe(true);
  });
  const t54 = D_TABLE['54'];
  const cases: Array<[string, string, unknown, string]> = [
    ['a transfer after the year', `${t54}.0.DateofTransfer`, '2026-04-01', T.transferAfterYear],
    ['a 54F transfer after the year', `${D_TABLE['54F']}.0.DateofTransfer`, '2026-04-01', T.transferAfterYearDot],
    ['a 54EC transfer after today', `${D_TABLE['54EC']}.0.DateofTransfer`, '2026-03-01', ''],
    ['a purchase after today', `${t54}.0.DateofPurchase`, '2026-07-16', T.purchaseAfterToday],
    ['a deposit after today', `${t54}.0.DepositDate`, '2026-07-16', T.afterToday],
    ['an investment after today', `${D_TABLE['54EC']}.0.DateofInvestment`, '2026-07-16', T.investmentAfterToday54EC],
    ['an IFSC of no known bank', `${t54}.0.IFSC`, 'ZZZZ0001234', T.ifsc],
    ['an account of zeros', `${t54}.0.AccountNo`, '0000', T.account],
    ['a good account', `${t54}.0.AccountNo`, '12345', ''],
    ['54 deductions above 10 crore', `${t54}.0.AmtDeducted`, 100000001, T.tenCrore('54')],
    ['54EC investment above 50 lakh', `${D_TABLE['54EC']}.0.AmtInvested`, 5000001, T.fiftyLakh],
  ];
  for (const [name, id, v, want] of cases) {
    it(`answers "${want}" for ${name}`, () => expect(onChange(wholePassITR2({}), id, v)[0]).toBe(want));
  }
  it('wants the deduction with a transfer date and the deposit group together', () => {
    const e = wholePassITR2({ [t54]: [{ DateofTransfer: '2025-10-01', AccountNo: '12345' }] });
    expect(ruleOf(e, `${t54}.0.AmtDeducted`).isMandatory(elem(`${t54}.0.AmtDeducted`))).toBe(true);
    expect(ruleOf(e, `${t54}.0.IFSC`).isMandatory(elem(`${t54}.0.IFSC`))).toBe(true);
    expect(ruleOf(e, `${t54}.0.CostofNewResHouse`).isMandatory(elem(`${t54}.0.CostofNewResHouse`))).toBe(false);
  });
});

describe('ITR-2 Schedule CG Table F', () => {
  const quarters = (row: string, amounts: number[]) => Object.fromEntries(PERIODS.map((p, i) => [fPeriod(row, p), amounts[i] ?? 0]));
  it('fails 20 % gains one rupee off BFLA column 3 at save', () => {
    const e = wholePassITR2({ [ITEMS.st20]: 500, ...quarters('ShortTermUnder20Per', [100, 100, 100, 100, 99]) });
    expect(n(e, 'ScheduleBFLA.STCG20Per.IncBFLA.IncOfCurYrAfterSetOffBFLosses')).toBe(500);
    expect(english(ruleOf(e, fPeriod('ShortTermUnder20Per', PERIODS[0])).saveValidation(elem(fPeriod('ShortTermUnder20Per', PERIODS[0]), 100)))).toBe(T.tableF[0]);
    e.change(fPeriod('ShortTermUnder20Per', PERIODS[4]), 100);
    expect(onSave(e, fPeriod('ShortTermUnder20Per', PERIODS[0]))).toBe('');
  });
});
