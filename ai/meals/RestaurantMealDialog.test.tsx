// @vitest-environment jsdom
import { cleanup, fireEvent, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { MealEntry } from "../../core/dayLog/logData";
import { setPlatformForTests } from "../../core/platform";
import { requestOneShot } from "../client/aiRequests";
import { NO_KEY_MESSAGE } from "../client/useAiGenerationClient";
import { RESTAURANT_INSTRUCTION, restaurantPrompt } from "./estimatePrompts";
import { FORMAT_MESSAGE } from "./mealDraft";
import { RestaurantMealDialog } from "./RestaurantMealDialog";
import { bindWithKey, choosePhoto, dataUrlOf, pendingReply, photoFile, renderOpenable, textReply, typeInto, valueOf } from "./testSupport";

vi.mock("../client/aiRequests", async (importOriginal) => ({
  ...(await importOriginal<typeof import("../client/aiRequests")>()),
  requestOneShot: vi.fn(),
}));

const DESCRIBE = "Describe your meal... e.g., A bowl of goulash with a slice of bread";
const RESTAURANT = "Restaurant Name (Optional)";
const REPLY = "Calories: 512.6, Protein: 20.4g, Carbs: 60g, Fat: 18.5g";
const MAX = 4 * 1024 * 1024;

let showToast: ReturnType<typeof vi.fn<(message: string, type?: string) => void>>;
let onAddMeal: ReturnType<typeof vi.fn<(entry: MealEntry) => void>>;

function open() {
  return renderOpenable((isOpen, onClose) => (
    <RestaurantMealDialog isOpen={isOpen} onClose={onClose} onAddMeal={onAddMeal} showToast={showToast} />
  ));
}

const estimate = () => fireEvent.click(screen.getByRole("button", { name: "Get Nutritional Estimate" }));
const reviewed = () => screen.findByText("Review and adjust the AI-generated estimate before adding.");

beforeEach(async () => {
  await bindWithKey(true);
  showToast = vi.fn();
  onAddMeal = vi.fn();
  vi.mocked(requestOneShot).mockReset();
});
afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
  setPlatformForTests(null);
});

describe("asking for an estimate", () => {
  it("refuses a blank description without a photo, without asking", () => {
    open();
    typeInto(DESCRIBE, "   ");
    estimate();
    expect(showToast.mock.calls).toEqual([["Please describe your meal or upload an image.", "error"]]);
    expect(requestOneShot).not.toHaveBeenCalled();
  });

  it("without a key asks nothing and says so", async () => {
    await bindWithKey(false);
    vi.spyOn(console, "error").mockImplementation(() => {});
    open();
    typeInto(DESCRIBE, "Goulash");
    estimate();
    await waitFor(() => expect(showToast).toHaveBeenCalledWith(NO_KEY_MESSAGE, "error"));
    expect(requestOneShot).not.toHaveBeenCalled();
    expect(screen.getByRole("button", { name: "Get Nutritional Estimate" })).toBeTruthy();
  });

  it("sends the description as typed, disables the button with a spinner meanwhile, and rounds the reply", async () => {
    const reply = pendingReply();
    vi.mocked(requestOneShot).mockReturnValueOnce(reply.promise);
    open();
    typeInto(DESCRIBE, " Goulash with bread ");
    estimate();
    const button = screen.getByRole("button", { name: "Get Nutritional Estimate" });
    expect(button.hasAttribute("disabled")).toBe(true);
    expect(button.querySelector("[data-testid=spinner]")).not.toBeNull();
    await waitFor(() => expect(requestOneShot).toHaveBeenCalledWith(restaurantPrompt(" Goulash with bread "), null, RESTAURANT_INSTRUCTION));
    await reply.answer(REPLY);
    await reviewed();
    expect([valueOf("Name"), valueOf("Calories"), valueOf("Protein (g)"), valueOf("Carbs (g)"), valueOf("Fat (g)")]).toEqual([
      " Goulash with bread  (AI Est.)",
      "513",
      "20",
      "60",
      "19",
    ]);
    expect((screen.getByRole("combobox", { name: "Meal type" }) as HTMLSelectElement).value).toBe("Dinner");
  });

  it("stays on the input step with the input kept when the reply has no calories", async () => {
    vi.mocked(requestOneShot).mockResolvedValueOnce(textReply("Sorry, I cannot tell."));
    open();
    typeInto(RESTAURANT, "Zum Hirschen");
    typeInto(DESCRIBE, "Goulash");
    estimate();
    await waitFor(() => expect(showToast).toHaveBeenCalledWith(FORMAT_MESSAGE, "error"));
    expect((screen.getByPlaceholderText(DESCRIBE) as HTMLTextAreaElement).value).toBe("Goulash");
    expect((screen.getByPlaceholderText(RESTAURANT) as HTMLInputElement).value).toBe("Zum Hirschen");
  });

  it("shows the service's refusal as an error toast", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    vi.mocked(requestOneShot).mockResolvedValueOnce({ kind: "refused", message: "API key not valid." });
    open();
    typeInto(DESCRIBE, "Goulash");
    estimate();
    await waitFor(() => expect(showToast).toHaveBeenCalledWith("API key not valid.", "error"));
    expect(screen.getByPlaceholderText(DESCRIBE)).toBeTruthy();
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
    expect(showToast).not.toHaveBeenCalled();

    fireEvent.click(screen.getByRole("button", { name: "Remove photo" }));
    expect(screen.queryByRole("img")).toBeNull();
    choosePhoto(photoFile(MAX, "second"));
    await screen.findByRole("img", { name: "Chosen meal" });
    choosePhoto(photoFile(MAX + 1, "third"));
    expect(showToast.mock.calls).toEqual([["Image size should be less than 4MB.", "error"]]);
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
    onAddMeal.mockImplementation((entry: { name: string }) => showToast(`${entry.name} added!`, "success"));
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
    expect(showToast.mock.calls).toEqual([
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

  it("closing clears the input; a reply that arrives after closing is not shown", async () => {
    const reply = pendingReply();
    vi.mocked(requestOneShot).mockReturnValueOnce(reply.promise);
    const { reopen } = open();
    typeInto(DESCRIBE, "Goulash");
    estimate();
    await waitFor(() => expect(requestOneShot).toHaveBeenCalled());
    fireEvent.click(screen.getByRole("button", { name: "Close" }));
    await reply.answer("Calories: nothing");
    reopen();
    expect((screen.getByPlaceholderText(DESCRIBE) as HTMLTextAreaElement).value).toBe("");
    expect(screen.queryByText("Review and adjust the AI-generated estimate before adding.")).toBeNull();
    expect(screen.getByRole("button", { name: "Get Nutritional Estimate" }).hasAttribute("disabled")).toBe(false);
    expect(showToast).not.toHaveBeenCalled();
  });
});
