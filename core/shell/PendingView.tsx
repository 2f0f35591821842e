import { Card } from "../ui/Card";
import type { ViewProps } from "./viewProps";
import { viewTitle } from "./viewTitle";

// Stands in a feature's description for each view not built yet, until its own component replaces it.
export function PendingView({ viewKey }: ViewProps) {
  return (
    <section aria-label={viewTitle(viewKey)} data-view={viewKey}>
      <Card className="min-h-40" />
    </section>
  );
}
