import { createHash } from "node:crypto";
import { spawnSync } from "node:child_process";
import { afterEach, expect, it } from "vitest";
import { pngImage } from "./pngImage";
import { encodeStoredText } from "../support/storedRecords";
import { FenrudaApp } from "./fenrudaApp";
import { TestProfile } from "./profile";

let profile: TestProfile;
let app: FenrudaApp | null = null;

afterEach(async () => {
  await app?.close();
  app = null;
  profile?.remove();
});

const sha256 = (bytes: Buffer) => createHash("sha256").update(bytes).digest("hex");

// Every stored picture's hash with the SHA-256 of its bytes, straight from the file.
function storedPictures(databasePath: string): Map<string, string> {
  const out = spawnSync("sqlite3", [databasePath, "SELECT hash, hex(bytes) FROM pictures ORDER BY hash;"], { encoding: "utf8", maxBuffer: 1 << 28 });
  if (out.status !== 0) throw new Error(`sqlite3 failed: ${out.stderr}`);
  return new Map(
    out.stdout
      .split("\n")
      .filter(Boolean)
      .map((line) => {
        const [hash, hex] = line.split("|");
        return [hash!, sha256(Buffer.from(hex!, "hex"))];
      }),
  );
}

// Twenty different photos of a few hundred kilobytes each (noise compresses badly).
const photos = Array.from({ length: 20 }, (_, n) =>
  pngImage(400 + n, 300, (x, y) => [(x * 7 + y * 13 + n * 31) & 255, (x * y + n) & 255, (x ^ y ^ (n * 17)) & 255]),
);

it("twenty photos survive a SIGKILL byte for byte, and the page shows them from the app's origin", async () => {
  profile = new TestProfile();
  app = await FenrudaApp.launch(profile);
  const hashes: string[] = [];
  for (const bytes of photos) {
    const put = await app.bridge<{ hash: string }>("pictures.put", { mime: "image/png", base64: bytes.toString("base64") });
    expect(put.error).toBeUndefined();
    hashes.push(put.ok!.hash);
  }
  expect(hashes).toEqual(photos.map(sha256));
  const record = hashes.map((hash, n) => ({ id: 1_700_000_000_000 + n + 0.5, date: "2025-03-05", url: `picture:${hash}` }));
  expect((await app.bridge("store.set", { key: "progressPhotos", value: encodeStoredText(record) })).error).toBeUndefined();

  // No chance to flush or close: whatever was answered must already be on disk.
  process.kill(app.pid()!, "SIGKILL");
  await app.close();
  app = await FenrudaApp.launch(profile);

  expect(await app.screen.readRecord("progressPhotos")).toEqual(record);
  const stored = storedPictures(profile.databasePath);
  expect([...stored.keys()]).toEqual([...hashes].sort());
  for (const [hash, digest] of stored) expect(digest).toBe(hash);

  // The full picture and its thumbnail, as an <img> and a fetch on the page see them.
  const shown = await app.session.executeAsync<{ full: number[]; thumb: number[]; fetched: number }>(
    `const [hash, done] = arguments;
     const load = (src) => new Promise((ok, fail) => {
       const img = new Image();
       img.onload = () => ok([img.naturalWidth, img.naturalHeight]);
       img.onerror = () => fail(new Error("not shown: " + src));
       img.src = src;
     });
     Promise.all([load("/pictures/" + hash), load("/pictures/" + hash + "?size=thumb"),
                  fetch("/pictures/" + hash).then((r) => r.arrayBuffer()).then((b) => b.byteLength)])
       .then(([full, thumb, fetched]) => done({ full, thumb, fetched }), (e) => done({ error: String(e) }));`,
    hashes[19],
  );
  expect(shown).toEqual({ full: [419, 300], thumb: [320, 229], fetched: photos[19]!.length });
  // Thumbnails are made after each put answers; those the kill cut short are made at the next start.
  const madeThumbnails = () =>
    spawnSync("sqlite3", [profile.databasePath, "SELECT count(*) FROM pictures WHERE length(thumbnail) > 0;"], { encoding: "utf8" }).stdout.trim();
  await expect.poll(madeThumbnails, { timeout: 10_000 }).toBe("20");
});

it("a path under /pictures/ that is not a stored picture does not load", async () => {
  profile = new TestProfile();
  app = await FenrudaApp.launch(profile);
  const results = await app.session.executeAsync<string[]>(
    `const done = arguments[0];
     const load = (src) => new Promise((ok) => { const img = new Image(); img.onload = () => ok("shown"); img.onerror = () => ok("failed"); img.src = src; });
     Promise.all(["/pictures/" + "0".repeat(64), "/pictures/..%2Ffenruda.db", "/pictures/abc?size=thumb"].map(load)).then(done);`,
  );
  expect(results).toEqual(["failed", "failed", "failed"]);
});
