import { createServer, type Server } from "node:http";
import { seenRequest, type SeenRequest } from "./seenRequest";

// Open-Meteo and BigDataCloud stand-ins on 127.0.0.1 (one server, both paths), with CORS for browser mode.
export class FakeWeather {
  readonly paths: string[] = [];
  readonly requests: SeenRequest[] = [];
  private constructor(
    private readonly server: Server,
    readonly baseUrl: string,
  ) {}

  static async start(): Promise<FakeWeather> {
    let fake: FakeWeather | undefined;
    const server = createServer((request, response) => {
      const headers = { "Access-Control-Allow-Origin": "*", "Content-Type": "application/json" };
      const path = request.url ?? "";
      fake!.paths.push(path);
      fake!.requests.push(seenRequest(request));
      if (path.startsWith("/v1/forecast?")) {
        response.writeHead(200, headers).end(JSON.stringify({ current: { temperature_2m: 21.4, weather_code: 61, wind_speed_10m: 9.6 } }));
      } else if (path.startsWith("/data/reverse-geocode-client?")) {
        response.writeHead(200, headers).end(JSON.stringify({ city: "", locality: "Lendviertel" }));
      } else {
        response.writeHead(404, headers).end("{}");
      }
    });
    await new Promise<void>((resolve) => server.listen(0, "127.0.0.1", resolve));
    const { port } = server.address() as { port: number };
    fake = new FakeWeather(server, `http://127.0.0.1:${port}`);
    return fake;
  }

  close(): Promise<void> {
    return new Promise((resolve) => this.server.close(() => resolve()));
  }
}
