import {
  agriLandTableMissing,
  agriLandTableRequired,
  eiCategories,
  eiOtherRowRequired,
  eiSubCategoryChoices,
  eiSubCategoryList,
  eiSubCategoryRepeated,
  eiTotal,
  eiTreatyRowWarns,
  netAgriculturalIncome,
} from './index';

// A field list holding the codes of every category, as a form's code list does.
const KNOWN = [
  '10(10BB)', '10(10BC)', '10(10D)', '10(11)', '10(11A)', '10(12)', '10(12A)', '10(12AA)', '10(12AB)', '10(12B)',
  '10(12BA)', '10(12C)', '10(13)', '10(15)', '10(16)', '10(17A)', '10(18)', '10(19)', '10(19A)', '10(2)',
  '10(23FBB)', '10(23FBC)', '10(23FD)', '10(26)', '10(26AAA)', '10(30)', '10(31)', '10(32)', '10(33)', '10(35)',
  '10(35A)', '10(36)', '10(37)', '10(37A)', '10(4)(i)', '10(4)(ii)', '10(43)', '10(4B)', '10(4C)', '10(4E)',
  '10(4F)', '10(4G)', '10(6B)', '10(6D)', '10(8)', '10(8A)', '10(8B)', '10(9)', 'DMD', 'Incmexmptcircular',
  'Incmexmptnotification', 'Receiptnotincme',
];

describe('net agricultural income and the land table', () => {
  it.each([
    [800000, 200000, 50000, 550000, true],
    [700000, 200000, 50000, 450000, false],
    [100000, 200000, 0, 0, false],
    [700000, 200000, 0, 500000, false],
    [700001, 200000, 0, 500001, true],
  ])('receipts %d, expenses %d, loss %d: item iv %d, table required %s', (r, e, l, net, required) => {
    expect(netAgriculturalIncome(r, e, l)).toBe(net);
    expect(agriLandTableRequired(net)).toBe(required);
  });

  it('a required table without a district is missing', () => {
    expect(agriLandTableMissing(550000, [])).toBe(true);
    expect(agriLandTableMissing(550000, ['  '])).toBe(true);
    expect(agriLandTableMissing(550000, ['Nashik'])).toBe(false);
    expect(agriLandTableMissing(450000, [])).toBe(false);
  });
});

describe('Schedule EI totals and the treaty rows', () => {
  it('item 6 sums all five items', () => {
    expect(eiTotal({ interest: 1, netAgri: 20, others: 300, treaty: 4000, passThrough: 50000 })).toBe(54321);
  });

  it.each([
    ['RES', ['61', '', '', '', '', 1000], true],
    ['NOR', ['', '', '', '', '', 1], true],
    ['NRI', ['61', '', '', '', '', 1000], false],
    ['RES', [undefined, '', undefined], false],
  ])('status %s, cells %j: warns %s', (status, cells, warns) => {
    expect(eiTreatyRowWarns(status, cells)).toBe(warns);
  });
});

describe('EI categories and sub-categories', () => {
  it('OTHN only for a non-resident', () => {
    expect(eiCategories('RES')).not.toContain('OTHN');
    expect(eiCategories('NOR')).not.toContain('OTHN');
    expect(eiCategories('NRI')).toEqual(['AGRI', 'GOVC', 'ISI', 'SSRA', 'SRSC', 'SRST', 'SRPC', 'OTH', 'OTHN']);
  });

  it.each<[string, boolean, string, string, boolean]>([
    ['OTH', false, 'NRI', '10(8A)', true],
    ['OTH', false, 'RES', '10(8A)', false],
    ['OTH', true, 'NRI', '10(8A)', true],
    ['SRSC', false, 'RES', '10(32)', true],
    ['SRSC', true, 'RES', '10(32)', false],
    ['SRSC', true, 'RES', '10(43)', true],
    ['OTHN', false, 'RES', '10(4F)', false],
    ['OTHN', false, 'NRI', '10(4F)', true],
    ['', false, 'RES', '10(4F)', true],
    ['', true, 'RES', '10(4F)', false],
    ['', true, 'RES', '10(8A)', false],
    ['', true, 'NRI', '10(8A)', true],
    ['', true, 'NRI', '10(32)', false],
    ['AGRI', false, 'RES', '10(15)', false],
  ])('category %j, new regime %s, status %s: %s offered %s', (cat, newRegime, status, code, offered) => {
    expect(eiSubCategoryList(cat, newRegime, status, KNOWN).includes(code)).toBe(offered);
  });

  it('the new-regime list without a category offers only codes the field list holds', () => {
    for (const status of ['RES', 'NRI']) {
      const list = eiSubCategoryList('', true, status, KNOWN);
      expect(list.every((c) => KNOWN.includes(c))).toBe(true);
      for (const missing of ['10(2A)', '10(4H)', '10(6BB)', '10(23FF)']) expect(list).not.toContain(missing);
    }
    expect(eiSubCategoryList('', true, 'NRI', [...KNOWN, '10(4H)'])).toContain('10(4H)');
    expect(eiSubCategoryList('', true, 'RES', [...KNOWN, '10(4H)'])).not.toContain('10(4H)');
  });

  it('a code chosen elsewhere is withheld unless it may repeat; the row keeps its own', () => {
    const q = { category: 'OTH', newRegime: false, residentialStatus: 'RES', knownCodes: KNOWN };
    const choices = eiSubCategoryChoices({ ...q, own: '', others: ['10(16)', 'Receiptnotincme'] });
    expect(choices).not.toContain('10(16)');
    expect(choices).toContain('Receiptnotincme');
    expect(eiSubCategoryChoices({ ...q, own: '10(16)', others: ['10(16)'] })).toContain('10(16)');
    expect(eiSubCategoryRepeated('10(16)', ['10(16)'])).toBe(true);
    expect(eiSubCategoryRepeated('Incmexmptcircular', ['Incmexmptcircular'])).toBe(false);
  });

  it.each([
    [{ category: '', subCategory: '', amount: 0 }, { category: false, subCategory: false, amount: false }],
    [{ category: 'OTH', subCategory: '', amount: 0 }, { category: false, subCategory: true, amount: true }],
    [{ category: '', subCategory: '10(16)', amount: 0 }, { category: true, subCategory: false, amount: true }],
    [{ category: '', subCategory: '', amount: 5 }, { category: true, subCategory: true, amount: false }],
  ])('row %j requires %j', (row, required) => {
    expect(eiOtherRowRequired(row)).toEqual(required);
  });
});
