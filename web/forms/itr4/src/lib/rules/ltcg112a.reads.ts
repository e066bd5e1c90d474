// What the 112A rules read.
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { LTCG } from './ltcg112a.ids';

declareReads('ITR4', {
  formula: { [LTCG.gain]: [LTCG.sale, LTCG.cost] },
  checks: { [LTCG.cost]: [LTCG.sale], [LTCG.sale]: [LTCG.cost] },
});
