import { firstTextProblem, isExactNumber } from './json-text-checks';

describe('numbers kept as written', () => {
  it.each([
    ['0', true], ['-0', true], ['100', true], ['100.50', true], ['1e2', true], ['0.000001', true],
    ['999999999999999', true], ['9007199254740991', false], ['123456789012345678901234567890', false],
    ['100000000000000000000', false], ['1e309', false], ['-1e309', false], ['1e-400', false], ['0.1234567890123456', false],
  ])('%s: %s', (literal, exact) => expect(isExactNumber(literal)).toBe(exact));
});

describe('problems JSON.parse lets pass', () => {
  it.each([
    ['{"a":1,"b":{"c":2,"c":3}}', { kind: 'duplicateKey', path: ['b', 'c'] }],
    ['{"a":[{"x":1},{"x":1e309}]}', { kind: 'inexactNumber', path: ['a', 1, 'x'] }],
    ['{"a\\"b":1,"a\\"b":2}', { kind: 'duplicateKey', path: ['a"b'] }],
    ['{"a":"1e309, \\"b\\": 1","b":[1,2,3]}', undefined],
    ['{"a":{"x":1},"b":{"x":1},"c":[true,false,null,-2.5]}', undefined],
  ])('%s', (text, problem) => expect(firstTextProblem(text)).toEqual(problem));
});
