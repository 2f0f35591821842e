// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import * as typedNumber from "../../core/numbers/typedNumber";
import type { CatalogueItem } from "../catalogue/catalogueItem";
import { SearchResults, type SearchResultsProps } from "./SearchResults";

vi.mock("../../core/numbers/typedNumber", async (actual) => {
  const module = await actual<typeof typedNumber>();
  return { ...module, parseTypedNumber: vi.fn(module.parseTypedNumber) };
});

const items: CatalogueItem[] = ["Apple", "Pear", "Plum"].map((name, n) => ({ id: `f${n}`, name, calories: 50, serving_grams: 100 }));

function drawn() {
  const props: SearchResultsProps = { results: items, amounts: {}, portionChoices: {}, onAmountChange: vi.fn(), onPortionChange: vi.fn(), onAdd: vi.fn() };
  const view = render(<SearchResults {...props} />);
  return { props, redraw: (changes: Partial<SearchResultsProps>) => view.rerender(<SearchResults {...props} {...changes} />) };
}

// Each row checks its amount while it is drawn, so the checks count the rows drawn.
const rowChecks = () => vi.mocked(typedNumber.parseTypedNumber).mock.calls.length;

afterEach(() => {
  cleanup();
  vi.mocked(typedNumber.parseTypedNumber).mockClear();
});

describe("SearchResults", () => {
  it("draws again only the row whose amount changed", () => {
    const { redraw } = drawn();
    const perRow = rowChecks() / items.length;
    expect(perRow).toBeGreaterThan(0);

    vi.mocked(typedNumber.parseTypedNumber).mockClear();
    redraw({ notes: <p>Reference foods loaded.</p> });
    expect(rowChecks()).toBe(0);

    redraw({ amounts: { f1: "250" } });
    expect(rowChecks()).toBe(perRow);
    expect(screen.getByLabelText("Grams of Pear")).toHaveProperty("value", "250");
  });

  it("adds the item with the amount shown", () => {
    const { props } = drawn();
    fireEvent.click(screen.getByRole("button", { name: "Add Plum" }));
    expect(props.onAdd).toHaveBeenCalledWith(items[2], "100");
    fireEvent.change(screen.getByLabelText("Grams of Apple"), { target: { value: "80" } });
    expect(props.onAmountChange).toHaveBeenCalledWith("f0", "80");
  });
});
