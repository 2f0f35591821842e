import type { ComponentType } from "react";
import { Card } from "../ui/Card";
import type { SettingsSectionProps } from "./settingsSection";

// Stands for a section whose own page is not built yet.
export function PendingSection({ label }: { label: string }) {
  return (
    <div>
      <h2 className="mb-4 hidden text-xl font-semibold md:block">{label}</h2>
      <Card className="min-h-40" />
    </div>
  );
}

// The Content of a section description until the section's own page replaces it.
export function pendingSection(label: string): ComponentType<SettingsSectionProps> {
  return function Pending() {
    return <PendingSection label={label} />;
  };
}
