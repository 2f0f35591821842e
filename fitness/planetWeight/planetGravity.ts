export interface PlanetGravity {
  name: string;
  // Surface gravity relative to the Earth's.
  factor: number;
  emoji: string;
}

// In the order the cards are shown.
export const planetGravityTable: readonly PlanetGravity[] = [
  { name: "Mercury", factor: 0.38, emoji: "🪐" },
  { name: "Venus", factor: 0.91, emoji: "♀️" },
  { name: "Earth", factor: 1, emoji: "🌍" },
  { name: "Mars", factor: 0.38, emoji: "♂️" },
  { name: "Jupiter", factor: 2.34, emoji: "♃" },
  { name: "Saturn", factor: 1.06, emoji: "🪐" },
  { name: "Uranus", factor: 0.92, emoji: "♅" },
  { name: "Neptune", factor: 1.19, emoji: "♆" },
  { name: "Pluto", factor: 0.06, emoji: "⚫" },
  { name: "The Sun", factor: 27.01, emoji: "☀️" },
  { name: "The Moon", factor: 0.166, emoji: "🌕" },
];
