import { useRecord } from "../../core/store/rootRecords";
import { PasswordChangeDialog, type PasswordChangeDialogProps } from "./PasswordChangeDialog";

export function SetParentalPasswordDialog({ isOpen, onClose }: PasswordChangeDialogProps) {
  const [controls, setControls] = useRecord("parentalControls");
  return (
    <PasswordChangeDialog
      isOpen={isOpen}
      onClose={onClose}
      target={{
        title: "Set Parental Control Password",
        userName: "fenruda_parental_user",
        successMessage: "Parental password updated successfully!",
        storedHash: controls?.passwordHash,
        storeHash: (passwordHash) => setControls((previous) => ({ ...previous, passwordHash })),
      }}
    />
  );
}
