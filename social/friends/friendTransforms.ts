import type { FriendCard } from "../../core/records/friends";

// A newer card of a stored friend takes the old card's place; a new friend goes last.
export function friendsWith(friends: readonly FriendCard[], card: FriendCard): { friends: FriendCard[]; isUpdate: boolean } {
  const at = friends.findIndex((friend) => friend.friendId === card.friendId);
  if (at === -1) return { friends: [...friends, card], isUpdate: false };
  return { friends: friends.map((friend, i) => (i === at ? card : friend)), isUpdate: true };
}

export function friendsWithout(friends: readonly FriendCard[], friendId: string): FriendCard[] {
  return friends.filter((friend) => friend.friendId !== friendId);
}
