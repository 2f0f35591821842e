import { storeParentalPasswordDigest } from "../../core/lock/lockOperations";
import { useRecordValue } from "../../core/store/rootRecords";
import { PasswordChangeDialog, type PasswordChangeDialogProps } from "./PasswordChangeDialog";

export function SetParentalPasswordDialog({ isOpen, onClose }: PasswordChangeDialogProps) {
  const storedHash = useRecordValue("parentalControls").passwordHash;
  return (
    <PasswordChangeDialog
      isOpen={isOpen}
      onClose={onClose}
      target={{
        title: "Set Parental Control Password",
        userName: "fenruda_parental_user",
        storedHash,
        storeDigest: storeParentalPasswordDigest,
      }}
    />
  );
}
