import { loggedFoodToast, type FenrudaScreen, type LogFoodOptions } from "../support/fenrudaScreen";
import { recordFromRows, type StoredRows } from "../support/storedRecords";
import type { FenrudaApp } from "./fenrudaApp";
import { button, byLabel, byPlaceholder, literal, navigation } from "./xpath";

// Control down, A, Control up: a modifier key toggles. (A NULL key to release it swallows
// the text that follows in WebKitWebDriver.)
const SELECT_ALL = "\uE009a\uE009";

// The elements of the XPath a person can reach: the page built behind the splash is
// inert until the splash ends.
export const reachable = (xpath: string) => `(${xpath})[not(ancestor-or-self::*[@inert])]`;
const LOG_VIEW = "//*[@data-view='log']";
const SETTINGS_VIEW = "//*[@data-view='settings']";

// The real window's page, driven through WebKitWebDriver the way a user would: elements
// found by their text or label, typed into and clicked.
export class AppWindow implements FenrudaScreen {
  constructor(private readonly app: FenrudaApp) {}

  private get session() {
    return this.app.session;
  }

  // The first element the XPath finds, once there is one.
  async find(xpath: string, timeoutMs = 10_000): Promise<string> {
    await this.session.waitFor(
      `return document.evaluate(${JSON.stringify(reachable(xpath))}, document, null, XPathResult.FIRST_ORDERED_NODE_TYPE, null).singleNodeValue !== null`,
      xpath,
      timeoutMs,
    );
    const [found] = await this.session.findByXPath(reachable(xpath));
    return found;
  }

  // The one element the XPath finds; more than one is a fault of the page (or the locator).
  async findOne(xpath: string, timeoutMs = 10_000): Promise<string> {
    const deadline = Date.now() + timeoutMs;
    for (;;) {
      const found = await this.session.findByXPath(reachable(xpath));
      if (found.length === 1) return found[0];
      if (Date.now() > deadline) throw new Error(`Expected one element for ${xpath}, found ${found.length}`);
      await new Promise((r) => setTimeout(r, 100));
    }
  }

  // A property of the first element at the XPath, read in the page.
  property(xpath: string, name: string): Promise<unknown> {
    return this.session.execute(
      `return document.evaluate(arguments[0], document, null, XPathResult.FIRST_ORDERED_NODE_TYPE, null).singleNodeValue[arguments[1]]`,
      xpath,
      name,
    );
  }

  async click(xpath: string): Promise<void> {
    await this.session.click(await this.find(xpath));
  }

  // Replaces what the field holds by typing, as a user selecting all and typing over it.
  // (Clearing first would not do: a field may show a default again once emptied.)
  async typeInto(xpath: string, text: string): Promise<void> {
    await this.session.sendKeys(await this.find(xpath), SELECT_ALL + text);
  }

  // Whether the element is drawn at all (hidden by display, visibility or a closed panel).
  async isShown(xpath: string): Promise<boolean> {
    return this.session.execute<boolean>(
      `const node = document.evaluate(arguments[0], document, null, XPathResult.FIRST_ORDERED_NODE_TYPE, null).singleNodeValue;
       return !!node && node.getClientRects().length > 0 && getComputedStyle(node).visibility !== "hidden";`,
      xpath,
    );
  }

  async waitForText(text: string, timeoutMs = 10_000): Promise<void> {
    await this.session.waitFor(`return document.body.innerText.includes(${JSON.stringify(text)})`, `the text ${text}`, timeoutMs);
  }

  // The toast on screen, or, when a later one (a badge unlocked by the same action) took
  // its place at once, its entry in the notification list made since the wait began.
  async waitForToast(text: string, timeoutMs = 10_000): Promise<void> {
    const since = Date.now() - 1_000;
    const deadline = Date.now() + timeoutMs;
    for (;;) {
      const shown = await this.session.execute<boolean>(
        `return !!document.querySelector("[role=status][data-toast-type][aria-hidden=false]")?.innerText.includes(arguments[0])`,
        text,
      );
      if (shown || (await this.notifiedSince(text, since))) return;
      if (Date.now() > deadline) throw new Error(`Timed out waiting for the toast ${text}`);
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  }

  private async notifiedSince(text: string, since: number): Promise<boolean> {
    const entries = ((await this.readRecord("notifications")) ?? []) as Array<{ message?: string; date?: string }>;
    return entries.some((entry) => entry.message?.includes(text) && Date.parse(entry.date ?? "") >= since);
  }

  async waitForMainLayout(): Promise<void> {
    await this.find(navigation("Main"), 20_000);
  }

  async goTo(label: string): Promise<void> {
    const item = button(label, navigation("Main"));
    await this.find(item);
    if (!(await this.isShown(item)) && (await this.isShown(button("Open menu")))) await this.click(button("Open menu"));
    await this.click(item);
  }

  async logFood(name: string, grams: number, { mealType }: LogFoodOptions = {}): Promise<void> {
    if ((await this.session.findByXPath(LOG_VIEW)).length === 0) await this.goTo("Log Food");
    await this.find(LOG_VIEW);
    if (mealType !== undefined) await this.click(`(${byLabel("For:", LOG_VIEW)})/option[normalize-space()=${literal(mealType)}]`);
    await this.typeInto(byPlaceholder("Search for food by name...", LOG_VIEW), name);
    await this.click(button("Search", LOG_VIEW));
    const results = `${LOG_VIEW}//ul[@aria-label='Search Results']`;
    await this.typeInto(`${results}//input[@aria-label=${literal(`Grams of ${name}`)}]`, String(grams));
    await this.click(button(`Add ${name}`, results));
    await this.waitForToast(loggedFoodToast(name, grams));
  }

  async openSettings(section: string): Promise<void> {
    await this.goTo("Settings");
    await this.find(SETTINGS_VIEW);
    const choice = button(section, navigation("Settings sections"));
    await this.click(choice);
    await this.find(`${choice}[@aria-current='page']`);
  }

  // Every stored row as the durable store holds it, once the page's pending writes landed.
  async storedRows(): Promise<StoredRows> {
    const loaded = await this.app.bridge<{ entries: Record<string, string> }>("store.load", {});
    if (!loaded.ok) throw new Error(`store.load failed: ${JSON.stringify(loaded.error)}`);
    return loaded.ok.entries;
  }

  async readRecord(key: string): Promise<unknown> {
    return recordFromRows(key, await this.storedRows());
  }
}
