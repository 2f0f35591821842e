// Run by the build step in Node as well: imports carry their extension.
import { BRANDED, SURVEY, type CompactCatalogue, type CompactFood, type NutrientKey } from "./compactCatalogue.ts";
import { parseRecords, readNumber } from "./srFormat.ts";

// The texts of the tables the catalogue is made of (already decoded from Latin-1).
export interface SourceTables {
  foodDescriptions: string; // FOOD_DES
  abbreviated: string; // ABBREV
  weights: string; // WEIGHT
  foodGroups: string; // FD_GROUP
  nutrientDefinitions: string; // NUTR_DEF
}

const ABBREV_COLUMNS = [
  "NDB_No", "Shrt_Desc", "Water", "Energ_Kcal", "Protein", "Lipid_Tot", "Ash", "Carbohydrt", "Fiber_TD", "Sugar_Tot",
  "Calcium", "Iron", "Magnesium", "Phosphorus", "Potassium", "Sodium", "Zinc", "Copper", "Manganese", "Selenium",
  "Vit_C", "Thiamin", "Riboflavin", "Niacin", "Panto_Acid", "Vit_B6", "Folate_Tot", "Folic_Acid", "Food_Folate",
  "Folate_DFE", "Choline_Tot", "Vit_B12", "Vit_A_IU", "Vit_A_RAE", "Retinol", "Alpha_Carot", "Beta_Carot",
  "Beta_Crypt", "Lycopene", "Lut+Zea", "Vit_E", "Vit_D", "Vit_D_IU", "Vit_K", "FA_Sat", "FA_Mono", "FA_Poly",
  "Cholestrl", "GmWt_1", "GmWt_Desc1", "GmWt_2", "GmWt_Desc2", "Refuse_Pct",
] as const;
type AbbrevColumn = (typeof ABBREV_COLUMNS)[number];

// Where each figure comes from, and the nutrient number and unit the definitions must
// give it: a table whose units differ would put wrong amounts on the log.
const SOURCES: Record<NutrientKey, { column: AbbrevColumn; nutrient: string; unit: string }> = {
  calories: { column: "Energ_Kcal", nutrient: "208", unit: "kcal" },
  protein: { column: "Protein", nutrient: "203", unit: "g" },
  fat: { column: "Lipid_Tot", nutrient: "204", unit: "g" },
  carbs: { column: "Carbohydrt", nutrient: "205", unit: "g" },
  sugar: { column: "Sugar_Tot", nutrient: "269", unit: "g" },
  fiber: { column: "Fiber_TD", nutrient: "291", unit: "g" },
  sodium: { column: "Sodium", nutrient: "307", unit: "mg" },
  calcium: { column: "Calcium", nutrient: "301", unit: "mg" },
  iron: { column: "Iron", nutrient: "303", unit: "mg" },
  magnesium: { column: "Magnesium", nutrient: "304", unit: "mg" },
  potassium: { column: "Potassium", nutrient: "306", unit: "mg" },
  zinc: { column: "Zinc", nutrient: "309", unit: "mg" },
  vitaminA: { column: "Vit_A_RAE", nutrient: "320", unit: "µg" },
  vitaminC: { column: "Vit_C", nutrient: "401", unit: "mg" },
  vitaminD: { column: "Vit_D", nutrient: "328", unit: "µg" },
  vitaminE: { column: "Vit_E", nutrient: "323", unit: "mg" },
  vitaminK: { column: "Vit_K", nutrient: "430", unit: "µg" },
  vitaminB6: { column: "Vit_B6", nutrient: "415", unit: "mg" },
  vitaminB12: { column: "Vit_B12", nutrient: "418", unit: "µg" },
  folate: { column: "Folate_DFE", nutrient: "435", unit: "µg" },
  cholesterol: { column: "Cholestrl", nutrient: "601", unit: "mg" },
  saturatedFat: { column: "FA_Sat", nutrient: "606", unit: "g" },
};

const nutrientOrder = Object.keys(SOURCES) as NutrientKey[];
const columnAt = (column: AbbrevColumn) => ABBREV_COLUMNS.indexOf(column);

function checkUnits(nutrientDefinitions: string): void {
  const units = new Map(parseRecords(nutrientDefinitions).map(([number, unit]) => [number, unit]));
  for (const key of nutrientOrder) {
    const { nutrient, unit } = SOURCES[key];
    const found = units.get(nutrient);
    if (found !== unit) throw new Error(`Nutrient ${nutrient} (${key}) is in "${found ?? "no unit"}", expected "${unit}"`);
  }
}

// Joins the tables into the catalogue: every food with its energy, in the order of
// FOOD_DES, with its group, marks, figures and household portions in WEIGHT order.
export function buildCatalogue(tables: SourceTables): CompactCatalogue {
  checkUnits(tables.nutrientDefinitions);

  const groups: string[] = [];
  const groupIndex = new Map<string, number>();
  for (const [code, description] of parseRecords(tables.foodGroups)) {
    groupIndex.set(code, groups.length);
    groups.push(description);
  }

  const figuresByFood = new Map<string, (number | null)[]>();
  for (const record of parseRecords(tables.abbreviated)) {
    if (record.length !== ABBREV_COLUMNS.length) {
      throw new Error(`ABBREV record ${record[0]} has ${record.length} fields, expected ${ABBREV_COLUMNS.length}`);
    }
    const values = nutrientOrder.map((key) => readNumber(record[columnAt(SOURCES[key].column)]));
    // A food without energy cannot be counted in the log; it is not offered.
    if (values[nutrientOrder.indexOf("calories")] === null) continue;
    figuresByFood.set(record[0], values);
  }

  const portionsByFood = new Map<string, (number | string)[]>();
  for (const [ndb, , amountField, description, gramsField] of parseRecords(tables.weights)) {
    const amount = readNumber(amountField);
    const grams = readNumber(gramsField);
    if (amount === null || grams === null || amount <= 0 || grams <= 0) continue;
    const portions = portionsByFood.get(ndb) ?? [];
    portions.push(amount, description, grams);
    portionsByFood.set(ndb, portions);
  }

  const foods: CompactFood[] = [];
  for (const [ndb, groupCode, longDescription, , , manufacturer, survey] of parseRecords(tables.foodDescriptions)) {
    const figures = figuresByFood.get(ndb);
    const group = groupIndex.get(groupCode);
    if (figures === undefined) continue;
    if (group === undefined) throw new Error(`Food ${ndb} names the unknown group ${groupCode}`);
    const marks = (manufacturer.trim() !== "" ? BRANDED : 0) | (survey === "Y" ? SURVEY : 0);
    foods.push([ndb, group, longDescription, marks, figures, portionsByFood.get(ndb) ?? []]);
  }
  return { nutrients: nutrientOrder, groups, foods };
}
