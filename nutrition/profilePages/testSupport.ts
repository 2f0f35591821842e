import { fireEvent, screen } from "@testing-library/react";
import type { PictureFileOptions, PictureFileResult, PictureSize } from "../../core/pictures";

// Stands in for the picture store at its module edge, keeping to its contract: a file over
// `maxBytes` is refused with `tooLargeMessage`, a non-image is refused, a stored picture
// answers a reference, and an <img> gets a URL telling which size it asked for.
export function fakePictureStore() {
  const state = {
    // Data URLs in the order they were stored.
    stored: [] as string[],
    releases: 0,
    // When set, storing rejects with this user text.
    storeFailure: null as string | null,
  };
  const api = {
    async storePictureFile(file: File, options: PictureFileOptions = {}): Promise<PictureFileResult> {
      if (options.maxBytes !== undefined && file.size > options.maxBytes) return { refusal: options.tooLargeMessage ?? "Too large." };
      if (!file.type.startsWith("image/")) return { refusal: "This file is not a picture." };
      return { picture: await api.storePicture(`data:${file.type};base64,${btoa(file.name)}`) };
    },
    async storePicture(dataUrl: string): Promise<string> {
      if (state.storeFailure !== null) throw new Error(state.storeFailure);
      state.stored.push(dataUrl);
      return `picture:${state.stored.length}`;
    },
    async pictureDataUrl(ref: string): Promise<string> {
      const index = Number(ref.replace("picture:", "")) - 1;
      return state.stored[index] ?? ref;
    },
    async releaseUnusedPictures(): Promise<void> {
      state.releases += 1;
    },
    usePictureUrl(ref: string | undefined, size: PictureSize = "full"): string | undefined {
      return ref === undefined ? undefined : `shown:${size}:${ref}`;
    },
  };
  const reset = () => {
    state.stored.length = 0;
    state.releases = 0;
    state.storeFailure = null;
  };
  return { state, api, reset };
}

// An image file of the given size in bytes; its content stays tiny so reading is fast.
export function pictureFile(size: number, name = "photo.png", type = "image/png"): File {
  const file = new File(["img"], name, { type });
  Object.defineProperty(file, "size", { value: size });
  return file;
}

export function choosePicture(inputLabel: string, file: File) {
  fireEvent.change(screen.getByLabelText(inputLabel), { target: { files: [file] } });
}
