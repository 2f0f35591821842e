// Looks shared by the plan dialogs' form controls.
export const fieldClass =
  "w-full rounded-lg border border-gray-600 bg-gray-800 px-3 py-2 text-gray-100 placeholder-gray-500 focus:border-teal-400 focus:outline-none";

export const tealButtonClass =
  "flex items-center justify-center gap-2 rounded-lg bg-teal-500 px-4 py-2 font-semibold text-gray-900 transition-colors hover:bg-teal-400 disabled:cursor-not-allowed disabled:opacity-50";

export const purpleButtonClass =
  "flex items-center justify-center gap-2 rounded-lg bg-purple-600 px-4 py-2 font-semibold text-white transition-colors hover:bg-purple-500 disabled:cursor-not-allowed disabled:opacity-60";

export const greyButtonClass =
  "flex items-center justify-center gap-2 rounded-lg bg-gray-700 px-4 py-2 font-semibold text-gray-100 transition-colors hover:bg-gray-600";
