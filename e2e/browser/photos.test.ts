import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { AppPage, ONBOARDED_PROFILE } from "./appPage";
import { pageSession } from "./pageSession";

let app: AppPage;
const pages = pageSession();

// A real PNG drawn by the page itself, so the picture store's content check sees an image.
async function drawnPng(page: Page, colour: string): Promise<Buffer> {
  const dataUrl = await page.evaluate((fill) => {
    const canvas = document.createElement("canvas");
    canvas.width = 320;
    canvas.height = 400;
    const context = canvas.getContext("2d")!;
    context.fillStyle = fill;
    context.fillRect(0, 0, 320, 400);
    return canvas.toDataURL("image/png");
  }, colour);
  return Buffer.from(dataUrl.split(",")[1], "base64");
}

async function addPhoto(page: Page, name: string, png: Buffer): Promise<void> {
  const chooser = page.waitForEvent("filechooser");
  await page.getByRole("button", { name: "Add Photo" }).click();
  await (await chooser).setFiles({ name, mimeType: "image/png", buffer: png });
}

describe("progress photos", () => {
  it("adds a photo dated today, shows it, opens it and deletes it", async () => {
    app = await pages.open({ seed: { profile: ONBOARDED_PROFILE } });
    await app.waitPastSplash();
    await app.goTo("Photos");
    const view = app.page.locator("[data-view='photos']");
    await view.getByText("No progress photos added yet.").waitFor();

    await addPhoto(app.page, "front.png", await drawnPng(app.page, "#14b8a6"));
    await app.toast("Progress photo added!").waitFor();
    const photos = (await app.readRecord("progressPhotos")) as Array<{ id: number; date: string; url: string }>;
    const today = await app.page.evaluate(() => new Date().toLocaleDateString("sv-SE"));
    expect(photos).toEqual([{ id: expect.any(Number), date: today, url: expect.stringMatching(/^picture:[0-9a-f]{64}$/) }]);
    const tile = view.getByRole("listitem");
    await expect.poll(() => tile.locator("img").evaluate((img: HTMLImageElement) => img.complete && img.naturalWidth > 0)).toBe(true);
    await tile.hover();

    // The middle of the tile holds the round buttons; a click beside them opens the photo.
    await tile.getByRole("button", { name: /^Open photo/ }).click({ position: { x: 12, y: 12 } });
    const dialog = app.page.getByRole("dialog", { name: /^Progress Photo: / });
    await expect.poll(() => dialog.locator("img").evaluate((img: HTMLImageElement) => img.complete && img.naturalWidth)).toBe(320);
    await dialog.getByRole("button", { name: "Close" }).click();

    await tile.hover();
    await tile.getByRole("button", { name: "Delete Photo" }).click();
    await app.toast("Photo deleted.").waitFor();
    await view.getByText("No progress photos added yet.").waitFor();
    await expect.poll(() => app.readRecord("progressPhotos")).toEqual([]);
  });

  it("moves an older inline photo to the picture store, shows a new photo before it, and offers no AI analysis while it is off", async () => {
    // A photo from before pictures were kept apart: its record holds the data URL itself.
    const PIXEL = "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==";
    const older = { id: 1, date: "2024-01-05", url: PIXEL };
    app = await pages.open({ seed: { profile: ONBOARDED_PROFILE, progressPhotos: [older] } });
    await app.waitPastSplash();
    await app.goTo("Photos");
    await addPhoto(app.page, "today.png", await drawnPng(app.page, "#60a5fa"));
    await app.toast("Progress photo added!").waitFor();
    // The start moved the old photo's bytes out of the record; the new one follows it.
    await expect
      .poll(() => app.readRecord("progressPhotos"))
      .toEqual([
        { ...older, url: expect.stringMatching(/^picture:[0-9a-f]{64}$/) },
        { id: expect.any(Number), date: expect.any(String), url: expect.stringMatching(/^picture:[0-9a-f]{64}$/) },
      ]);
    const tiles = app.page.locator("[data-view='photos']").getByRole("listitem");
    const isShown = (index: number) =>
      tiles.nth(index).locator("img").evaluate((img: HTMLImageElement) => img.complete && img.naturalWidth > 0);
    await expect.poll(() => isShown(0)).toBe(true);
    await expect.poll(() => isShown(1)).toBe(true);
    const olderDate = await app.page.evaluate(() => new Date(2024, 0, 5).toLocaleDateString());
    expect(await tiles.nth(1).getByRole("button", { name: /^Open photo/ }).getAttribute("aria-label")).toBe(`Open photo of ${olderDate}`);
    await tiles.first().hover();
    expect(await tiles.first().getByRole("button", { name: "Delete Photo" }).isVisible()).toBe(true);
    expect(await tiles.first().getByRole("button", { name: "Analyze with AI" }).count()).toBe(0);
  });
});
