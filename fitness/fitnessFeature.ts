import { Camera, ClipboardList, Dumbbell, Hourglass, Orbit, Timer } from "lucide-react";
import type { FeatureDescription } from "../core/shell/featureDescription";
import { ProgressPhotosView } from "./photos/ProgressPhotosView";
import { PlanetWeightView } from "./planetWeight/PlanetWeightView";
import { WorkoutView } from "./workout/WorkoutView";
import { WorkoutPlansView } from "./plans/WorkoutPlansView";
import { FastingView } from "./fasting/FastingView";
import { useFastingWatcher } from "./fasting/useFastingWatcher";

export const fitnessFeature: FeatureDescription = {
  views: [
    {
      key: "workout",
      label: "Workout",
      icon: Dumbbell,
      Component: WorkoutView,
      isDated: true,
      sidebar: { area: "list", position: 30 },
      navigationPosition: 30,
    },
    { key: "photos", label: "Photos", icon: Camera, Component: ProgressPhotosView, sidebar: { area: "list", position: 80 }, navigationPosition: 80 },
    { key: "plans", label: "Plans", icon: ClipboardList, Component: WorkoutPlansView, sidebar: { area: "list", position: 120 }, navigationPosition: 120 },
    { key: "planet_weight", label: "Planet Weight", icon: Orbit, Component: PlanetWeightView, sidebar: { area: "list", position: 150 }, navigationPosition: 200 },
    { key: "fasting", label: "Fasting", icon: Hourglass, Component: FastingView, sidebar: { area: "list", position: 190 }, navigationPosition: 170 },
  ],
  // Opens the timer window rather than a view, so it is never the current destination.
  actions: [{ key: "timer", label: "Timer", icon: Timer, action: "openStopwatch", sidebar: { area: "list", position: 40 }, navigationPosition: 40 }],
  shellHooks: [useFastingWatcher],
};
