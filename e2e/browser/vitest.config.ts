import { defineConfig } from "vitest/config";
import { buildSettingsDefine } from "../../buildSettings.config.ts";

export default defineConfig({
  define: buildSettingsDefine(),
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
