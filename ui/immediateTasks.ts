// A task queue on the window's own postMessage. React schedules its rendering work with a
// MessageChannel, which WebKit carries through its network process even within one page:
// each hop there and back woke three processes and cost about 0.2 ms, against 0.015 ms
// for a message a window posts to itself.
const TASK_MESSAGE = "fenruda:immediate-task";

export type ImmediateTask = () => void;
export type MessageTarget = Pick<Window, "addEventListener" | "postMessage">;

export function createImmediateTasks(target: MessageTarget): (task: ImmediateTask) => void {
  const queue: ImmediateTask[] = [];
  target.addEventListener("message", (event) => {
    // Only the window's own messages: another page's post of the same text runs nothing.
    if (event.source !== target || event.data !== TASK_MESSAGE) return;
    event.stopImmediatePropagation();
    queue.shift()?.();
  });
  return (task) => {
    queue.push(task);
    target.postMessage(TASK_MESSAGE, "*");
  };
}
