// One figure against its target, as `make bench` prints it: the line ends in
// "met" or "MISSED", which the summary at the end of the run collects.
export function against(what, value, target, { unit = 'ms', digits = 0, detail = '' } = {}) {
  const met = value <= target;
  const text = `${what}: ${value.toFixed(digits)}${unit === '×' ? '×' : ' ' + unit}${detail ? ' ' + detail : ''} ` +
    `(target <= ${target}${unit === '×' ? '×' : ' ' + unit}) ${met ? 'met' : 'MISSED'}`;
  console.log(text);
  return met;
}

export const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
