import type { Confirm } from "./backup/backupOperations";

// The system's own confirmation dialog.
export const confirmInWindow: Confirm = (message) => window.confirm(message);
