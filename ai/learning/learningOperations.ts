// The only writer of aiLearningSettings.
import { succeeded, type Outcome } from "../../core/notifications/outcome";
import type { AiLearningSettings } from "../../core/records/ai";
import { rootRecord } from "../../core/store/rootRecords";

export const LEARNING_SAVED = "AI Learning settings saved!";

// The settings page's draft replaces the record whole.
export function saveLearningSettings(draft: AiLearningSettings): Outcome {
  rootRecord("aiLearningSettings").set({ ...draft });
  return succeeded(LEARNING_SAVED);
}
