import type { ReactNode } from "react";
import { CatalogueProvider } from "../../core/shell/catalogueContext";
import { appCatalogue } from "./appCatalogue";

// A render wrapper for parts of the frame that list the app's destinations or sections.
export function AppCatalogueWrapper({ children }: { children: ReactNode }) {
  return <CatalogueProvider catalogue={appCatalogue}>{children}</CatalogueProvider>;
}
