import { readFile } from "node:fs/promises";
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { todayKey } from "../../core/store/dates";
import { AppPage, ONBOARDED_PROFILE } from "./appPage";
import { pageSession } from "./pageSession";

let app: AppPage;
const pages = pageSession();

// A real PNG drawn by the page, so the picture store's content check sees an image.
async function drawnPngUrl(page: Page): Promise<string> {
  return page.evaluate(() => {
    const canvas = document.createElement("canvas");
    canvas.width = 120;
    canvas.height = 120;
    const context = canvas.getContext("2d")!;
    context.fillStyle = "#f97316";
    context.fillRect(0, 0, 120, 120);
    return canvas.toDataURL("image/png");
  });
}

const friendCard = (picture: string | null) => ({
  friendId: "0a1b2c3d",
  exportedAt: new Date(Date.now() - 2 * 60 * 60 * 1000).toISOString(),
  profile: { name: "Bo &amp; Co", profilePicture: picture, goalWeight: 75, weight: 80, height: 180, gender: "male" },
  goals: { calories: 2000 },
  todayLog: { date: todayKey(), caloriesConsumed: 2600 },
});

async function chooseFile(name: string, text: string): Promise<void> {
  const chooser = app.page.waitForEvent("filechooser");
  await view().getByRole("button", { name: "Import", exact: true }).click();
  await (await chooser).setFiles({ name, mimeType: "application/json", buffer: Buffer.from(text) });
}

const view = () => app.page.locator("[data-view='friends']");

async function openFriends(): Promise<void> {
  app = await pages.open({ seed: { profile: ONBOARDED_PROFILE, logData: { [todayKey()]: { meals: [{ id: 1, name: "Oats", calories: 350, protein: 10, carbs: 50, fat: 6, mealType: "Breakfast" }], water: 0, lastWaterLogTime: null } } } });
  await app.waitPastSplash();
  await app.goTo("Friends");
  await expect.poll(() => app.shownView().getAttribute("data-view")).toBe("friends");
}

describe("friends", () => {
  it("imports a card through the file chooser, shows its tile and opens the friend's profile", async () => {
    await openFriends();
    await view().getByText("No Friends Yet").waitFor();

    const card = friendCard(await drawnPngUrl(app.page));
    await chooseFile("bo_friend_card.json", JSON.stringify(card, null, 2));
    await app.toast("Bo & Co added as a friend!").waitFor();
    const tile = view().getByRole("listitem");
    await tile.getByText("Bo & Co", { exact: true }).waitFor();
    expect(await tile.locator("[data-figure='calories']").textContent()).toBe("2600 / 2000 kcal");
    expect(await tile.getByRole("progressbar").getAttribute("aria-valuenow")).toBe("100");
    expect(await tile.getByText("Outdated").count()).toBe(0);
    await expect.poll(() => tile.locator("img").evaluate((img: HTMLImageElement) => img.complete && img.naturalWidth > 0)).toBe(true);
    const friends = (await app.readRecord("friends")) as Array<{ profile: { profilePicture: string } }>;
    expect(friends).toHaveLength(1);
    expect(friends[0].profile.profilePicture).toMatch(/^picture:[0-9a-f]{64}$/);

    await view().getByRole("button", { name: "Open Bo & Co's profile" }).click();
    const dialog = app.page.getByRole("dialog", { name: "Bo & Co's Profile" });
    await dialog.getByText("24.7", { exact: true }).waitFor();
    await dialog.getByText("Normal", { exact: true }).waitFor();
    await dialog.getByText("Calories Consumed (Today)").waitFor();
    await dialog.getByRole("button", { name: "Close" }).click();

    // The same file again: the chooser takes it, and the card replaces the stored one.
    await chooseFile("bo_friend_card.json", JSON.stringify({ ...card, goals: { calories: 2400 } }));
    await app.toast("Bo & Co's card updated!").waitFor();
    await expect.poll(() => tile.locator("[data-figure='calories']").textContent()).toBe("2600 / 2400 kcal");
    expect(await view().getByRole("listitem").count()).toBe(1);

    await chooseFile("notes.json", "these are notes");
    await app.toast("Import failed: Unexpected token 'h', \"these are notes\" is not valid JSON").waitFor();
  });

  it("exports this installation's card as a download, which it then refuses to import", async () => {
    await openFriends();
    const download = app.page.waitForEvent("download");
    await view().getByRole("button", { name: "Export My Card" }).click();
    const file = await download;
    await app.toast("Friend Card exported!").waitFor();
    expect(file.suggestedFilename()).toBe("Ada_friend_card.json");
    const text = await readFile(await file.path(), "utf8");
    const ownId = (await app.storedRows()).ytepccn_nzjt_id;
    expect(ownId).toMatch(/^[0-9a-f]{8}$/);
    expect(text.startsWith(`{\n  "friendId": "${ownId}",\n  "exportedAt": "`)).toBe(true);
    expect(JSON.parse(text)).toEqual({
      friendId: ownId,
      exportedAt: expect.stringMatching(/^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}Z$/),
      profile: { name: "Ada", profilePicture: null, goalWeight: 62, weight: 64, height: 170, gender: "female" },
      goals: { calories: expect.any(Number) },
      todayLog: { date: todayKey(), caloriesConsumed: 350 },
    });

    await chooseFile("Ada_friend_card.json", text);
    await app.toast("You can't add yourself as a friend.").waitFor();
    await view().getByText("No Friends Yet").waitFor();
  });
});
