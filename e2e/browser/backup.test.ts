import { readFile } from "node:fs/promises";
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { todayKey } from "../../core/store/dates";
import { BACKUP_RECORD_KEYS } from "../../settings/data/backup/backupMembers";
import { AppPage, ONBOARDED_PROFILE } from "./appPage";
import { pageSession } from "./pageSession";

const pages = pageSession();

const CONFIRMATION =
  "Are you sure you want to import this data? This will overwrite your current data in this browser. Importing from an untrusted source can be a security risk.";

// A real PNG drawn by the page, so the picture store's content check sees an image.
async function drawnPngUrl(page: Page, colour: string): Promise<string> {
  return page.evaluate((fill) => {
    const canvas = document.createElement("canvas");
    canvas.width = 64;
    canvas.height = 64;
    const context = canvas.getContext("2d")!;
    context.fillStyle = fill;
    context.fillRect(0, 0, 64, 64);
    return canvas.toDataURL("image/png");
  }, colour);
}

const section = (app: AppPage) => app.page.getByRole("heading", { name: "Manage Your Data" }).locator("xpath=..");

async function openDataManagement(app: AppPage): Promise<void> {
  await app.waitPastSplash();
  await app.openSettings("Data Management");
  await section(app).waitFor();
}

async function chooseFile(app: AppPage, name: string, text: string): Promise<void> {
  const chooser = app.page.waitForEvent("filechooser");
  await section(app).getByRole("button", { name: "Import", exact: true }).click();
  await (await chooser).setFiles({ name, mimeType: "application/json", buffer: Buffer.from(text) });
}

async function backupRecords(app: AppPage): Promise<Record<string, unknown>> {
  return Object.fromEntries(await Promise.all(BACKUP_RECORD_KEYS.map(async (key) => [key, (await app.readRecord(key)) ?? null] as const)));
}

describe("backup", () => {
  it("exports a download that a fresh profile imports into the same records, photos included", async () => {
    const today = todayKey();
    const source = await pages.open({ seed: { profile: ONBOARDED_PROFILE } });
    await source.waitPastSplash();
    const [orange, teal] = [await drawnPngUrl(source.page, "#f97316"), await drawnPngUrl(source.page, "#14b8a6")];
    await source.close();

    const app = await pages.open({
      seed: {
        profile: ONBOARDED_PROFILE,
        logData: { [today]: { meals: [{ id: 1, name: "Борщ &amp; rye", calories: 350, protein: 10, carbs: 50, fat: 6, mealType: "Lunch" }], water: 3, lastWaterLogTime: null } },
        workoutLog: { [today]: [{ id: 2, name: "Running", duration: 30, caloriesBurned: 300 }] },
        customMeals: [{ id: "custom-1", name: "Soup", calories: 300, imageUrl: teal }],
        weightLog: { [today]: 63.5 },
        journal: { [today]: { note: "Good day", mood: "happy" } },
        shoppingList: [{ id: 3, name: "Oats", checked: false }],
        progressPhotos: [{ id: 4, date: today, url: orange }],
        activeWorkoutPlan: { planId: "wp_1", startDate: today },
        goals: { calories: 2100, protein: 120, carbs: 250, fat: 70, water: 9 },
      },
    });
    await openDataManagement(app);
    const before = await backupRecords(app);
    expect((before.progressPhotos as Array<{ url: string }>)[0]!.url).toMatch(/^picture:/);

    const download = app.page.waitForEvent("download");
    await section(app).getByRole("button", { name: "Export", exact: true }).click();
    const file = await download;
    await app.toast("Data export started!").waitFor();
    expect(file.suggestedFilename()).toBe(`fenruda_backup_${today}.json`);
    const text = await readFile(await file.path(), "utf8");
    expect(text).toContain(orange);
    expect(text).not.toContain("Ada");

    const fresh = await pages.open({ seed: { profile: { ...ONBOARDED_PROFILE, name: "Bea" } } });
    await openDataManagement(fresh);
    const asked: string[] = [];
    fresh.page.on("dialog", (dialog) => {
      asked.push(dialog.message());
      void dialog.accept();
    });
    await chooseFile(fresh, `fenruda_backup_${today}.json`, text);
    await fresh.toast("Data successfully imported!").waitFor();
    expect(asked).toEqual([CONFIRMATION]);
    expect(await backupRecords(fresh)).toEqual(before);
    expect(((await fresh.readRecord("profile")) as { name: string }).name).toBe("Bea");

    // The photo is shown from the imported bytes.
    await fresh.goTo("Photos");
    await expect.poll(() => fresh.page.locator("[data-view] img").first().evaluate((img: HTMLImageElement) => img.complete && img.naturalWidth > 0)).toBe(true);

    // The copy of what the import replaced is listed.
    await fresh.openSettings("Data Management");
    await fresh.page.getByRole("list", { name: "Copies before import" }).getByRole("button", { name: "Restore" }).waitFor();
  });

  it("refuses a file that is not a backup, without asking, and changes nothing", async () => {
    const app = await pages.open({ seed: { profile: ONBOARDED_PROFILE, goals: { calories: 2100 } } });
    await openDataManagement(app);
    let asked = false;
    app.page.on("dialog", (dialog) => {
      asked = true;
      void dialog.dismiss();
    });
    await chooseFile(app, "list.json", JSON.stringify([{ logData: {} }]));
    await app.toast("Import failed: Invalid or corrupted backup file. Missing essential properties.").waitFor();
    await chooseFile(app, "shapes.json", JSON.stringify({ version: "1.0.0", logData: {}, goals: { calories: 1 }, workoutLog: [] }));
    await app.toast("Import failed: Invalid data format: workoutLog must be an object.").waitFor();
    expect(asked).toBe(false);
    expect(await app.readRecord("goals")).toEqual({ calories: 2100 });
    await app.page.getByText("No copy yet: one is taken before each import.").waitFor();
  });

  it("undoes an import from its toast, and runs the same file again when chosen again", async () => {
    const app = await pages.open({ seed: { profile: ONBOARDED_PROFILE, goals: { calories: 2100 } } });
    await openDataManagement(app);
    let asked = 0;
    app.page.on("dialog", (dialog) => {
      asked++;
      void dialog.accept();
    });
    const file = JSON.stringify({ version: "1.0.0", logData: {}, goals: { calories: 1800 } });
    await chooseFile(app, "b.json", file);
    await app.toast("Data successfully imported!").waitFor();
    await expect.poll(() => app.readRecord("goals")).toEqual({ calories: 1800 });
    await app.page.getByRole("status").getByRole("button", { name: "Undo" }).click();
    await app.toast("Import undone.").waitFor();
    await expect.poll(() => app.readRecord("goals")).toEqual({ calories: 2100 });

    await chooseFile(app, "b.json", file);
    await app.toast("Data successfully imported!").waitFor();
    expect(asked).toBe(2);
    await expect.poll(() => app.readRecord("goals")).toEqual({ calories: 1800 });
    await expect.poll(() => app.page.getByRole("list", { name: "Copies before import" }).getByRole("listitem").count()).toBe(2);
  });
});
