import type { CatalogueItem, Portion } from "../catalogue/catalogueItem";
import { createReferenceCatalogueInSteps } from "./referenceSearch";

// A food of the offline reference database: per 100 g, with its group and portions.
export interface ReferenceFood extends CatalogueItem {
  source: "USDA SR";
  group: string;
  portions: readonly Portion[];
}

export interface ReferenceCatalogue {
  readonly size: number;
  // Every food whose name has, for each typed word, a word starting with it; best first.
  search(text: string): ReferenceFood[];
}

// One load at a time and its result kept; a failed load is forgotten, so the next call
// tries again (the chunk may have failed to arrive once).
export function keptLoad<T>(load: () => Promise<T>): () => Promise<T> {
  let pending: Promise<T> | undefined;
  return () =>
    (pending ??= load().catch((error: unknown) => {
      pending = undefined;
      throw error;
    }));
}

// The catalogue is not part of the start bundle: it is fetched on first use and kept.
// Its index is built in slices, so the food log answers clicks while it is made.
export const loadReferenceCatalogue: () => Promise<ReferenceCatalogue> = keptLoad(async () => {
  const { default: data } = await import("virtual:reference-foods");
  return createReferenceCatalogueInSteps(data);
});
