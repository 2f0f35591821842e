import { Card } from "../../core/ui/Card";

// Stands for a section whose own page is not built yet.
export function PendingSection({ label }: { label: string }) {
  return (
    <div>
      <h2 className="mb-4 hidden text-xl font-semibold md:block">{label}</h2>
      <Card className="min-h-40" />
    </div>
  );
}
