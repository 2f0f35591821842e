import { useState } from "react";
import { Modal } from "../../core/ui/Modal";

export const DELETE_CONFIRMATION = "DELETE";

export interface DeleteAccountDialogProps {
  isOpen: boolean;
  onClose: () => void;
  onAccountDelete: () => void;
}

export function DeleteAccountDialog({ isOpen, onClose, onAccountDelete }: DeleteAccountDialogProps) {
  return (
    <Modal isOpen={isOpen} onClose={onClose} title="Delete Account">
      {/* Mounted only while open, so every opening starts with an empty field. */}
      <DeleteConfirmation onCancel={onClose} onAccountDelete={onAccountDelete} />
    </Modal>
  );
}

function DeleteConfirmation({ onCancel, onAccountDelete }: { onCancel: () => void; onAccountDelete: () => void }) {
  const [typed, setTyped] = useState("");
  const isConfirmed = typed === DELETE_CONFIRMATION;
  return (
    <div className="space-y-4 text-sm">
      <p className="font-semibold text-red-400">This action is irreversible.</p>
      <p className="text-gray-300">
        All your data, including logs, custom meals, plans, and settings will be permanently erased from this browser.
      </p>
      <p className="text-gray-300">
        To confirm, please type <strong>DELETE</strong> in the box below.
      </p>
      <input
        type="text"
        aria-label="Confirmation"
        value={typed}
        onChange={(event) => setTyped(event.target.value)}
        autoComplete="off"
        spellCheck={false}
        className="w-full rounded-lg border border-gray-600 bg-gray-800 px-3 py-2 text-center tracking-widest focus:border-red-500 focus:outline-none"
      />
      <div className="flex justify-end gap-3">
        <button
          type="button"
          onClick={onCancel}
          className="rounded-lg bg-gray-700 px-4 py-2 font-medium text-gray-100 transition-colors hover:bg-gray-600"
        >
          Cancel
        </button>
        <button
          type="button"
          disabled={!isConfirmed}
          onClick={onAccountDelete}
          className="rounded-lg bg-red-600 px-4 py-2 font-semibold text-white transition-colors hover:bg-red-500 disabled:cursor-not-allowed disabled:opacity-50"
        >
          Delete
        </button>
      </div>
    </div>
  );
}
