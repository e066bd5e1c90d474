// ITR-3's Schedule CG texts that name an item by its place: empty mandatory
// cells, the notes of the buy-back and pass-through fields, the stamp value of
// 0 and the earlier-year deposits without a year (the shared case table).
import { earlierYearsSpecs } from 'orvane-shared/lib/form-kit/capital-gains/earlier-years-testing';
import { messageFieldKey } from 'orvane-shared/lib/engine/messages';
import { staticMapITR3 } from '../../definition/itr3-definition';
import { formTranslations } from '../../definition/translations';
import { wholePassITR3, elem, messageText, ruleOf } from '../engine-testing';
import { A1, A2, B1, B2, LT, LT_BUY_BACK, ST, ST_BUY_BACK } from './ids';
import { CG_TEXTS as T } from './texts';

earlierYearsSpecs('ITR-3', (inputs) => wholePassITR3(inputs), messageText);

const buyers = (p: string) => `${p}.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls`;
const EMPTY_TEXTS: Array<[string, string]> = [
  [`${A1}.FullConsideration50C`, 'Please enter value from ai or aii only in A1aiii of schedule CG'],
  [`${buyers(A1)}.NameOfBuyer`, 'Please enter the name of buyer in A1f in Schedule CG'],
  [`${buyers(A1)}.PercentageShare`, 'Please enter percentage share in A1f in Schedule CG'],
  [`${buyers(A1)}.Amount`, 'Please enter Amount in A1f in Schedule CG'],
  [`${buyers(A1)}.AddressOfProperty`, 'Please enter address of the property in A1f in Schedule CG'],
  [`${buyers(B1)}.NameOfBuyer`, 'Please enter the name of buyer in B1f  in schedule CG in item B1'],
  [`${buyers(B1)}.PercentageShare`, 'Please enter percentage share in B1f  in schedule CG in item B1'],
  [`${buyers(B1)}.Amount`, 'Please enter Amount in B1f  in schedule CG in item B1'],
  [`${buyers(B1)}.AddressOfProperty`, 'Please enter address of the property in B1f  in schedule CG in item B1'],
  [`${A2}.FMV11UAEii`, 'Please enter Fair market value as per Rule 11UAE(2)'],
  [`${A2}.FMV11UAEiii`, 'Please enter Fair market value as per Rule 11UAE(3)'],
  [`${B2}.FMV11UAEii`, 'Please enter Fair market value as per Rule 11UAE(2)'],
  [`${B2}.FMV11UAEiii`, 'Please enter Fair market value as per Rule 11UAE(3)'],
  [`${ST_BUY_BACK}.CapitalLossBuyBackSharesDtls.Rate`, 'Please select dropdown at Sl.no. A(A)'],
  [`${ST_BUY_BACK}.CapitalLossBuyBackSharesDtls.Amount`, 'Please enter value at Sl.no.A(A) against the dropdown selected'],
  [LT_BUY_BACK, 'Please enter value at Sl.no. B(A)'],
];

const NOTES: Array<[string, string]> = [
  [`${ST_BUY_BACK}.CapitalLossBuyBackSharesDtls.Amount`, "Please enter '0' if there is no capital loss araised on buy back"],
  [LT_BUY_BACK, "Please enter '0' if there is no capital loss araised on buy back"],
  ...['PassThrIncNatureSTCG20Per', 'PassThrIncNatureSTCG30Per', 'PassThrIncNatureSTCGAppRate'].map((k): [string, string] => [`${ST}.${k}`, 'Please Fill Schedule PTI']),
  ...['PassThrIncNatureLTCGUs112A12_5Per', 'PassThrIncNatureLTCG12_5Per'].map((k): [string, string] => [`${LT}.${k}`, 'Please Fill Schedule PTI']),
];

describe('ITR-3 Schedule CG texts', () => {
  it.each(EMPTY_TEXTS)('%s empty: "%s"', (id, want) => {
    expect(staticMapITR3.get(id)?.ErrorMessages.basic[0]).toBe(want);
  });

  const notes = (formTranslations() as { itr3: { form: { notes: Record<string, string> } } }).itr3.form.notes;
  it.each(NOTES)('%s carries the note "%s"', (id, want) => expect(notes[messageFieldKey(id)]).toBe(want));

  it.each([
    ['A1 stamp value 0 against a consideration', A1, '0', 500000, T.stampValueZero],
    ['A1 stamp value 0 without a consideration', A1, '0', 0, ''],
    ['B1 stamp value 0 against a consideration', B1, '0', 500000, T.stampValueZero],
    ['B1 stamp value left empty (its own mandatory text)', B1, '', 500000, ''],
    ['B1 stamp value above 0', B1, '450000', 500000, ''],
  ])('%s', (_, item, value, consideration, want) => {
    const e = wholePassITR3({ [item]: [{ FullConsideration: consideration }] });
    const id = `${item}.0.PropertyValuation`;
    expect(messageText(ruleOf(e, id).saveValidation(elem(id, value)))).toBe(want);
  });
});
