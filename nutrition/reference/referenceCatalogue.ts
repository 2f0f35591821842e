import type { CatalogueItem, Portion } from "../catalogue/catalogueItem";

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

// The catalogue is not part of the start bundle: it is fetched on first use and kept.
export declare function loadReferenceCatalogue(): Promise<ReferenceCatalogue>;
