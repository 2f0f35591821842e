import { useState } from "react";
import { ArrowLeft } from "lucide-react";
import type { SettingsSectionDescription, SettingsSectionProps } from "../../core/settingsHub/settingsSection";
import { useCatalogue } from "../../core/shell/catalogueContext";
import { useWindowWidth, WIDE_WINDOW_PX } from "../useWindowWidth";

const RESTRICTED_SECTION = "parental";
const WIDE_START_SECTION = "account";

interface SectionButtonProps {
  section: SettingsSectionDescription;
  isCurrent: boolean;
  isDisabled: boolean;
  onChoose: () => void;
}

function SectionButton({ section, isCurrent, isDisabled, onChoose }: SectionButtonProps) {
  const Icon = section.icon;
  return (
    <button
      type="button"
      onClick={onChoose}
      disabled={isDisabled}
      aria-current={isCurrent ? "page" : undefined}
      className={`flex w-full items-center gap-3 rounded-xl px-3 py-2.5 text-left text-sm transition-colors ${
        isCurrent ? "bg-teal-500/20 font-semibold text-teal-300" : "text-gray-300 hover:bg-white/5"
      } ${isDisabled ? "cursor-not-allowed opacity-50 hover:bg-transparent" : ""}`}
    >
      <Icon aria-hidden="true" className={`h-5 w-5 shrink-0 ${section.iconColor}`} />
      <span className="min-w-0">{section.label}</span>
    </button>
  );
}

export interface SettingsHubProps extends SettingsSectionProps {
  // Opens the hub at this section (e.g. the chat's "Go to Settings" opens AI Settings).
  startSection?: string;
}

export function SettingsHub({ startSection, ...props }: SettingsHubProps) {
  const { isRestricted } = props;
  const { settingsSections } = useCatalogue();
  const isWide = useWindowWidth() >= WIDE_WINDOW_PX;
  // Nothing chosen means the list on narrow windows and the account section on wide ones.
  const [chosen, setChosen] = useState<string | null>(startSection ?? null);
  const shownKey = isRestricted ? RESTRICTED_SECTION : isWide ? (chosen ?? WIDE_START_SECTION) : chosen;
  const shown = settingsSections.find((section) => section.key === shownKey) ?? null;
  const Content = shown?.Content;

  const list = (
    <ul className="space-y-1">
      {settingsSections.map((section) => (
        <li key={section.key}>
          <SectionButton
            section={section}
            isCurrent={section.key === shownKey}
            isDisabled={isRestricted && section.key !== RESTRICTED_SECTION}
            onChoose={() => setChosen(section.key)}
          />
        </li>
      ))}
    </ul>
  );

  return (
    <section aria-label="Settings" data-view="settings" data-restricted={isRestricted || undefined}>
      {isWide ? (
        <div className="flex items-start gap-6">
          <nav aria-label="Settings sections" className="w-1/4 shrink-0">
            {list}
          </nav>
          <div className="min-w-0 flex-1">{Content && <Content key={shownKey} {...props} />}</div>
        </div>
      ) : (
        <div className="overflow-hidden">
          <div
            className="flex w-[200%] items-start transition-transform duration-300"
            style={{ transform: shown ? "translateX(-50%)" : "translateX(0)" }}
          >
            <nav aria-label="Settings sections" inert={shown !== null} className="w-1/2 shrink-0 pr-1">
              {list}
            </nav>
            <div inert={shown === null} className="w-1/2 shrink-0 pl-1">
              {shown && Content && (
                <>
                  <div className="mb-4 flex items-center gap-3">
                    <button
                      type="button"
                      aria-label="Back"
                      disabled={isRestricted}
                      onClick={() => setChosen(null)}
                      className="rounded-lg p-2 text-gray-300 transition-colors hover:bg-white/10 disabled:cursor-not-allowed disabled:opacity-50"
                    >
                      <ArrowLeft className="h-5 w-5" />
                    </button>
                    <h2 className="text-xl font-semibold">{shown.label}</h2>
                  </div>
                  <Content key={shownKey} {...props} />
                </>
              )}
            </div>
          </div>
        </div>
      )}
    </section>
  );
}
