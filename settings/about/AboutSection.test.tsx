// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { buildSettings } from "../../core/buildSettings";
import { AboutSection } from "./AboutSection";

const PRIVACY_HEADINGS = [
  "Privacy Policy for Fenruda",
  "Last Updated: October 9, 2025",
  "1. Data Storage: 100% Local",
  "2. Data Security & Obfuscation",
  "3. Application Security Features",
  "4. Third-Party Services & API Keys",
  "5. AI Data Analysis & Insights",
  "6. Data Portability",
  "7. Children's Privacy",
  "8. Changes to This Privacy Policy",
  "9. Contact Us",
];
const TERMS_HEADINGS = [
  "Terms of Service for Fenruda",
  "Last Updated: October 9, 2025",
  "1. Health & Medical Disclaimer",
  "2. Your Account & Data Security",
  "3. Use of AI Features",
  "4. Limitation of Liability",
  "5. Changes to Terms",
];

const boldTexts = (dialog: HTMLElement) => Array.from(dialog.querySelectorAll("strong"), (b) => b.textContent);

describe("AboutSection", () => {
  afterEach(cleanup);

  it("shows the version", () => {
    render(<AboutSection />);
    expect(screen.getByText("Version").nextElementSibling?.textContent).toBe("3.0.0");
  });

  it.each([
    ["Read Privacy Policy", "Privacy Policy", PRIVACY_HEADINGS],
    ["Read Terms of Service", "Terms of Service", TERMS_HEADINGS],
  ])("%s opens its window with every heading in bold", (button, title, headings) => {
    render(<AboutSection />);
    fireEvent.click(screen.getByRole("button", { name: button }));
    const dialog = screen.getByRole("dialog", { name: title });
    expect(boldTexts(dialog)).toEqual(expect.arrayContaining(headings));
    expect(dialog.textContent).not.toContain("**");
    expect(dialog.querySelectorAll("br").length).toBeGreaterThan(headings.length);
  });

  it("names the support address in the privacy text", () => {
    render(<AboutSection />);
    fireEvent.click(screen.getByRole("button", { name: "Read Privacy Policy" }));
    expect(screen.getByRole("dialog").textContent).toContain(buildSettings.supportEmail);
  });

  it("keeps one window open at a time and returns to the section on close", () => {
    render(<AboutSection />);
    fireEvent.click(screen.getByRole("button", { name: "Read Privacy Policy" }));
    fireEvent.click(screen.getByRole("button", { name: "Read Terms of Service" }));
    expect(screen.getAllByRole("dialog").map((d) => d.querySelector("h2")?.textContent)).toEqual([
      "Terms of Service",
    ]);
    fireEvent.keyDown(document, { key: "Escape" });
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(screen.getByRole("heading", { name: "About Fenruda" })).toBeTruthy();
  });

  it("credits the reference food database with its own line", () => {
    render(<AboutSection />);
    const credit = screen.getByRole("region", { name: "Food Data" });
    expect(credit.textContent).toContain(
      "U.S. Department of Agriculture, Agricultural Research Service. USDA National Nutrient Database for Standard Reference.",
    );
    expect(credit.textContent).toContain("Public domain.");
  });

  it("the contact window offers the support address as a mail link", () => {
    render(<AboutSection />);
    fireEvent.click(screen.getByRole("button", { name: "Open Help Center" }));
    const dialog = within(screen.getByRole("dialog", { name: "Contact Support" }));
    expect(dialog.getByText(buildSettings.supportEmail)).toBeTruthy();
    expect(dialog.getByRole("link", { name: "Send Email" }).getAttribute("href")).toBe(`mailto:${buildSettings.supportEmail}`);
  });
});
