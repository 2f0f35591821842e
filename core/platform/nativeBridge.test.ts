import { describe, expect, it } from "vitest";
import { BridgeError } from "./commands";
import { NativeBridge, type MessageHandler } from "./nativeBridge";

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

  it("turns a failing transport into a BridgeError", async () => {
    const bridge = new NativeBridge({ postMessage: () => Promise.reject(new Error("gone")) });
    await expect(bridge.send("greet", { name: "x" })).rejects.toBeInstanceOf(BridgeError);
  });
});
