import { storeAppPasswordDigest } from "../../core/lock/lockOperations";
import { useRecordValue } from "../../core/store/rootRecords";
import { PasswordChangeDialog, type PasswordChangeDialogProps } from "./PasswordChangeDialog";

// Sets or changes the application password; switching the lock on is the privacy section's job.
export function SetPasswordDialog({ isOpen, onClose }: PasswordChangeDialogProps) {
  const storedHash = useRecordValue("passwordLock").hash;
  return (
    <PasswordChangeDialog
      isOpen={isOpen}
      onClose={onClose}
      target={{
        title: "Set Application Password",
        userName: "ytepccn_nzjt",
        storedHash,
        storeDigest: storeAppPasswordDigest,
      }}
    />
  );
}
