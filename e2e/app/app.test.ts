import { randomBytes } from "node:crypto";
import { mkdirSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { afterEach, describe, expect, it } from "vitest";
import { recordKeys } from "../../core/records/schema";
import { recordsKeptWhole } from "../support/storedRecords";
import { FenrudaApp, storedKeys } from "./fenrudaApp";
import { TestProfile } from "./profile";
import { eventually } from "../support/eventually";

let profile: TestProfile;
let app: FenrudaApp | null = null;

async function start(): Promise<FenrudaApp> {
  app = await FenrudaApp.launch(profile);
  return app;
}

async function stop(): Promise<void> {
  await app?.close();
  app = null;
}

const pageText = "document.body.innerText";

afterEach(async () => {
  await stop();
  profile?.remove();
});

describe("the real window", () => {
  it("loads the compiled-in UI and writes every record at first start", async () => {
    profile = new TestProfile();
    const { session } = await start();
    expect(await session.url()).toMatch(/^fenruda:\/\/app\//);
    expect(await session.execute("return document.title")).toBe("Fenruda");
    // Records kept by day have no row until a day is written.
    const wholeKeys = recordsKeptWhole(recordKeys);
    const keys = await eventually(() => storedKeys(profile.databasePath), (k) => k.length >= wholeKeys.length, "every key");
    expect(keys).toEqual(wholeKeys);
  });

  it("answers bridge commands, and refuses unknown ones", async () => {
    profile = new TestProfile();
    await start();
    const greeting = await app!.bridge<string>("greet", { name: "Tester" });
    expect(greeting.ok).toMatch(/^Hello, Tester! \S/);
    expect((await app!.bridge("no.such.command", {})).error?.type).toBe("unknown_command");
    expect((await app!.bridge("store.set", { key: 7 })).error?.type).toBe("bad_request");
  });

  it("serves the entry document for deep links", async () => {
    profile = new TestProfile();
    const { session } = await start();
    const body = await session.executeAsync<string>(
      `fetch("fenruda://app/reports/deep/link?x=1").then((r) => r.text()).then(arguments[0], (e) => arguments[0]("failed " + e));`,
    );
    expect(body).toContain('<div id="root">');
  });
});

describe("outside links", () => {
  async function clickLink(href: string, target: string | null): Promise<void> {
    const { session } = app!;
    await session.execute(
      `const a = document.createElement("a");
       a.href = arguments[0]; a.textContent = "test link"; a.id = "test-link";
       if (arguments[1]) a.target = arguments[1];
       Object.assign(a.style, { position: "fixed", top: "300px", left: "400px", zIndex: 99999, padding: "8px", background: "white" });
       document.body.appendChild(a);`,
      href,
      target,
    );
    const [link] = await session.findByXPath("//a[@id='test-link']");
    await session.click(link);
    await session.execute(`document.getElementById("test-link").remove()`);
  }

  it("hands a _blank https link to the system and stays on the app", async () => {
    profile = new TestProfile();
    const { session } = await start();
    await clickLink("https://example.org/get-key", "_blank");
    await eventually(() => profile.openedUrls(), (urls) => urls.length > 0, "the opener");
    expect(profile.openedUrls()).toEqual(["https://example.org/get-key"]);
    expect(await session.url()).toMatch(/^fenruda:\/\/app\//);
  });

  it("keeps other protocols and same-origin links away from the system", async () => {
    profile = new TestProfile();
    const { session } = await start();
    await clickLink("file:///etc/passwd", "_blank");
    await clickLink("fenruda://app/settings", "_blank");
    await clickLink("https://example.org/marker", "_blank");
    await eventually(() => profile.openedUrls(), (urls) => urls.length > 0, "the marker link");
    expect(profile.openedUrls()).toEqual(["https://example.org/marker"]);
    expect(await session.url()).toMatch(/^fenruda:\/\/app\//);
  });
});

describe("durability", () => {
  it("a change made just before closing the window is kept", async () => {
    profile = new TestProfile();
    const { session } = await start();
    await session.waitFor(`return !${pageText}.includes("Loading Fenruda...")`, "the main layout");
    // Coming back online shows a toast and records it: a change the page makes itself.
    await session.execute(`window.dispatchEvent(new Event("online"))`);
    await app!.closeWindow();
    await stop();
    await start();
    const loaded = await app!.bridge<{ entries: Record<string, string> }>("store.load", {});
    expect(atob(loaded.ok!.entries.notifications)).toContain("You are back online!");
  });

  // The host answers only once the change is on disk, so a kill straight after the
  // reply loses nothing; a reply sent before the commit would fail here.
  it.each([
    { cmd: "store.set", args: { key: "durabilityProbe", value: "kept" }, expected: { durabilityProbe: "kept", durabilityGone: "old" } },
    {
      cmd: "store.commit",
      args: { set: { durabilityProbe: "kept", "durabilityDay/2025-03-05": "e30=" }, remove: ["durabilityGone"] },
      expected: { durabilityProbe: "kept", "durabilityDay/2025-03-05": "e30=", durabilityGone: null },
    },
  ])("a write by $cmd survives SIGKILL right after its reply", async ({ cmd, args, expected }) => {
    profile = new TestProfile();
    await start();
    expect((await app!.bridge("store.set", { key: "durabilityGone", value: "old" })).error).toBeUndefined();
    const pid = app!.pid();
    expect(pid).not.toBeNull();
    const written = await app!.bridge(cmd, args);
    process.kill(pid!, "SIGKILL");
    expect(written.error).toBeUndefined();
    expect(written).toMatchObject({ ok: null });
    await stop();
    await start();
    const loaded = await app!.bridge<{ entries: Record<string, string> }>("store.load", {});
    const kept = Object.fromEntries(Object.keys(expected).map((key) => [key, loaded.ok?.entries[key] ?? null]));
    expect(kept).toEqual(expected);
  });

  it("keeps an unreadable database aside, starts empty and tells the user", async () => {
    profile = new TestProfile();
    mkdirSync(profile.appDataDir, { recursive: true });
    const garbage = randomBytes(8192);
    writeFileSync(profile.databasePath, garbage);
    const { session } = await start();
    const kept = readdirSync(profile.appDataDir).filter((name) => name.startsWith("fenruda.db.unreadable-"));
    expect(kept).toHaveLength(1);
    expect(readFileSync(join(profile.appDataDir, kept[0])).equals(garbage)).toBe(true);
    await session.waitFor(`return ${pageText}.includes("could not be read")`, "the error toast");
    // The toast's list entry is a change made by the page; it must be there after a restart.
    await stop();
    await start();
    const loaded = await app!.bridge<{ entries: Record<string, string> }>("store.load", {});
    expect(Object.keys(loaded.ok!.entries)).toEqual(expect.arrayContaining(recordsKeptWhole(recordKeys)));
    expect(atob(loaded.ok!.entries.notifications)).toContain(kept[0]);
  });
});
