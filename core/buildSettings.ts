// Settings fixed at build time (build.config.json), injected by the bundler.
interface BuildSettings {
  passwordPepper: string;
  supportEmail: string;
}

declare const __BUILD_SETTINGS__: BuildSettings;

export const buildSettings: BuildSettings = __BUILD_SETTINGS__;
