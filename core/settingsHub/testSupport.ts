import { vi } from "vitest";
import { toastStore } from "../notifications/messages";
import { bindStoredRecords } from "../testing/records";
import type { SettingsSectionProps } from "./settingsSection";

// Loads an in-memory store with the given stored texts and binds the records to it.
export async function setUpRecords(entries: Record<string, string> = {}): Promise<Map<string, string>> {
  return (await bindStoredRecords(entries)).entries;
}

export function setWindowWidth(px: number): void {
  Object.defineProperty(window, "innerWidth", { configurable: true, writable: true, value: px });
  window.dispatchEvent(new Event("resize"));
}

export function sectionProps(overrides: Partial<SettingsSectionProps> = {}): SettingsSectionProps {
  return { onAccountDelete: vi.fn(), isRestricted: false, ...overrides };
}

// The toast on screen, as message and type; null when none is shown.
export function lastToast(): { message: string; type: string } | null {
  const { show, message, type } = toastStore.get();
  return show ? { message, type } : null;
}
