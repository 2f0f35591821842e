import { describe, expect, it } from "vitest";
import { parseJsonReply, parseLabelledNutrition } from "./replyParsers";

describe("parseLabelledNutrition", () => {
  it.each([
    ["Calories: 1,250, Protein: 40g", { calories: 1250, protein: 40, carbs: 0, fat: 0, cost: 0 }],
    ["kcal: 300", { calories: 300, protein: 0, carbs: 0, fat: 0, cost: 0 }],
    ["Total Calories: 500", { calories: 500, protein: 0, carbs: 0, fat: 0, cost: 0 }],
    [
      "CALORIES:612.5\nprotein:\t31.25 g\nCarbohydrates: 70\nFat: 20.5\nCost: 4.75",
      { calories: 612.5, protein: 31.25, carbs: 70, fat: 20.5, cost: 4.75 },
    ],
    ["Carbs: 12 Calories: 100 Calories: 900 carbs: 50", { calories: 100, protein: 0, carbs: 12, fat: 0, cost: 0 }],
    ["kcal: 80 then Calories: 90", { calories: 80, protein: 0, carbs: 0, fat: 0, cost: 0 }],
  ])("reads %j", (text, figures) => {
    expect(parseLabelledNutrition(text)).toEqual(figures);
  });

  it.each([
    ["protein only", "Protein: 40g, Carbs: 10g"],
    ["a space before the colon", "Calories : 500"],
    ["no number after the label", "Calories: about five hundred"],
    ["nothing", ""],
  ])("rejects %s", (_label, text) => {
    expect(parseLabelledNutrition(text)).toBeNull();
  });
});

describe("parseJsonReply", () => {
  const object = { name: "Oats", calories: 150 };

  it.each([
    ["bare", JSON.stringify(object)],
    ["fenced as json", "```json\n" + JSON.stringify(object) + "\n```"],
    ["in a plain fence with blanks", "  ```\n" + JSON.stringify(object) + "\n```  \n"],
  ])("parses a %s object", (_label, text) => {
    expect(parseJsonReply(text)).toEqual(object);
  });

  it.each([
    ["prose around the object", 'Here you go: {"a":1}'],
    ["an empty reply", "```json\n```"],
  ])("throws for %s", (_label, text) => {
    expect(() => parseJsonReply(text)).toThrow(SyntaxError);
  });
});
