// The tip card's text when neither the weather and time rules nor the AI have one to give.
export const DEFAULT_TIP = "Stay consistent with your goals today. You've got this!";
