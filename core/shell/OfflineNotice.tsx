import { WifiOff } from "lucide-react";
import { Modal } from "../ui/Modal";

export function OfflineNotice({ isOpen, onClose }: { isOpen: boolean; onClose: () => void }) {
  return (
    <Modal isOpen={isOpen} onClose={onClose} title="No Internet Connection" size="sm">
      <div className="flex flex-col items-center gap-4 text-center">
        <WifiOff aria-hidden="true" className="h-12 w-12 text-amber-400" />
        <p className="text-gray-300">
          You appear to be offline. Some features, like AI chat, AI insights, fetching food data from barcodes, and
          weather updates, may not work correctly until you reconnect.
        </p>
        <button
          type="button"
          onClick={onClose}
          className="w-full rounded-xl bg-teal-600 px-4 py-2.5 font-semibold text-white transition-colors hover:bg-teal-500"
        >
          Continue Offline
        </button>
      </div>
    </Modal>
  );
}
