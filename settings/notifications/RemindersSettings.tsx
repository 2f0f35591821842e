import { useState, type FormEvent, type ReactNode } from "react";
import { Plus, Trash2 } from "lucide-react";
import { isRefused, showOutcome } from "../../core/notifications/outcome";
import { useRecordValue } from "../../core/store/rootRecords";
import { Card } from "../../core/ui/Card";
import { Switch } from "../../core/ui/Switch";
import { NAME_MAX_LENGTH } from "../../core/ui/textLimits";
import { customReminders, mealReminderNames, reminderLabel, reminderMember } from "../../core/notifications/remindersUpdate";
import { parseDayKey } from "../../core/store/dates";
import { unescapeHtml } from "../../core/store/escapeHtml";
import { addCustomReminder, changeCustomReminder, changeReminder, deleteCustomReminder } from "./remindersOperations";

const NEW_REMINDER_TIME = "12:00";

// The day a dated reminder (one of a calendar event) fires on, in the locale's words.
function reminderDay(key: string): string {
  if (!/^\d{4}-\d{2}-\d{2}$/.test(key)) return key;
  return parseDayKey(key).toLocaleDateString(undefined, { weekday: "short", month: "short", day: "numeric", year: "numeric" });
}
const WATER_INTERVALS = [2, 3, 4];

const timeField =
  "rounded-lg border border-gray-600 bg-gray-800/80 px-2 py-1.5 text-sm text-gray-100 [color-scheme:dark] focus:border-teal-400 focus:outline-none";

function Row({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div className="flex flex-wrap items-center justify-between gap-3 py-3">
      <span className="font-medium text-gray-200">{label}</span>
      <div className="flex items-center gap-3">{children}</div>
    </div>
  );
}

// The "Notifications" section of the settings hub. Every change is stored at once.
export function RemindersSettings() {
  const settings = useRecordValue("appSettings");
  const [newText, setNewText] = useState("");
  const [newTime, setNewTime] = useState(NEW_REMINDER_TIME);

  const weighIn = reminderMember(settings, "weighIn");
  const water = reminderMember(settings, "water");
  const custom = customReminders(settings);

  const addCustom = (event: FormEvent) => {
    event.preventDefault();
    const outcome = addCustomReminder(newText, newTime, Date.now());
    if (!isRefused(outcome)) {
      setNewText("");
      setNewTime(NEW_REMINDER_TIME);
    }
    showOutcome(outcome);
  };

  return (
    <section aria-labelledby="reminders-settings-heading">
      <Card>
        <h2 id="reminders-settings-heading" className="mb-2 text-xl font-semibold">
          Notifications &amp; Reminders
        </h2>
        <div className="divide-y divide-white/10">
          {mealReminderNames(settings).map((name) => {
            const member = reminderMember(settings, name);
            const label = reminderLabel(name);
            return (
              <Row key={name} label={label}>
                <input
                  type="time"
                  aria-label={`${label} time`}
                  value={member?.time ?? "00:00"}
                  onChange={(e) => changeReminder(name, { time: e.target.value })}
                  className={timeField}
                />
                <Switch label={label} checked={Boolean(member?.enabled)} onChange={(on) => changeReminder(name, { enabled: on })} />
              </Row>
            );
          })}
          <Row label="Weigh-in Reminder">
            <input
              type="time"
              aria-label="Weigh-in Reminder time"
              value={weighIn?.time ?? "07:30"}
              onChange={(e) => changeReminder("weighIn", { time: e.target.value })}
              className={timeField}
            />
            <Switch
              label="Weigh-in Reminder"
              checked={Boolean(weighIn?.enabled)}
              onChange={(on) => changeReminder("weighIn", { enabled: on })}
            />
          </Row>
          <Row label="Water Reminder">
            <select
              aria-label="Water Reminder interval"
              value={String(water?.interval ?? 3)}
              onChange={(e) => changeReminder("water", { interval: Number(e.target.value) })}
              className={timeField}
            >
              {WATER_INTERVALS.map((hours) => (
                <option key={hours} value={hours}>
                  Every {hours} hours
                </option>
              ))}
            </select>
            <Switch
              label="Water Reminder"
              checked={Boolean(water?.enabled)}
              onChange={(on) => changeReminder("water", { enabled: on })}
            />
          </Row>
          <div className="pt-4">
            <h3 className="mb-3 font-medium text-gray-200">Custom Reminders</h3>
            {custom.length > 0 && (
              <ul aria-label="Custom Reminders" className="mb-3 max-h-48 space-y-2 overflow-y-auto pr-1">
                {custom.map((reminder) => {
                  const text = unescapeHtml(String(reminder.text ?? ""));
                  return (
                    <li key={reminder.id} className="flex items-center gap-3 rounded-xl bg-gray-800/60 px-3 py-2">
                      <input
                        type="time"
                        aria-label={`Time of ${text}`}
                        value={reminder.time ?? ""}
                        onChange={(e) => changeCustomReminder(reminder.id, { time: e.target.value })}
                        className={timeField}
                      />
                      <span className="min-w-0 flex-1 break-words text-sm text-gray-200">
                        {text}
                        {reminder.date && <span className="block text-xs text-gray-400">Only on {reminderDay(reminder.date)}</span>}
                      </span>
                      <Switch
                        label={text}
                        checked={Boolean(reminder.enabled)}
                        onChange={(on) => changeCustomReminder(reminder.id, { enabled: on })}
                      />
                      <button
                        type="button"
                        aria-label={`Delete reminder ${text}`}
                        onClick={() => showOutcome(deleteCustomReminder(reminder.id))}
                        className="rounded-lg p-2 text-gray-400 transition-colors hover:bg-red-500/10 hover:text-red-400"
                      >
                        <Trash2 className="h-4 w-4" />
                      </button>
                    </li>
                  );
                })}
              </ul>
            )}
            <form onSubmit={addCustom} className="flex flex-wrap items-center gap-2">
              <input
                type="text"
                aria-label="Custom reminder text"
                placeholder="e.g., Take vitamins"
                maxLength={NAME_MAX_LENGTH}
                value={newText}
                onChange={(e) => setNewText(e.target.value)}
                className="min-w-0 flex-1 rounded-lg border border-gray-600 bg-gray-800/80 px-3 py-1.5 text-sm text-gray-100 placeholder:text-gray-500 focus:border-teal-400 focus:outline-none"
              />
              <input
                type="time"
                aria-label="Custom reminder time"
                value={newTime}
                onChange={(e) => setNewTime(e.target.value)}
                className={timeField}
              />
              <button
                type="submit"
                aria-label="Add custom reminder"
                className="rounded-lg bg-teal-600 p-2 text-white transition-colors hover:bg-teal-500"
              >
                <Plus className="h-4 w-4" />
              </button>
            </form>
          </div>
        </div>
      </Card>
    </section>
  );
}
