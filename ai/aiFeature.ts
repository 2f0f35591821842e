import { Bot, BrainCircuit, Lightbulb, Sparkles } from "lucide-react";
import type { FeatureDescription } from "../core/shell/featureDescription";
import { useRecordValue } from "../core/store/rootRecords";
import { AiChatView } from "./chat/AiChatView";
import { AiInsightsView } from "./insights/AiInsightsView";
import { startApiKeyStore } from "./keys/apiKeyStore";
import { AiLearningSettingsView } from "./learning/AiLearningSettingsView";
import { AiSettingsView } from "./settings/AiSettingsView";

// The sidebar offers the insights only while AI learning is on; other ways to the view stay open.
function useIsInsightsShown(): boolean {
  return useRecordValue("aiLearningSettings").isEnabled === true;
}

export const aiFeature: FeatureDescription = {
  views: [
    { key: "ai_chat", label: "AI Chat", icon: Bot, Component: AiChatView, sidebar: { area: "list", position: 50 }, navigationPosition: 50 },
    {
      key: "ai_insights",
      label: "Insights",
      icon: Lightbulb,
      Component: AiInsightsView,
      sidebar: { area: "list", position: 60, useIsShown: useIsInsightsShown },
      navigationPosition: 60,
    },
  ],
  settingsSections: [
    { key: "ai", label: "AI Settings", icon: Sparkles, iconColor: "text-purple-400", position: 70, Content: AiSettingsView },
    {
      key: "ai_learning",
      label: "AI Learning (Experimental)",
      icon: BrainCircuit,
      iconColor: "text-red-400",
      position: 80,
      Content: AiLearningSettingsView,
    },
  ],
  // Learns which keys the credential store holds before any view asks whether a key is set.
  startTasks: [startApiKeyStore],
};
