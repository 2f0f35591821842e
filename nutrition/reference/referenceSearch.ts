import type { Micronutrients } from "../../core/records/micronutrients";
import { micronutrientKeys } from "../../core/records/micronutrients";
import type { Portion } from "../catalogue/catalogueItem";
import { BRANDED, SURVEY, type CompactCatalogue, type CompactFood, type NutrientKey } from "./compactCatalogue";
import type { ReferenceCatalogue, ReferenceFood } from "./referenceCatalogue";

// Groups whose foods are the branded or ready-made form of something plainer.
const DEMOTED_GROUPS = new Set(["Baby Foods", "Fast Foods", "Restaurant Foods"]);

// The words of a text as the search compares them: accents dropped ("crème" finds
// "creme"), apostrophes dropped ("mcdonald's" is one word), lower case, split on
// anything that is not a letter or a digit.
export function searchWords(text: string): string[] {
  // Names are plain ASCII; only other texts need the slower Unicode steps.
  const ascii = !BEYOND_PLAIN_ASCII.test(text);
  const folded = ascii ? text : text.normalize("NFD").replace(COMBINING_MARKS, "");
  return folded
    .replace(APOSTROPHES, "")
    .toLowerCase()
    .split(ascii ? ASCII_SEPARATORS : SEPARATORS)
    .filter((word) => word !== "");
}

const BEYOND_PLAIN_ASCII = /[^ -~\t\r\n]/;
const COMBINING_MARKS = /[\u0300-\u036f]/g;
const APOSTROPHES = /['’]/g;
const ASCII_SEPARATORS = /[^a-z0-9]+/;
const SEPARATORS = /[^\p{L}\p{N}]+/u;

// A brand written in capitals at the start of the name ("OSCAR MAYER, Bologna").
const CAPITALISED_BRAND = /^[A-Z][A-Z'&.-]+[\s,]/;

interface IndexedFood {
  // The name's words, as numbers of the catalogue's vocabulary, in name order.
  words: number[];
  // How many of `words` belong to the name's first comma-separated part.
  headLength: number;
  // Query-independent part of the rank: lower is better.
  standing: number;
}

// How each word of the vocabulary matches one typed word (see wordMatch).
type WordMatches = Uint8Array;

// How well a food matches a query, best first.
const Tier = {
  WholeHead: 0, // the first part of the name is exactly the typed words ("Apples, raw")
  WholeLeading: 1, // every word whole, one of them the name's first word
  Whole: 2,
  Leading: 3, // some typed word only starts a name word; one starts the name
  Prefix: 4,
} as const;
const TIERS = 5;

// One number that orders by each criterion in turn, the first weighing most; each
// value must lie in [0, size).
function rankKey(criteria: readonly (readonly [value: number, size: number])[]): number {
  return criteria.reduce((key, [value, size]) => key * size + value, 0);
}

// A typed word matches a name word that starts with it; it matches the whole word when
// they are equal or the name word is its plain plural ("apple" and "Apples").
function wordMatch(typed: string, word: string): 0 | 1 | 2 {
  if (!word.startsWith(typed)) return 0;
  const rest = word.length - typed.length;
  if (rest === 0) return 2;
  if (rest === 1 && word.endsWith("s")) return 2;
  if (rest === 2 && word.endsWith("es")) return 2;
  return 1;
}

// The tier of a food for the typed words, or -1 when some typed word starts no word.
function matchTier(food: IndexedFood, typed: readonly WordMatches[]): number {
  let allWhole = true;
  let leading = false;
  // Name words of the first part matched whole by some typed word.
  let headCovered = 0;
  const { words, headLength } = food;
  for (const matches of typed) {
    let found = 0;
    for (let at = 0; at < words.length; at++) {
      const match = matches[words[at]];
      if (match === 0) continue;
      if (match > found) found = match;
      if (at === 0) leading = true;
      if (match === 2 && at < headLength) headCovered |= 1 << Math.min(at, 30);
    }
    if (found === 0) return -1;
    if (found === 1) allWhole = false;
  }
  if (!allWhole) return leading ? Tier.Leading : Tier.Prefix;
  const wholeHead = headLength > 0 && headLength <= 30 && headCovered === (1 << headLength) - 1;
  if (wholeHead) return Tier.WholeHead;
  return leading ? Tier.WholeLeading : Tier.Whole;
}

// From this many household measures on, a food counts as commonly measured.
const WELL_MEASURED = 4;
const LONGEST_NAME = 255;

// Plain forms before branded, ready-made or prepared ones; then the forms the survey
// marks as commonly eaten, raw ones and those with several household measures (foods
// people often measure have more); then the shorter name; then the tables' order.
function standingOf(food: CompactFood, groups: readonly string[], words: readonly string[], order: number, count: number): number {
  const [, group, name, marks, , portions] = food;
  const demoted =
    (marks & BRANDED) !== 0 || CAPITALISED_BRAND.test(name) || DEMOTED_GROUPS.has(groups[group]) || words.includes("prepared");
  const measures = Math.min(portions.length / 3, WELL_MEASURED);
  return rankKey([
    [Number(demoted), 2],
    [Number((marks & SURVEY) === 0), 2],
    [Number(!words.includes("raw")), 2],
    [WELL_MEASURED - measures, WELL_MEASURED + 1],
    [Math.min(name.length, LONGEST_NAME), LONGEST_NAME + 1],
    [order, count],
  ]);
}

function indexFood(food: CompactFood, groups: readonly string[], order: number, count: number, wordNumber: (word: string) => number): IndexedFood {
  const name = food[2];
  const words = searchWords(name);
  // The comma only separates, so the first part's words lead the name's words.
  const comma = name.indexOf(",");
  const headLength = comma < 0 ? words.length : searchWords(name.slice(0, comma)).length;
  return { words: words.map(wordNumber), headLength, standing: standingOf(food, groups, words, order, count) };
}

function portionsOf(flat: readonly (number | string)[]): Portion[] {
  const portions: Portion[] = [];
  for (let at = 0; at + 2 < flat.length; at += 3) {
    portions.push({ amount: Number(flat[at]), description: String(flat[at + 1]), grams: Number(flat[at + 2]) });
  }
  return portions;
}

const MACROS = ["protein", "carbs", "fat", "sugar", "fiber", "sodium"] as const;

// Turns compact foods into catalogue items: figures per 100 g, a missing one left out.
export function foodExpander({ nutrients, groups }: Pick<CompactCatalogue, "nutrients" | "groups">): (food: CompactFood) => ReferenceFood {
  const at = (key: NutrientKey) => nutrients.indexOf(key);
  const caloriesAt = at("calories");
  const macroAt = MACROS.map(at);
  const micronutrientAt = micronutrientKeys.map(at);
  return ([ndb, group, name, , figures, portions]) => {
    const item: ReferenceFood = {
      id: `usda-${ndb}`,
      name,
      calories: figures[caloriesAt] ?? 0,
      serving_grams: 100,
      source: "USDA SR",
      group: groups[group],
      portions: portionsOf(portions),
    };
    MACROS.forEach((key, i) => {
      const value = figures[macroAt[i]];
      if (typeof value === "number") item[key] = value;
    });
    let micronutrients: Micronutrients | undefined;
    micronutrientKeys.forEach((key, i) => {
      const value = figures[micronutrientAt[i]];
      if (typeof value === "number") (micronutrients ??= {})[key] = value;
    });
    if (micronutrients) item.micronutrients = micronutrients;
    return item;
  };
}

// The in-memory index over a compact catalogue: the distinct words of all names, and for
// each word the foods that have it. A typed word is compared with each distinct word
// once; the foods are then looked at by number, starting from those that have a word
// matching the first typed word. Every food becomes its item up front, so a broad query
// ("beef": a thousand foods) costs no more the first time than later.
export function createReferenceCatalogue(data: CompactCatalogue): ReferenceCatalogue {
  const build = catalogueBuild(data, () => false);
  for (;;) {
    const step = build.next();
    if (step.done) return step.value;
  }
}

// Lets other tasks run; resolves in a later task.
const nextTask = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

// The same catalogue, built a slice of at most about `sliceMs` at a time with other
// tasks in between: the build takes hundreds of milliseconds on a slow machine, and in
// one piece it would hold up every click and frame meanwhile.
export async function createReferenceCatalogueInSteps(
  data: CompactCatalogue,
  { sliceMs = 8, pause = nextTask }: { sliceMs?: number; pause?: () => Promise<void> } = {},
): Promise<ReferenceCatalogue> {
  let sliceStart = performance.now();
  const build = catalogueBuild(data, () => performance.now() - sliceStart >= sliceMs);
  for (;;) {
    const step = build.next();
    if (step.done) return step.value;
    await pause();
    sliceStart = performance.now();
  }
}

// How many foods are handled between two looks at the clock.
const FOODS_PER_LOOK = 128;

// Yields (to be resumed later) whenever `isSliceOver` says so, at most every FOODS_PER_LOOK foods.
function* catalogueBuild(data: CompactCatalogue, isSliceOver: () => boolean): Generator<void, ReferenceCatalogue> {
  const { groups, foods } = data;
  const vocabulary: string[] = [];
  const numbers = new Map<string, number>();
  const wordNumber = (word: string) => {
    let number = numbers.get(word);
    if (number === undefined) {
      number = vocabulary.push(word) - 1;
      numbers.set(word, number);
    }
    return number;
  };
  const indexed: IndexedFood[] = [];
  for (let order = 0; order < foods.length; order++) {
    indexed.push(indexFood(foods[order], groups, order, foods.length, wordNumber));
    if (order % FOODS_PER_LOOK === FOODS_PER_LOOK - 1 && isSliceOver()) yield;
  }
  const foodsWith: number[][] = vocabulary.map(() => []);
  indexed.forEach(({ words }, at) => {
    for (const word of new Set(words)) foodsWith[word].push(at);
  });
  const standings = indexed.reduce((most, food) => Math.max(most, food.standing + 1), 1);
  if (isSliceOver()) yield;
  const expand = foodExpander(data);
  const items: ReferenceFood[] = [];
  for (let at = 0; at < foods.length; at++) {
    items.push(expand(foods[at]));
    if (at % FOODS_PER_LOOK === FOODS_PER_LOOK - 1 && isSliceOver()) yield;
  }

  // Null when the typed word starts no word at all: then nothing can match.
  const wordMatches = (typed: string): WordMatches | null => {
    const matches = new Uint8Array(vocabulary.length);
    let any = false;
    for (let word = 0; word < vocabulary.length; word++) {
      matches[word] = wordMatch(typed, vocabulary[word]);
      if (matches[word] !== 0) any = true;
    }
    return any ? matches : null;
  };

  return {
    size: foods.length,
    search(text: string): ReferenceFood[] {
      const typed: WordMatches[] = [];
      for (const word of new Set(searchWords(text))) {
        const matches = wordMatches(word);
        if (matches === null) return [];
        typed.push(matches);
      }
      if (typed.length === 0) return [];
      // The foods with a word that the first typed word starts, each once.
      const seen = new Uint8Array(foods.length);
      const candidates: number[] = [];
      typed[0].forEach((match, word) => {
        if (match === 0) return;
        for (const at of foodsWith[word]) {
          if (seen[at] === 0) candidates.push(at);
          seen[at] = 1;
        }
      });
      const found: number[] = [];
      const keys: number[] = [];
      for (const at of candidates) {
        const tier = matchTier(indexed[at], typed);
        if (tier < 0) continue;
        found.push(at);
        keys.push(rankKey([[tier, TIERS], [indexed[at].standing, standings]]));
      }
      const order = found.map((_, i) => i).sort((a, b) => keys[a] - keys[b]);
      return order.map((i) => items[found[i]]);
    },
  };
}
