import { Lock } from "lucide-react";
import { Card } from "../../core/ui/Card";

export interface RestrictedNoticeProps {
  label: string;
  onRequestUnlock: () => void;
}

// Stands in for a view held back by parental controls.
export function RestrictedNotice({ label, onRequestUnlock }: RestrictedNoticeProps) {
  return (
    <section aria-label={label} data-restricted="true">
      <Card className="flex flex-col items-center py-10 text-center">
        <Lock aria-hidden="true" className="h-12 w-12 text-red-500" />
        <h2 className="mt-4 text-2xl font-bold">App Restricted</h2>
        <p className="mt-3 text-gray-300">The "{label}" feature is currently locked by Parental Controls.</p>
        <p className="mt-1 text-sm text-gray-400">
          Please ask a parent to disable this restriction in the settings if you need access.
        </p>
        <button
          type="button"
          onClick={onRequestUnlock}
          className="mt-6 rounded-lg bg-teal-500 px-5 py-2 font-semibold text-gray-900 hover:bg-teal-400"
        >
          Unlock Temporarily
        </button>
      </Card>
    </section>
  );
}
