import { useRecordValue } from "../../core/store/rootRecords";
import type { ViewProps } from "../../core/shell/viewProps";
import { viewTitle } from "../../core/shell/viewTitle";
import { RunningFastCard } from "./RunningFastCard";
import { StartFastCard } from "./StartFastCard";

// Starting is offered only while no fast runs; the running fast is ended here or by the
// shell's watcher.
export function FastingView({ viewKey }: ViewProps) {
  const fast = useRecordValue("fastingData");
  return (
    <section aria-label={viewTitle(viewKey)} data-view={viewKey} className="flex flex-col gap-6">
      {fast.active ? <RunningFastCard fast={fast} /> : <StartFastCard />}
    </section>
  );
}
