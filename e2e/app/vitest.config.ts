import { defineConfig } from "vitest/config";

// One real window at a time: the tests share the display and the built executable.
export default defineConfig({
  test: {
    root: "e2e/app",
    include: ["**/*.test.ts"],
    environment: "node",
    fileParallelism: false,
    testTimeout: 90_000,
    hookTimeout: 60_000,
  },
});
