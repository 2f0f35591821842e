// Turns the USDA tables in data/usda-sr/ into the module `virtual:reference-foods`, which
// the page imports on first use, so the bundler emits it as a chunk of its own and the
// start bundle does not carry it.
import { readFileSync } from "node:fs";
import { join, resolve } from "node:path";
import type { Plugin } from "vite";
import { buildCatalogue, type SourceTables } from "../nutrition/reference/buildCatalogue.ts";
import { decodeLatin1 } from "../nutrition/reference/srFormat.ts";

export const REFERENCE_FOODS_MODULE = "virtual:reference-foods";
const RESOLVED = `\0${REFERENCE_FOODS_MODULE}`;

export const SOURCE_DIR = resolve(import.meta.dirname, "../data/usda-sr");

const FILES: Record<keyof SourceTables, string> = {
  foodDescriptions: "FOOD_DES.txt",
  abbreviated: "ABBREV.txt",
  weights: "WEIGHT.txt",
  foodGroups: "FD_GROUP.txt",
  nutrientDefinitions: "NUTR_DEF.txt",
};

export const sourcePaths = (dir = SOURCE_DIR) => Object.values(FILES).map((name) => join(dir, name));

export function readSourceTables(dir = SOURCE_DIR): SourceTables {
  const read = (name: string) => decodeLatin1(readFileSync(join(dir, name)));
  return {
    foodDescriptions: read(FILES.foodDescriptions),
    abbreviated: read(FILES.abbreviated),
    weights: read(FILES.weights),
    foodGroups: read(FILES.foodGroups),
    nutrientDefinitions: read(FILES.nutrientDefinitions),
  };
}

// The module's text: a JSON text parses faster than the same data as a literal.
export function referenceFoodsModuleText(tables: SourceTables): string {
  return `export default JSON.parse(${JSON.stringify(JSON.stringify(buildCatalogue(tables)))});\n`;
}

export function referenceFoodsPlugin(dir = SOURCE_DIR): Plugin {
  let text: string | undefined;
  return {
    name: "fenruda-reference-foods",
    resolveId: (id) => (id === REFERENCE_FOODS_MODULE ? RESOLVED : undefined),
    load(id) {
      if (id !== RESOLVED) return undefined;
      for (const path of sourcePaths(dir)) this.addWatchFile(path);
      text ??= referenceFoodsModuleText(readSourceTables(dir));
      return text;
    },
    watchChange(id) {
      if (sourcePaths(dir).includes(id)) text = undefined;
    },
  };
}
