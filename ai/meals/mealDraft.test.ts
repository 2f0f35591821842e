import { describe, expect, it } from "vitest";
import { mealFromDraft, restaurantDraft, restaurantMealName, smartAddDraft } from "./mealDraft";

describe("restaurantMealName", () => {
  const thirty = "Goulash with bread and sour cre";
  it.each([
    ["", "Meal from Image (AI Est.)"],
    ["   ", "Meal from Image (AI Est.)"],
    ["Goulash", "Goulash (AI Est.)"],
    [thirty.slice(0, 30), `${thirty.slice(0, 30)} (AI Est.)`],
    [thirty, `${thirty.slice(0, 30)}... (AI Est.)`],
  ])("%j → %j", (description, name) => {
    expect(restaurantMealName(description)).toBe(name);
  });
});

describe("restaurantDraft", () => {
  it.each([
    ["Calories: 512.6, Protein: 20.4g, Carbs: 60g, Fat: 18.5g", { calories: "513", protein: "20", carbs: "60", fat: "19" }],
    ["Calories: 1,250, Protein: 40g", { calories: "1250", protein: "40", carbs: "0", fat: "0" }],
    ["kcal: 299.5", { calories: "300", protein: "0", carbs: "0", fat: "0" }],
  ])("rounds %j", (reply, figures) => {
    expect(restaurantDraft(reply, "Goulash")).toEqual({ name: "Goulash (AI Est.)", ...figures });
  });

  it("rejects a reply without calories", () => {
    expect(restaurantDraft("Protein: 20g, Carbs: 60g", "Goulash")).toBeNull();
  });
});

describe("smartAddDraft", () => {
  it.each([
    [
      "JSON numbers, unrounded",
      '{"name":"Oatmeal","calories":512.6,"protein":20.4,"carbs":60,"fat":18.5}',
      { name: "Oatmeal", calories: "512.6", protein: "20.4", carbs: "60", fat: "18.5" },
    ],
    [
      "a fenced reply",
      '```json\n{"name":"Salad","calories":320,"protein":12,"carbs":10,"fat":25}\n```',
      { name: "Salad", calories: "320", protein: "12", carbs: "10", fat: "25" },
    ],
    ["no name", '{"calories":200}', { name: "AI Estimated Meal", calories: "200", protein: "0", carbs: "0", fat: "0" }],
    ["an empty name", '{"name":"","calories":200,"fat":"x"}', { name: "AI Estimated Meal", calories: "200", protein: "0", carbs: "0", fat: "0" }],
    ["figures sent as text", '{"name":"Soup","calories":"180","protein":"7.5"}', { name: "Soup", calories: "180", protein: "7.5", carbs: "0", fat: "0" }],
  ])("reads %s", (_, reply, draft) => {
    expect(smartAddDraft(reply)).toEqual(draft);
  });

  it.each([
    ["calories 0", '{"name":"Water","calories":0}'],
    ["no calories", '{"name":"Water","protein":3}'],
    ["calories that are no number", '{"name":"Water","calories":"lots"}'],
    ["text that is no JSON", "Calories: 300"],
    ["a list", '[{"calories":300}]'],
    ["a bare number", "300"],
    ["null", "null"],
  ])("rejects %s", (_, reply) => {
    expect(smartAddDraft(reply)).toBeNull();
  });
});

describe("mealFromDraft", () => {
  const draft = { name: `Fish & "Chips"`, calories: "650", protein: "", carbs: "abc", fat: "31.5" };

  it("escapes the name and turns the boxes into numbers (empty or no number → 0)", () => {
    expect(mealFromDraft(draft, "Lunch", "AI Restaurant", { restaurant: "The <Anchor>" }, () => 7.25)).toEqual({
      id: 7.25,
      name: "Fish &amp; &quot;Chips&quot;",
      calories: 650,
      protein: 0,
      carbs: 0,
      fat: 31.5,
      mealType: "Lunch",
      source: "AI Restaurant",
      restaurant: "The <Anchor>",
    });
  });

  it("has no restaurant field for Smart Add, and a fresh id each time", () => {
    const first = mealFromDraft(draft, "Snacks", "AI Smart Add");
    const second = mealFromDraft(draft, "Snacks", "AI Smart Add");
    expect("restaurant" in first).toBe(false);
    expect(first.source).toBe("AI Smart Add");
    expect(first.id).not.toBe(second.id);
    expect(Math.floor(first.id)).toBeLessThanOrEqual(Date.now());
  });
});
