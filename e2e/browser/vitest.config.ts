import { defineConfig } from "vitest/config";

export default defineConfig({
  test: {
    root: "e2e/browser",
    include: ["**/*.test.ts"],
    environment: "node",
    globalSetup: ["./globalSetup.ts"],
    fileParallelism: false,
    testTimeout: 60_000,
    hookTimeout: 60_000,
  },
});
