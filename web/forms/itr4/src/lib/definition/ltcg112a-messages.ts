// The texts of the 112A section.
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import { LTCG } from '../rules/ltcg112a.ids';

export const LTCG112A_MESSAGES: Record<string, FieldMessagesSpec> = {
  [LTCG.sale]: { b: { 0: 'Please fill Total sale consideration' } },
  [LTCG.cost]: { b: { 0: 'Please fill Total cost of acquisition' }, w: ['To avail the benefit of carry forward and set of loss, please use ITR -2'] },
  [LTCG.gain]: {
    v: ['In ITR 4, the maximum gains as per Section 112A can be INR 1,25,000/-. Please file ITR 2/3 if gains u/s 112A is more than INR 1,25,000/-'],
  },
};
