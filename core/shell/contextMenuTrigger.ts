// Inside an element marked data-no-context="true" (windows, the toast, the menu itself)
// the web view's own menu is kept, so text fields there keep copy and paste.
export function opensCustomMenu(target: EventTarget | null): boolean {
  const element = target instanceof Element ? target : target instanceof Node ? target.parentElement : null;
  return !element?.closest('[data-no-context="true"]');
}
