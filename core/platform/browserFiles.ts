import { BridgeError } from "./commands";
import type { FilePort } from "./platform";

// A download through an object URL, and the page's own file chooser. A browser does
// not say whether the download was kept, so a save counts as done once it is offered.
export function browserFiles(documentOf: () => Document = () => document): FilePort {
  return {
    saveText: async ({ suggestedName, mimeType, text }) => {
      const doc = documentOf();
      const url = URL.createObjectURL(new Blob([text], { type: `${mimeType};charset=utf-8` }));
      const anchor = doc.createElement("a");
      anchor.href = url;
      anchor.download = suggestedName;
      anchor.style.display = "none";
      doc.body.append(anchor);
      anchor.click();
      anchor.remove();
      // The download has read the blob by the next task.
      setTimeout(() => URL.revokeObjectURL(url), 0);
      return true;
    },
    openText: ({ extensions, maxBytes }) =>
      new Promise((resolve, reject) => {
        const doc = documentOf();
        const input = doc.createElement("input");
        input.type = "file";
        input.accept = extensions.join(",");
        input.style.display = "none";
        const done = () => input.remove();
        input.addEventListener("cancel", () => {
          done();
          resolve(null);
        });
        input.addEventListener("change", () => {
          const file = input.files?.[0];
          done();
          if (!file) return resolve(null);
          if (file.size > maxBytes) return reject(new BridgeError("refused", tooLargeMessage(maxBytes)));
          file.arrayBuffer().then((buffer) => {
            try {
              resolve({ name: file.name, text: new TextDecoder("utf-8", { fatal: true }).decode(buffer) });
            } catch {
              reject(new BridgeError("refused", "The file is not UTF-8 text."));
            }
          }, (error: unknown) => reject(new BridgeError("refused", `The file could not be read: ${String(error)}`)));
        });
        doc.body.append(input);
        input.click();
      }),
  };
}

export function tooLargeMessage(maxBytes: number): string {
  const mib = maxBytes / (1024 * 1024);
  return `The file is larger than ${Number.isInteger(mib) ? mib : mib.toFixed(1)} MB.`;
}
