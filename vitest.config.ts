import { defineConfig } from "vitest/config";
import { buildSettingsDefine } from "./buildSettings.config.ts";
import { referenceFoodsPlugin } from "./scripts/referenceFoodsPlugin.ts";

export default defineConfig({
  define: buildSettingsDefine(),
  plugins: [referenceFoodsPlugin()],
  test: {
    include: ["{core,ui,nutrition,fitness,social,ai,dashboard,settings}/**/*.test.{ts,tsx}"],
    environment: "node",
    setupFiles: ["core/testing/setup.ts"],
  },
});
