import { describe, expect, it } from "vitest";
import type { HttpRequest, HttpResponse } from "../../core/platform";
import { entryFromProduct, lookupBarcode, productUrl } from "./barcodeLookup";

const BASE = "https://world.openfoodfacts.org";

describe("productUrl", () => {
  it.each([
    ["5901234123457", "/api/v0/product/5901234123457.json"],
    ["../x", "/api/v0/product/..%2Fx.json"],
    ["../../../etc/passwd", "/api/v0/product/..%2F..%2F..%2Fetc%2Fpasswd.json"],
    ["1?fields=all#x", "/api/v0/product/1%3Ffields%3Dall%23x.json"],
    ["%2e%2e", "/api/v0/product/%252e%252e.json"],
    ["..", "/api/v0/product/...json"],
  ])("keeps %j inside the product path", (code, path) => {
    const url = new URL(productUrl(BASE, code));
    expect(url.origin).toBe(BASE);
    expect(url.pathname).toBe(path);
    expect(url.search).toBe("");
  });

  it("joins a base with a trailing slash or a path prefix", () => {
    expect(productUrl("http://127.0.0.1:9000/off/", "1")).toBe("http://127.0.0.1:9000/off/api/v0/product/1.json");
  });
});

describe("entryFromProduct", () => {
  const product = (nutriments: unknown, extra: object = {}) => ({ status: 1, product: { product_name: "Oat Drink", nutriments, ...extra } });

  it("reads the values per 100 g as delivered", () => {
    const reply = product({ "energy-kcal_100g": 46.5, proteins_100g: 1.04, carbohydrates_100g: 6.7, fat_100g: 1.5 });
    expect(entryFromProduct(reply, "7394376616228", "Breakfast", 1700000000000)).toEqual({
      id: 1700000000000,
      name: "Oat Drink (100g)",
      calories: 47,
      protein: 1.04,
      carbs: 6.7,
      fat: 1.5,
      mealType: "Breakfast",
      source: "OpenFoodFacts",
    });
  });

  it.each([
    ["only kilojoules", { energy_100g: 1046 }, 250],
    ["zero kcal beside kilojoules", { "energy-kcal_100g": 0, energy_100g: 1046 }, 250],
    ["text numbers", { "energy-kcal_100g": "99.6" }, 100],
    ["no energy at all", {}, 0],
  ])("calories from %s", (_, nutriments, calories) => {
    expect(entryFromProduct(product(nutriments), "1", "Lunch", 1)?.calories).toBe(calories);
  });

  it.each([
    ["missing nutriments and name", { status: 1, product: {} }],
    ["an empty name", { status: 1, product: { product_name: "" } }],
  ])("names the code for %s, with zero values", (_, reply) => {
    expect(entryFromProduct(reply, "400", "Lunch", 1)).toMatchObject({ name: "EAN: 400 (100g)", calories: 0, protein: 0, carbs: 0, fat: 0 });
  });

  it.each([
    ["status 0", { status: 0, status_verbose: "product not found" }],
    ["status 1 without a product", { status: 1 }],
    ["status as text", { status: "1", product: {} }],
    ["a list", []],
    ["null", null],
  ])("finds no product in %s", (_, reply) => {
    expect(entryFromProduct(reply, "1", "Lunch", 1)).toBeNull();
  });
});

describe("lookupBarcode", () => {
  const answering = (response: HttpResponse | Error) => {
    const requests: HttpRequest[] = [];
    const http = async (request: HttpRequest) => {
      requests.push(request);
      if (response instanceof Error) throw response;
      return response;
    };
    return { requests, http };
  };

  it("asks with the app's User-Agent and gives the entry", async () => {
    const { requests, http } = answering({ status: 200, headers: {}, body: '{"status":1,"product":{"product_name":"Tea"}}' });
    const outcome = await lookupBarcode("../x", "Snacks", "http://127.0.0.1:1234", http, () => 5);
    expect(requests).toEqual([
      {
        method: "GET",
        url: "http://127.0.0.1:1234/api/v0/product/..%2Fx.json",
        headers: { "User-Agent": "Fenruda/3.0.0 (support@fenruda.app)" },
      },
    ]);
    expect(outcome).toEqual({ kind: "found", entry: expect.objectContaining({ id: 5, name: "Tea (100g)", mealType: "Snacks" }) });
  });

  it.each([
    ["a reply that is not JSON", { status: 200, headers: {}, body: "<html>busy</html>" }, "failed"],
    ["an HTTP error", { status: 503, headers: {}, body: '{"status":1,"product":{}}' }, "failed"],
    ["no network", new Error("network down"), "failed"],
    ["an unknown product", { status: 200, headers: {}, body: '{"status":0}' }, "notFound"],
    ["an unknown product answered with 404", { status: 404, headers: {}, body: '{"status":0}' }, "failed"],
  ])("reports %s", async (_, response, kind) => {
    const { http } = answering(response);
    expect((await lookupBarcode("1", "Lunch", BASE, http)).kind).toBe(kind);
  });
});
