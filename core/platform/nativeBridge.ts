import { BridgeError, type BridgeErrorType, type CommandArgs, type CommandName, type CommandResult } from "./commands";
import { messageProblem } from "./messageLimits";

interface ReplyEnvelope {
  id: number;
  ok?: unknown;
  error?: { type: BridgeErrorType; message: string };
}

export interface MessageHandler {
  postMessage(message: unknown): Promise<unknown>;
}

declare global {
  interface Window {
    webkit?: { messageHandlers?: Record<string, MessageHandler | undefined> };
    // True once every change is stored; false holds a close back.
    __fenrudaFlush?: (purpose?: "close") => Promise<boolean>;
    // Only while a WebDriver session drives the window: sends a request the way the
    // interface does, checks included.
    __fenrudaSend?: (cmd: string, args: unknown) => Promise<unknown>;
  }
}

export const BRIDGE_HANDLER_NAME = "fenruda";

export function findNativeHandler(win: Window = window): MessageHandler | undefined {
  return win.webkit?.messageHandlers?.[BRIDGE_HANDLER_NAME];
}

// Sends commands to the host over one message handler. Requests are posted in call
// order; the host applies store commands in that order, so writes land as they were
// made, while network, credential, notification and file requests answer when done.
export class NativeBridge {
  private nextId = 1;
  private readonly inFlight = new Set<Promise<unknown>>();

  constructor(private readonly handler: MessageHandler) {}

  send<K extends CommandName>(cmd: K, args: CommandArgs<K>): Promise<CommandResult<K>> {
    const id = this.nextId++;
    const message = { id, cmd, args };
    // A message that is not plain data, or past the limits, would never be answered
    // (or would crash the page): it is refused here at once.
    const problem = messageProblem(message);
    if (problem !== null) return Promise.reject(new BridgeError("bad_request", `Could not send ${cmd}: ${problem}.`));
    const request = this.handler.postMessage(message).then(
      (reply) => unwrapReply<CommandResult<K>>(reply, id),
      (error: unknown) => {
        throw new BridgeError("transport", String(error));
      },
    );
    this.inFlight.add(request);
    const forget = () => this.inFlight.delete(request);
    request.then(forget, forget);
    return request;
  }

  async flush(): Promise<void> {
    while (this.inFlight.size > 0) {
      await Promise.allSettled([...this.inFlight]);
    }
  }
}

// The end-to-end tests send requests through the same checks as the interface. Only a
// window under automation gets the hook, and it can do no more than the message handler
// the page already holds.
export function exposeToAutomation(bridge: NativeBridge, win: Window = window): void {
  if (win.navigator.webdriver !== true) return;
  win.__fenrudaSend = (cmd, args) => bridge.send(cmd as CommandName, args as never);
}

export function unwrapReply<T>(reply: unknown, id: number): T {
  const envelope = reply as ReplyEnvelope | null;
  if (!envelope || typeof envelope !== "object" || envelope.id !== id) {
    throw new BridgeError("transport", `Malformed reply to request ${id}`);
  }
  if (envelope.error) throw new BridgeError(envelope.error.type, envelope.error.message);
  return envelope.ok as T;
}
