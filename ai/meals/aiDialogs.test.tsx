// @vitest-environment jsdom
// What every AI dialog does alike: the missing key, a refused request, the busy state, a late
// reply after closing, a blank input and an unreadable reply. Each dialog's own file keeps
// what only that dialog does.
import { cleanup, fireEvent, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi, type Mock } from "vitest";
import { showToast } from "../../core/notifications/messages";
import { setPlatformForTests } from "../../core/platform";
import { requestOneShot, requestPlain, type AiOutcome } from "../client/aiRequests";
import { NO_KEY_MESSAGE } from "../client/useAiGenerationClient";
import { AiRecipeDialog } from "./AiRecipeDialog";
import { ExplainFoodDialog } from "./ExplainFoodDialog";
import { FORMAT_MESSAGE } from "./mealDraft";
import { PantryScannerDialog } from "./PantryScannerDialog";
import { RestaurantMealDialog } from "./RestaurantMealDialog";
import { SmartAddDialog } from "./SmartAddDialog";
import { bindWithKey, choosePhoto, dataUrlOf, pendingReply, photoFile, renderOpenable, typeInto } from "./testSupport";

vi.mock("../client/aiRequests", async (importOriginal) => ({
  ...(await importOriginal<typeof import("../client/aiRequests")>()),
  requestOneShot: vi.fn(),
  requestPlain: vi.fn(),
}));
vi.mock("../../core/notifications/messages", async (importOriginal) => ({
  ...(await importOriginal<typeof import("../../core/notifications/messages")>()),
  showToast: vi.fn(),
}));

type AiRequest = Mock<(...args: never[]) => Promise<AiOutcome>>;

interface DialogCase {
  name: string;
  request: () => AiRequest;
  open: () => ReturnType<typeof renderOpenable>;
  // Gives the dialog its input and asks (opening alone asks for the explanation).
  ask: () => void;
  // What the console.error of a failed request starts with.
  failureLog: string;
  // The dialog waits visibly and cannot be asked twice.
  expectBusy: () => void;
  // A reply the dialog takes, and how it then shows.
  reply: string;
  shown: () => Promise<unknown>;
  // After a failure the dialog is still usable, with the user's input kept.
  expectUsableWithInput: () => void;
  // Reopened after closing: nothing of the earlier opening is left.
  expectFresh: () => void;
  // A reply the dialog would act on visibly if it were not dropped after closing.
  lateReply: string;
  noKeyMessage: string;
  // Only the dialogs asked with a typed description.
  freeText?: FreeText;
}

interface FreeText {
  askBlank: () => void;
  blankMessage: string;
  unreadableReply: string;
}

const isDisabled = (name: string) => screen.getByRole("button", { name }).hasAttribute("disabled");
const textIn = (placeholder: string) => (screen.getByPlaceholderText(placeholder) as HTMLInputElement).value;

// The button of a dialog that asks: disabled, with its spinner, while waiting.
function expectBusyButton(name: string) {
  const button = screen.getByRole("button", { name });
  expect(button.hasAttribute("disabled")).toBe(true);
  expect(button.querySelector("[data-testid=spinner]")).not.toBeNull();
}

// A text-described meal dialog: Smart Add, restaurant meal and AI recipe share their shape.
function describedDialog(options: {
  name: string;
  request: () => AiRequest;
  open: DialogCase["open"];
  describe: string;
  askButton: string;
  reviewNote: string;
  failureLog: string;
  blankMessage: string;
  noKeyMessage: string;
  extraInput?: { placeholder: string; value: string };
}): DialogCase {
  const { describe: placeholder, askButton, extraInput } = options;
  const fill = (description: string) => {
    if (extraInput) typeInto(extraInput.placeholder, extraInput.value);
    typeInto(placeholder, description);
    fireEvent.click(screen.getByRole("button", { name: askButton }));
  };
  return {
    name: options.name,
    request: options.request,
    open: options.open,
    ask: () => fill("Goulash"),
    failureLog: options.failureLog,
    expectBusy: () => expectBusyButton(askButton),
    reply: "Goulash\nCalories: 500, Protein: 20g, Carbs: 60g, Fat: 18g",
    shown: () => screen.findByText(options.reviewNote),
    expectUsableWithInput: () => {
      expect(textIn(placeholder)).toBe("Goulash");
      if (extraInput) expect(textIn(extraInput.placeholder)).toBe(extraInput.value);
      expect(isDisabled(askButton)).toBe(false);
    },
    expectFresh: () => {
      expect(textIn(placeholder)).toBe("");
      expect(screen.queryByText(options.reviewNote)).toBeNull();
      expect(isDisabled(askButton)).toBe(false);
    },
    lateReply: "Calories: nothing",
    noKeyMessage: options.noKeyMessage,
    freeText: { askBlank: () => fill(" \n "), blankMessage: options.blankMessage, unreadableReply: "Sorry, I cannot tell." },
  };
}

const HOOK_FAILURE_LOG = "AI Generation Error:";
const REVIEW_BEFORE_ADDING = "Review and adjust the AI-generated estimate before adding.";
const noop = () => {};

const dialogs: DialogCase[] = [
  {
    ...describedDialog({
      name: "Smart Add",
      request: () => vi.mocked(requestOneShot),
      open: () =>
        renderOpenable((isOpen, onClose) => <SmartAddDialog isOpen={isOpen} onClose={onClose} onAddMeal={vi.fn(() => true)} />),
      describe: "e.g., A large chicken salad with avocado, olive oil dressing, and a handful of almonds",
      askButton: "Get Nutritional Estimate",
      reviewNote: REVIEW_BEFORE_ADDING,
      failureLog: HOOK_FAILURE_LOG,
      blankMessage: "Please describe your meal.",
      noKeyMessage: NO_KEY_MESSAGE,
    }),
    // Smart Add reads a JSON object.
    reply: '{"name":"Goulash","calories":500,"protein":20,"carbs":60,"fat":18}',
  },
  describedDialog({
    name: "restaurant meal",
    request: () => vi.mocked(requestOneShot),
    open: () =>
      renderOpenable((isOpen, onClose) => <RestaurantMealDialog isOpen={isOpen} onClose={onClose} onAddMeal={vi.fn(() => true)} />),
    describe: "Describe your meal... e.g., A bowl of goulash with a slice of bread",
    askButton: "Get Nutritional Estimate",
    reviewNote: REVIEW_BEFORE_ADDING,
    failureLog: HOOK_FAILURE_LOG,
    blankMessage: "Please describe your meal or upload an image.",
    noKeyMessage: NO_KEY_MESSAGE,
    extraInput: { placeholder: "Restaurant Name (Optional)", value: "Zum Hirschen" },
  }),
  describedDialog({
    name: "AI recipe",
    request: () => vi.mocked(requestPlain),
    open: () => renderOpenable((isOpen, onClose) => <AiRecipeDialog isOpen={isOpen} onClose={onClose} onSave={vi.fn()} />),
    describe: "Describe a meal to turn into a recipe... e.g., A spicy chicken curry with coconut milk and basmati rice",
    askButton: "Generate Recipe Info",
    reviewNote: "Review and adjust the AI-generated estimate before saving.",
    // It speaks the plain request itself and words its own failures.
    failureLog: "AI Recipe Generation Error:",
    blankMessage: "Please describe your meal or upload an image.",
    noKeyMessage: "AI API Key not set in settings.",
  }),
  {
    name: "pantry scanner",
    request: () => vi.mocked(requestOneShot),
    open: () => renderOpenable((isOpen, onClose) => <PantryScannerDialog isOpen={isOpen} onClose={onClose} />),
    ask: () => choosePhoto(photoFile(100, "fridge")),
    failureLog: HOOK_FAILURE_LOG,
    expectBusy: () => {
      expect(screen.getByText("Scanning...")).toBeTruthy();
      expect(isDisabled("Find Recipes")).toBe(true);
      expect(isDisabled("Try Again")).toBe(true);
    },
    reply: "eggs, milk, spinach",
    shown: () => screen.findByText("eggs, milk, spinach"),
    expectUsableWithInput: () => {
      expect(screen.getByRole("img", { name: "Pantry" }).getAttribute("src")).toBe(dataUrlOf("fridge"));
      expect(isDisabled("Try Again")).toBe(false);
    },
    expectFresh: () => {
      expect(screen.getByRole("button", { name: "Upload Photo" })).toBeTruthy();
      expect(screen.queryByRole("img", { name: "Pantry" })).toBeNull();
    },
    lateReply: "eggs, milk",
    noKeyMessage: NO_KEY_MESSAGE,
  },
  {
    name: "food explanation",
    request: () => vi.mocked(requestOneShot),
    open: () =>
      renderOpenable((isOpen, onClose) => <ExplainFoodDialog isOpen={isOpen} onClose={onClose} mealName="Lentil Soup" />),
    ask: noop,
    failureLog: HOOK_FAILURE_LOG,
    expectBusy: () => expect(screen.getByText("AI is thinking...")).toBeTruthy(),
    reply: "Rich in fibre.",
    shown: () => screen.findByText("Rich in fibre."),
    expectUsableWithInput: () => {
      expect(screen.getByText("Could not fetch explanation. Please check your AI settings or try again.")).toBeTruthy();
    },
    // Opening asks afresh; the earlier opening's reply must not appear in this one.
    expectFresh: () => {
      expect(screen.getByText("AI is thinking...")).toBeTruthy();
      expect(screen.queryByText("Late explanation.")).toBeNull();
    },
    lateReply: "Late explanation.",
    noKeyMessage: NO_KEY_MESSAGE,
  },
];

const toasts = vi.mocked(showToast);
let consoleError: ReturnType<typeof vi.spyOn>;

beforeEach(async () => {
  await bindWithKey(true);
  toasts.mockReset();
  vi.mocked(requestOneShot).mockReset();
  vi.mocked(requestPlain).mockReset();
  consoleError = vi.spyOn(console, "error").mockImplementation(() => {});
});
afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
  setPlatformForTests(null);
});

// The dialog's own close control in its frame (the explanation has a second one at its foot).
const closeDialog = () =>
  fireEvent.click(screen.getAllByRole("button", { name: "Close" }).find((button) => button.getAttribute("aria-label") === "Close")!);

describe.each(dialogs)("the $name dialog", (dialog) => {
  it("without a key asks nothing and says so, staying usable", async () => {
    await bindWithKey(false);
    dialog.open();
    dialog.ask();
    await waitFor(() => expect(toasts.mock.calls).toEqual([[dialog.noKeyMessage, "error"]]));
    expect(dialog.request()).not.toHaveBeenCalled();
    dialog.expectUsableWithInput();
  });

  it("shows a refused request's own text as an error toast, logs it and keeps the input", async () => {
    dialog.request().mockResolvedValueOnce({ kind: "refused", message: "Quota exceeded." });
    dialog.open();
    dialog.ask();
    await waitFor(() => expect(toasts.mock.calls).toEqual([["Quota exceeded.", "error"]]));
    expect(consoleError).toHaveBeenCalledWith(dialog.failureLog, expect.anything());
    dialog.expectUsableWithInput();
  });

  it("is busy while the request runs, then shows the reply", async () => {
    const reply = pendingReply();
    dialog.request().mockReturnValueOnce(reply.promise);
    dialog.open();
    dialog.ask();
    await waitFor(() => expect(dialog.request()).toHaveBeenCalledTimes(1));
    dialog.expectBusy();
    await reply.answer(dialog.reply);
    await dialog.shown();
    expect(toasts).not.toHaveBeenCalled();
  });

  it("drops a reply that arrives after closing; opened again it starts afresh", async () => {
    const late = pendingReply();
    dialog.request().mockReturnValueOnce(late.promise).mockReturnValue(new Promise<AiOutcome>(noop));
    const { onClose, reopen } = dialog.open();
    dialog.ask();
    await waitFor(() => expect(dialog.request()).toHaveBeenCalledTimes(1));
    closeDialog();
    expect(onClose).toHaveBeenCalledTimes(1);
    // Answered once the dialog shows again, so a reply that leaked into it would be seen.
    reopen();
    await late.answer(dialog.lateReply);
    dialog.expectFresh();
    expect(toasts).not.toHaveBeenCalled();
  });
});

const freeTextDialogs = dialogs.flatMap(({ freeText, ...dialog }) => (freeText ? [{ ...dialog, freeText }] : []));

describe.each(freeTextDialogs)("the $name dialog's description", (dialog) => {
  it("refuses a blank description without a photo, without asking", () => {
    dialog.open();
    dialog.freeText.askBlank();
    expect(toasts.mock.calls).toEqual([[dialog.freeText.blankMessage, "error"]]);
    expect(dialog.request()).not.toHaveBeenCalled();
  });

  it("reports an unreadable reply and stays on the input", async () => {
    dialog.request().mockResolvedValueOnce({ kind: "text", text: dialog.freeText.unreadableReply });
    dialog.open();
    dialog.ask();
    await waitFor(() => expect(toasts.mock.calls).toEqual([[FORMAT_MESSAGE, "error"]]));
    dialog.expectUsableWithInput();
  });
});
