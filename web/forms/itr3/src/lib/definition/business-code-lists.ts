// Patterns the tables of the business schedules name as "@NAME".
export const BUSINESS_PATTERNS: Record<string, string> = {
  // A percentage with at most two decimals.
  SHARE_PERCENT: '^(?:\\d{1,14}|\\d{1,11}\\.\\d{1,2}|\\d{1,12}\\.\\d{1,1})$',
  // A clause of section 35AD(5).
  CLAUSE_35AD: '^(a|aa|ab|ac|ad|ae|af|ag|ah|ai|aj|ak|b)$',
};
