// What the rules of head B3 read. A property's lines read the whole table:
// the self-occupied interest limit crosses the rows.
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { addressReads } from 'orvane-shared/lib/form-kit/address-rules';
import { REGIME_READS } from './regime';
import { B3, FIGURE_CELLS, PROPERTY_ADDRESS } from './house-property.ids';

const inputs = [B3.rows, B3.type, B3.coOwned, B3.coOwners, B3.coOwnerShare, B3.letable, B3.unrealized, B3.localTaxes, B3.arrears,
  B3.loanRows, B3.loanInterest, ...REGIME_READS];

declareReads('ITR4', addressReads(PROPERTY_ADDRESS));
declareReads('ITR4', {
  formula: {
    [B3.share]: [B3.rows, B3.coOwned, B3.coOwners, B3.coOwnerShare],
    [B3.interestTotal]: [B3.rows, B3.loanRows, B3.loanInterest],
    ...Object.fromEntries(Object.values(FIGURE_CELLS).map((rel) => [`${B3.rows}.${rel}`, inputs])),
    [B3.total]: inputs,
  },
  checks: {
    [B3.interest]: [B3.type, B3.letable, ...REGIME_READS],
    [B3.letable]: [B3.type],
    [B3.unrealized]: [B3.letable],
    [B3.localTaxes]: [B3.letable],
    [B3.share]: [B3.coOwned],
  },
});
