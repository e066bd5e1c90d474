import { onKeyDown } from './key-filter';

const int = (Min: number, Max: number) => ({ DataType: 'integer' as const, Min, Max });
const num = { DataType: 'number' as const, Min: 0, Max: 99999999999999 };
const str = (Max: number) => ({ DataType: 'string' as const, Min: 0, Max });

describe('key filter', () => {
  it.each([
    ['"-" refused with Min 0', int(0, 99999), '', '-', false],
    ['"-" first with negative Min', int(-99999999999999, 99999999999999), '', '-', true],
    ['"-" after a digit refused', int(-99999999999999, 99999999999999), '5', '-', false],
    ['"." never into an integer', int(0, 99999), '5', '.', false],
    ['a letter never into an integer', int(0, 99999), '', 'a', false],
    ['integer full at the length of Max', int(0, 99999), '12345', '6', false],
    ['integer below that length', int(0, 99999), '1234', '6', true],
    ['Backspace always passes', int(0, 99999), '12345', 'Backspace', true],
    ['number takes the second decimal', num, '12.3', '4', true],
    ['number refuses a third decimal', num, '12.34', '5', false],
    ['number refuses a second point', num, '12.3', '.', false],
    ['number starting with "." has two decimals', num, '.12', '3', false],
    ['string full at Max', str(10), '0123456789', 'a', false],
    ['string with room', str(10), '012345678', 'a', true],
  ])('%s', (_n, meta, text, key, accept) => expect(onKeyDown(meta, text, key).accept).toBe(accept));

  it('four decimals on the share-sale screens', () => {
    expect(onKeyDown(num, '12.345', '6', false, 4).accept).toBe(true);
    expect(onKeyDown(num, '12.3456', '7', false, 4).accept).toBe(false);
  });

  it('capitalises letters into a capitalise control', () => {
    expect(onKeyDown(str(10), 'ABC', 'd', true)).toEqual({ accept: false, replace: 'ABCD' });
  });
});
