import {
  canProceedWithStatus, capitalGainsRows, formsOfferedFor, hasInfoCode, preselectedStatus, rewritePrefillCapacity, statusAfterForm,
} from './status-form';

describe('forms offered by status', () => {
  it.each([
    ['I', [1, 2, 3, 4]], ['IND', [1, 2, 3, 4]], ['H', [2, 3, 4]], ['HUF', [2, 3, 4]],
    ['1', [4, 5]], ['10', [4, 5]], ['2', [5, 7]], ['14', [5, 7]], ['9', [5, 7]], ['7', [6, 7]],
    ['F', [1, 2, 3, 4, 5, 6, 7]], ['', [1, 2, 3, 4, 5, 6, 7]], [undefined, [1, 2, 3, 4, 5, 6, 7]],
  ])('%s', (status, forms) => {
    expect(formsOfferedFor(status)).toEqual(forms.map((n) => `ITR${n}`));
  });
});

describe('status written with the chosen form', () => {
  it.each([
    ['ITR7', '2', '4'], ['ITR7', '9', '6'], ['ITR7', '14', '5'], ['ITR7', '7', '7'],
    ['ITR5', 'F', '1'], ['ITR5', '4', '2'], ['ITR5', '6', '9'], ['ITR5', '5', '14'], ['ITR5', '1', '1'],
    ['ITR4', '1', 'F'], ['ITR4', '10', '10'], ['ITR4', 'I', 'I'], ['ITR1', 'I', 'I'], ['ITR2', '1', '1'],
  ])('%s from %s', (form, before, after) => {
    expect(statusAfterForm(form, before)).toBe(after);
  });
});

describe('pre-fill on the status page', () => {
  it.each([
    ['Managing Director', 'ITR1', 'MD'], ['Self', 'ITR4', 'S'], ['Representative', 'ITR7', 'RE'],
    ['Representative', 'ITR2', 'R'], ['Someone', 'ITR1', 'Someone'],
  ])('capacity %s under %s', (label, form, code) => {
    const out = JSON.parse(rewritePrefillCapacity(JSON.stringify({ verification: { capacity: label }, a: 1 }), form));
    expect(out).toEqual({ verification: { capacity: code }, a: 1 });
  });

  it('leaves a text that does not parse alone', () => {
    expect(rewritePrefillCapacity('{oops', 'ITR1')).toBe('{oops');
  });

  it.each([
    [{ personalInfo: { status: 'I' } }, 'I'], [{ personalInfo: { status: 'H' } }, 'H'], [{ personalInfo: { status: 'O' } }, 'O'],
    [{ personalInfo: { status: 'F' } }, 'I'], [{ personalInfo: {} }, ''], [{}, ''],
  ])('preselects from %j', (doc, status) => {
    expect(preselectedStatus(JSON.stringify(doc))).toBe(status);
  });

  it.each([
    ['I', '', true], ['H', '', true], ['O', '', false], ['O', '7', true], ['O', 'X', false], ['', '', false],
  ])('proceed with %s / %s', (main, other, ok) => {
    expect(canProceedWithStatus(main, other)).toBe(ok);
  });
});

describe('capital-gains notice', () => {
  it('finds an infoCode anywhere, own keys only', () => {
    expect(hasInfoCode({ a: [{ b: { infoCode: 'X' } }] })).toBe(true);
    expect(hasInfoCode({ a: [{ b: { code: 'X' } }] })).toBe(false);
    expect(hasInfoCode(Object.create({ infoCode: 'X' }))).toBe(false);
  });

  it('an infoCode outside the property list gives an empty table', () => {
    const doc = { other: { infoCode: 'SFT-17' } };
    expect(hasInfoCode(doc)).toBe(true);
    expect(capitalGainsRows(doc)).toEqual([]);
  });

  it('six entries give the five largest, with missing parts blank', () => {
    const amounts = [10, 60, undefined, 40, 50, 30];
    const doc = {
      insights: {
        capitalGains: {
          propertyDetails: amounts.map((a, i) => ({
            transactionAmount: a,
            infoCode: i === 1 ? 'SFT-IMMOV' : undefined,
            addressDetailWithZipCode: i === 1 ? { addrDetail: 'MG Road', stateCode: '29', pinCode: 560001 } : undefined,
          })),
        },
      },
    };
    const rows = capitalGainsRows(doc);
    expect(rows.map((r) => r.transactionAmount)).toEqual([60, 50, 40, 30, 10]);
    expect(rows[0]).toEqual({ SNo: 1, informationDescription: 'SFT-IMMOV', Property_Address: 'MG Road\n29\n560001', transactionAmount: 60 });
    expect(rows[4]).toEqual({ SNo: 5, informationDescription: '', Property_Address: '\n\n', transactionAmount: 10 });
  });
});
