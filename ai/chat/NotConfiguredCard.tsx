import { Bot } from "lucide-react";
import { Card } from "../../core/ui/Card";

export function NotConfiguredCard({ onOpenSettings }: { onOpenSettings: () => void }) {
  return (
    <Card className="flex flex-col items-center gap-4 py-12 text-center">
      <Bot className="h-16 w-16 text-purple-300" aria-hidden="true" />
      <h2 className="text-2xl font-bold">AI Chat Not Configured</h2>
      <p className="max-w-md text-gray-300">Please select your AI Provider and set your API Key in the settings to use this feature.</p>
      <button
        type="button"
        onClick={onOpenSettings}
        className="rounded-lg bg-teal-500 px-5 py-2 font-semibold text-gray-900 transition-colors hover:bg-teal-400"
      >
        Go to Settings
      </button>
    </Card>
  );
}
