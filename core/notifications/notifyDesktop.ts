import { platform } from "../platform";
import { addNotification } from "./notificationOperations";

export interface DesktopNotification {
  title: string;
  body: string;
}

// Shown by the desktop where it can be (the host, or a browser that was granted the
// permission earlier); the list entry is made either way.
export function notifyDesktop(notification: DesktopNotification): void {
  console.log("Desktop Notification (mocked):", notification);
  try {
    platform()
      .notify(notification.title, notification.body)
      .catch((error: unknown) => console.error("Failed to show desktop notification:", error));
  } catch (error) {
    console.error("Failed to show desktop notification:", error);
  }
  addNotification(notification.body, "reminder");
}
