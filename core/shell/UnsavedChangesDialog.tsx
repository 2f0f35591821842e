import { useState, useSyncExternalStore } from "react";
import { platform } from "../platform";
import { closeGuard, saveBeforeClose } from "../store/closeGuard";
import { Modal } from "../ui/Modal";

const button = "rounded-lg px-4 py-2 font-semibold transition-colors disabled:opacity-50";

// Shown when the window was asked to close while changes could not be stored.
export function UnsavedChangesDialog() {
  const cause = useSyncExternalStore(closeGuard.subscribe, closeGuard.get, closeGuard.get);
  const [isTrying, setTrying] = useState(false);
  const tryAgain = async () => {
    setTrying(true);
    try {
      if (await saveBeforeClose(() => platform().flush())) window.close();
    } finally {
      setTrying(false);
    }
  };
  return (
    <Modal isOpen={cause !== null} onClose={closeGuard.dismiss} title="Unsaved changes">
      <p className="text-gray-200">{`Some changes could not be saved: ${cause ?? ""}. If you close Fenruda now, they are lost.`}</p>
      <div className="mt-6 flex flex-wrap justify-end gap-2">
        <button type="button" className={`${button} bg-gray-700 text-gray-100 hover:bg-gray-600`} onClick={closeGuard.dismiss}>
          Keep Open
        </button>
        <button type="button" className={`${button} bg-teal-500 text-gray-900 hover:bg-teal-400`} disabled={isTrying} onClick={() => void tryAgain()}>
          Try Again
        </button>
        <button type="button" className={`${button} bg-red-600 text-white hover:bg-red-500`} onClick={() => window.close()}>
          Close Anyway
        </button>
      </div>
    </Modal>
  );
}
