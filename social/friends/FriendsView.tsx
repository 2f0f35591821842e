import { useState } from "react";
import { Download, Upload, Users } from "lucide-react";
import { showOutcome, type Outcome } from "../../core/notifications/outcome";
import type { FriendCard } from "../../core/records/friends";
import type { ViewProps } from "../../core/shell/viewProps";
import { viewTitle } from "../../core/shell/viewTitle";
import { useRecordValue } from "../../core/store/rootRecords";
import { Card } from "../../core/ui/Card";
import { exportFriendCard, importFriendCard, removeFriend } from "./friendOperations";
import { FriendProfileDialog } from "./FriendProfileDialog";
import { FriendTile } from "./FriendTile";

const buttonClass = "flex items-center gap-2 rounded-lg px-4 py-2 font-semibold text-white transition-colors disabled:opacity-50";

export function FriendsView({ viewKey }: ViewProps) {
  const friends = useRecordValue("friends");
  const [shown, setShown] = useState<FriendCard | null>(null);
  // One file dialog at a time.
  const [isBusy, setBusy] = useState(false);
  const now = Date.now();

  const run = (operation: () => Promise<Outcome | null>) => {
    setBusy(true);
    operation()
      .then((outcome) => outcome && showOutcome(outcome))
      .finally(() => setBusy(false));
  };

  return (
    <section aria-label={viewTitle(viewKey)} data-view={viewKey} className="flex flex-col gap-6">
      <div className="flex flex-wrap items-center justify-between gap-3">
        {/* Wide windows already show the view's title above it. */}
        <h2 className="text-3xl font-bold md:sr-only">Friends</h2>
        <div className="ml-auto flex gap-3">
          <button type="button" onClick={() => run(importFriendCard)} disabled={isBusy} className={`${buttonClass} bg-blue-600 hover:bg-blue-500`}>
            <Upload aria-hidden="true" className="h-5 w-5" />
            Import
          </button>
          <button type="button" onClick={() => run(exportFriendCard)} disabled={isBusy} className={`${buttonClass} bg-gray-600 hover:bg-gray-500`}>
            <Download aria-hidden="true" className="h-5 w-5" />
            Export My Card
          </button>
        </div>
      </div>
      {friends.length === 0 ? (
        <Card className="flex flex-col items-center gap-3 py-12 text-center">
          <Users aria-hidden="true" className="h-16 w-16 text-gray-500" />
          <h3 className="text-xl font-semibold">No Friends Yet</h3>
          <p className="text-gray-400">Import a friend&apos;s card to see their progress here.</p>
        </Card>
      ) : (
        <ul aria-label="Friends" className="grid grid-cols-1 gap-6 sm:grid-cols-2 2xl:grid-cols-3">
          {friends.map((card) => (
            <FriendTile key={card.friendId} card={card} now={now} onOpen={() => setShown(card)} onRemove={() => showOutcome(removeFriend(card.friendId))} />
          ))}
        </ul>
      )}
      <FriendProfileDialog card={shown} onClose={() => setShown(null)} />
    </section>
  );
}
