import { useState, type FormEvent } from "react";
import { passwordChangeProblem } from "../../core/lock/passwordChange";
import { hasDigest, passwordDigest } from "../../core/lock/passwordDigest";
import { showToast } from "../../core/notifications/messages";
import { showOutcome, type Outcome } from "../../core/notifications/outcome";
import { Modal } from "../../core/ui/Modal";
import { useMounted } from "../../core/ui/useMounted";
import { CancelSubmitButtons } from "./CancelSubmitButtons";
import { HiddenUserName } from "./HiddenUserName";

// What tells the application password window from the parental one.
export interface PasswordTarget {
  title: string;
  userName: string;
  storedHash: string | null;
  // The operation that stores the new digest and says so.
  storeDigest: (digest: string) => Outcome;
}

export interface PasswordChangeDialogProps {
  isOpen: boolean;
  onClose: () => void;
}

// The window is drawn only while open, so closing it in any way forgets what was typed.
export function PasswordChangeDialog({ isOpen, onClose, target }: PasswordChangeDialogProps & { target: PasswordTarget }) {
  return (
    <Modal isOpen={isOpen} onClose={onClose} title={target.title}>
      <PasswordChangeForm target={target} onClose={onClose} />
    </Modal>
  );
}

const fieldClass =
  "mt-1 w-full rounded-lg border border-gray-600 bg-gray-800 px-3 py-2 text-gray-100 outline-none focus:border-teal-400";

function PasswordField({ label, value, onChange, autoComplete, autoFocus = false }: {
  label: string;
  value: string;
  onChange: (value: string) => void;
  autoComplete: string;
  autoFocus?: boolean;
}) {
  return (
    <label className="block text-sm text-gray-300">
      {label}
      <input
        type="password"
        autoComplete={autoComplete}
        autoFocus={autoFocus}
        value={value}
        onChange={(event) => onChange(event.target.value)}
        className={fieldClass}
      />
    </label>
  );
}

function PasswordChangeForm({ target, onClose }: { target: PasswordTarget; onClose: () => void }) {
  const [current, setCurrent] = useState("");
  const [next, setNext] = useState("");
  const [confirm, setConfirm] = useState("");
  const [isBusy, setBusy] = useState(false);
  const mounted = useMounted();
  const needsCurrent = hasDigest(target.storedHash);

  const save = async (event: FormEvent) => {
    event.preventDefault();
    if (isBusy) return;
    setBusy(true);
    try {
      const problem = await passwordChangeProblem({ storedHash: target.storedHash, current, next, confirm });
      if (!mounted.current) return;
      if (problem) {
        showToast(problem, "error");
        return;
      }
      const digest = await passwordDigest(next);
      // Cancelled while the digest was made: nothing is stored.
      if (!mounted.current) return;
      showOutcome(target.storeDigest(digest));
      onClose();
    } catch (error) {
      console.error("Failed to save the password:", error);
      if (mounted.current) showToast("Failed to save the password.", "error");
    } finally {
      if (mounted.current) setBusy(false);
    }
  };

  return (
    <form onSubmit={save} className="space-y-4">
      <HiddenUserName value={target.userName} />
      {needsCurrent && (
        <PasswordField label="Current Password" value={current} onChange={setCurrent} autoComplete="current-password" autoFocus />
      )}
      <PasswordField
        label="New Password (min 4 chars)"
        value={next}
        onChange={setNext}
        autoComplete="new-password"
        autoFocus={!needsCurrent}
      />
      <PasswordField label="Confirm New Password" value={confirm} onChange={setConfirm} autoComplete="new-password" />
      <CancelSubmitButtons onCancel={onClose} isBusy={isBusy} label="Save Password" className="pt-2" />
    </form>
  );
}
