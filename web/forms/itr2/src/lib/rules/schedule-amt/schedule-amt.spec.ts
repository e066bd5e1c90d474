import { numberAt } from 'orvane-shared/lib/form-kit/engine-testing';
import type { FormEngine } from 'orvane-shared/lib/engine/engine';
import { AMTC_TEXTS as T } from '../../definition/messages-amt';
import { typedPassITR2, onChange, onSave, partBTTIComputed, ruleOf, elem, wholePassITR2, type Inputs } from '../engine-testing';

const IOT = 'ScheduleOS.IncOthThanOwnRaceHorse';
const ROWS = 'ScheduleAMTC.ScheduleAMTCDtls';
const LIVE_PASS_TIMEOUT = 180_000;
const get = (e: FormEngine, id: string) => e.record.getJsonDataByKey(id);

/** A resident with other-source income `interest`, `royalty` of it an author's royalty claimed under 80QQB; old regime unless told. */
const author = (interest: number, royalty: number, regime: 'old' | 'new' = 'old', more: Inputs = {}): Inputs => ({
  'PartA_GEN1.PersonalInfo.Status': 'I', 'PartA_GEN1.FilingStatus.ResidentialStatus': 'RES', 'PartA_GEN1.PersonalInfo.DOB': '1990-01-01',
  'PartA_GEN1.FilingStatus.OptOutNewTaxRegime': regime === 'old' ? 'Y' : 'N', 'PartA_GEN1.FilingStatus.ReturnFileSec': 11,
  [`${IOT}.IntrstFrmSavingBank`]: interest - royalty,
  ...(royalty > 0 ? { [`${IOT}.OthersInc.OthersIncDtls`]: [{ OthNatOfInc: 'Royalty', OthAmount: royalty }], 'ScheduleVIA.UsrDeductUndChapVIA.Section80QQB': royalty } : {}),
  ...more,
});
const credits = (...rows: Array<[string, number, number, number]>) => ({
  [ROWS]: rows.map(([AssYr, Gross, AmtCreditSetOfEy, AmtCreditUtilized]) => ({ AssYr, Gross, AmtCreditSetOfEy, AmtCreditUtilized })),
});
const deemed = (e: FormEngine) => ['TaxPayDeemedTotIncUs115JC', 'Surcharge', 'HealthEduCess', 'TotalTaxPayablDeemedTotInc'].map((f) => numberAt(e, `PartB_TTI.${f}`));
const liveEqualsWhole = (inputs: Inputs, whole: FormEngine) => {
  const live = typedPassITR2(inputs);
  for (const part of ['ScheduleAMT', 'ScheduleAMTC']) expect(get(live, part), part).toEqual(get(whole, part));
  expect(partBTTIComputed(live)).toEqual(partBTTIComputed(whole));
  const before = JSON.stringify([get(whole, 'ScheduleAMT'), get(whole, 'ScheduleAMTC'), get(whole, 'PartB_TTI')]);
  whole.triggerAllFormulae();
  expect(JSON.stringify([get(whole, 'ScheduleAMT'), get(whole, 'ScheduleAMTC'), get(whole, 'PartB_TTI')])).toBe(before);
};

describe('alternative minimum tax', () => {
  it.each<[string, number, number, number]>([
    ['adjusted total income of exactly 2000000 pays none', 2000000, 2000000, 0],
    ['2000010 with a heading-C deduction pays 18.5 %', 2000010, 2000010, Math.round(0.185 * 2000010)],
  ])('%s', (_name, interest, adjusted, tax) => {
    const e = wholePassITR2(author(interest, 100000));
    expect([numberAt(e, 'ScheduleAMT.DeductionClaimUndrAnySec'), numberAt(e, 'ScheduleAMT.AdjustedUnderSec115JC'), numberAt(e, 'ScheduleAMT.TaxPayableUnderSec115JC')])
      .toEqual([100000, adjusted, tax]);
    expect(numberAt(e, 'PartB_TI.DeemedIncomeUs115JC')).toBe(adjusted);
    expect(deemed(e)[0]).toBe(tax);
  });

  it('cuts the 10 % surcharge on 943500 to 81500 at an adjusted total income of 5100000', () => {
    const inputs = author(5100000, 100000);
    const e = wholePassITR2(inputs);
    expect(numberAt(e, 'ScheduleAMT.AdjustedUnderSec115JC')).toBe(5100000);
    expect(deemed(e)).toEqual([943500, 81500, Math.round(0.04 * (943500 + 81500)), 943500 + 81500 + 41000]);
    liveEqualsWhole(inputs, e);
  }, LIVE_PASS_TIMEOUT);

  it('is 0 in the new regime whatever was entered', () => {
    const inputs = author(5100000, 100000, 'new', {
      'ScheduleAMT.TaxPayableUnderSec115JC': 943500, 'PartB_TTI.TaxPayDeemedTotIncUs115JC': 943500, 'PartB_TTI.Surcharge': 81500,
      ...credits(['2020-21', 50000, 0, 20000]),
    });
    const e = wholePassITR2(inputs);
    const amt = ['TotalIncItemPartBTI', 'DeductionClaimUndrAnySec', 'AdjustedUnderSec115JC', 'TaxPayableUnderSec115JC'].map((f) => numberAt(e, `ScheduleAMT.${f}`));
    expect([...amt, ...deemed(e)]).toEqual([0, 0, 0, 0, 0, 0, 0, 0]);
    expect([numberAt(e, `${ROWS}.0.AmtCreditBalBroughtFwd`), numberAt(e, `${ROWS}.0.AmtCreditUtilized`), numberAt(e, `${ROWS}.0.BalAmtCreditCarryFwd`)]).toEqual([50000, 0, 0]);
    expect(ruleOf(e, `${ROWS}.AmtCreditUtilized`).isEditable(elem(`${ROWS}.0.AmtCreditUtilized`))).toBe(false);
    expect(ruleOf(e, 'ScheduleAMT').isAvailable(elem('ScheduleAMT'))).toBe(false);
    expect(numberAt(e, 'PartB_TTI.ComputationOfTaxLiability.CreditUS115JD')).toBe(0);
  });
});

describe('credit of alternative minimum tax', () => {
  // Normal tax well above the minimum tax: the credit of earlier years can be used.
  const user = (more: Inputs) => author(3000000, 0, 'old', more);

  it('carries each year forward, uses the credit against the normal tax and counts this year\'s own credit', () => {
    const inputs = user(credits(['2019-20', 60000, 10000, 30000], ['2025-26', 40000, 0, 0]));
    const e = wholePassITR2(inputs);
    const row = (i: number) => ['AmtCreditSetOfEy', 'AmtCreditBalBroughtFwd', 'BalAmtCreditCarryFwd'].map((f) => numberAt(e, `${ROWS}.${i}.${f}`));
    expect(row(0)).toEqual([10000, 50000, 20000]);
    expect(row(1)).toEqual([0, 40000, 40000]);
    expect(numberAt(e, 'ScheduleAMTC.TaxSection115JD')).toBe(30000);
    expect(numberAt(e, 'ScheduleAMTC.TotBalAMTCreditCF')).toBe(60000);
    expect(numberAt(e, 'ScheduleAMTC.TaxOthProvisions')).toBe(numberAt(e, 'PartB_TTI.ComputationOfTaxLiability.GrossTaxLiability'));
    expect(numberAt(e, 'PartB_TTI.ComputationOfTaxLiability.CreditUS115JD')).toBe(30000);
    liveEqualsWhole(inputs, e);
  }, LIVE_PASS_TIMEOUT);

  it('never takes a set-off of earlier years for 2025-26, and offers each year to one row only', () => {
    const e = wholePassITR2(user(credits(['2019-20', 60000, 0, 0], ['2025-26', 40000, 5000, 0])));
    expect([numberAt(e, `${ROWS}.1.AmtCreditSetOfEy`), numberAt(e, `${ROWS}.1.AmtCreditBalBroughtFwd`)]).toEqual([0, 40000]);
    const setOff = ruleOf(e, `${ROWS}.AmtCreditSetOfEy`);
    expect([0, 1].map((i) => setOff.isEditable(elem(`${ROWS}.${i}.AmtCreditSetOfEy`)))).toEqual([true, false]);
    const choices = ruleOf(e, `${ROWS}.AssYr`).EnumCondition(elem(`${ROWS}.1.AssYr`)) as string[];
    expect(choices).toContain('2025-26');
    expect(choices).not.toContain('2019-20');
  });

  it('refuses a set-off above B1, a use above B3 and a total use above item 3', () => {
    const e = wholePassITR2(user(credits(['2019-20', 60000, 70000, 0], ['2020-21', 50000, 0, 60000])));
    expect(onChange(e, `${ROWS}.0.AmtCreditSetOfEy`, 70000)[0]).toBe(T.setOffAboveGross);
    expect(onChange(e, `${ROWS}.1.AmtCreditUtilized`, 60000)[0]).toBe(T.utilisedAboveBalance);
    expect(onChange(e, `${ROWS}.0.AmtCreditSetOfEy`, 60000)[0]).toBe('');
    expect(onSave(e, 'ScheduleAMTC.TotAmtCreditUtilisedCY')).toBe('');
    const big = wholePassITR2(user(credits(['2019-20', 9000000, 0, 9000000])));
    expect(numberAt(big, 'ScheduleAMTC.TotAmtCreditUtilisedCY')).toBeGreaterThan(numberAt(big, 'ScheduleAMTC.AmtTaxCreditAvailable'));
    expect(onSave(big, 'ScheduleAMTC.TotAmtCreditUtilisedCY')).toBe(T.totalAboveAvailable);
  });
});
