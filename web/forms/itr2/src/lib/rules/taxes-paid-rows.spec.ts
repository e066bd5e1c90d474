import { taxRowsSpecs } from 'orvane-shared/lib/form-kit/tax-credit-rows-testing';
import { english, wholePassITR2 } from './engine-testing';
import { TAXES_PAID_MESSAGES, TT } from './taxes-paid.texts';

taxRowsSpecs({
  name: 'ITR-2',
  computed: (inputs) => wholePassITR2(inputs),
  text: english,
  missingText: (id) => TAXES_PAID_MESSAGES[id]?.b?.[0] ?? 'common.errors.basic.0',
  // ITR-2 keeps col. 7(ii) beside col. 7(i).
  tcsOtherBlock: '',
  tcsClaim: TT.tcsClaim,
});
