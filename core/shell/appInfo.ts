// The version has one source, the root package.json; the host's build reads it too.
// A named import keeps the rest of that file out of the bundle.
import { version } from "../../package.json";

export const APP_NAME = "Fenruda";
export const APP_VERSION: string = version;
