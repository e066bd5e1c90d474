// Long-term capital gains u/s 112A: the gain, the mandatory pair, the loss
// warning and the form's limit on the gain.
import type { RuleMap } from '../engine-api';
import { fieldIdsOf } from '../definition/itr4-definition';
import { buildRules, err, getError, num, warn, type FormRuleContext } from 'orvane-shared/lib/form-kit/rule-kit';
import { pos } from 'orvane-shared/lib/tax/rounding';
import { LTCG, LTCG112A_LIMIT } from './ltcg112a.ids';
import { readers } from 'orvane-shared/lib/form-kit/check-kit';

export function buildLtcg112ARules(ctx: FormRuleContext): RuleMap {
  const { n } = readers(ctx);
  return buildRules(ctx, fieldIdsOf('LTCG112A'), {
    [LTCG.sale]: { isMandatory: () => n(LTCG.cost) > 0 },
    [LTCG.cost]: {
      isMandatory: () => n(LTCG.sale) > 0,
      checks: (e) => (num(e.value) > n(LTCG.sale) ? warn(e.name, 1) : undefined),
    },
    [LTCG.gain]: {
      isEditable: () => false,
      Formula: () => pos(n(LTCG.sale) - n(LTCG.cost)),
      // Its own text says more than the engine's maximum.
      checksFirst: (e) => (num(e.value) > LTCG112A_LIMIT ? err(e.name, 1) : undefined),
      saveValidation: (e) => (num(e.value) > LTCG112A_LIMIT ? getError(e.name, 1) : ''),
    },
  });
}
