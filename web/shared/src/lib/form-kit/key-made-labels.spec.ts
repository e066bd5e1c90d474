import { isKeyMade, keyMadeLabels, templatePairs } from './key-made-labels';

describe('key-made labels', () => {
  it.each([
    ['Surcharge25ofSI', 'Surcharge 25of SI', true],
    ['LongTerm12_5Per', 'Long Term 12 5 Per', true],
    ['LongTerm12_5Per', 'Long Term 12.5%', true],
    ['CapGains30Per115BBH', 'Capital Gains 30 Per 115BBH', true],
    ['TotDon50PercentNoApprReqdCash', 'Total Don 50 Percent No. Appr Reqd Cash', true],
    ['IncrExpAggAmt1LkElctrctyPrYrFlg', 'Incr Expenditure Aggregate Amount 1 Lk Elctrcty Pr Year Flag', true],
    ['TotIncFromOS', 'Total Income From Other Sources', true],
    ['TotalTDSonOthThanSals', 'Total TDS on Other Than Sals', true],
    ['CapgainonAssets', 'Capgainon Assets', true],
    ['TotalIncome', 'Total income', false],
    ['CapGains30Per115BBH', 'd. Capital gains chargeable @ 30% u/s 115BBH', false],
    ['LongTerm12_5Per', 'i. Long-term chargeable @ 12.5%', false],
    ['Salaries', 'Salaries', false],
    ['TaxPaid', 'Taxes paid and amount payable', false],
  ] as const)('%s labelled "%s" is made from the key: %s', (key, label, made) => {
    expect(isKeyMade(key, label)).toBe(made);
  });

  it('lists a pair by its id, unless the wording is a statutory one or a schedule names itself', () => {
    const pairs = [
      ['PartB_TI.CapGain.LongTerm.LongTerm12_5Per', 'Long Term 12 5 Per'],
      ['PartA_GEN1.PersonalInfo.AssesseeName.FirstName', 'First Name'],
      ['Schedule80GGC', 'Schedule 80GGC'],
    ] as const;
    expect(keyMadeLabels(pairs)).toEqual(['PartB_TI.CapGain.LongTerm.LongTerm12_5Per: Long Term 12 5 Per']);
  });

  it('reads the labelled members of a template: a cell over its value, a label cell before it, and a table header over its row', () => {
    const html =
      '<tr><td><p>Capgainon Assets<br><b>{{printAmount .X.CapgainonAssets}}</b></p></td>' +
      '<td><p>(ii) Total stay</p></td><td class="integer"><b>{{printAmount .X.TotalPrStay}}</b></td></tr>' +
      '<tr><th>Sl. No.</th><th>Amount (Rs)</th></tr>{{$n1 := 0}}{{range .X.Rows}}{{$n1 = incr $n1}}<tr><td>{{$n1}}</td><td class="integer">{{printAmount .Amt}}</td></tr>{{end}}';
    expect(templatePairs(html)).toEqual([
      ['X.CapgainonAssets', 'Capgainon Assets'],
      ['X.TotalPrStay', '(ii) Total stay'],
      ['Amt', 'Amount (Rs)'],
    ]);
  });
});
