import type { ShellHook, ShellHookState } from "./featureDescription";

// Calls the features' shell hooks in turn. The list is fixed when the app is assembled,
// so the hooks run in the same order on every render.
export function useShellHooks(hooks: readonly ShellHook[], shell: ShellHookState): void {
  for (const hook of hooks) hook(shell);
}
