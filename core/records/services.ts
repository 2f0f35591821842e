import { objectReader, textOr, withFields, type RecordSpec } from "./recordSpec";

// Base addresses of the outside services, kept as settings so a test (or a mirror) can
// stand in for them. An empty text is not set, and readers use their own default.
export interface ServiceEndpoints {
  openFoodFacts: string;
  openMeteo: string;
  bigDataCloud: string;
}

const defaultServiceEndpoints = (): ServiceEndpoints => ({
  openFoodFacts: "https://world.openfoodfacts.org",
  openMeteo: "https://api.open-meteo.com",
  bigDataCloud: "https://api.bigdatacloud.net",
});

export const serviceEndpointsRecord: RecordSpec<ServiceEndpoints> = {
  defaultValue: defaultServiceEndpoints,
  read: objectReader(defaultServiceEndpoints, (stored) =>
    withFields(stored, {
      openFoodFacts: textOr(stored.openFoodFacts, ""),
      openMeteo: textOr(stored.openMeteo, ""),
      bigDataCloud: textOr(stored.bigDataCloud, ""),
    }),
  ),
};
