import { ExternalLink } from "lucide-react";
import { platform, type KeyProvider } from "../../core/platform";
import { useRecordValue } from "../../core/store/rootRecords";
import { endpointOf } from "../client/aiEndpoints";

export interface ApiKeyFieldProps {
  provider: KeyProvider;
  value: string;
  onChange: (value: string) => void;
  placeholder?: string;
}

// The masked key of one provider, with a link to the page where that provider issues keys.
export function ApiKeyField({ provider, value, onChange, placeholder = "API Key" }: ApiKeyFieldProps) {
  const endpoints = useRecordValue("aiEndpoints");
  const openKeyPage = () =>
    void platform()
      .openExternal(endpointOf(provider, endpoints).keyPage)
      .catch((error: unknown) => console.error("Failed to open the key page:", error));
  return (
    <div className="flex items-center gap-3">
      <input
        type="password"
        aria-label={placeholder}
        placeholder={placeholder}
        value={value}
        onChange={(event) => onChange(event.target.value)}
        autoComplete="off"
        spellCheck={false}
        className="min-w-0 flex-1 rounded-lg border border-gray-600 bg-gray-800 px-3 py-2 focus:border-teal-400 focus:outline-none"
      />
      <button
        type="button"
        onClick={openKeyPage}
        className="inline-flex shrink-0 items-center gap-1 text-sm font-medium text-teal-400 hover:text-teal-300 hover:underline"
      >
        Get Key
        <ExternalLink aria-hidden="true" className="h-4 w-4" />
      </button>
    </div>
  );
}
