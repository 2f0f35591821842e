import { Star } from "lucide-react";

export interface RatingStarsProps {
  // 0 to 5; stars up to it are filled.
  value: number;
  onRate: (stars: number) => void;
  // The group's accessible name.
  label: string;
  size?: "sm" | "md";
}

const STARS = [1, 2, 3, 4, 5] as const;

// Five star buttons; what a click means (set, or toggle back to 0) is the caller's rule.
export function RatingStars({ value, onRate, label, size = "md" }: RatingStarsProps) {
  const icon = size === "sm" ? "h-4 w-4" : "h-5 w-5";
  return (
    <div role="group" aria-label={label} className="flex shrink-0 items-center">
      {STARS.map((stars) => {
        const isFilled = stars <= value;
        return (
          <button
            key={stars}
            type="button"
            aria-label={stars === 1 ? "1 star" : `${stars} stars`}
            aria-pressed={isFilled}
            onClick={(event) => {
              // Inside a recipe row, a star click must not open the recipe.
              event.stopPropagation();
              onRate(stars);
            }}
            className="rounded p-0.5 transition-transform hover:scale-110"
          >
            <Star aria-hidden="true" className={`${icon} ${isFilled ? "fill-yellow-400 text-yellow-400" : "text-gray-500"}`} />
          </button>
        );
      })}
    </div>
  );
}
