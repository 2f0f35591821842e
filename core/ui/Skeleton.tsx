import type { CSSProperties } from "react";

export interface SkeletonProps {
  // Callers give the size, either as classes or as a style.
  className?: string;
  style?: CSSProperties;
}

export function Skeleton({ className = "", style }: SkeletonProps) {
  return <div aria-hidden="true" style={style} className={`animate-loading-pulse rounded-lg bg-gray-700/70 ${className}`} />;
}
