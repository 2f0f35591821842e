import { describe, expect, it } from "vitest";
import { RING_CIRCUMFERENCE, ringArcs } from "./ringArcs";

const part = (key: string, share: number) => ({ key, colour: "#fff", share });
const inShares = (arcs: ReturnType<typeof ringArcs>) => arcs.map(({ key, start, length }) => [key, (start / RING_CIRCUMFERENCE) * 100, (length / RING_CIRCUMFERENCE) * 100]);

describe("ringArcs", () => {
  it("lays the arcs end to end from the top", () => {
    expect(inShares(ringArcs([part("a", 50), part("b", 30), part("c", 20)]))).toEqual([
      ["a", 0, 50],
      ["b", 50, 30],
      ["c", 80, 20],
    ]);
  });

  it.each([
    ["an empty share gets no arc", [part("a", 0), part("b", 100)], [["b", 0, 100]]],
    ["a share past the full circle is cut at it", [part("a", 70), part("b", 50)], [["a", 0, 70], ["b", 70, 30]]],
    ["unreadable and negative shares get none", [part("a", Number.NaN), part("b", -10), part("c", 40)], [["c", 0, 40]]],
  ])("%s", (_case, parts, expected) => {
    const arcs = inShares(ringArcs(parts));
    expect(arcs.map(([key]) => key)).toEqual(expected.map(([key]) => key));
    arcs.forEach(([, start, length], index) => {
      expect(start).toBeCloseTo(expected[index][1] as number);
      expect(length).toBeCloseTo(expected[index][2] as number);
    });
  });
});
