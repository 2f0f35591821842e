import { createImmediateTasks } from "./immediateTasks";

// React's scheduler picks setImmediate over MessageChannel when it loads, so this module
// must be imported before React is.
const scope = globalThis as { setImmediate?: unknown };
if (typeof scope.setImmediate !== "function") scope.setImmediate = createImmediateTasks(window);
