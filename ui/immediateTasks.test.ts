import { describe, expect, it, vi } from "vitest";
import { createImmediateTasks, type MessageTarget } from "./immediateTasks";

// A window whose posts arrive as a later task, from itself, as a browser delivers them.
class PostingWindow extends EventTarget {
  postMessage(data: unknown): void {
    setTimeout(() => this.deliver(data, this));
  }

  deliver(data: unknown, source: unknown): void {
    this.dispatchEvent(Object.assign(new Event("message"), { data, source }));
  }
}

const settle = () => new Promise((resolve) => setTimeout(resolve, 20));

function setUp() {
  const target = new PostingWindow();
  return { target, runTask: createImmediateTasks(target as unknown as MessageTarget) };
}

describe("createImmediateTasks", () => {
  it("runs each task once, in the order given, after the current task", async () => {
    const { runTask } = setUp();
    const ran: string[] = [];
    runTask(() => ran.push("first"));
    runTask(() => ran.push("second"));
    ran.push("caller");
    await settle();
    expect(ran).toEqual(["caller", "first", "second"]);
  });

  it("keeps its messages from the page's other listeners, and leaves theirs alone", async () => {
    const { target, runTask } = setUp();
    const heard = vi.fn();
    target.addEventListener("message", heard);
    runTask(() => {});
    target.postMessage("someone else's");
    await settle();
    expect(heard.mock.calls.map(([event]) => (event as MessageEvent).data)).toEqual(["someone else's"]);
  });

  it("runs nothing for its text posted by another window", async () => {
    const { target, runTask } = setUp();
    const ran = vi.fn();
    runTask(ran);
    target.deliver("fenruda:immediate-task", {});
    expect(ran).not.toHaveBeenCalled();
    await settle();
    expect(ran).toHaveBeenCalledTimes(1);
  });
});
