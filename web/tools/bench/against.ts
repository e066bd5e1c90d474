// One figure against its target, as `make bench` prints it (the same line as
// e2e/bench/targets.mjs): it ends in "met" or "MISSED".
export function against(what: string, value: number, target: number, { unit = 'ms', digits = 0 } = {}): boolean {
  const met = value <= target;
  console.log(`${what}: ${value.toFixed(digits)} ${unit} (target <= ${target} ${unit}) ${met ? 'met' : 'MISSED'}`);
  return met;
}
