import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { afterEach, expect, it } from "vitest";
import { encodeStoredText } from "../support/storedRecords";
import { FenrudaApp } from "./fenrudaApp";
import { pngImage } from "./pngImage";
import { TestProfile } from "./profile";
import { button, dialog, literal } from "./xpath";
import { ONBOARDED } from "../support/onboardedProfile";

let profile: TestProfile;
let app: FenrudaApp | null = null;

afterEach(async () => {
  await app?.close();
  app = null;
  profile?.remove();
});

const RECIPES_VIEW = "//*[@data-view='recipes']";
const ROW = `${RECIPES_VIEW}//ul[@aria-label='My Custom Recipes']/li[contains(., 'Beet & Feta')]`;
// A field of the form by the text of its <label>.
const field = (form: string, label: string) => `${form}//label[normalize-space()=${literal(label)}]/following-sibling::*[1]/descendant-or-self::input`;

// Waits until the <img> at the XPath shows a picture this many pixels wide.
async function waitForPicture(xpath: string, width: number): Promise<void> {
  await app!.session.waitFor(
    `const img = document.evaluate(${JSON.stringify(xpath)}, document, null, XPathResult.FIRST_ORDERED_NODE_TYPE, null).singleNodeValue;
     return !!img && img.complete && img.naturalWidth === ${width};`,
    `a picture ${width} px wide at ${xpath}`,
  );
}

it("a recipe with a picture chosen from a file keeps it over a restart: the record names the picture, the row shows it", async () => {
  profile = new TestProfile();
  const picturePath = join(profile.root, "beet.png");
  writeFileSync(picturePath, pngImage(480, 360, (x, y) => [(x * 3) & 255, (y * 5) & 255, 90]));
  app = await FenrudaApp.launch(profile);
  expect((await app.bridge("store.set", { key: "profile", value: encodeStoredText(ONBOARDED) })).error).toBeUndefined();
  await app.session.execute("location.reload()");
  await app.screen.waitForMainLayout();
  await app.screen.goTo("Recipes");
  await app.screen.click(button("Add Recipe", RECIPES_VIEW));

  const form = dialog("Create Recipe");
  // The hidden file input takes the path as the file chooser would hand it over.
  await app.session.sendKeys(await app.screen.find(`${form}//input[@type='file']`), picturePath);
  await waitForPicture(`${form}//button[@aria-label='Remove picture']//img`, 480);
  await app.screen.typeInto(field(form, "Recipe Name"), "Beet & Feta");
  await app.screen.typeInto(field(form, "Calories"), "380");
  await app.screen.click(button("Save Recipe", form));
  await app.screen.waitForToast("Recipe created!");

  const stored = async () => (await app!.screen.readRecord("customMeals")) as Array<{ name: string; calories: number; imageUrl: string }>;
  const [recipe] = await stored();
  expect(recipe).toMatchObject({ name: "Beet &amp; Feta", calories: 380, imageUrl: expect.stringMatching(/^picture:[0-9a-f]{64}$/) });

  await app.close();
  app = await FenrudaApp.launch(profile);
  await app.screen.waitForMainLayout();
  expect(await stored()).toEqual([recipe]);
  await app.screen.goTo("Recipes");
  // The row shows the thumbnail; the details show the picture itself.
  await waitForPicture(`${ROW}//img`, 320);
  await app.screen.click(`${ROW}//button[normalize-space()='Beet & Feta']`);
  await waitForPicture(`${dialog("Beet & Feta")}//img`, 480);
});
