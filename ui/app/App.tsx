import { CatalogueProvider } from "../../core/shell/catalogueContext";
import { Shell } from "../../core/shell/Shell";
import { appCatalogue } from "./appCatalogue";
import { shellParts } from "./shellParts";

export interface AppProps {
  // Called once after the shell is first shown.
  onStarted?: () => void;
  // Settles when the start tasks are done or have had their wait.
  startTasks?: Promise<void>;
}

// The shell with every feature plugged in.
export function App({ onStarted, startTasks }: AppProps) {
  return (
    <CatalogueProvider catalogue={appCatalogue}>
      <Shell parts={shellParts} onStarted={onStarted} startTasks={startTasks} />
    </CatalogueProvider>
  );
}
