import { itemCellsSpecs } from 'orvane-shared/lib/form-kit/capital-gains/item-cells-testing';
import { wholePassITR2 } from '../engine-testing';

itemCellsSpecs({
  name: 'ITR-2',
  a1Gain: 'STCGonImmvblPrprty',
  b1Gain: 'LTCGonImmvblPrprty',
  // A1's 54B deduction is a cell of its row here.
  a1Deduction54B: (amount) => ({ DeductionUs54B: amount }),
  computed: (inputs) => wholePassITR2(inputs),
});
