// Looks shared by the groceries view and its dialogs.
export const fieldClass =
  "w-full rounded-lg border border-gray-600 bg-gray-800/70 px-3 py-2 text-white placeholder-gray-500 focus:border-teal-400 focus:outline-none";

export const tealButtonClass =
  "flex items-center justify-center gap-2 rounded-lg bg-teal-500 px-4 py-2 font-semibold text-gray-900 transition-colors hover:bg-teal-400 disabled:cursor-not-allowed disabled:opacity-50";

export const iconButtonClass = "rounded-lg p-2 text-gray-400 transition-colors hover:bg-white/10";
