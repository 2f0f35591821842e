// Shared looks of the two timer tools.
export const clockPanel = "flex flex-col items-center gap-1 rounded-2xl border border-gray-700/70 bg-gray-950/80 px-4 py-6";
export const clockDigits = "font-mono text-5xl font-bold tabular-nums tracking-wider text-white";
export const button = "rounded-lg px-4 py-2.5 font-semibold transition-colors disabled:cursor-not-allowed disabled:opacity-50";
export const greyButton = `${button} bg-gray-700 text-gray-100 hover:bg-gray-600`;
export const greenButton = `${button} bg-green-600 text-white hover:bg-green-500`;
export const redButton = `${button} bg-red-600 text-white hover:bg-red-500`;
export const tealButton = `${button} bg-teal-500 text-gray-900 hover:bg-teal-400`;
