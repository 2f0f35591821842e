import "./styles.css";
import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { boot } from "../core/boot";
import { showToast } from "../core/notifications/messages";
import { App } from "./app/App";
import { appCatalogue } from "./app/appCatalogue";
import { recoveryNotice, START_FAILURE_STYLE, startFailureText } from "./startNotices";

function showStartFailure(root: HTMLElement, error: unknown): void {
  const message = document.createElement("p");
  message.setAttribute("role", "alert");
  message.style.cssText = START_FAILURE_STYLE;
  message.textContent = startFailureText(error);
  root.replaceChildren(message);
}

async function start(): Promise<void> {
  const root = document.getElementById("root");
  if (!root) {
    console.error("Failed to start Fenruda:", new Error("The entry document has no #root element"));
    return;
  }
  try {
    const { recoveredFile, recoveredReason, startTasks } = await boot(appCatalogue.startTasks);
    const reportRecovery = () => {
      const notice = recoveryNotice(recoveredFile, recoveredReason);
      if (notice !== null) showToast(notice, "error");
    };
    createRoot(root).render(
      <StrictMode>
        <App onStarted={reportRecovery} startTasks={startTasks} />
      </StrictMode>,
    );
  } catch (error) {
    console.error("Failed to start Fenruda:", error);
    showStartFailure(root, error);
  }
}

void start();
