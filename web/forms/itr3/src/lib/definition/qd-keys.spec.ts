import { registerITR3 } from '../rules/engine-testing';

// The yield of finished products goes out under the schema's own key, which the preview reads.
describe('ITR-3 Part A-QD raw materials in the return file', () => {
  const row = { ItemName: 'COTTON', UnitOfMeasure: '7', OpeningStock: 10, PurchaseQty: 90, PrevYrConsum: 80, SaleQty: 5, ClgStock: 15, yldFinisProd: 70, PercentYld: 87.5, AnyShortExces: 0 };
  const ret = { ITR: { ITR3: { PARTA_QD: { ManfactrConcern: { RawMaterial: { QuantitDet: [row] } } } } } };

  it('reads and writes yldFinisProd under its schema key', () => {
    const engine = registerITR3();
    expect(engine.importReturn(JSON.stringify(ret))).toBe('');
    expect(engine.record.getJsonDataByKey('PARTA_QD.ManfactrConcern.RawMaterial.QuantitDet.0.YldFinisProd')).toBe(70);
    const out = JSON.parse(engine.exportReturn()).ITR.ITR3.PARTA_QD.ManfactrConcern.RawMaterial.QuantitDet[0];
    expect(out).toMatchObject({ yldFinisProd: 70 });
    expect(out).not.toHaveProperty('YldFinisProd');
  });
});
