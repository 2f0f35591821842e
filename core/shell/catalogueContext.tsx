import { createContext, useContext, type ReactNode } from "react";
import type { AppCatalogue } from "./appCatalogue";

const CatalogueContext = createContext<AppCatalogue | null>(null);

// Given once, at the root of the app, with the catalogue assembled from every feature.
export function CatalogueProvider({ catalogue, children }: { catalogue: AppCatalogue; children: ReactNode }) {
  return <CatalogueContext.Provider value={catalogue}>{children}</CatalogueContext.Provider>;
}

export function useCatalogue(): AppCatalogue {
  const catalogue = useContext(CatalogueContext);
  if (!catalogue) throw new Error("useCatalogue needs a CatalogueProvider above it");
  return catalogue;
}
