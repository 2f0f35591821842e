import { useCallback, useState, type FormEvent } from "react";
import { Copy, ScanBarcode, Search, Sparkles, UtensilsCrossed, Zap } from "lucide-react";
import { RestaurantMealDialog } from "../../ai/meals/RestaurantMealDialog";
import { SmartAddDialog } from "../../ai/meals/SmartAddDialog";
import { dayLogOf } from "../../core/dayLog/logData";
import { copyYesterday, removeMeal } from "../../core/dayLog/mealOperations";
import { isRefused, showOutcome } from "../../core/notifications/outcome";
import { mealTypes, type MealEntry } from "../../core/records/foodLog";
import { defaultRecord } from "../../core/records/schema";
import { useRecordValue } from "../../core/store/rootRecords";
import type { ViewProps } from "../../core/shell/viewProps";
import { viewTitle } from "../../core/shell/viewTitle";
import { Card } from "../../core/ui/Card";
import type { CatalogueItem } from "../catalogue/catalogueItem";
import type { IncomingEntry } from "./addEntry";
import { isBlankBarcode, logBarcode, logEntry, logWeighed, NO_BARCODE } from "./foodLogOperations";
import { defaultMealType } from "../../core/meals/defaultMealType";
import { MealDetailDialog } from "./MealDetailDialog";
import { QuickAddDialog } from "./QuickAddDialog";
import { SearchResults, shownAmount } from "./SearchResults";
import { TodaysLog } from "./TodaysLog";
import { useFoodSearch, type FoodSearchResult } from "./useFoodSearch";
import { MicronutrientSummary } from "../micronutrients/MicronutrientSummary";

const field = "min-w-0 flex-1 rounded-lg border border-gray-600 bg-gray-800 px-3 py-2 text-gray-100 placeholder-gray-500 focus:border-teal-400 focus:outline-none";
const submit = "flex items-center gap-2 rounded-lg bg-teal-500 px-4 py-2 font-semibold text-gray-900 transition-colors hover:bg-teal-400 disabled:cursor-not-allowed disabled:opacity-50";
const action = "flex flex-col items-center gap-2 rounded-xl bg-gray-800/60 p-4 text-sm font-medium transition-colors hover:bg-gray-700/60";

export function FoodLogView({ viewKey, currentDate }: ViewProps) {
  const logData = useRecordValue("logData");
  const customMeals = useRecordValue("customMeals");
  const endpoints = useRecordValue("serviceEndpoints");
  const aiSettings = useRecordValue("aiSettings");
  const dailyData = dayLogOf(logData, currentDate);

  const [mealType, setMealType] = useState<string>(() => defaultMealType());
  const foodSearch = useFoodSearch(customMeals);
  const [isBusy, setBusy] = useState(false);
  const [amounts, setAmounts] = useState<Record<string, string>>({});
  const [portionChoices, setPortionChoices] = useState<Record<string, number>>({});
  const [barcode, setBarcode] = useState("");
  const [isQuickAddOpen, setQuickAddOpen] = useState(false);
  const [isSmartAddOpen, setSmartAddOpen] = useState(false);
  const [isRestaurantOpen, setRestaurantOpen] = useState(false);
  const [shownMeal, setShownMeal] = useState<MealEntry | null>(null);

  const search = (event: FormEvent) => {
    event.preventDefault();
    foodSearch.searchNow();
  };

  // Stable across renders, as are the other handlers of the results, so adding a food
  // draws none of the result rows again.
  const dropPortionChoice = useCallback((key: string) => {
    setPortionChoices((current) => {
      if (!(key in current)) return current;
      const rest = { ...current };
      delete rest[key];
      return rest;
    });
  }, []);

  // Typed grams are no longer the chosen portion.
  const changeAmount = useCallback(
    (key: string, text: string) => {
      setAmounts((current) => ({ ...current, [key]: text }));
      dropPortionChoice(key);
    },
    [dropPortionChoice],
  );

  // A household portion puts its weight in the grams field; "g" leaves the field as it is.
  const choosePortion = useCallback(
    (item: CatalogueItem, index: number | null) => {
      const portion = index === null ? undefined : item.portions?.[index];
      if (index === null || !portion) {
        setAmounts((current) => ({ ...current, [item.id]: shownAmount(item, current) }));
        dropPortionChoice(item.id);
        return;
      }
      setAmounts((current) => ({ ...current, [item.id]: String(portion.grams) }));
      setPortionChoices((current) => ({ ...current, [item.id]: index }));
    },
    [dropPortionChoice],
  );

  const addWeighed = useCallback(
    (item: CatalogueItem, gramsText: string) => showOutcome(logWeighed(currentDate, item, gramsText, mealType)),
    [currentDate, mealType],
  );

  const addEntry = (incoming: IncomingEntry): boolean => {
    const outcome = logEntry(currentDate, incoming, mealType);
    showOutcome(outcome);
    if (isRefused(outcome)) return false;
    foodSearch.clear();
    return true;
  };

  const lookUp = async (event: FormEvent) => {
    event.preventDefault();
    if (isBusy) return;
    // Refused at once, without a moment of "Searching...".
    if (isBlankBarcode(barcode)) {
      showOutcome(NO_BARCODE);
      return;
    }
    const base = endpoints.openFoodFacts || defaultRecord("serviceEndpoints").openFoodFacts;
    setBusy(true);
    try {
      // The day and meal type the user asked for, even if they change while waiting.
      const outcome = await logBarcode(currentDate, barcode, mealType, base);
      showOutcome(outcome);
      if (!isRefused(outcome)) {
        foodSearch.clear();
        setBarcode("");
      }
    } finally {
      setBusy(false);
    }
  };

  const copyFromYesterday = () => showOutcome(copyYesterday(currentDate));

  return (
    <section aria-label={viewTitle(viewKey)} data-view={viewKey} className="flex flex-col gap-6">
      <Card>
        <h3 className="mb-4 text-lg font-semibold">Add a Meal</h3>
        <div className="grid grid-cols-2 gap-3 sm:grid-cols-4">
          <button type="button" className={action} onClick={() => setQuickAddOpen(true)}>
            <Zap className="h-6 w-6 text-yellow-300" />
            Quick Add
          </button>
          <button type="button" className={action} onClick={() => setSmartAddOpen(true)}>
            <Sparkles className="h-6 w-6 text-purple-300" />
            Smart Add
          </button>
          <button type="button" className={action} onClick={() => setRestaurantOpen(true)}>
            <UtensilsCrossed className="h-6 w-6 text-orange-300" />
            Restaurant AI
          </button>
          <button type="button" className={action} onClick={copyFromYesterday}>
            <Copy className="h-6 w-6 text-sky-300" />
            Copy Yesterday
          </button>
        </div>
      </Card>

      <Card className="flex flex-col gap-3">
        <form role="search" className="flex gap-2" onSubmit={search}>
          <input
            type="text"
            aria-label="Food name"
            placeholder="Search for food by name..."
            value={foodSearch.text}
            onFocus={foodSearch.prepare}
            onChange={(e) => foodSearch.type(e.target.value)}
            className={field}
          />
          <button type="submit" className={submit} disabled={isBusy} aria-label="Search">
            <Search className="h-4 w-4" />
          </button>
        </form>
        <form className="flex gap-2" onSubmit={lookUp}>
          <input
            type="text"
            inputMode="numeric"
            aria-label="EAN barcode"
            placeholder="...or enter EAN barcode"
            value={barcode}
            onChange={(e) => setBarcode(e.target.value)}
            className={field}
          />
          <button type="submit" className={submit} disabled={isBusy} aria-label="Look up barcode">
            <ScanBarcode className="h-4 w-4" />
          </button>
        </form>
        <label className="flex items-center gap-2 text-sm text-gray-300">
          For:
          <select
            value={mealType}
            onChange={(e) => setMealType(e.target.value)}
            className="rounded-lg border border-gray-600 bg-gray-800 px-2 py-1 text-gray-100"
          >
            {mealTypes.map((type) => (
              <option key={type} value={type}>
                {type}
              </option>
            ))}
          </select>
        </label>
        {isBusy && <p className="text-sm text-teal-300">Searching...</p>}
      </Card>

      {foodSearch.result && foodSearch.result.items.length === 0 && (
        <Card>
          {foodSearch.result.isReferencePending ? (
            <SearchNotes result={foodSearch.result} />
          ) : (
            <>
              <p className="break-words text-gray-400">{`No foods found for '${foodSearch.result.text}'`}</p>
              <SearchNotes result={foodSearch.result} />
            </>
          )}
        </Card>
      )}
      {foodSearch.result && foodSearch.result.items.length > 0 && (
        <SearchResults
          results={foodSearch.result.items}
          amounts={amounts}
          portionChoices={portionChoices}
          onAmountChange={changeAmount}
          onPortionChange={choosePortion}
          onAdd={addWeighed}
          notes={<SearchNotes result={foodSearch.result} />}
        />
      )}

      <TodaysLog meals={dailyData.meals} onOpen={setShownMeal} onRemove={(id) => removeMeal(currentDate, id)} />
      <MicronutrientSummary meals={dailyData.meals} />

      <QuickAddDialog isOpen={isQuickAddOpen} onClose={() => setQuickAddOpen(false)} onAddMeal={addEntry} />
      {/* Mounted for as long as the view, so their meal-type choices last that long. */}
      <SmartAddDialog
        isOpen={isSmartAddOpen}
        onClose={() => setSmartAddOpen(false)}
        onAddMeal={addEntry}
        aiSettings={aiSettings}
      />
      <RestaurantMealDialog
        isOpen={isRestaurantOpen}
        onClose={() => setRestaurantOpen(false)}
        onAddMeal={addEntry}
        aiSettings={aiSettings}
      />
      <MealDetailDialog meal={shownMeal} onClose={() => setShownMeal(null)} aiSettings={aiSettings} />
    </section>
  );
}

// Where the reference foods are, while they are not among the results.
function SearchNotes({ result }: { result: FoodSearchResult }) {
  if (result.isReferencePending) return <p className="mt-3 text-sm text-teal-300">Loading the reference foods...</p>;
  if (result.referenceFailure !== null) {
    return <p role="alert" className="mt-3 break-words text-sm text-red-300">{`The reference food database could not be loaded: ${result.referenceFailure}`}</p>;
  }
  return null;
}
