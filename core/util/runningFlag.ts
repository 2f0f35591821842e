import { useSyncExternalStore } from "react";

// "One request at a time" for a feature, held by the module rather than a view, so
// leaving and reopening the view while a reply is on its way cannot ask twice.
export interface RunningFlag {
  isRunning(): boolean;
  subscribe(listener: () => void): () => void;
  // Runs the task unless one is already running; null when refused.
  run<T>(task: () => Promise<T>): Promise<T> | null;
}

export function createRunningFlag(): RunningFlag {
  let running = false;
  const listeners = new Set<() => void>();
  const set = (value: boolean) => {
    running = value;
    for (const listener of [...listeners]) listener();
  };
  return {
    isRunning: () => running,
    subscribe(listener) {
      listeners.add(listener);
      return () => void listeners.delete(listener);
    },
    run<T>(task: () => Promise<T>): Promise<T> | null {
      if (running) return null;
      set(true);
      let started: Promise<T>;
      try {
        started = task();
      } catch (error) {
        started = Promise.reject(error);
      }
      return started.finally(() => set(false));
    },
  };
}

export function useRunningFlag(flag: RunningFlag): boolean {
  return useSyncExternalStore(flag.subscribe, flag.isRunning, flag.isRunning);
}
