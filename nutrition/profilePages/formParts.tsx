import type { ReactNode } from "react";

export const inputClass =
  "w-full rounded-lg border border-gray-600 bg-gray-800/70 px-3 py-2 text-white placeholder-gray-500 focus:border-teal-400 focus:outline-none";

interface FieldProps {
  label: string;
  value: string | number;
  onChange: (text: string) => void;
  type?: "text" | "number";
}

// The label doubles as the placeholder, so an emptied field still says what it holds.
export function Field({ label, value, onChange, type = "number" }: FieldProps) {
  return (
    <label className="block space-y-1">
      <span className="text-sm text-gray-400">{label}</span>
      <input
        type={type}
        inputMode={type === "number" ? "decimal" : undefined}
        className={inputClass}
        placeholder={label}
        value={value}
        onChange={(event) => onChange(event.target.value)}
      />
    </label>
  );
}

export function CardTitle({ children }: { children: ReactNode }) {
  return <h3 className="mb-4 text-lg font-semibold">{children}</h3>;
}
