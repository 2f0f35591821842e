// Calendar steps on day keys by plain date arithmetic. shiftDayKey builds Date objects
// for every step; the rules walk hundreds of days on each pass, so they step here
// instead. No clock time is involved, so a daylight-saving change cannot shift a day.

const pad2 = (n: number) => (n < 10 ? `0${n}` : String(n));
const pad4 = (n: number) => String(n).padStart(4, "0");

const isLeapYear = (year: number) => (year % 4 === 0 && year % 100 !== 0) || year % 400 === 0;
const MONTH_DAYS = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31];
const daysInMonth = (year: number, month: number) => (month === 2 && isLeapYear(year) ? 29 : MONTH_DAYS[month - 1]);

// Walks from `start` one calendar day at a time, backwards or forwards. Each call of
// next() gives the following key; the first call gives the one after `start`.
export function dayWalker(start: string, direction: -1 | 1): { next: () => string } {
  let year = Number(start.slice(0, 4));
  let month = Number(start.slice(5, 7));
  let day = Number(start.slice(8, 10));
  return {
    next() {
      if (direction === -1) {
        if (--day === 0) {
          if (--month === 0) {
            month = 12;
            year--;
          }
          day = daysInMonth(year, month);
        }
      } else if (++day > daysInMonth(year, month)) {
        day = 1;
        if (++month === 13) {
          month = 1;
          year++;
        }
      }
      return `${pad4(year)}-${pad2(month)}-${pad2(day)}`;
    },
  };
}

export const previousDayKey = (key: string) => dayWalker(key, -1).next();

const DAY_MS = 86_400_000;

// The day key as a count of days since 1970-01-01: consecutive calendar days give
// consecutive numbers. Date.UTC makes no object, so whole logs can be counted cheaply.
export function dayNumber(key: string): number {
  return Date.UTC(Number(key.slice(0, 4)), Number(key.slice(5, 7)) - 1, Number(key.slice(8, 10))) / DAY_MS;
}
