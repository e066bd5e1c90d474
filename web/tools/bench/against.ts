// One figure against its target, as `make bench` prints it (the same line as
// e2e/bench/targets.mjs): it ends in "met" or "MISSED".
export function against(what: string, value: number, target: number, { unit = 'ms', digits = 0 } = {}): boolean {
  const met = value <= target;
  // A ratio is printed as "1.32×", a figure with its unit after a space.
  const as = (x: number | string) => (unit === '×' ? `${x}×` : `${x} ${unit}`);
  console.log(`${what}: ${as(value.toFixed(digits))} (target <= ${as(target)}) ${met ? 'met' : 'MISSED'}`);
  return met;
}
