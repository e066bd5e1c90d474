import { onKeyDown } from './key-filter';

const int = (Min: number, Max: number) => ({ DataType: 'integer' as const, Min, Max });
const num = { DataType: 'number' as const, Min: 0, Max: 99999999999999 };
const str = (Max: number) => ({ DataType: 'string' as const, Min: 0, Max });

describe('key filter', () => {
  // An amount's keys all reach the control, so what is shown is what was typed; the field's check judges it.
  it.each([
    ['"-" with Min 0', int(0, 99999), '', '-'],
    ['"-" first with negative Min', int(-99999999999999, 99999999999999), '', '-'],
    ['"." into an integer', int(0, 99999), '1420000', '.'],
    ['a letter into an integer', int(0, 99999), '12', 'a'],
    ['"e" into a number', num, '1', 'e'],
    ['a digit past the length of Max', int(0, 99999), '12345', '6'],
    ['a third decimal', num, '12.34', '5'],
    ['Backspace', int(0, 99999), '12345', 'Backspace'],
  ])('an amount takes %s', (_n, meta, text, key) => expect(onKeyDown(meta, text, key)).toEqual({ accept: true }));

  it.each([
    ['string full at Max', str(10), '0123456789', 'a', false],
    ['string with room', str(10), '012345678', 'a', true],
    ['Backspace into a full string', str(10), '0123456789', 'Backspace', true],
  ])('%s', (_n, meta, text, key, accept) => expect(onKeyDown(meta, text, key).accept).toBe(accept));

  it('capitalises letters into a capitalise control', () => {
    expect(onKeyDown(str(10), 'ABC', 'd', true)).toEqual({ accept: false, replace: 'ABCD' });
  });
});
