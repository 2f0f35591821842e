import { defineConfig } from "vitest/config";
import { buildSettingsDefine } from "./buildSettings.config.ts";

export default defineConfig({
  define: buildSettingsDefine(),
  test: {
    include: ["{core,ui,nutrition,fitness,social,ai,dashboard,settings}/**/*.test.{ts,tsx}"],
    environment: "node",
    setupFiles: ["core/testing/setup.ts"],
  },
});
