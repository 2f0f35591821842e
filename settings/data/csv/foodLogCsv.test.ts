import { describe, expect, it } from "vitest";
import type { LogData, MealEntry } from "../../../core/records/foodLog";
import { countLoggedFoods, foodLogCsv } from "./foodLogCsv";

const HEADER = "Date,Meal type,Name,Amount (g),Calories (kcal),Protein (g),Carbs (g),Fat (g),Sugar (g),Fiber (g),Sodium (mg),Cost (€)";

const meal = (fields: Partial<MealEntry>): MealEntry => ({ id: 1, name: "Soup", calories: 300, protein: 10, carbs: 30, fat: 10, mealType: "Lunch", ...fields });
const day = (...meals: MealEntry[]) => ({ meals, water: 0, lastWaterLogTime: null });

// The file's records as a spreadsheet reads them: RFC 4180, read independently of the writer.
function parseCsv(text: string): string[][] {
  const rows: string[][] = [];
  let row: string[] = [];
  let field = "";
  let quoted = false;
  const endField = () => {
    row.push(field);
    field = "";
  };
  for (let i = 0; i < text.length; i++) {
    const ch = text[i];
    if (quoted) {
      if (ch === '"' && text[i + 1] === '"') {
        field += '"';
        i++;
      } else if (ch === '"') quoted = false;
      else field += ch;
    } else if (ch === '"') quoted = true;
    else if (ch === ",") endField();
    else if (ch === "\r" && text[i + 1] === "\n") {
      endField();
      rows.push(row);
      row = [];
      i++;
    } else field += ch;
  }
  if (field !== "" || row.length > 0) throw new Error(`The last record has no line end: ${JSON.stringify(row)}`);
  return rows;
}

const lines = (csv: string) => csv.slice(1).split("\r\n");

describe("the food log as CSV", () => {
  it("starts with a byte order mark and the header, and ends every line with CRLF", () => {
    const csv = foodLogCsv({ "2024-06-03": day(meal({})) });
    expect(csv.startsWith(`\uFEFF${HEADER}\r\n`)).toBe(true);
    expect(csv.endsWith("\r\n")).toBe(true);
    expect(csv.replace(/\r\n/g, "")).not.toMatch(/[\r\n]/);
  });

  it("writes every field of a weighed entry", () => {
    const apple = meal({ name: "Apple (91g)", mealType: "Snacks", amount: 91, calories: 48, protein: 0.3, carbs: 12.5, fat: 0.2, sugar: 9.5, fiber: 2.2, sodium: 1, cost: 0.25, source: "OpenFoods" });
    expect(lines(foodLogCsv({ "2024-06-03": day(apple) }))[1]).toBe("2024-06-03,Snacks,Apple (91g),91,48,0.3,12.5,0.2,9.5,2.2,1,0.25");
  });

  it("lists the days in date order and each day's foods in the order they were logged", () => {
    const log: LogData = {
      "2024-06-10": day(meal({ name: "Late" })),
      "2024-05-31": day(meal({ name: "First" }), meal({ id: 2, name: "Second" })),
      "2024-06-01": { water: 3 },
      "2024-06-02": day(),
      "2024-06-03": day(meal({ name: "Third" })),
    };
    expect(parseCsv(foodLogCsv(log).slice(1)).slice(1).map((row) => [row[0], row[2]])).toEqual([
      ["2024-05-31", "First"],
      ["2024-05-31", "Second"],
      ["2024-06-03", "Third"],
      ["2024-06-10", "Late"],
    ]);
  });

  // Stored name, the field as written, the cell as a spreadsheet shows it.
  it.each([
    ["a comma", "Fish, chips", '"Fish, chips"', "Fish, chips"],
    ["quotes", 'Say "cheese"', '"Say ""cheese"""', 'Say "cheese"'],
    ["a line break", "Soup\nof the day", '"Soup\nof the day"', "Soup\nof the day"],
    ["a carriage return", "Soup\r\nof the day", '"Soup\r\nof the day"', "Soup\r\nof the day"],
    ["escaped characters, decoded once", "Fish &amp; Chips &lt;3 &amp;amp;", "Fish & Chips <3 &amp;", "Fish & Chips <3 &amp;"],
    ["an escaped quote and comma", "&quot;Mac&quot;, cheese", '"""Mac"", cheese"', '"Mac", cheese'],
    ["non-Latin letters", "Crème brûlée, 寿司 и борщ", '"Crème brûlée, 寿司 и борщ"', "Crème brûlée, 寿司 и борщ"],
    ["a leading =", "=1+1", "'=1+1", "'=1+1"],
    ["a leading +", "+1 egg", "'+1 egg", "'+1 egg"],
    ["a leading -", "-20% yogurt", "'-20% yogurt", "'-20% yogurt"],
    ["a leading @", "@home", "'@home", "'@home"],
    ["a formula with quotes", '=HYPERLINK("http:&#x2F;&#x2F;x","y")', '"\'=HYPERLINK(""http://x"",""y"")"', '\'=HYPERLINK("http://x","y")'],
    ["a minus inside", "Low-fat yogurt", "Low-fat yogurt", "Low-fat yogurt"],
  ])("writes a name with %s", (_case, stored, written, cell) => {
    const csv = foodLogCsv({ "2024-06-03": day(meal({ name: stored })) });
    expect(csv).toContain(`,Lunch,${written},`);
    expect(parseCsv(csv.slice(1))[1][2]).toBe(cell);
  });

  it.each([
    ["a cost with binary noise", { cost: 0.1 + 0.2 }, 11, "0.3"],
    ["no grouping of thousands", { calories: 12345.5 }, 4, "12345.5"],
    ["a very large figure without an exponent", { calories: 1e21 }, 4, "1000000000000000000000"],
    ["a tiny figure", { fat: 0.0000001 }, 7, "0"],
    ["a negative zero", { protein: -0 }, 5, "0"],
  ])("writes %s", (_case, fields, column, written) => {
    expect(parseCsv(foodLogCsv({ "2024-06-03": day(meal(fields)) }).slice(1))[1][column]).toBe(written);
  });

  it("leaves missing values empty, never undefined or NaN", () => {
    const quick = { id: 1, name: "Quick Add", calories: Number.NaN, mealType: undefined } as unknown as MealEntry;
    const row = lines(foodLogCsv({ "2024-06-03": day(quick) }))[1];
    expect(row).toBe("2024-06-03,,Quick Add,,,,,,,,,");
    expect(row).not.toMatch(/undefined|NaN|null/);
  });

  it("writes only the header for a log without foods", () => {
    const log: LogData = { "2024-06-01": { water: 3 }, "2024-06-02": day() };
    expect(foodLogCsv(log)).toBe(`\uFEFF${HEADER}\r\n`);
    expect(foodLogCsv({})).toBe(`\uFEFF${HEADER}\r\n`);
    expect(countLoggedFoods(log)).toBe(0);
  });
});
