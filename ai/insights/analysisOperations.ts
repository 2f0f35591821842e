// The only writer of aiInsights.
import { refused, succeeded, type Outcome } from "../../core/notifications/outcome";
import { todayKey } from "../../core/store/dates";
import { rootRecord } from "../../core/store/rootRecords";
import { createRunningFlag } from "../../core/util/runningFlag";
import { failureText, generateOneShot } from "../client/oneShotGeneration";
import { buildDataSummary } from "./dataSummary";
import { INSIGHTS_INSTRUCTION } from "./insightsInstruction";

export const ANALYSIS_COMPLETE = "AI analysis complete!";

// Held by the module, not the view: a reply that arrives after the view was left is
// still stored, and reopening the view meanwhile does not start a second analysis.
export const analysisRun = createRunningFlag();

// The records as they are when the run starts, so the view need not follow every log
// change. Null when an analysis is already running. A failure keeps the former insights
// and their date.
export function runAnalysis(): Promise<Outcome> | null {
  return analysisRun.run(async () => {
    try {
      const summary = buildDataSummary({
        learning: rootRecord("aiLearningSettings").get(),
        goals: rootRecord("goals").get(),
        logData: rootRecord("logData").get(),
        workoutLog: rootRecord("workoutLog").get(),
        journal: rootRecord("journal").get(),
      });
      const insights = await generateOneShot(summary, null, INSIGHTS_INSTRUCTION);
      rootRecord("aiInsights").set({ lastAnalysisDate: todayKey(), insights });
      return succeeded(ANALYSIS_COMPLETE);
    } catch (failure) {
      console.error("AI Generation Error:", failure);
      return refused(failureText(failure));
    }
  });
}
