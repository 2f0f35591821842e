import { Check } from "lucide-react";
import { useCatalogue } from "../../core/shell/catalogueContext";
import { useRecordValue } from "../../core/store/rootRecords";
import { Modal } from "../../core/ui/Modal";
import { toggleQuickAccessApp } from "../preferencesOperations";
import { quickAccessAppsOf } from "./quickAccessLists";

export interface QuickAccessSettingsDialogProps {
  isOpen: boolean;
  onClose: () => void;
}

// Chooses the quick-access panel's apps; every click is stored at once.
export function QuickAccessSettingsDialog({ isOpen, onClose }: QuickAccessSettingsDialogProps) {
  const { navigationItems } = useCatalogue();
  const chosen = quickAccessAppsOf(useRecordValue("appPreferences"));

  return (
    <Modal isOpen={isOpen} onClose={onClose} title="Customize Quick Access" size="lg">
      <p className="mb-4 text-sm text-gray-400">Select the apps you want to see in your maximized Quick Access panel.</p>
      <ul className="grid max-h-96 grid-cols-2 gap-3 overflow-y-auto p-1 sm:grid-cols-3">
        {navigationItems.map((item) => {
          const Icon = item.icon;
          const isChosen = chosen.includes(item.key);
          return (
            <li key={item.key}>
              <button
                type="button"
                aria-pressed={isChosen}
                onClick={() => toggleQuickAccessApp(item.key)}
                className={`relative flex w-full items-center gap-3 rounded-xl border-2 bg-gray-800/60 p-3 text-left text-sm transition-colors ${
                  isChosen ? "border-teal-500 text-white" : "border-transparent text-gray-300 hover:border-gray-600"
                }`}
              >
                <Icon className="h-5 w-5 shrink-0" />
                <span>{item.label}</span>
                {isChosen && (
                  <span className="absolute top-1 right-1 rounded-full bg-teal-500 p-0.5 text-white" aria-hidden="true">
                    <Check className="h-3 w-3" />
                  </span>
                )}
              </button>
            </li>
          );
        })}
      </ul>
    </Modal>
  );
}
