import { describe, expect, it } from "vitest";
import { toggled } from "./toggled";

describe("toggled", () => {
  it.each([
    [[], "vegan", ["vegan"]],
    [["vegan", "gluten-free"], "vegan", ["gluten-free"]],
    [["vegan"], "dairy-free", ["vegan", "dairy-free"]],
  ])("%j with %s → %j", (list, value, expected) => {
    expect(toggled(list, value)).toEqual(expected);
  });

  it("adds at the end or removes, click after click", () => {
    const tags = ["soy", "vegan"].reduce<string[]>(toggled, []);
    expect(tags).toEqual(["soy", "vegan"]);
    expect(toggled(toggled(tags, "soy"), "soy")).toEqual(["vegan", "soy"]);
  });
});
