// Plain marks that tell the two cloud buttons apart at a glance.
export function DropboxMark() {
  return (
    <svg viewBox="0 0 24 24" aria-hidden="true" className="h-5 w-5">
      <path d="M7 3 2 6.5 7 10l5-3.5zM17 3l-5 3.5 5 3.5 5-3.5zM7 10l-5 3.5L7 17l5-3.5zM17 10l-5 3.5 5 3.5 5-3.5zM7 18.2l5 3.3 5-3.3-5-3.4z" fill="#3b82f6" />
    </svg>
  );
}

export function GoogleDriveMark() {
  return (
    <svg viewBox="0 0 24 24" aria-hidden="true" className="h-5 w-5" fill="none" strokeWidth="2.5" strokeLinecap="round">
      <path d="M8.5 3h7L22 14.5" stroke="#facc15" />
      <path d="M22 14.5 18.5 21h-13" stroke="#3b82f6" />
      <path d="M5.5 21 2 14.5 8.5 3" stroke="#22c55e" />
    </svg>
  );
}
