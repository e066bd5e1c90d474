// The codes of a set still open for a table cell: codes chosen in the other
// rows are withheld, but a row keeps its own code even when another row
// repeats it (an imported return), so only the repeat is flagged.
import type { FormRuleContext } from './rule-kit';
import { str } from './rule-kit';

export function uniqueChoices(ctx: FormRuleContext, id: string, set: readonly string[]): string[] {
  const open = ctx.uniqueEnum(id).map(String);
  const own = str(ctx.getData(id));
  return set.filter((c) => open.includes(c) || c === own);
}
