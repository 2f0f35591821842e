// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import type { LucideIcon } from "lucide-react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { AppCatalogue, SidebarEntry } from "./appCatalogue";
import { CatalogueProvider } from "./catalogueContext";
import { Sidebar, type SidebarProps } from "./Sidebar";
import { bindRootRecords } from "../store/rootRecords";
import { installMemoryStore } from "./testSupport";

// Icons that count how often they are drawn, by entry key.
const drawnIcons = new Map<string, number>();
function countingIcon(key: string): LucideIcon {
  const Icon = () => {
    drawnIcons.set(key, (drawnIcons.get(key) ?? 0) + 1);
    return <svg data-icon={key} />;
  };
  return Icon as unknown as LucideIcon;
}

const entry = (key: string, label: string, extra: Partial<SidebarEntry> = {}): SidebarEntry => ({ key, label, icon: countingIcon(key), view: key, ...extra });
const catalogue = {
  sidebarList: [entry("dashboard", "Dashboard"), entry("log", "Log Food"), entry("timer", "Timer", { view: undefined, action: "openStopwatch" }), entry("budget", "Budget")],
  sidebarFooter: [entry("settings", "Settings")],
} as unknown as AppCatalogue;

function drawn(view: string) {
  const props: SidebarProps = { view, isOpen: false, onNavigate: vi.fn(), onOpenTimer: vi.fn(), onClose: vi.fn() };
  const sidebar = (shown: string) => (
    <CatalogueProvider catalogue={catalogue}>
      <Sidebar {...props} view={shown} />
    </CatalogueProvider>
  );
  const { rerender } = render(sidebar(view));
  return { props, show: (next: string) => rerender(sidebar(next)) };
}

beforeEach(async () => {
  await installMemoryStore();
  bindRootRecords();
  drawnIcons.clear();
});
afterEach(cleanup);

describe("Sidebar", () => {
  it("draws again only the buttons whose highlight moves on a view switch", () => {
    const { show } = drawn("dashboard");
    drawnIcons.clear();
    show("budget");
    expect(Object.fromEntries(drawnIcons)).toEqual({ dashboard: 1, budget: 1 });
    expect(screen.getByRole("button", { name: "Budget" }).getAttribute("aria-current")).toBe("page");
    expect(screen.getByRole("button", { name: "Dashboard" }).getAttribute("aria-current")).toBeNull();
  });

  it("goes to a view or opens the timer, and closes the rail either way", () => {
    const { props, show } = drawn("dashboard");
    show("log");
    fireEvent.click(screen.getByRole("button", { name: "Budget" }));
    expect(props.onNavigate).toHaveBeenCalledWith("budget");
    fireEvent.click(screen.getByRole("button", { name: "Timer" }));
    expect(props.onOpenTimer).toHaveBeenCalledTimes(1);
    fireEvent.click(screen.getByRole("button", { name: "Settings" }));
    expect(props.onNavigate).toHaveBeenLastCalledWith("settings");
    expect(props.onClose).toHaveBeenCalledTimes(3);
  });
});
