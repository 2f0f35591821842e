// A message of the coach chat's history, oldest first.
export interface ChatMessage {
  id: number;
  role: "user" | "assistant";
  content: string;
  // User messages only: the attached photo as a data URL.
  image?: string | null;
}

// What a provider answered. Transport failures reject instead.
export type AiOutcome =
  | { kind: "text"; text: string } // a success status with non-empty text at the reply path
  | { kind: "empty" } // a success status without text
  | { kind: "refused"; message: string | null }; // any other status: the `message` of its `error` object, if any

// One turn of a request, whichever protocol carries it.
export interface Turn {
  role: "user" | "assistant";
  text: string;
  photo?: string | null;
}
