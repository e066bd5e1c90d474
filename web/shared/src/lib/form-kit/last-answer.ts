// A computation many formulas ask for in turn with the same inputs: the last answer is
// kept while the inputs (as plain figures) stay the same.
export function lastAnswer<R, I, O>(inputsOf: (r: R) => I, compute: (inputs: I) => O): (r: R) => O {
  let key = '';
  let last: { value: O } | undefined;
  return (r) => {
    const inputs = inputsOf(r);
    const k = JSON.stringify(inputs);
    if (last === undefined || k !== key) [key, last] = [k, { value: compute(inputs) }];
    return last.value;
  };
}
