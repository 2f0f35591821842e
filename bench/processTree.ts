import { readFileSync, readdirSync } from "node:fs";

const CLOCK_TICKS_PER_SECOND = 100;

function stat(pid: number): string[] | null {
  try {
    const text = readFileSync(`/proc/${pid}/stat`, "utf8");
    // The command name may hold spaces; fields after it are space-separated.
    return text.slice(text.lastIndexOf(")") + 2).split(" ");
  } catch {
    return null;
  }
}

export function childrenOf(pid: number): number[] {
  return readdirSync("/proc")
    .filter((name) => /^\d+$/.test(name))
    .map(Number)
    .filter((candidate) => stat(candidate)?.[1] === String(pid));
}

export function processTree(pid: number): number[] {
  return [pid, ...childrenOf(pid).flatMap(processTree)];
}

export function residentKiB(pid: number): number {
  try {
    const match = readFileSync(`/proc/${pid}/status`, "utf8").match(/^VmRSS:\s+(\d+) kB/m);
    return match ? Number(match[1]) : 0;
  } catch {
    return 0;
  }
}

export function commandName(pid: number): string {
  try {
    return readFileSync(`/proc/${pid}/comm`, "utf8").trim();
  } catch {
    return "?";
  }
}

// Wall-clock time (ms since 1970) at which the process started. Measured back from now
// on the boot clock: /proc/stat's btime is whole seconds, which would shift every start
// figure by up to a second.
export function startTimeMs(pid: number): number {
  const startedSecondsAfterBoot = Number(stat(pid)![19]) / CLOCK_TICKS_PER_SECOND;
  const uptimeSeconds = Number(readFileSync("/proc/uptime", "utf8").split(" ")[0]);
  return Date.now() - (uptimeSeconds - startedSecondsAfterBoot) * 1000;
}

// CPU time (user + system) the process has used so far, in clock ticks.
export function cpuTicks(pid: number): number {
  const fields = stat(pid);
  return fields ? Number(fields[11]) + Number(fields[12]) : 0;
}

// Proportional set size: shared pages split among the processes mapping them, so the
// figures of a program's processes add up without counting shared libraries twice.
export function pssKiB(pid: number): number {
  try {
    const match = readFileSync(`/proc/${pid}/smaps_rollup`, "utf8").match(/^Pss:\s+(\d+) kB/m);
    return match ? Number(match[1]) : 0;
  } catch {
    return 0;
  }
}

export function treePssKiB(pid: number): number {
  return processTree(pid).reduce((sum, p) => sum + pssKiB(p), 0);
}

// Share of one core (per cent) the process and everything it started used over the next
// `seconds`. A process that appears meanwhile counts whole; one that ends loses its last part.
export async function treeCpuPercent(pid: number, seconds: number): Promise<number> {
  const before = new Map(processTree(pid).map((p) => [p, cpuTicks(p)]));
  const started = performance.now();
  await new Promise((r) => setTimeout(r, seconds * 1000));
  const elapsedSeconds = (performance.now() - started) / 1000;
  const used = processTree(pid).reduce((sum, p) => sum + cpuTicks(p) - (before.get(p) ?? 0), 0);
  return (used / CLOCK_TICKS_PER_SECOND / elapsedSeconds) * 100;
}
