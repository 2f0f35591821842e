import { defineConfig } from "vite";
import react from "@vitejs/plugin-react";
import tailwindcss from "@tailwindcss/vite";
import { fileURLToPath } from "node:url";
import { readFileSync } from "node:fs";

const projectRoot = fileURLToPath(new URL(".", import.meta.url));
// Values fixed when the app is built, not written into the source code.
const buildSettings = JSON.parse(readFileSync(new URL("./build.config.json", import.meta.url), "utf8"));

// The entry document lives in ui/; the subsystems beside it are imported by relative path.
export default defineConfig({
  root: "ui",
  base: "/",
  plugins: [react(), tailwindcss()],
  define: { __BUILD_SETTINGS__: JSON.stringify(buildSettings) },
  build: {
    outDir: "../build/ui",
    emptyOutDir: true,
    // The host serves from memory: no source maps to carry in the executable.
    sourcemap: false,
  },
  server: { fs: { allow: [projectRoot] } },
});
