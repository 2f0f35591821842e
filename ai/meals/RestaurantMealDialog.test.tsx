// @vitest-environment jsdom
import { cleanup, fireEvent, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { showToast } from "../../core/notifications/messages";
import { setPlatformForTests } from "../../core/platform";
import { requestOneShot } from "../client/aiRequests";
import { RESTAURANT_INSTRUCTION, restaurantPrompt } from "./estimatePrompts";
import { RestaurantMealDialog } from "./RestaurantMealDialog";
import { bindWithKey, choosePhoto, dataUrlOf, photoFile, renderOpenable, textReply, typeInto, valueOf } from "./testSupport";
import type { MealEntry } from "../../core/records/foodLog";

vi.mock("../client/aiRequests", async (importOriginal) => ({
  ...(await importOriginal<typeof import("../client/aiRequests")>()),
  requestOneShot: vi.fn(),
}));
vi.mock("../../core/notifications/messages", async (importOriginal) => ({
  ...(await importOriginal<typeof import("../../core/notifications/messages")>()),
  showToast: vi.fn(),
}));

const DESCRIBE = "Describe your meal... e.g., A bowl of goulash with a slice of bread";
const RESTAURANT = "Restaurant Name (Optional)";
const REPLY = "Calories: 512.6, Protein: 20.4g, Carbs: 60g, Fat: 18.5g";
const MAX = 4 * 1024 * 1024;

const toasts = vi.mocked(showToast);
let onAddMeal: ReturnType<typeof vi.fn<(entry: MealEntry) => boolean>>;

function open() {
  return renderOpenable((isOpen, onClose) => (
    <RestaurantMealDialog isOpen={isOpen} onClose={onClose} onAddMeal={onAddMeal} />
  ));
}

const estimate = () => fireEvent.click(screen.getByRole("button", { name: "Get Nutritional Estimate" }));
const reviewed = () => screen.findByText("Review and adjust the AI-generated estimate before adding.");

beforeEach(async () => {
  await bindWithKey(true);
  toasts.mockReset();
  onAddMeal = vi.fn(() => true);
  vi.mocked(requestOneShot).mockReset();
});
afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
  setPlatformForTests(null);
});

// The missing key, a blank description, refusals, unreadable and late replies and the busy
// button: see aiDialogs.test.tsx.
describe("asking for an estimate", () => {
  it("sends the description as typed and rounds the reply", async () => {
    vi.mocked(requestOneShot).mockResolvedValueOnce(textReply(REPLY));
    open();
    typeInto(DESCRIBE, " Goulash with bread ");
    estimate();
    await reviewed();
    expect(requestOneShot).toHaveBeenCalledWith(restaurantPrompt(" Goulash with bread "), null, RESTAURANT_INSTRUCTION);
    expect([valueOf("Name"), valueOf("Calories"), valueOf("Protein (g)"), valueOf("Carbs (g)"), valueOf("Fat (g)")]).toEqual([
      " Goulash with bread  (AI Est.)",
      "513",
      "20",
      "60",
      "19",
    ]);
    expect((screen.getByRole("combobox", { name: "Meal type" }) as HTMLSelectElement).value).toBe("Dinner");
  });

});

describe("photos", () => {
  it("names an estimate from a photo alone and sends the photo", async () => {
    vi.mocked(requestOneShot).mockResolvedValueOnce(textReply(REPLY));
    open();
    choosePhoto(photoFile(100, "plate"));
    await screen.findByRole("img", { name: "Chosen meal" });
    estimate();
    await reviewed();
    expect(requestOneShot).toHaveBeenCalledWith(restaurantPrompt(""), dataUrlOf("plate"), RESTAURANT_INSTRUCTION);
    expect(valueOf("Name")).toBe("Meal from Image (AI Est.)");
  });

  it("accepts exactly 4 MiB and refuses one byte more, keeping the former photo", async () => {
    open();
    choosePhoto(photoFile(MAX, "first"));
    const preview = await screen.findByRole("img", { name: "Chosen meal" });
    expect(preview.getAttribute("src")).toBe(dataUrlOf("first"));
    expect(toasts).not.toHaveBeenCalled();

    fireEvent.click(screen.getByRole("button", { name: "Remove photo" }));
    expect(screen.queryByRole("img")).toBeNull();
    choosePhoto(photoFile(MAX, "second"));
    await screen.findByRole("img", { name: "Chosen meal" });
    choosePhoto(photoFile(MAX + 1, "third"));
    expect(toasts.mock.calls).toEqual([["Image size should be less than 4MB.", "error"]]);
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(screen.getByRole("img", { name: "Chosen meal" }).getAttribute("src")).toBe(dataUrlOf("second"));
  });
});

describe("review and add", () => {
  async function toReview(description = "Goulash") {
    vi.mocked(requestOneShot).mockResolvedValueOnce(textReply(REPLY));
    typeInto(RESTAURANT, "Zum <Hirschen>");
    typeInto(DESCRIBE, description);
    estimate();
    await reviewed();
  }

  it("hands the edited meal to the food log, confirms after it, and closes", async () => {
    onAddMeal.mockImplementation((entry: { name: string }) => {
      showToast(`${entry.name} added!`, "success");
      return true;
    });
    const { onClose } = open();
    await toReview();
    fireEvent.change(screen.getByLabelText("Name"), { target: { value: "Goulash & <Bread>" } });
    fireEvent.change(screen.getByLabelText("Fat (g)"), { target: { value: "" } });
    fireEvent.change(screen.getByRole("combobox", { name: "Meal type" }), { target: { value: "Lunch" } });
    fireEvent.click(screen.getByRole("button", { name: "Add to Log" }));
    expect(onAddMeal).toHaveBeenCalledWith({
      id: expect.any(Number),
      name: "Goulash &amp; &lt;Bread&gt;",
      calories: 513,
      protein: 20,
      carbs: 60,
      fat: 0,
      mealType: "Lunch",
      source: "AI Restaurant",
      restaurant: "Zum <Hirschen>",
    });
    expect(toasts.mock.calls).toEqual([
      ["Goulash &amp; &lt;Bread&gt; added!", "success"],
      ["Restaurant meal added!", "success"],
    ]);
    expect(onClose).toHaveBeenCalledTimes(1);
    expect(screen.queryByRole("dialog")).toBeNull();
  });

  it("Back returns to the input with everything kept", async () => {
    open();
    choosePhoto(photoFile(10, "plate"));
    await screen.findByRole("img", { name: "Chosen meal" });
    await toReview();
    fireEvent.click(screen.getByRole("button", { name: "Back" }));
    expect((screen.getByPlaceholderText(DESCRIBE) as HTMLTextAreaElement).value).toBe("Goulash");
    expect((screen.getByPlaceholderText(RESTAURANT) as HTMLInputElement).value).toBe("Zum <Hirschen>");
    expect(screen.getByRole("img", { name: "Chosen meal" })).toBeTruthy();
  });
});
