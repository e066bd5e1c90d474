import { BUSINESS_CODES, CODES_44AD, CODES_44ADA, businessCodes } from './shared-code-lists';

describe('business codes', () => {
  const codes = BUSINESS_CODES.map(([c]) => c);

  it('each code once, each with a description', () => {
    expect(new Set(codes).size).toBe(codes.length);
    for (const [c, name] of BUSINESS_CODES) {
      expect(c).toMatch(/^\d{5}(_1)?$/);
      expect(name.trim()).not.toBe('');
    }
  });

  it('the presumptive lists are drawn from it: 315 codes for 44AD, 38 for 44ADA, none in both', () => {
    expect(CODES_44AD).toHaveLength(315);
    expect(CODES_44ADA).toHaveLength(38);
    expect(CODES_44ADA.filter((c) => CODES_44AD.includes(c))).toEqual([]);
    for (const c of [...CODES_44AD, ...CODES_44ADA]) expect(codes).toContain(c);
  });

  it('357 codes; the partner\'s share, commission agents and brokerage are in neither presumptive list', () => {
    expect(codes).toHaveLength(357);
    const presumptive = new Set([...CODES_44AD, ...CODES_44ADA]);
    expect(codes.filter((c) => !presumptive.has(c))).toEqual(['00001', '09005', '09029', '16011']);
  });

  it.each([
    ['01', 18],
    ['04', 99],
    ['09', 29],
    ['22', 1],
  ])('sector %s holds %i codes', (sector, n) => {
    expect(codes.filter((c) => c.startsWith(sector))).toHaveLength(n);
  });

  it('a chosen list keeps its order and takes the descriptions', () => {
    expect(businessCodes(['16019_1', '00001', '04050'])).toEqual([
      ['16019_1', 'Medical Profession'],
      ['00001', 'Share of Income from firm only'],
      ['04050', 'Manufacture of Bricks'],
    ]);
  });
});
