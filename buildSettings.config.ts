import { readFileSync } from "node:fs";

// Values fixed when the app is built (build.config.json), for the bundler's define.
// Members starting with "_" are notes for people and stay out of the bundle.
export function buildSettingsDefine(): Record<string, string> {
  const settings: Record<string, unknown> = JSON.parse(readFileSync(new URL("./build.config.json", import.meta.url), "utf8"));
  const used = Object.fromEntries(Object.entries(settings).filter(([name]) => !name.startsWith("_")));
  return { __BUILD_SETTINGS__: JSON.stringify(used) };
}
