// A "total loss set off" cell of Schedule CYLA against the loss it sets off:
// more than the loss is refused, on change and on save; on save, less than
// the loss while some income is left after set-off is flagged, as such a loss
// may not be carried forward. Each form gives its loss, what counts as income
// left, and the numbers of its two messages.
import { num, type RuleOverrides } from '../rule-kit';
import { fail, failOnSave } from './messages';

export interface TotalSetOffMessages {
  /** More than the loss. */
  above: number;
  /** Less than the loss while income is left. */
  notAll: number;
}

export function totalSetOffRules(loss: () => number, incomeLeft: () => boolean, n: TotalSetOffMessages): RuleOverrides {
  return {
    checks: (e) => (num(e.value) > loss() ? fail(e.name, n.above) : undefined),
    saveValidation: (e) => {
      const v = num(e.value);
      if (v > loss()) return failOnSave(e.name, n.above);
      return v < loss() && incomeLeft() ? failOnSave(e.name, n.notAll) : '';
    },
  };
}
