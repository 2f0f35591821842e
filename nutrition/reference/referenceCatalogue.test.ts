import { describe, expect, it, vi } from "vitest";
import { keptLoad, loadReferenceCatalogue } from "./referenceCatalogue";

describe("keptLoad", () => {
  it("loads once for calls made while loading and after", async () => {
    const load = vi.fn(async () => ({ size: 3 }));
    const get = keptLoad(load);
    const [first, second] = await Promise.all([get(), get()]);
    const third = await get();
    expect(load).toHaveBeenCalledTimes(1);
    expect(second).toBe(first);
    expect(third).toBe(first);
  });

  it("tries again on the next call after a failed load, and keeps the success", async () => {
    const load = vi
      .fn<() => Promise<string>>()
      .mockRejectedValueOnce(new Error("chunk failed"))
      .mockResolvedValue("catalogue");
    const get = keptLoad(load);
    await expect(get()).rejects.toThrow("chunk failed");
    await expect(get()).resolves.toBe("catalogue");
    await expect(get()).resolves.toBe("catalogue");
    expect(load).toHaveBeenCalledTimes(2);
  });
});

describe("loadReferenceCatalogue", () => {
  it("loads the catalogue the build step made from the copied release", async () => {
    const catalogue = await loadReferenceCatalogue();
    expect(catalogue.size).toBe(8463);
    const [apple] = catalogue.search("apple");
    expect(apple).toMatchObject({
      id: "usda-09003",
      name: "Apples, raw, with skin",
      calories: 52,
      group: "Fruits and Fruit Juices",
      micronutrients: expect.objectContaining({ vitaminC: 4.6 }),
    });
    expect(apple.portions).toContainEqual({ amount: 1, description: 'medium (3" dia)', grams: 182 });
    expect(await loadReferenceCatalogue()).toBe(catalogue);
  });
});
