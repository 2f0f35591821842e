// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { requestOneShot } from "../../ai/client/aiRequests";
import { startApiKeyStore } from "../../ai/keys/apiKeyStore";
import { textReply } from "../../ai/meals/testSupport";
import { setPlatformForTests } from "../../core/platform";
import type { ProgressPhoto } from "../../core/records/body";
import { todayKey } from "../../core/store/dates";
import { rootRecord } from "../../core/store/rootRecords";
import { bindRecordsWith } from "../../core/testing/records";
import { watchToasts, type ToastWatch } from "../../core/testing/toastWatch";
import { choosePicture, pictureFile } from "../../nutrition/profilePages/testSupport";
import { PHOTO_ANALYSIS_FAILED, PHOTO_ANALYSIS_INSTRUCTION, PHOTO_ANALYSIS_REQUEST } from "./photoAnalysis";
import { photoDateText } from "./progressPhotos";
import { ProgressPhotosView } from "./ProgressPhotosView";

const pictures = vi.hoisted(() => ({
  fake: null as unknown as ReturnType<typeof import("../../nutrition/profilePages/testSupport").fakePictureStore>,
}));
vi.mock("../../core/pictures", async () => {
  const { fakePictureStore } = await import("../../nutrition/profilePages/testSupport");
  pictures.fake = fakePictureStore();
  return pictures.fake.api;
});
vi.mock("../../ai/client/aiRequests", async (importOriginal) => ({
  ...(await importOriginal<typeof import("../../ai/client/aiRequests")>()),
  requestOneShot: vi.fn(),
}));

const photo = (id: number, date: string): ProgressPhoto => ({ id, date, url: `picture:${id}` });
// Stored in the order they were added.
const PHOTOS = [photo(1, "2024-03-01"), photo(2, "2024-03-09"), photo(3, "2024-03-01"), photo(4, "2024-02-20")];

let toasts: ToastWatch;

async function open(records: Record<string, unknown> = {}, { hasKey = false } = {}) {
  const fake = await bindRecordsWith({ progressPhotos: PHOTOS, ...records });
  if (hasKey) fake.state.secrets.set("gemini", "test-key");
  await startApiKeyStore();
  render(
    <ProgressPhotosView viewKey="photos" currentDate="2020-01-01" setView={() => {}} setCurrentDate={() => {}} workoutDuration="30" setWorkoutDuration={() => {}} />,
  );
}

const settle = () => act(async () => new Promise((resolve) => setTimeout(resolve, 0)));
const tiles = () => within(screen.getByRole("list", { name: "Progress photos" })).getAllByRole("listitem");
const tileOf = (id: number) => tiles().find((tile) => tile.querySelector("img")?.getAttribute("src")?.endsWith(`picture:${id}`))!;
const shownIds = () => tiles().map((tile) => Number(tile.querySelector("img")?.getAttribute("src")?.split("picture:")[1]));

beforeEach(() => {
  toasts = watchToasts();
  pictures.fake.reset();
  vi.mocked(requestOneShot).mockReset();
});
afterEach(() => {
  cleanup();
  toasts.stop();
  vi.restoreAllMocks();
  setPlatformForTests(null);
});

describe("ProgressPhotosView grid", () => {
  it("shows the newest day first, photos of one day in the order added, as thumbnails", async () => {
    await open();
    expect(shownIds()).toEqual([2, 1, 3, 4]);
    expect(tileOf(2).querySelector("img")?.getAttribute("src")).toBe("shown:thumbnail:picture:2");
    expect(within(tileOf(2)).getByText(photoDateText("2024-03-09"))).toBeTruthy();
  });

  it("says so when there are no photos", async () => {
    await open({ progressPhotos: [] });
    expect(screen.getByText("No progress photos added yet.")).toBeTruthy();
  });

  it("opens a photo at full size in a dialog titled with its date", async () => {
    await open();
    fireEvent.click(within(tileOf(4)).getByRole("button", { name: /^Open photo/ }));
    const dialog = screen.getByRole("dialog", { name: `Progress Photo: ${photoDateText("2024-02-20")}` });
    expect(within(dialog).getByRole("img").getAttribute("src")).toBe("shown:full:picture:4");
  });

  it("deletes at once, tells it, and lets the picture store drop unused bytes", async () => {
    await open();
    fireEvent.click(within(tileOf(1)).getByRole("button", { name: "Delete Photo" }));
    expect(toasts.shown).toEqual([["Photo deleted.", "success"]]);
    expect(rootRecord("progressPhotos").get()).toEqual([PHOTOS[1], PHOTOS[2], PHOTOS[3]]);
    expect(shownIds()).toEqual([2, 3, 4]);
    expect(pictures.fake.state.releases).toBe(1);
  });

  it("shows a dash for a photo stored without a readable day", async () => {
    await open({ progressPhotos: [{ id: 5, url: "picture:5" }] });
    expect(within(tiles()[0]).getByText("—")).toBeTruthy();
    expect(document.body.textContent).not.toContain("Invalid Date");
  });
});

describe("ProgressPhotosView adding", () => {
  it("stores the picture and appends a photo dated today, whatever day is selected", async () => {
    await open();
    choosePicture("Choose a progress photo", pictureFile(9 * 1024 * 1024, "big.jpg", "image/jpeg"));
    await settle();
    expect(toasts.shown).toEqual([["Progress photo added!", "success"]]);
    const added = rootRecord("progressPhotos").get().at(-1)!;
    expect(added).toEqual({ id: expect.any(Number), date: todayKey(), url: "picture:1" });
    expect(pictures.fake.state.stored).toEqual([`data:image/jpeg;base64,${btoa("big.jpg")}`]);
    expect(shownIds()[0]).toBe(1);
  });

  it("gives two photos added together different ids", async () => {
    await open({ progressPhotos: [] });
    choosePicture("Choose a progress photo", pictureFile(100));
    choosePicture("Choose a progress photo", pictureFile(100));
    await settle();
    const [first, second] = rootRecord("progressPhotos").get();
    expect(first.id).not.toBe(second.id);
  });

  it.each<[string, () => void, File, string]>([
    ["a file that is not a picture", () => {}, pictureFile(100, "notes.txt", "text/plain"), "This file is not a picture."],
    ["a picture the store cannot keep", () => (pictures.fake.state.storeFailure = "Not enough space to keep the picture."), pictureFile(100), "Not enough space to keep the picture."],
  ])("refuses %s with an error toast and adds nothing", async (_label, arrange, file, message) => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    await open();
    arrange();
    choosePicture("Choose a progress photo", file);
    await settle();
    expect(toasts.shown).toEqual([[message, "error"]]);
    expect(rootRecord("progressPhotos").get()).toEqual(PHOTOS);
  });
});

describe("AI comment on a photo", () => {
  it.each<[boolean, boolean, boolean]>([
    [true, true, true],
    [true, false, false],
    [false, true, false],
  ])("analysis allowed %s, key set %s: offered %s", async (allowed, hasKey, offered) => {
    await open({ aiSettings: { provider: "gemini", isProgressAnalysisEnabled: allowed } }, { hasKey });
    expect(within(tileOf(1)).queryByRole("button", { name: "Analyze with AI" }) !== null).toBe(offered);
    expect(within(tileOf(1)).getByRole("button", { name: "Delete Photo" })).toBeTruthy();
  });

  async function analyse(id: number) {
    fireEvent.click(within(tileOf(id)).getByRole("button", { name: "Analyze with AI" }));
    await settle();
    return screen.getByRole("dialog", { name: "AI Progress Analysis" });
  }

  it("sends the photo's picture with the request and shows the reply in quotes; reopening asks again", async () => {
    await open({ aiSettings: { provider: "gemini", isProgressAnalysisEnabled: true } }, { hasKey: true });
    pictures.fake.state.stored.push("data:image/png;base64,QUJD");
    vi.mocked(requestOneShot).mockResolvedValueOnce(textReply("Strong posture!")).mockResolvedValueOnce(textReply("Keep going!"));
    const dialog = await analyse(1);
    expect(vi.mocked(requestOneShot).mock.calls).toEqual([[PHOTO_ANALYSIS_REQUEST, "data:image/png;base64,QUJD", PHOTO_ANALYSIS_INSTRUCTION]]);
    expect(within(dialog).getByText('"Strong posture!"').tagName).toBe("P");
    fireEvent.click(within(dialog).getByRole("button", { name: "Close" }));
    const again = await analyse(1);
    expect(within(again).getByText('"Keep going!"')).toBeTruthy();
    expect(requestOneShot).toHaveBeenCalledTimes(2);
  });

  it("shows the spinner while waiting, then the client's failure as a toast and the failure line", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    await open({ aiSettings: { provider: "gemini", isProgressAnalysisEnabled: true } }, { hasKey: true });
    let answer!: (outcome: { kind: "refused"; message: string }) => void;
    vi.mocked(requestOneShot).mockReturnValueOnce(new Promise((resolve) => (answer = resolve)));
    const dialog = await analyse(2);
    expect(within(dialog).getByText("Analyzing...")).toBeTruthy();
    await act(async () => answer({ kind: "refused", message: "Quota exceeded." }));
    await settle();
    expect(toasts.shown).toEqual([["Quota exceeded.", "error"]]);
    expect(within(dialog).getByText(PHOTO_ANALYSIS_FAILED)).toBeTruthy();
    expect(within(dialog).queryByText("Analyzing...")).toBeNull();
  });
});
