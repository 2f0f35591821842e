import type { Platform } from "./platform";
import { createBrowserPlatform } from "./browserPlatform";
import { createNativePlatform } from "./nativePlatform";
import { findNativeHandler } from "./nativeBridge";

let current: Platform | null = null;

// Chosen once at start: the host's bridge when the page runs inside it.
export function initPlatform(): Platform {
  const handler = findNativeHandler();
  current = handler
    ? createNativePlatform(handler)
    : createBrowserPlatform(window.localStorage, (url) => window.open(url, "_blank", "noopener"));
  return current;
}

export function platform(): Platform {
  if (!current) throw new Error("Platform used before initPlatform()");
  return current;
}

// Tests install their own implementation; forgetting to do so fails loudly above.
export function setPlatformForTests(next: Platform | null): void {
  current = next;
}

export type { BackupFileInfo, BackupPort, FilePort, TextFile, HttpRequest, HttpResponse, KeyProvider, PictureBytes, PicturePort, Platform, RecoveryReason, SecretsPort, StoreChanges, StorePort, StoreSnapshot } from "./platform";
