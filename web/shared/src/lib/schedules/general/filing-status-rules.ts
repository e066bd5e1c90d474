// Two filing-status fields the forms hold alike: the due date of an original
// return, which the form fills in, and the choice of regime, which a belated
// return cannot make (it stays in the new regime).
import type { RuleOverrides } from '../../form-kit/rule-kit';

/** The filing section of a belated return (139(4), after the due date). */
export const BELATED_SECTION = 12;

/** The due date, always the form's; `editable` where the form's table leaves it so. */
export function dueDateRule(dueDate: string, editable = false): RuleOverrides {
  return { isMandatory: () => true, isEditable: () => editable, Formula: () => dueDate };
}

/**
 * Whether to opt out of the new regime: a belated return stays in it ("N", locked).
 * `tidy` is what else the form settles whenever the choice is recomputed.
 */
export function regimeChoiceRule(section: () => number, tidy: () => void = () => undefined): RuleOverrides {
  return {
    isMandatory: () => true,
    isEditable: () => section() !== BELATED_SECTION,
    Formula: () => {
      tidy();
      return section() === BELATED_SECTION ? 'N' : undefined;
    },
  };
}
