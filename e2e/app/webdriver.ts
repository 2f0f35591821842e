// A small W3C WebDriver client: just the commands the real-app tests use.
const ELEMENT_KEY = "element-6066-11e4-a52e-4f735466cecf";

export class WebDriverError extends Error {}

export class WebDriverSession {
  private constructor(
    private readonly base: string,
    readonly id: string,
  ) {}

  static async create(base: string, capabilities: object): Promise<WebDriverSession> {
    const value = await call<{ sessionId: string }>(base, "POST", "/session", { capabilities: { alwaysMatch: capabilities } });
    return new WebDriverSession(base, value.sessionId);
  }

  private cmd<T>(method: string, path: string, body?: unknown): Promise<T> {
    return call<T>(this.base, method, `/session/${this.id}${path}`, body);
  }

  url(): Promise<string> {
    return this.cmd("GET", "/url");
  }

  execute<T>(script: string, ...args: unknown[]): Promise<T> {
    return this.cmd("POST", "/execute/sync", { script, args });
  }

  executeAsync<T>(script: string, ...args: unknown[]): Promise<T> {
    return this.cmd("POST", "/execute/async", { script, args });
  }

  async findByXPath(xpath: string): Promise<string[]> {
    const found = await this.cmd<Array<Record<string, string>>>("POST", "/elements", { using: "xpath", value: xpath });
    return found.map((element) => element[ELEMENT_KEY]);
  }

  click(elementId: string): Promise<void> {
    return this.cmd("POST", `/element/${elementId}/click`, {});
  }

  // Types the text into the element, as a user would.
  sendKeys(elementId: string, text: string): Promise<void> {
    return this.cmd("POST", `/element/${elementId}/value`, { text });
  }

  // Types into a field as a user would (each character a key event).
  type(elementId: string, text: string): Promise<void> {
    return this.cmd("POST", `/element/${elementId}/value`, { text });
  }

  clear(elementId: string): Promise<void> {
    return this.cmd("POST", `/element/${elementId}/clear`, {});
  }

  // The open JavaScript dialog (alert, confirm): its text, then OK or Cancel.
  alertText(): Promise<string> {
    return this.cmd("GET", "/alert/text");
  }

  acceptAlert(): Promise<void> {
    return this.cmd("POST", "/alert/accept", {});
  }

  dismissAlert(): Promise<void> {
    return this.cmd("POST", "/alert/dismiss", {});
  }

  screenshot(): Promise<string> {
    return this.cmd("GET", "/screenshot");
  }

  // Polls until the predicate (run in the page) returns a truthy value.
  async waitFor<T>(script: string, what: string, timeoutMs = 10_000): Promise<T> {
    const deadline = Date.now() + timeoutMs;
    for (;;) {
      const value = await this.execute<T>(script).catch(() => undefined);
      if (value) return value;
      if (Date.now() > deadline) throw new WebDriverError(`Timed out waiting for ${what}`);
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  }

  async quit(): Promise<void> {
    await this.cmd("DELETE", "").catch(() => {});
  }
}

async function call<T>(base: string, method: string, path: string, body?: unknown): Promise<T> {
  const response = await fetch(base + path, {
    method,
    headers: body === undefined ? {} : { "content-type": "application/json" },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const payload = (await response.json()) as { value: unknown };
  if (!response.ok) {
    const failure = payload.value as { error?: string; message?: string } | null;
    throw new WebDriverError(`${method} ${path}: ${failure?.error}: ${failure?.message}`);
  }
  return payload.value as T;
}
