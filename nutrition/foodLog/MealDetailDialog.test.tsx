// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { requestOneShot } from "../../ai/client/aiRequests";
import { startApiKeyStore } from "../../ai/keys/apiKeyStore";
import { bindRecordsWith } from "../../core/testing/records";
import type { MealEntry } from "../../core/records/foodLog";
import { setPlatformForTests } from "../../core/platform";
import { MealDetailDialog } from "./MealDetailDialog";

vi.mock("../../ai/client/aiRequests", async (importOriginal) => ({
  ...(await importOriginal<typeof import("../../ai/client/aiRequests")>()),
  requestOneShot: vi.fn(),
}));

const EXPLAIN = "Ask AI to Explain This Food";
const apple: MealEntry = { id: 1, name: "Apple (91g)", calories: 48, protein: 0.3, carbs: 12.5, fat: 0.2, mealType: "Snacks" };

async function withKey(key: string | null) {
  const fake = await bindRecordsWith({});
  if (key) fake.state.secrets.set("gemini", key);
  await act(() => startApiKeyStore());
}

function show(meal: MealEntry | null) {
  return render(<MealDetailDialog meal={meal} onClose={() => {}} />);
}

beforeEach(() => {
  vi.mocked(requestOneShot).mockReset();
  vi.mocked(requestOneShot).mockResolvedValue({ kind: "text", text: "Fibre and vitamin C." });
});
afterEach(() => {
  cleanup();
  setPlatformForTests(null);
});

describe("the AI explanation button", () => {
  it("is absent without a key", async () => {
    await withKey(null);
    show(apple);
    expect(screen.getByText("Calories")).toBeTruthy();
    expect(screen.queryByRole("button", { name: EXPLAIN })).toBeNull();
  });

  it("opens the explanation of the meal, which closes with the details", async () => {
    await withKey("test-key");
    const view = show(apple);
    const button = screen.getByRole("button", { name: EXPLAIN });
    expect(button.querySelector("svg")).not.toBeNull();
    fireEvent.click(button);
    expect(screen.getByRole("dialog", { name: "About Apple (91g)" })).toBeTruthy();
    await screen.findByText("Fibre and vitamin C.");
    expect(requestOneShot).toHaveBeenCalledWith("Explain Apple (91g)", null, expect.stringContaining("characteristics of Apple (91g)."));

    view.rerender(<MealDetailDialog meal={null} onClose={() => {}} />);
    view.rerender(<MealDetailDialog meal={apple} onClose={() => {}} />);
    expect(screen.queryByRole("dialog", { name: "About Apple (91g)" })).toBeNull();
    expect(requestOneShot).toHaveBeenCalledTimes(1);
  });

  it("shows and explains a stored (escaped) name as the user typed it", async () => {
    await withKey("test-key");
    show({ ...apple, name: "Mac &amp; Cheese" });
    expect(screen.getByRole("dialog", { name: "Mac & Cheese" })).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: EXPLAIN }));
    expect(screen.getByRole("dialog", { name: "About Mac & Cheese" })).toBeTruthy();
    expect(requestOneShot).toHaveBeenCalledWith("Explain Mac & Cheese", null, expect.stringContaining("characteristics of Mac & Cheese."));
  });
});

describe("the micronutrients", () => {
  it("lists only those the entry has, in the usual order, with their units", async () => {
    await withKey(null);
    show({ ...apple, micronutrients: { vitaminC: 8.37, folate: 5.46, vitaminD: 0, saturatedFat: 0.05 } });
    const list = screen.getByRole("region", { name: "Micronutrients" });
    const rows = Array.from(list.querySelectorAll("dl > div"), (row) => [row.querySelector("dt")?.textContent, row.querySelector("dd")?.textContent]);
    expect(rows).toEqual([
      ["Vitamin C", "8.37 mg"],
      ["Vitamin D", "0 µg"],
      ["Folate", "5.46 µg DFE"],
      ["Saturated fat", "0.05 g"],
    ]);
  });

  it("adds nothing for an entry without any", async () => {
    await withKey(null);
    show(apple);
    expect(screen.getByText("Calories")).toBeTruthy();
    expect(screen.queryByRole("region", { name: "Micronutrients" })).toBeNull();
  });
});
