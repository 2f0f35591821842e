import { createServer, type Server } from "node:http";
import { seenRequest, type SeenRequest } from "./seenRequest";

export type { SeenRequest };

// Products by code; any other code answers like Open Food Facts does for an unknown one.
export const FAKE_PRODUCTS: Record<string, object> = {
  "4006381333931": { product_name: "Rye Bread", nutriments: { energy_100g: 1046, proteins_100g: 8.5, carbohydrates_100g: 41, fat_100g: 1.2 } },
};
// A code the fake answers with a server error.
export const FAILING_CODE = "5000000000000";

// A stand-in for the Open Food Facts product API on 127.0.0.1, with CORS for browser mode.
export class FakeOpenFoodFacts {
  readonly requests: SeenRequest[] = [];
  private constructor(
    private readonly server: Server,
    readonly baseUrl: string,
  ) {}

  static async start(): Promise<FakeOpenFoodFacts> {
    let fake: FakeOpenFoodFacts | undefined;
    const server = createServer((request, response) => {
      const cors = {
        "Access-Control-Allow-Origin": "*",
        "Access-Control-Allow-Headers": "User-Agent",
        "Access-Control-Allow-Methods": "GET",
      };
      if (request.method === "OPTIONS") {
        response.writeHead(204, cors).end();
        return;
      }
      fake!.requests.push(seenRequest(request));
      const match = /^\/api\/v0\/product\/([^/]*)\.json$/.exec(request.url ?? "");
      if (match && decodeURIComponent(match[1]) === FAILING_CODE) {
        response.writeHead(500, { ...cors, "Content-Type": "text/plain" }).end("overloaded");
        return;
      }
      const product = match ? FAKE_PRODUCTS[decodeURIComponent(match[1])] : undefined;
      const body = product ? { status: 1, product } : { status: 0, status_verbose: "product not found" };
      response.writeHead(match ? 200 : 404, { ...cors, "Content-Type": "application/json" }).end(JSON.stringify(body));
    });
    await new Promise<void>((resolve) => server.listen(0, "127.0.0.1", resolve));
    const { port } = server.address() as { port: number };
    fake = new FakeOpenFoodFacts(server, `http://127.0.0.1:${port}`);
    return fake;
  }

  close(): Promise<void> {
    return new Promise((resolve) => this.server.close(() => resolve()));
  }
}
