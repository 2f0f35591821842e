import { BridgeError, type BridgeErrorType, type CommandArgs, type CommandName, type CommandResult } from "./commands";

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
    __fenrudaFlush?: () => Promise<boolean>;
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
    const request = this.handler
      .postMessage({ id, cmd, args })
      .then((reply) => unwrapReply<CommandResult<K>>(reply, id), (error: unknown) => {
        throw new BridgeError("transport", String(error));
      });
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

export function unwrapReply<T>(reply: unknown, id: number): T {
  const envelope = reply as ReplyEnvelope | null;
  if (!envelope || typeof envelope !== "object" || envelope.id !== id) {
    throw new BridgeError("transport", `Malformed reply to request ${id}`);
  }
  if (envelope.error) throw new BridgeError(envelope.error.type, envelope.error.message);
  return envelope.ok as T;
}
