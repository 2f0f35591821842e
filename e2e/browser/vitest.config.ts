import { defineConfig } from "vitest/config";
import { readFileSync } from "node:fs";

// Some tests read the app's own lists (e.g. the navigation), whose modules expect the build settings.
const buildSettings = JSON.parse(readFileSync(new URL("../../build.config.json", import.meta.url), "utf8"));

export default defineConfig({
  define: { __BUILD_SETTINGS__: JSON.stringify(buildSettings) },
  test: {
    root: "e2e/browser",
    include: ["**/*.test.ts", "../support/**/*.test.ts"],
    environment: "node",
    globalSetup: ["./globalSetup.ts"],
    fileParallelism: false,
    testTimeout: 60_000,
    hookTimeout: 60_000,
  },
});
