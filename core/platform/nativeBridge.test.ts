import { describe, expect, it } from "vitest";
import { BridgeError } from "./commands";
import { exposeToAutomation, NativeBridge, type MessageHandler } from "./nativeBridge";

// A handler that answers each request when the test says so.
function controllableHandler() {
  const pending: Array<{ message: { id: number; cmd: string; args: unknown }; answer: (reply: unknown) => void }> = [];
  const handler: MessageHandler = {
    postMessage: (message) => new Promise((resolve) => pending.push({ message: message as never, answer: resolve })),
  };
  return { handler, pending };
}

describe("NativeBridge", () => {
  it("sends the envelope and resolves with the ok value", async () => {
    const { handler, pending } = controllableHandler();
    const bridge = new NativeBridge(handler);
    const reply = bridge.send("greet", { name: "Ada" });
    expect(pending[0].message).toEqual({ id: 1, cmd: "greet", args: { name: "Ada" } });
    pending[0].answer({ id: 1, ok: "Hello, Ada!" });
    await expect(reply).resolves.toBe("Hello, Ada!");
  });

  it.each([
    ["an error reply", { id: 1, error: { type: "store", message: "disk full" } }, "store"],
    ["a reply to another request", { id: 99, ok: null }, "transport"],
    ["a reply that is not an object", "nope", "transport"],
  ])("rejects %s with a BridgeError", async (_label, answer, type) => {
    const { handler, pending } = controllableHandler();
    const reply = new NativeBridge(handler).send("store.clear", {});
    pending[0].answer(answer);
    await expect(reply).rejects.toMatchObject({ name: "BridgeError", type });
  });

  it("flush waits for every request in flight, including failed ones", async () => {
    const { handler, pending } = controllableHandler();
    const bridge = new NativeBridge(handler);
    bridge.send("store.set", { key: "a", value: "1" }).catch(() => {});
    bridge.send("store.set", { key: "b", value: "2" }).catch(() => {});
    let flushed = false;
    const flushing = bridge.flush().then(() => (flushed = true));
    pending[0].answer({ id: 1, ok: null });
    await Promise.resolve();
    expect(flushed).toBe(false);
    pending[1].answer({ id: 2, error: { type: "store", message: "x" } });
    await flushing;
    expect(flushed).toBe(true);
  });

  // WebKit would never answer these, or crash while serialising them.
  it.each([
    ["a function", { key: "a", value: (() => "x") as unknown as string }, "a function at args.value"],
    ["a symbol", { key: Symbol("k") as unknown as string, value: "x" }, "a symbol at args.key"],
    ["deep nesting", { key: "a", value: JSON.parse("[".repeat(30_000) + "]".repeat(30_000)) as string }, "nested deeper than 64 levels"],
  ])("refuses %s at once, without posting it", async (_label, args, problem) => {
    const { handler, pending } = controllableHandler();
    const bridge = new NativeBridge(handler);
    const reply = bridge.send("store.set", args);
    await expect(reply).rejects.toMatchObject({ name: "BridgeError", type: "bad_request", message: expect.stringContaining(problem) });
    expect(pending).toHaveLength(0);
    await bridge.flush();
  });

  it("turns a failing transport into a BridgeError", async () => {
    const bridge = new NativeBridge({ postMessage: () => Promise.reject(new Error("gone")) });
    await expect(bridge.send("greet", { name: "x" })).rejects.toBeInstanceOf(BridgeError);
  });

  it.each([
    [true, true],
    [false, false],
    [undefined, false],
  ])("gives a WebDriver session a way to send (webdriver: %s)", async (webdriver, exposed) => {
    const { handler, pending } = controllableHandler();
    const win = { navigator: { webdriver } } as unknown as Window;
    exposeToAutomation(new NativeBridge(handler), win);
    expect(typeof win.__fenrudaSend).toBe(exposed ? "function" : "undefined");
    if (!win.__fenrudaSend) return;
    const reply = win.__fenrudaSend("greet", { name: "Ada" });
    expect(pending[0].message).toEqual({ id: 1, cmd: "greet", args: { name: "Ada" } });
    pending[0].answer({ id: 1, ok: "Hello, Ada!" });
    await expect(reply).resolves.toBe("Hello, Ada!");
  });
});
