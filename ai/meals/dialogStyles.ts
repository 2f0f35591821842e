// Shared looks of the AI dialogs' form controls.
export const inputClass =
  "w-full rounded-lg border border-gray-600 bg-gray-800 px-3 py-2 text-gray-100 placeholder-gray-500 focus:border-teal-400 focus:outline-none";

export const primaryButtonClass =
  "flex-1 rounded-lg bg-teal-500 px-4 py-2 font-semibold text-gray-900 transition-colors hover:bg-teal-400 disabled:cursor-not-allowed disabled:opacity-50";

export const secondaryButtonClass =
  "flex-1 rounded-lg bg-gray-700 px-4 py-2 font-semibold text-gray-100 transition-colors hover:bg-gray-600 disabled:cursor-not-allowed disabled:opacity-50";
