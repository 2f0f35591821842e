import { useEffect, useState } from "react";
import { platform } from "../platform";
import { hashOf, type PictureSize } from "./pictureRef";

// URLs already looked up this run, so a tile shown again draws at once.
const known = new Map<string, string>();
const cacheKey = (hash: string, size: PictureSize) => `${hash}:${size}`;

// A URL an <img> can show for a record's picture. Data URLs and plain URLs pass
// through unchanged (records from before pictures were kept apart still show);
// undefined while a stored picture is being looked up or when it cannot be.
export function usePictureUrl(urlOrRef: string | null | undefined, size: PictureSize = "full"): string | undefined {
  const hash = urlOrRef ? hashOf(urlOrRef) : undefined;
  const [looked, setLooked] = useState<{ key: string; url: string } | null>(null);
  useEffect(() => {
    if (!hash || known.has(cacheKey(hash, size))) return;
    let current = true;
    platform()
      .pictures.urlOf(hash, size)
      .then((url) => {
        known.set(cacheKey(hash, size), url);
        if (current) setLooked({ key: cacheKey(hash, size), url });
      })
      .catch((error: unknown) => console.error("Failed to show a picture:", error));
    return () => {
      current = false;
    };
  }, [hash, size]);
  if (!urlOrRef) return undefined;
  if (!hash) return urlOrRef;
  const key = cacheKey(hash, size);
  return known.get(key) ?? (looked?.key === key ? looked.url : undefined);
}
