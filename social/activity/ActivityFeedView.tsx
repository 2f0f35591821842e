import { Activity } from "lucide-react";
import type { ViewProps } from "../../core/shell/viewProps";
import { viewTitle } from "../../core/shell/viewTitle";
import { memoLast } from "../../core/store/memoLast";
import { useRecordValue } from "../../core/store/rootRecords";
import { Card } from "../../core/ui/Card";
import { useRevealedRows } from "../../core/ui/useRevealedRows";
import { buildActivityFeed, feedDate, type FeedItem } from "./activityFeed";

const longDate = new Intl.DateTimeFormat(undefined, { year: "numeric", month: "long", day: "numeric" });

function FeedRow({ item }: { item: FeedItem }) {
  const moment = feedDate(item.date);
  return (
    <li>
      <Card className="flex items-center gap-4">
        <span className="shrink-0 text-3xl" aria-hidden="true">
          {item.emoji}
        </span>
        <div className="min-w-0">
          <p className="text-gray-100">
            <strong className="font-bold">You</strong> {item.action}
          </p>
          {moment !== null && <p className="text-sm text-gray-400">{longDate.format(moment)}</p>}
        </div>
      </Card>
    </li>
  );
}

// Kept across visits to the view: built once per record change.
const feedOf = memoLast(buildActivityFeed);

// Five years of history make thousands of items: drawn a screenful at a time.
export function ActivityFeedView({ viewKey }: ViewProps) {
  const logData = useRecordValue("logData");
  const workoutLog = useRecordValue("workoutLog");
  const achievements = useRecordValue("achievements");
  const journal = useRecordValue("journal");
  const challenges = useRecordValue("challenges");
  const feed = feedOf(logData, workoutLog, achievements, journal, challenges);
  // Never starts again from the top: a badge unlocked while reading must not pull the
  // rows drawn so far away.
  const revealed = useRevealedRows(feed.length, viewKey);

  return (
    <section aria-label={viewTitle(viewKey)} data-view={viewKey} className="flex flex-col gap-6">
      <h2 className="text-3xl font-bold">My Activity Feed</h2>
      {feed.length === 0 ? (
        <Card className="flex flex-col items-center gap-3 py-12 text-center">
          <Activity className="h-16 w-16 text-gray-500" aria-hidden="true" />
          <h3 className="text-xl font-semibold">Your Activity Feed is Empty</h3>
          <p className="text-gray-400">Log meals, workouts, or write in your journal to see your progress here.</p>
        </Card>
      ) : (
        <ul aria-label="Activity" className="flex flex-col gap-4">
          {feed.firstItems(revealed.shown).map((item) => (
            <FeedRow key={item.id} item={item} />
          ))}
          {revealed.hasMore && <li ref={revealed.endRef} aria-hidden="true" className="h-px" />}
        </ul>
      )}
    </section>
  );
}
