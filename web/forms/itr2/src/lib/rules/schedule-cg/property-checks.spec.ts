import { propertyChecksSpecs } from 'orvane-shared/lib/form-kit/capital-gains/property-checks-testing';
import { CG_TEXTS as T } from '../../definition/messages-cg';
import { english, wholePassITR2 } from '../engine-testing';

propertyChecksSpecs({
  name: 'ITR-2',
  texts: { before2001: T.purchaseBefore2001, afterYear: T.purchaseAfterYear, afterToday: T.purchaseAfterToday, buyerMissing: T.buyerMissing },
  // The buyer check sits on the property's block of buyers.
  buyerAt: (row) => `${row}.TrnsfImmblPrprty`,
  computed: (inputs) => wholePassITR2(inputs),
  text: english,
});
