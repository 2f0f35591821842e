import { sniffImageType, SNIFF_BYTES } from "../pictures/pictureSniff";
import { BridgeError } from "./commands";
import { blobToDataUrl, bytesToBase64 } from "./dataUrlParts";
import type { NativeBridge } from "./nativeBridge";
import type { PicturePort } from "./platform";

// The host serves stored pictures on the app's own origin; only the hash crosses
// the bridge after the one put.
export const nativePictureUrl = (hash: string, size: "thumbnail" | "full") =>
  `/pictures/${hash}${size === "thumbnail" ? "?size=thumb" : ""}`;

export function nativePictures(bridge: NativeBridge): PicturePort {
  return {
    // Strings are all a message carries quickly (typed arrays arrive as empty objects);
    // encoding in script beats a FileReader, whose blob crosses processes.
    put: async ({ mime, bytes }) => (await bridge.send("pictures.put", { mime, base64: bytesToBase64(bytes) })).hash,
    remove: async (hashes) => void (await bridge.send("pictures.remove", { hashes })),
    list: async () => (await bridge.send("pictures.list", {})).hashes,
    urlOf: async (hash, size) => nativePictureUrl(hash, size),
    dataUrlOf: async (hash) => {
      const response = await fetch(nativePictureUrl(hash, "full"));
      if (!response.ok) throw new BridgeError("store", `picture ${hash} could not be read`);
      const blob = await response.blob();
      if (blob.type.startsWith("image/")) return blobToDataUrl(blob);
      // WebKitGTK's fetch drops the type the host serves on the app's own scheme; without
      // it the data URL would say application/octet-stream. The bytes tell the type.
      const sniffed = sniffImageType(new Uint8Array(await blob.slice(0, SNIFF_BYTES).arrayBuffer()));
      return blobToDataUrl(sniffed ? new Blob([blob], { type: sniffed }) : blob);
    },
  };
}
