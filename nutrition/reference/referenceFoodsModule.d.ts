// The catalogue the build step makes from the USDA tables (scripts/referenceFoodsPlugin.ts).
declare module "virtual:reference-foods" {
  const catalogue: import("./compactCatalogue").CompactCatalogue;
  export default catalogue;
}
