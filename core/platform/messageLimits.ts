// What one request to the host may be. Checked before it is posted: WebKit never
// answers a message holding a function or a symbol, and a message nested tens of
// thousands deep crashes the page while it is serialised. The host checks depth and
// size again (host/src/bridge/message_limits.hpp), with the same figures.
export interface MessageLimits {
  maxDepth: number;
  // About the message's size as JSON: the length of every text, names included, and
  // one for each other value.
  maxSize: number;
}

export const MESSAGE_LIMITS: MessageLimits = {
  // No command takes more than a few levels.
  maxDepth: 64,
  // The largest request carries a backup's text, at most 512 MiB (what an import
  // accepts), plus its envelope.
  maxSize: 513 * 1024 * 1024,
};

const NOT_DATA: Partial<Record<string, string>> = { function: "a function", symbol: "a symbol", bigint: "a BigInt" };

class Refused {
  constructor(readonly reason: string) {}
}

function where(path: readonly (string | number)[]): string {
  return path.map((part, index) => (typeof part === "number" ? `[${part}]` : index === 0 ? part : `.${part}`)).join("");
}

// Why `message` cannot go to the host as plain data, or null when it can. Undefined
// values are fine (JSON leaves them out); the walk stops at the first problem, so a
// value past a limit costs no more than the limit.
export function messageProblem(message: unknown, limits: MessageLimits = MESSAGE_LIMITS): string | null {
  let size = 0;
  const path: (string | number)[] = [];
  const ancestors = new Set<object>();

  const count = (amount: number) => {
    if (amount > limits.maxSize - size) throw new Refused(`the request is larger than ${Math.floor(limits.maxSize / (1024 * 1024))} MiB`);
    size += amount;
  };

  const visit = (value: unknown, depth: number): void => {
    const kind = typeof value;
    const notData = NOT_DATA[kind];
    if (notData !== undefined) throw new Refused(`the request holds ${notData} at ${where(path)}, which is not data`);
    if (kind === "string") return count((value as string).length);
    if (value === null || kind !== "object") return count(1);
    const container = value as object;
    if (depth + 1 > limits.maxDepth) throw new Refused(`the request is nested deeper than ${limits.maxDepth} levels`);
    if (ancestors.has(container)) throw new Refused(`the request refers back to itself at ${where(path)}`);
    count(1);
    ancestors.add(container);
    if (Array.isArray(container)) {
      // Every item counts at least one: a vast (even sparse) array is refused unwalked.
      if (container.length > limits.maxSize - size) count(container.length);
      for (let index = 0; index < container.length; index++) {
        path.push(index);
        visit(container[index], depth + 1);
        path.pop();
      }
    } else {
      for (const [name, member] of Object.entries(container)) {
        count(name.length);
        path.push(name);
        visit(member, depth + 1);
        path.pop();
      }
    }
    ancestors.delete(container);
  };

  try {
    visit(message, 0);
    return null;
  } catch (error) {
    if (error instanceof Refused) return error.reason;
    throw error;
  }
}
