import { useEffect, useEffectEvent } from "react";
import { BrainCircuit, Loader2, Sparkles } from "lucide-react";
import { showOutcome } from "../../core/notifications/outcome";
import { todayKey } from "../../core/store/dates";
import { useRecordValue } from "../../core/store/rootRecords";
import type { ViewProps } from "../../core/shell/viewProps";
import { viewTitle } from "../../core/shell/viewTitle";
import { Card } from "../../core/ui/Card";
import { renderSimpleMarkdown } from "../markdown/simpleMarkdown";
import { useRunningFlag } from "../../core/util/runningFlag";
import { isAnalysisDue } from "./analysisDue";
import { analysisRun, runAnalysis } from "./analysisOperations";

const HEADING_CLASS = "mt-4 mb-2 text-xl font-bold text-teal-400";

export function AiInsightsView({ viewKey }: ViewProps) {
  const learning = useRecordValue("aiLearningSettings");
  const aiInsights = useRecordValue("aiInsights");
  const isRunning = useRunningFlag(analysisRun);

  // Also from the button, whether or not AI learning is on. The outcome is told even
  // when the view was left meanwhile.
  const run = () => void runAnalysis()?.then(showOutcome);
  const runWhenDue = useEffectEvent(run);

  const isEnabled = learning.isEnabled === true;
  const frequency = learning.analysisFrequency;
  const lastAnalysisDate = aiInsights.lastAnalysisDate;
  // Checked on showing and when these change, never in the background; a failed run is
  // not repeated until the view is shown again.
  useEffect(() => {
    if (isEnabled && isAnalysisDue(lastAnalysisDate, frequency, todayKey())) runWhenDue();
  }, [isEnabled, frequency, lastAnalysisDate]);

  const insights = aiInsights.insights !== "" ? aiInsights.insights : null;

  return (
    <section aria-label={viewTitle(viewKey)} data-view={viewKey} className="flex flex-col gap-6">
      <div className="flex flex-wrap items-center justify-between gap-4">
        <h2 className="text-3xl font-bold">AI Insights</h2>
        <button
          type="button"
          onClick={run}
          disabled={isRunning}
          className="flex items-center gap-2 rounded-lg bg-teal-600 px-4 py-2 font-semibold text-white transition-colors hover:bg-teal-500 disabled:cursor-not-allowed disabled:opacity-60"
        >
          {isRunning ? <Loader2 className="h-5 w-5 animate-spin" aria-hidden="true" /> : <Sparkles className="h-5 w-5" aria-hidden="true" />}
          {isRunning ? "Analyzing..." : "Run Analysis Now"}
        </button>
      </div>
      {insights !== null ? (
        <Card aria-label="Your Personalized Analysis">
          <div className="mb-4 flex flex-wrap items-baseline justify-between gap-2">
            <h3 className="text-xl font-semibold">Your Personalized Analysis</h3>
            <span className="text-sm text-gray-400">Last updated: {lastAnalysisDate ?? ""}</span>
          </div>
          {/* The renderer escapes the reply before it adds its own few tags. */}
          <div className="leading-relaxed text-gray-200" dangerouslySetInnerHTML={{ __html: renderSimpleMarkdown(insights, { headingClass: HEADING_CLASS }) }} />
        </Card>
      ) : (
        <Card className="flex flex-col items-center gap-3 py-12 text-center">
          <BrainCircuit className="h-16 w-16 text-gray-500" aria-hidden="true" />
          <h3 className="text-xl font-semibold">No Insights Yet</h3>
          <p className="text-gray-400">Run the analysis to get your personalized insights.</p>
        </Card>
      )}
    </section>
  );
}
