import { useState } from "react";
import { verifyPassword } from "../../core/lock/passwordDigest";
import { showToast } from "../../core/notifications/messages";
import { useMounted } from "../../core/ui/useMounted";

// Checks a typed password against a stored digest while the form shows itself busy.
// Resolves to whether it matched, or null when there is nothing to act on: the form went
// away meanwhile, or the check itself failed (the machine's fault, not a wrong guess,
// so it must not be counted).
export function usePasswordCheck(): [isBusy: boolean, check: (password: string, storedHash: string | null) => Promise<boolean | null>] {
  const [isBusy, setBusy] = useState(false);
  const mounted = useMounted();

  const check = async (password: string, storedHash: string | null): Promise<boolean | null> => {
    setBusy(true);
    try {
      const matches = await verifyPassword(password, storedHash);
      return mounted.current ? matches : null;
    } catch (error) {
      console.error("Failed to check the password:", error);
      showToast("Failed to check the password.", "error");
      return null;
    } finally {
      if (mounted.current) setBusy(false);
    }
  };
  return [isBusy, check];
}
