// The web view's own menu is kept (copy, paste, spelling) in editable fields, on
// selected text, and inside an element marked data-no-context="true" (windows, the
// toast, the menu itself). The app's menu opens everywhere else.
const EDITABLE = 'input, textarea, select, [contenteditable]:not([contenteditable="false"])';

export function opensCustomMenu(target: EventTarget | null, selectedText = ""): boolean {
  const element = target instanceof Element ? target : target instanceof Node ? target.parentElement : null;
  if (selectedText.trim() !== "") return false;
  if (element?.closest(EDITABLE)) return false;
  return !element?.closest('[data-no-context="true"]');
}
