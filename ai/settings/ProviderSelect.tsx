import type { KeyProvider } from "../../core/platform";
import { PROVIDER_CHOICES } from "./aiSettingsDraft";

export interface ProviderSelectProps {
  provider: KeyProvider;
  onChange: (provider: string) => void;
  className: string;
}

// The AI provider choice of the settings page and of the first-run set-up.
export function ProviderSelect({ provider, onChange, className }: ProviderSelectProps) {
  return (
    <select aria-label="AI Provider" value={provider} onChange={(event) => onChange(event.target.value)} className={className}>
      {PROVIDER_CHOICES.map((choice) => (
        <option key={choice.value} value={choice.value}>
          {choice.label}
        </option>
      ))}
    </select>
  );
}
