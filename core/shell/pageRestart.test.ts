// @vitest-environment jsdom
import { afterEach, describe, expect, it } from "vitest";
import { restartNotice, takeRestartNotice } from "./pageRestart";

describe("restartNotice", () => {
  it.each([
    ["#restarted=crashed", "Fenruda's page stopped unexpectedly and was reloaded. Nothing you saved is lost."],
    ["#restarted=memory", "Fenruda's page ran out of memory and was reloaded. Nothing you saved is lost."],
    ["", null],
    ["#restarted=", null],
    ["#restarted=crashed&x", null],
    ["#constructor", null],
    ["#toString", null],
  ])("reads %j", (hash, notice) => {
    expect(restartNotice(hash)).toBe(notice);
  });
});

describe("takeRestartNotice", () => {
  afterEach(() => window.history.replaceState(null, "", "/"));

  it("gives the notice once and leaves the rest of the address as it was", () => {
    window.history.replaceState({ kept: true }, "", "/index.html?a=1#restarted=crashed");
    expect(takeRestartNotice()).toMatch(/stopped unexpectedly/);
    expect(window.location.hash).toBe("");
    expect(window.location.pathname + window.location.search).toBe("/index.html?a=1");
    expect(window.history.state).toEqual({ kept: true });
    expect(takeRestartNotice()).toBeNull();
  });

  it("leaves an address without the mark alone", () => {
    window.history.replaceState(null, "", "/index.html#other");
    expect(takeRestartNotice()).toBeNull();
    expect(window.location.hash).toBe("#other");
  });
});
