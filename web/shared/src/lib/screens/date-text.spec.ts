import { isDatePattern, shownDate, typedDateIso } from './date-text';

describe('dates as typed and shown', () => {
  it.each([
    ['10/05/2019', '2019-05-10'],
    ['1/5/2019', '2019-05-01'],
    ['10-05-2019', '2019-05-10'],
    ['10-May-2019', '2019-05-10'],
    [' 29/02/2024 ', '2024-02-29'],
    ['2019-05-10', '2019-05-10'],
    ['', ''],
  ])('%s is stored as "%s"', (typed, stored) => {
    expect(typedDateIso(typed)).toBe(stored);
  });

  it.each(['31/02/2025', '29/02/2025', '10/13/2019', '00/05/2019', '10/05/19', '2019-02-30', 'yesterday', '10.05.2019', '10/Mai/2019'])(
    '%s is no date',
    (typed) => expect(typedDateIso(typed)).toBeNull(),
  );

  it.each([
    ['2019-05-10', '10/05/2019'],
    ['0001-01-01', '01/01/0001'],
    ['', ''],
    [null, ''],
    ['10/05/2019', '10/05/2019'],
  ])('stored %s is shown as "%s"', (stored, shown) => {
    expect(shownDate(stored)).toBe(shown);
  });

  it('knows a date field by its pattern, with or without a stand-in date', () => {
    const DATE = '([12]\\d{3}-(0[1-9]|1[0-2])-(0[1-9]|[12]\\d|3[01]))';
    expect(isDatePattern(DATE, DATE)).toBe(true);
    expect(isDatePattern(`${DATE}|0001-01-01`, DATE)).toBe(true);
    expect(isDatePattern('[0-9]{6}', DATE)).toBe(false);
    expect(isDatePattern(undefined, DATE)).toBe(false);
  });
});
