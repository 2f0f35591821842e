// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { useState } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import type { NumberRange, TypedNumber } from "../numbers/typedNumber";
import { NumberField } from "./NumberField";

const grams: NumberRange = { min: 0, max: 5000 };

// A parent that stores exactly what the field reports, as forms do.
function Harness({ range, initial, onReport }: { range: NumberRange; initial: string; onReport: (t: string, p: TypedNumber) => void }) {
  const [text, setText] = useState(initial);
  return (
    <NumberField
      value={text}
      range={range}
      label="Grams"
      onChange={(next, parsed) => {
        setText(next);
        onReport(next, parsed);
      }}
    />
  );
}

const field = () => screen.getByRole<HTMLInputElement>("textbox", { name: "Grams" });
const type = (text: string) => fireEvent.change(field(), { target: { value: text } });

describe("NumberField", () => {
  afterEach(cleanup);

  it("is a decimal text input", () => {
    render(<Harness range={grams} initial="118" onReport={() => {}} />);
    expect([field().type, field().inputMode]).toEqual(["text", "decimal"]);
  });

  it("keeps each keystroke as typed, including a cleared field, and reports the reading", () => {
    const onReport = vi.fn();
    render(<Harness range={grams} initial="118" onReport={onReport} />);
    for (const text of ["", "1", "12", "12,", "12,5"]) {
      type(text);
      expect(field().value).toBe(text);
    }
    expect(onReport.mock.calls.map(([text]) => text)).toEqual(["", "1", "12", "12,", "12,5"]);
    expect(onReport).toHaveBeenLastCalledWith("12,5", { ok: true, value: 12.5 });
  });

  it.each([
    ["-5", grams],
    ["0x10", grams],
    ["99999999", grams],
    ["", grams],
  ])("shows the refusal beside %j and marks the field invalid", (text, range) => {
    render(<Harness range={range} initial="" onReport={() => {}} />);
    type("1");
    type(text);
    expect(field().value).toBe(text);
    expect(field().getAttribute("aria-invalid")).toBe("true");
    const describedBy = field().getAttribute("aria-describedby");
    expect(describedBy && document.getElementById(describedBy)?.textContent).toBe("Enter a number from 0 to 5,000.");
  });

  it("shows no refusal for a valid figure or an allowed empty field", () => {
    render(<Harness range={{ ...grams, allowEmpty: true }} initial="abc" onReport={() => {}} />);
    expect(field().getAttribute("aria-invalid")).toBe("true");
    for (const text of ["250", ""]) {
      type(text);
      expect(field().getAttribute("aria-invalid")).toBe("false");
      expect(field().hasAttribute("aria-describedby")).toBe(false);
      expect(screen.queryByText(/Enter a number/)).toBeNull();
    }
  });
});
