// The name of an exported return file. Built from the date's own fields so
// that the name does not depend on how the platform's locale writes a time
// (newer engines put a narrow no-break space before AM/PM).

/** "12-14-2026--2-48-13-AM": month, day, year, hour on 12 hours, minutes, seconds, AM/PM. */
export function exportTimeText(now: Date): string {
  const h = now.getHours();
  const h12 = h % 12 === 0 ? 12 : h % 12;
  const two = (n: number) => String(n).padStart(2, '0');
  return `${now.getMonth() + 1}-${now.getDate()}-${now.getFullYear()}--${h12}-${two(now.getMinutes())}-${two(now.getSeconds())}-${h < 12 ? 'AM' : 'PM'}`;
}

/**
 * "<PAN>_upload_2026-27" followed at once by the time text, then ".json".
 * The year is taken as its first four digits, so a year given as "2026-27"
 * still names 2026-27 once (not "2026-27-28").
 */
export function exportFileName(pan: string, assessmentYear: string, now: Date): string {
  const year = /\d{4}/.exec(String(assessmentYear))?.[0];
  if (!year) throw new Error(`no assessment year in ${JSON.stringify(assessmentYear)}`);
  const next = (Number(year.slice(-2)) + 1) % 100;
  return `${pan}_upload_${year}-${String(next).padStart(2, '0')}${exportTimeText(now)}.json`;
}
