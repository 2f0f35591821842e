import { afterEach, expect, it } from "vitest";
import { setPlatformForTests } from "../../core/platform";
import { rootRecord } from "../../core/store/rootRecords";
import { bindRecordsWith, writesOf } from "../../core/testing/records";
import { settle } from "../../core/testing/storeFixture";
import { saveBudget } from "./budgetOperations";

afterEach(() => setPlatformForTests(null));

it("stores both figures as numbers, an empty one as 0", async () => {
  await bindRecordsWith({ budgetSettings: { weekly: 100, monthly: 500 } });
  expect(saveBudget({ weekly: "", monthly: "650,5" })).toEqual({ type: "success", message: "Budget settings saved!" });
  expect(rootRecord("budgetSettings").get()).toEqual({ weekly: 0, monthly: 650.5 });
});

it("refuses a negative figure and keeps the stored budget", async () => {
  const fake = await bindRecordsWith({ budgetSettings: { weekly: 100, monthly: 500 } });
  expect(saveBudget({ weekly: "100", monthly: "-500" })).toEqual({ type: "error", message: "Please correct the figures marked in red." });
  await settle();
  expect(writesOf(fake, "budgetSettings")).toBe(0);
  expect(rootRecord("budgetSettings").get()).toEqual({ weekly: 100, monthly: 500 });
});
