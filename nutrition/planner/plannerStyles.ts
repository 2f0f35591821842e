// Looks shared by the planner and its dialogs.
export const fieldClass =
  "w-full rounded-lg border border-gray-600 bg-gray-800 px-3 py-2 text-gray-100 placeholder-gray-500 focus:border-teal-400 focus:outline-none";

export const primaryButtonClass =
  "flex flex-1 items-center justify-center gap-2 rounded-lg bg-teal-500 px-4 py-2 font-semibold text-gray-900 transition-colors hover:bg-teal-400 disabled:cursor-not-allowed disabled:opacity-50";

export const secondaryButtonClass =
  "flex flex-1 items-center justify-center gap-2 rounded-lg bg-gray-700 px-4 py-2 font-semibold text-gray-100 transition-colors hover:bg-gray-600";

export const iconButtonClass = "rounded-full p-2 text-gray-300 transition-colors hover:bg-white/10 hover:text-white";
