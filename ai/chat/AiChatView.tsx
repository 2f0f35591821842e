import { useState } from "react";
import { CalendarDays, CalendarRange, Trash2 } from "lucide-react";
import { dayLogOf } from "../../core/dayLog/logData";
import { showToast } from "../../core/notifications/messages";
import { showOutcome } from "../../core/notifications/outcome";
import { useRecordValue } from "../../core/store/rootRecords";
import type { ViewProps } from "../../core/shell/viewProps";
import { viewTitle } from "../../core/shell/viewTitle";
import { Card } from "../../core/ui/Card";
import { providerOf } from "../client/aiEndpoints";
import { useApiKeyStatus } from "../keys/apiKeyStore";
import { logAnswerAsSnack, saveAnswerAsRecipe } from "./answerOperations";
import { dayAnalysisText, weekAnalysisText, workoutsOf } from "./chatAnalysis";
import { ChatComposer } from "./ChatComposer";
import { ChatMessageList } from "./ChatMessageList";
import { ClearChatDialog } from "./ClearChatDialog";
import { NotConfiguredCard } from "./NotConfiguredCard";
import { usePhotoChooser } from "../photos/usePhotoChooser";
import { useCoachChat } from "./useCoachChat";

const analysisButton =
  "flex flex-1 items-center justify-center gap-2 rounded-lg bg-purple-600/80 px-3 py-2 text-sm font-semibold text-white transition-colors hover:bg-purple-500";

// The key of the AI settings section in the settings hub (see aiFeature).
const AI_SETTINGS_SECTION = "ai";

export function AiChatView(props: ViewProps) {
  const aiSettings = useRecordValue("aiSettings");
  const { isCurrentKeySet } = useApiKeyStatus();
  const isConfigured = aiSettings.provider !== "" && isCurrentKeySet;
  return (
    <section aria-label={viewTitle(props.viewKey)} data-view={props.viewKey}>
      {isConfigured ? <CoachChatPanel {...props} /> : <NotConfiguredCard onOpenSettings={() => props.setView("settings", AI_SETTINGS_SECTION)} />}
    </section>
  );
}

// Mounted only while the chat can be used, so the history is bound only then.
function CoachChatPanel({ currentDate }: ViewProps) {
  const aiSettings = useRecordValue("aiSettings");
  const logData = useRecordValue("logData");
  const workoutLog = useRecordValue("workoutLog");
  const goals = useRecordValue("goals");
  const chat = useCoachChat(providerOf(aiSettings));
  const photoChooser = usePhotoChooser(chat.attachPhoto, { tooLarge: "Image size cannot exceed 4MB.", label: "Image file" });
  const [isClearOpen, setClearOpen] = useState(false);

  // The first line names the real today; the figures are those of the selected day.
  const analyzeDay = () =>
    void chat.send(
      dayAnalysisText({
        today: new Date(),
        goals,
        meals: dayLogOf(logData, currentDate).meals,
        workouts: workoutsOf(workoutLog, currentDate),
      }),
    );
  const analyzeWeek = () => void chat.send(weekAnalysisText({ today: new Date(), goals, logData, workoutLog }));

  return (
    <Card className="flex h-[calc(100vh-14rem)] min-h-[28rem] flex-col gap-4">
      <div className="flex justify-end">
        <button
          type="button"
          onClick={() => setClearOpen(true)}
          disabled={chat.history.length === 0 || chat.isWaiting}
          className="flex items-center gap-1 rounded-lg px-2 py-1 text-sm text-gray-400 transition-colors hover:bg-white/10 hover:text-gray-100 disabled:cursor-not-allowed disabled:opacity-40"
        >
          <Trash2 className="h-4 w-4" aria-hidden="true" />
          Clear Chat
        </button>
      </div>
      <ChatMessageList
        history={chat.history}
        isWaiting={chat.isWaiting}
        onLogFood={(answer) => showOutcome(logAnswerAsSnack(answer, currentDate))}
        onSaveRecipe={(answer) => showOutcome(saveAnswerAsRecipe(answer))}
      />
      <div className="flex gap-2">
        <button type="button" className={analysisButton} onClick={analyzeDay}>
          <CalendarDays className="h-4 w-4" aria-hidden="true" />
          Analyze My Day
        </button>
        <button type="button" className={analysisButton} onClick={analyzeWeek}>
          <CalendarRange className="h-4 w-4" aria-hidden="true" />
          Analyze My Week
        </button>
      </div>
      <ChatComposer
        input={chat.input}
        onInputChange={chat.setInput}
        photo={chat.photo}
        photoInput={photoChooser.input}
        onChoosePhoto={photoChooser.choose}
        onRemovePhoto={chat.removePhoto}
        onSend={() => void chat.send()}
        isWaiting={chat.isWaiting}
      />
      <ClearChatDialog
        isOpen={isClearOpen}
        onClose={() => setClearOpen(false)}
        onClear={() => {
          chat.clearHistory();
          setClearOpen(false);
          showToast("Chat cleared.", "success");
        }}
      />
    </Card>
  );
}
