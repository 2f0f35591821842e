// Calls the features' shell hooks in turn. The list is fixed when the app is assembled,
// so the hooks run in the same order on every render.
export function useShellHooks(hooks: readonly (() => void)[]): void {
  for (const hook of hooks) hook();
}
