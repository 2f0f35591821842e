import type { ProfileDraft } from "./profileDraft";
import { reviewRows } from "./reviewLines";
import { StepHeading } from "./wizardParts";

export function ReviewStep({ draft }: { draft: ProfileDraft }) {
  return (
    <div>
      <StepHeading title="Review Your Profile" text="Please confirm your details before saving." />
      <ul aria-label="Profile summary" className="space-y-2 rounded-xl bg-gray-800/50 p-4">
        {reviewRows(draft, new Date()).map((row) => (
          <li key={row[0].label} className="flex flex-wrap gap-x-6 gap-y-1">
            {row.map(({ label, value }) => (
              <span key={label}>
                <span className="font-semibold text-gray-400">{label}</span> {value}
              </span>
            ))}
          </li>
        ))}
      </ul>
      <p className="mt-4 rounded-lg border border-yellow-500/40 bg-yellow-500/10 p-3 text-sm text-yellow-300">
        Important: after this setup, don't forget to go to Settings &gt; Personal and &gt; Goals and save your data!
      </p>
    </div>
  );
}
