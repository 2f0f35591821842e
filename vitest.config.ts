import { defineConfig } from "vitest/config";

export default defineConfig({
  test: {
    include: ["{core,ui,nutrition,fitness,social,ai,dashboard,settings}/**/*.test.{ts,tsx}"],
    environment: "node",
  },
});
