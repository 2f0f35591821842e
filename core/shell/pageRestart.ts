// When the page's web process crashes or runs out of memory, the host loads the page
// again with why in the address (#restarted=crashed or #restarted=memory). The records
// were all in the store, so the person only needs to know why the window flashed.
const NOTICES: Record<string, string> = {
  "#restarted=crashed": "Fenruda's page stopped unexpectedly and was reloaded. Nothing you saved is lost.",
  "#restarted=memory": "Fenruda's page ran out of memory and was reloaded. Nothing you saved is lost.",
};

export function restartNotice(hash: string): string | null {
  return Object.hasOwn(NOTICES, hash) ? NOTICES[hash] : null;
}

// The notice for this start, once: the mark is taken out of the address so a later
// reload of the page does not repeat it.
export function takeRestartNotice(win: Window = window): string | null {
  const notice = restartNotice(win.location.hash);
  if (notice !== null) win.history.replaceState(win.history.state, "", win.location.pathname + win.location.search);
  return notice;
}
