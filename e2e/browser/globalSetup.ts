import { preview, type PreviewServer } from "vite";
import { resolve } from "node:path";
import type { TestProject } from "vitest/node";
import { freePort } from "../support/freePort";

declare module "vitest" {
  export interface ProvidedContext {
    baseUrl: string;
  }
}

let server: PreviewServer;

// Serves the built UI (build/ui) the way `vite preview` does, on a free local port.
export async function setup(project: TestProject): Promise<void> {
  const root = resolve(import.meta.dirname, "../..");
  const port = await freePort();
  // As the real-window tests, FENRUDA_E2E_BUILD names another build folder (its ui/ is served).
  const otherBuild = process.env.FENRUDA_E2E_BUILD;
  server = await preview({
    configFile: resolve(root, "vite.config.ts"),
    logLevel: "warn",
    preview: { host: "127.0.0.1", port, strictPort: true },
    ...(otherBuild ? { build: { outDir: resolve(otherBuild, "ui") } } : {}),
  });
  project.provide("baseUrl", `http://127.0.0.1:${port}/`);
}

export async function teardown(): Promise<void> {
  await server?.close();
}
