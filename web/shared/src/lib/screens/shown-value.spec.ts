import { amountText, groupedInputText, isAmountField, isPercentField, plainAmountText, shownValue } from './shown-value';

const meta = (DataType: string, Enum: Array<[string | number, string]> = [], Pattern = '') => ({ DataType, Enum: new Map(Enum), Pattern }) as any;
const ACCOUNT = meta('string', [['SB', 'Savings Account'], ['CA', 'Current Account']]);
const REFUND = meta('string', [['true', 'Yes'], ['false', 'No']]);
const YEAR = meta('integer', [[2024, '2024-25']]);

describe('what a page shows for a stored value', () => {
  it.each([
    ['a computed amount', meta('integer'), 1384500, '₹ 13,84,500'],
    ['an amount stored as text', meta('integer'), '1234567', '₹ 12,34,567'],
    ['a negative amount', meta('integer'), -120000, '₹ -1,20,000'],
    ['zero', meta('integer'), 0, '₹ 0'],
    ['a decimal amount', meta('number'), 1234.5, '₹ 1,234.5'],
    ['a code', ACCOUNT, 'SB', 'Savings Account'],
    ['true as a code', REFUND, 'true', 'Yes'],
    ['a number code', YEAR, '2024', '2024-25'],
    ['a PIN code', meta('integer', [], '[1-9][0-9]{5}'), 560038, '560038'],
    ['a text', meta('string'), 'Rao', 'Rao'],
    ['nothing stored', meta('integer'), '', ''],
    ['a date', meta('string', [], '[12]\\d{3}-[01]\\d-[0-3]\\d'), '2019-05-10', '10/05/2019'],
    ['a date-like text of a field that takes no dates', meta('string', [], '[A-Z]{4}'), '2019-05-10', '2019-05-10'],
    ['a date of a field without a pattern (a due date the form fixes)', meta('string', [], ''), '2026-07-31', '31/07/2026'],
    ['a flag without a code list', meta('string'), 'true', 'Yes'],
    ['false as a flag', meta('string'), false, 'No'],
    ['a code list naming its flags by themselves', meta('string', [['true', 'true'], ['false', 'false']]), 'false', 'No'],
  ])('%s', (_what, m, value, shown) => {
    expect(shownValue(m, 'A.B', value, 'itr1')).toBe(shown);
  });

  it("a code's translation comes first; a code without a text stays itself", () => {
    const t = (k: string) => (k === 'itr1.form.enums.a_b.SB' ? 'बचत खाता' : k);
    expect(shownValue(ACCOUNT, 'A.0.B', 'SB', 'itr1', t)).toBe('बचत खाता');
    expect(shownValue(ACCOUNT, 'A.0.B', 'CA', 'itr1', t)).toBe('Current Account');
    expect(shownValue(ACCOUNT, 'A.0.B', 'XX', 'itr1', t)).toBe('XX');
  });

  it('a form names its plain numbers that are no amounts', () => {
    expect(isAmountField(meta('integer'), 'T.0.HPSNo', new Set(['HPSNo']))).toBe(false);
    expect(isAmountField(meta('integer'), 'T.0.Amount', new Set(['HPSNo']))).toBe(true);
  });

  it.each([
    ['no pattern', '', true],
    ['a pattern of digits only', '^[0-9]+$', true],
    ['a PIN code', '^[1-9][0-9]{5}$', false],
    ['a mobile number', '^[0-9]{10}$', false],
  ])('a number with %s is an amount: %s', (_what, pattern, amount) => {
    expect(isAmountField(meta('integer', [], pattern), 'ScheduleVIA.DeductUndChapVIA.Section80CCDEmployer')).toBe(amount);
  });

  it('a rate in per cent is a figure, not rupees', () => {
    expect(isAmountField(meta('number'), 'ScheduleSI.SplCodeRateTax.3.SplRatePercent')).toBe(false);
    expect(shownValue(meta('number'), 'ScheduleSI.SplCodeRateTax.3.SplRatePercent', 12.5, 'itr2')).toBe('12.5');
    expect(isAmountField(meta('integer'), 'ScheduleSI.SplCodeRateTax.3.SplRateInc')).toBe(true);
  });

  it.each([
    ['a share in a property', 'ScheduleHP.PropertyDetails.0.AsseseeShareProperty', 'percent'],
    ["a co-owner's share", 'ScheduleHP.PropertyDetails.0.CoOwners.1.PercentShareProperty', 'percent'],
    ["a treaty's rate", 'ScheduleOS.IncOthThanOwnRaceHorse.IncChargblSplRateOS.NRIOsDTAA.NRIDTAADtlsSchOS.0.RateAsPerTreaty', 'percent'],
    ['a country code of a mobile number', 'PartA_GEN1.PersonalInfo.Address.CountryCodeMobile', 'figure'],
    ['an STD code', 'PartA_GEN1.PersonalInfo.Address.Phone.STDcode', 'figure'],
    ['a serial number', 'ScheduleHP.PropertyDetails.0.TenantDetails.0.TenantSNo', 'figure'],
    ['a count of shares', 'PartA_GEN1.FilingStatus.HeldUnlistedEqShrPrYr.HeldUnlistedEqShrPrYrDtls.0.OpngBalNumberOfShares', 'figure'],
    ['days of stay', 'PartA_GEN1.FilingStatus.TotalPrStayIndiaPrevYr', 'figure'],
    ["a challan's serial number", 'Tax_Paid.ScheduleIT.TaxPayment.0.SrlNoOfChaln', 'figure'],
    ['a Form 10-IEA acknowledgement number', 'Personal_Information.FilingStatus.F10IEAAckNoCurrAYNewTax', 'figure'],
    ['an earlier Form 10-IEA acknowledgement', 'PartA_GEN1.FilingStatus.Form10IEAEarlierAYAckOldRegime', 'figure'],
    ['an acknowledgement number of another return', 'PartA_GEN1.FilingStatus.AckNumOth', 'figure'],
    ['30% of an annual value', 'ScheduleHP.PropertyDetails.0.Rentdetails.ThirtyPercentOfBalance', 'rupees'],
    ['a loss set off against a 20% gain', 'ScheduleCGFor23.CurrYrLosses.InStcg30Per.StclSetoff20Per', 'rupees'],
    ['the depreciation on the 15 per cent block', 'ScheduleDEP.SummaryFromDeprSch.PlantMachinerySummary.DeprBlockTot15Percent', 'rupees'],
    ['a deemed gain on the 5 per cent block', 'ScheduleDCG.SummaryFromDeprSchCG.BuildingSummaryCG.DeprBlockTot5Percent', 'rupees'],
    ['the total of the donations entitled to 100 per cent', 'Schedule80G.Don100Percent.TotDon100Percent', 'rupees'],
    ['the eligible total of the donations entitled to 50 per cent', 'Schedule80G.Don50PercentNoApprReqd.TotEligibleDon50Percent', 'rupees'],
  ])('%s is in %s', (_what, id, unit) => {
    const m = meta('number');
    expect(isAmountField(m, id) ? 'rupees' : isPercentField(m, id) ? 'percent' : 'figure').toBe(unit);
  });

  it.each([
    ['1234567', '12,34,567'],
    ['12,34,567', '12,34,567'],
    ['-5000', '-5,000'],
    ['12a', '12a'],
    ['', ''],
    ['1420000.50', '14,20,000.50'],
    ['60000.755', '60,000.755'],
    ['99999999999999999', '99,99,99,99,99,99,99,999'],
    ['12,5', '12,5'],
    ['1,234,567', '12,34,567'],
    [1384500, '13,84,500'],
  ])('an amount input not being edited shows %j as %j', (v, shown) => {
    expect(groupedInputText(v)).toBe(shown);
  });

  it('text that is no number is shown as it stands', () => expect(amountText('n/a')).toBe('n/a'));

  it.each([
    ['12,34,567', '1234567'],
    ['1,234,567', '1234567'],
    ['1,000', '1000'],
    ['-5,000.50', '-5000.50'],
    ['12,5', '12,5'],
    ['1,00,0', '1,00,0'],
    ['12a', '12a'],
  ])('an amount input typed as %j is read as %j', (typed, read) => expect(plainAmountText(typed)).toBe(read));
});
