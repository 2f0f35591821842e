import { defineConfig } from "vitest/config";
import { readFileSync } from "node:fs";

const buildSettings = JSON.parse(readFileSync(new URL("./build.config.json", import.meta.url), "utf8"));

export default defineConfig({
  define: { __BUILD_SETTINGS__: JSON.stringify(buildSettings) },
  test: {
    include: ["{core,ui,nutrition,fitness,social,ai,dashboard,settings}/**/*.test.{ts,tsx}"],
    environment: "node",
    setupFiles: ["core/testing/setup.ts"],
  },
});
