import { itemCellsSpecs } from 'orvane-shared/lib/form-kit/capital-gains/item-cells-testing';
import { wholePassITR3 } from '../engine-testing';

itemCellsSpecs({
  name: 'ITR-3',
  a1Gain: 'CapgainonAssets',
  b1Gain: 'CapgainonAssets',
  // A1's 54B deduction is an exemption row of its own here.
  a1Deduction54B: (amount) => ({ ExemptionOrDednUs54: { ExemptionOrDednUs54Dtls: [{ ExemptionSecCode: '54B', ExemptionAmount: amount }] } }),
  computed: (inputs) => wholePassITR3(inputs),
});
