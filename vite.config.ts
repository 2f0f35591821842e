import { defineConfig } from "vite";
import react from "@vitejs/plugin-react";
import tailwindcss from "@tailwindcss/vite";
import { fileURLToPath } from "node:url";
import { buildSettingsDefine } from "./buildSettings.config.ts";
import { referenceFoodsPlugin } from "./scripts/referenceFoodsPlugin.ts";
import { firstFramePlugin } from "./scripts/firstFramePlugin.ts";

const projectRoot = fileURLToPath(new URL(".", import.meta.url));

// The entry document lives in ui/; the subsystems beside it are imported by relative path.
export default defineConfig({
  root: "ui",
  base: "/",
  plugins: [react(), tailwindcss(), referenceFoodsPlugin(), firstFramePlugin()],
  define: buildSettingsDefine(),
  build: {
    outDir: "../build/ui",
    emptyOutDir: true,
    // The host serves from memory: no source maps to carry in the executable.
    sourcemap: false,
  },
  server: { fs: { allow: [projectRoot] } },
});
