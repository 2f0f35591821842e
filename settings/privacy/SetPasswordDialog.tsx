import { useRecord } from "../../core/store/rootRecords";
import { PasswordChangeDialog, type PasswordChangeDialogProps } from "./PasswordChangeDialog";

// Sets or changes the application password; switching the lock on is the privacy section's job.
export function SetPasswordDialog({ isOpen, onClose }: PasswordChangeDialogProps) {
  const [passwordLock, setPasswordLock] = useRecord("passwordLock");
  return (
    <PasswordChangeDialog
      isOpen={isOpen}
      onClose={onClose}
      target={{
        title: "Set Application Password",
        userName: "ytepccn_nzjt",
        successMessage: "Password updated successfully!",
        storedHash: passwordLock?.hash,
        storeHash: (hash) => setPasswordLock((lock) => ({ ...lock, hash })),
      }}
    />
  );
}
