import { propertyChecksSpecs } from 'orvane-shared/lib/form-kit/capital-gains/property-checks-testing';
import { wholePassITR3, messageText } from '../engine-testing';
import { CG_TEXTS as T } from './texts';

propertyChecksSpecs({
  name: 'ITR-3',
  texts: { before2001: T.a1PurchaseBefore2001, afterYear: T.a1PurchaseAfterYear, afterToday: T.a1PurchaseAfterToday, buyerMissing: T.noBuyer },
  // The buyer check sits on the table of buyers.
  buyerAt: (row) => `${row}.TrnsfImmblPrprty.TrnsfImmblPrprtyDtls`,
  computed: (inputs) => wholePassITR3(inputs),
  text: messageText,
});
