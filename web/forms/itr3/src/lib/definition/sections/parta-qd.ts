// PARTA_QD: quantities of goods traded, raw materials and products made, three
// lists of 1 to 20 rows. The form does not reconcile the quantities.
const qty = (id: string, label: string, optional = false, json = '') => `${id} | ${json} | i${optional ? '' : '!'} | amt |  |  |  |  | ${label}`;
const head = (units: string) => [
  'ItemName |  | s! | 1..25 | @TEXT |  |  |  | Item name',
  `UnitOfMeasure |  | s! |  |  | @${units} |  |  | Unit of measure`,
  qty('OpeningStock', 'Opening stock'),
  qty('PurchaseQty', 'Purchases during the previous year'),
];
const rows = (lines: string[], indent: string) => lines.map((l) => indent + l).join('\n');
const SHORT = 'AnyShortExces |  | i! | samt |  |  |  |  | Shortage/ excess (if any)';

export const QD_LISTS = [
  'PARTA_QD.TradingConcern.QuantitDet',
  'PARTA_QD.ManfactrConcern.RawMaterial.QuantitDet',
  'PARTA_QD.ManfactrConcern.FinishrByProd.QuantitDet',
] as const;

export const TABLE_PARTA_QD = `
PARTA_QD |  | o |  |  |  |  | parta_qd | Part A - QD
  TradingConcern |  | o |  |  |  |  |  | Quantitative details of a trading concern
    QuantitDet |  | a | ..20 |  |  |  | parta_qd-tradingconcern-quantitdet | a. In the case of a trading concern
${rows([...head('UNIT_OF_MEASURE_LOWER'), qty('SaleQty', 'Sales during the previous year'), qty('ClgStock', 'Closing stock'), SHORT], '      ')}
  ManfactrConcern |  | o |  |  |  |  |  | Quantitative details of a manufacturing concern
    RawMaterial |  | o |  |  |  |  |  | Raw materials
      QuantitDet |  | a | ..20 |  |  |  | manfactrconcern-rawmaterial-quantitdet | b. In the case of a manufacturing concern - Raw Materials
${rows([
  ...head('UNIT_OF_MEASURE'), qty('PrevYrConsum', 'Consumption during the previous year'), qty('SaleQty', 'Sales during the previous year'),
  qty('ClgStock', 'Closing stock'), // The schema spells this one key with a small letter.
  qty('YldFinisProd', 'Yield finished products', true, '=yldFinisProd'),
  'PercentYld |  | n | 0..100 |  |  |  |  | Percentage of yield', SHORT,
], '        ')}
    FinishrByProd |  | o |  |  |  |  |  | Finished Products/By- Products
      QuantitDet |  | a | ..20 |  |  |  | manfactrconcern-finishrbyprod-quantitdet | c. In the case of a manufacturing concern - Finished Products/By- Products
${rows([
  ...head('UNIT_OF_MEASURE'), qty('PrevyrManfact', 'Quantity manufactured during the previous year', true),
  qty('SaleQty', 'Sales during the previous year'), qty('ClgStock', 'Closing stock'), SHORT,
], '        ')}
`;
