import { describe, expect, it } from "vitest";
import { httpRefusal } from "./httpTargets";

describe("httpRefusal", () => {
  it.each([
    "https://world.openfoodfacts.org/api/v0/product/1.json",
    "http://127.0.0.1:8080/x",
    "http://localhost/",
    "http://evil.example@127.0.0.1/",
  ])("allows %s", (url) => {
    expect(httpRefusal(url)).toBeNull();
  });

  it.each([
    "http://example.com/",
    "http://127.0.0.1@evil.example/",
    "http://localhost.evil.example/",
    "ftp://example.com/",
    "file:///etc/passwd",
    "/relative",
    "",
  ])("refuses %s", (url) => {
    expect(httpRefusal(url)).not.toBeNull();
  });
});
