import { readFileSync } from "node:fs";
import { resolve } from "node:path";
import { describe, expect, it } from "vitest";
import { MESSAGE_LIMITS, messageProblem, type MessageLimits } from "./messageLimits";

// Objects (or arrays) `levels` deep, the innermost empty.
function nested(levels: number, kind: "object" | "array" = "object"): unknown {
  let value: unknown = kind === "object" ? {} : [];
  for (let level = 1; level < levels; level++) value = kind === "object" ? { o: value } : [value];
  return value;
}

const envelope = (args: unknown) => ({ id: 7, cmd: "store.commit", args });

describe("messageProblem", () => {
  it.each([
    ["a store commit", envelope({ set: { "logData/2026-01-01": '{"water":2}', profile: "{}" }, remove: ["x"] })],
    ["numbers, booleans and null", envelope({ a: 1.5, b: -0, c: true, d: null, e: [1, false, null] })],
    ["undefined members and items", envelope({ headers: undefined, list: [undefined, 1] })],
    ["the same object twice, without a cycle", (() => { const shared = { a: 1 }; return envelope({ x: shared, y: [shared, shared] }); })()],
    ["64 levels of objects", nested(64)],
    ["64 levels of arrays", nested(64, "array")],
  ])("lets %s through", (_label, message) => {
    expect(messageProblem(message)).toBeNull();
  });

  it.each([
    ["a function", envelope({ set: { f: () => 1 } }), "the request holds a function at args.set.f, which is not data"],
    ["a symbol in a list", envelope({ list: [1, Symbol("s")] }), "the request holds a symbol at args.list[1], which is not data"],
    ["a BigInt", envelope({ n: 10n }), "the request holds a BigInt at args.n, which is not data"],
    ["65 levels of objects", nested(65), "the request is nested deeper than 64 levels"],
    ["65 levels of arrays", nested(65, "array"), "the request is nested deeper than 64 levels"],
    ["50,000 levels", envelope(nested(50_000)), "the request is nested deeper than 64 levels"],
    [
      "a cycle",
      (() => { const o: Record<string, unknown> = {}; o.self = { back: o }; return envelope(o); })(),
      "the request refers back to itself at args.self.back",
    ],
  ])("refuses %s", (_label, message, problem) => {
    expect(messageProblem(message)).toBe(problem);
  });

  // A limit of 20: texts count their length, names included, other values one each.
  const small: MessageLimits = { maxDepth: 64, maxSize: 20 };
  it.each([
    ["a text of 20", "x".repeat(20), true],
    ["a text of 21", "x".repeat(21), false],
    ["an object, a name and a text of 18", { k: "x".repeat(18) }, true],
    ["an object, a name and a text of 19", { k: "x".repeat(19) }, false],
    ["a long name", { longer_name: "x".repeat(10) }, false],
    ["an array of 19 numbers", Array(19).fill(0), true],
    ["an array of 20 numbers", Array(20).fill(0), false],
    ["a vast sparse array", new Array(2 ** 32 - 1), false],
  ])("measures %s against the size limit", (_label, message, fits) => {
    expect(messageProblem(message, small)).toBe(fits ? null : "the request is larger than 0 MiB");
  });

  it("allows a backup text of 512 MiB with its envelope", () => {
    expect(MESSAGE_LIMITS.maxSize).toBeGreaterThanOrEqual(512 * 1024 * 1024 + 1024);
  });

  // The host refuses what the page lets through otherwise, with a less helpful answer.
  it("uses the host's figures", () => {
    const header = readFileSync(resolve(import.meta.dirname, "../../host/src/bridge/message_limits.hpp"), "utf8");
    const depth = Number(header.match(/int max_depth = (\d+);/)?.[1]);
    const mib = Number(header.match(/max_bytes = (\d+) \* kMiB;/)?.[1]);
    expect({ maxDepth: depth, maxSize: mib * 1024 * 1024 }).toEqual(MESSAGE_LIMITS);
  });
});
