import { useEffect } from "react";
import { opensCustomMenu } from "./contextMenuTrigger";

export function useContextMenuTrigger(open: (x: number, y: number) => void): void {
  useEffect(() => {
    const onContextMenu = (event: MouseEvent) => {
      if (!opensCustomMenu(event.target, document.getSelection()?.toString())) return;
      event.preventDefault();
      open(event.clientX, event.clientY);
    };
    document.addEventListener("contextmenu", onContextMenu);
    return () => document.removeEventListener("contextmenu", onContextMenu);
  }, [open]);
}
