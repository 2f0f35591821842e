// Records are replaced, never changed in place, so a figure derived from the same records
// is the same figure. Wrapped in this, a history-wide derivation runs again only when one
// of its inputs changes, and a view that comes back finds its figure ready.
export function memoLast<Inputs extends readonly unknown[], Result>(derive: (...inputs: Inputs) => Result): (...inputs: Inputs) => Result {
  let last: { inputs: Inputs; result: Result } | null = null;
  return (...inputs) => {
    const kept = last;
    if (kept !== null && inputs.length === kept.inputs.length && inputs.every((input, n) => Object.is(input, kept.inputs[n]))) return kept.result;
    const result = derive(...inputs);
    last = { inputs, result };
    return result;
  };
}
