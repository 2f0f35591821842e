import { Modal } from "../../core/ui/Modal";

export interface ClearChatDialogProps {
  isOpen: boolean;
  onClose: () => void;
  onClear: () => void;
}

export function ClearChatDialog({ isOpen, onClose, onClear }: ClearChatDialogProps) {
  return (
    <Modal isOpen={isOpen} onClose={onClose} title="Clear the whole conversation?" size="sm">
      <div className="flex justify-end gap-3">
        <button type="button" onClick={onClose} className="rounded-lg bg-gray-700 px-4 py-2 font-medium text-gray-100 hover:bg-gray-600">
          Cancel
        </button>
        <button type="button" onClick={onClear} className="rounded-lg bg-red-600 px-4 py-2 font-semibold text-white hover:bg-red-500">
          Clear
        </button>
      </div>
    </Modal>
  );
}
