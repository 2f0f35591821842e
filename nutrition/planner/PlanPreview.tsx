import { Fragment } from "react";

// Splits on pairs of "**": odd pieces were between a pair. An unpaired "**" stays as text.
export function boldRuns(text: string): Array<{ text: string; isBold: boolean }> {
  return text.split(/\*\*([^*]+)\*\*/).map((piece, index) => ({ text: piece, isBold: index % 2 === 1 }));
}

// The reply as text with its bold runs; nothing else of it is read as markup, and React
// escapes it, so a reply cannot inject anything into the page.
export function PlanPreview({ reply }: { reply: string }) {
  return (
    <div
      aria-label="Generated plan"
      className="max-h-80 overflow-y-auto whitespace-pre-wrap break-words rounded-lg border border-gray-700 bg-gray-800/60 p-3 text-sm text-gray-200"
    >
      {boldRuns(reply).map((piece, index) => (
        <Fragment key={index}>{piece.isBold ? <strong className="text-gray-50">{piece.text}</strong> : piece.text}</Fragment>
      ))}
    </div>
  );
}
