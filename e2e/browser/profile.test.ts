import { crc32 } from "node:zlib";
import type { Locator } from "playwright-core";
import { describe, expect, it } from "vitest";
import { AppPage, ONBOARDED_PROFILE } from "./appPage";
import { pageSession } from "./pageSession";

let app: AppPage;
const pages = pageSession();
const GOALS = { calories: 2000, protein: 100, carbs: 200, fat: 60, sugar: 30, fiber: 25, sodium: 2300, water: 8 };
const TWO_MIB = 2 * 1024 * 1024;

// The local day key `days` before today; the browser runs on this machine's clock and zone.
function daysAgo(days: number): string {
  const date = new Date();
  date.setDate(date.getDate() - days);
  return date.toLocaleDateString("sv-SE");
}

async function openProfile(seed: Record<string, unknown>): Promise<Locator> {
  app = await pages.open({ seed });
  await app.waitPastSplash();
  await app.goTo("Profile");
  const view = app.page.locator("[data-view='profile']");
  await view.waitFor();
  return view;
}

// The PNG grown to exactly `size` bytes by a private chunk before its end, which decoders skip.
function pngOfSize(png: Buffer, size: number): Buffer {
  const end = png.length - 12;
  const data = Buffer.alloc(size - png.length - 12);
  const type = Buffer.from("fnPd", "latin1");
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([type, data])));
  return Buffer.concat([png.subarray(0, end), length, type, data, crc, png.subarray(end)]);
}

const tile = (view: Locator, label: string) => view.locator(`[data-tile="${label}"]`);

describe("profile page", () => {
  it("edits the body data inline and the cards follow", async () => {
    const view = await openProfile({ profile: ONBOARDED_PROFILE, goals: GOALS });
    expect(await tile(view, "Weight").textContent()).toBe("64");
    expect(await view.getByText("Goal Weight Progress").count()).toBe(0);

    await view.getByRole("button", { name: "Edit Profile" }).click();
    await view.getByLabel("Weight (kg)", { exact: true }).fill("70,5");
    // 70.5 kg over 1.70 m.
    await expect.poll(() => tile(view, "BMI").textContent()).toBe("24.4");
    await view.getByRole("group", { name: "Weight Goal" }).getByRole("button", { name: "Lose" }).click();
    await view.getByRole("button", { name: "Save Changes" }).click();
    await app.toast("Profile details updated!").waitFor();
    await expect.poll(() => app.readRecord("profile")).toEqual({ ...ONBOARDED_PROFILE, weight: 70.5, weightGoal: "lose" });
    expect(await tile(view, "Weight Goal").textContent()).toBe("Lose");
    await view.getByText("Goal Weight Progress").waitFor();
    await view.getByText("Log weight for 2+ days for projection.").waitFor();
  });

  it("edits the macro goals and projects the goal date from the weight log", async () => {
    const view = await openProfile({
      profile: { ...ONBOARDED_PROFILE, weight: 79, weightGoal: "lose", goalWeight: 75 },
      goals: GOALS,
      weightLog: { [daysAgo(14)]: 80, [daysAgo(0)]: 79 },
    });
    await view.getByText("Based on a weekly change of -0.50 kg").waitFor();
    await view.getByRole("img", { name: "Weight chart" }).waitFor();

    await view.getByRole("button", { name: "Edit Goals" }).click();
    await view.getByLabel("Protein (g)").fill("140");
    await view.getByRole("button", { name: "Save Goals" }).click();
    await app.toast("Goals updated!").waitFor();
    await expect.poll(() => app.readRecord("goals")).toEqual({ ...GOALS, protein: 140 });
  });

  it("takes a picture of exactly 2 MiB and refuses one byte more", async () => {
    const view = await openProfile({ profile: ONBOARDED_PROFILE });
    const png = await app.page.evaluate(() => {
      const canvas = document.createElement("canvas");
      canvas.width = 96;
      canvas.height = 96;
      const context = canvas.getContext("2d")!;
      context.fillStyle = "#a855f7";
      context.fillRect(0, 0, 96, 96);
      return canvas.toDataURL("image/png").split(",")[1];
    });
    const image = Buffer.from(png, "base64");
    const padded = (size: number) => pngOfSize(image, size);
    const choose = async (size: number) => {
      const chooser = app.page.waitForEvent("filechooser");
      await view.getByRole("button", { name: "Change profile picture" }).click();
      await (await chooser).setFiles({ name: "me.png", mimeType: "image/png", buffer: padded(size) });
    };

    await choose(TWO_MIB + 1);
    await app.toast("Image size should be less than 2MB.").waitFor();
    expect(((await app.readRecord("profile")) as { profilePicture: unknown }).profilePicture).toBeNull();

    await choose(TWO_MIB);
    await app.toast("Profile picture updated!").waitFor();
    await expect
      .poll(async () => ((await app.readRecord("profile")) as { profilePicture: unknown }).profilePicture)
      .toMatch(/^picture:[0-9a-f]{64}$/);
    const avatar = view.getByRole("img", { name: "Profile picture" });
    await expect.poll(() => avatar.evaluate((img: HTMLImageElement) => img.complete && img.naturalWidth)).toBe(96);
  });
});
