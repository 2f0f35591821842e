import { useRef, useState, type FormEvent } from "react";
import { showToast } from "../../core/notifications/messages";
import { useRecordValue } from "../../core/store/rootRecords";
import { Modal } from "../../core/ui/Modal";
import { CancelSubmitButtons } from "./CancelSubmitButtons";
import { HiddenUserName } from "./HiddenUserName";
import { usePasswordCheck } from "./usePasswordCheck";
import { useShake } from "./useShake";

export interface ParentalUnlockDialogProps {
  isOpen: boolean;
  onClose: () => void;
  // What the correct password grants; the caller decides (section edit time, a view, the timer).
  onUnlocked: () => void;
}

// Unlike the application lock, wrong guesses here are not counted and never lock anything out.
export function ParentalUnlockDialog({ isOpen, onClose, onUnlocked }: ParentalUnlockDialogProps) {
  return (
    <Modal isOpen={isOpen} onClose={onClose} title="Unlock Parental Settings" size="sm">
      <ParentalUnlockForm onClose={onClose} onUnlocked={onUnlocked} />
    </Modal>
  );
}

function ParentalUnlockForm({ onClose, onUnlocked }: Omit<ParentalUnlockDialogProps, "isOpen">) {
  const storedHash = useRecordValue("parentalControls").passwordHash;
  const [password, setPassword] = useState("");
  const [isBusy, check] = usePasswordCheck();
  const [isShaking, shake] = useShake();
  const field = useRef<HTMLInputElement>(null);

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (isBusy || password === "") return;
    const matches = await check(password, storedHash);
    if (matches === null) return;
    setPassword("");
    if (matches) {
      onUnlocked();
      onClose();
      return;
    }
    showToast("Incorrect password.", "error");
    shake();
    field.current?.focus();
  };

  return (
    <form onSubmit={submit} className={isShaking ? "animate-shake" : ""}>
      <p className="text-gray-300">Please enter the parental password to make changes.</p>
      <HiddenUserName value="fenruda_parental_user" />
      <input
        ref={field}
        type="password"
        autoComplete="current-password"
        placeholder="Parental Password"
        aria-label="Parental Password"
        autoFocus
        value={password}
        readOnly={isBusy}
        onChange={(event) => setPassword(event.target.value)}
        className="mt-4 w-full rounded-lg border border-gray-600 bg-gray-800 px-3 py-2 text-gray-100 placeholder-gray-500 outline-none focus:border-teal-400"
      />
      <CancelSubmitButtons onCancel={onClose} isBusy={isBusy} label={isBusy ? "Unlocking..." : "Unlock"} className="mt-5" />
    </form>
  );
}
