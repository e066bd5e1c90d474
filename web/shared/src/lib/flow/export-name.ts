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

/** "<PAN>_upload_2026-27" followed at once by the time text, then ".json". */
export function exportFileName(pan: string, assessmentYear: string, now: Date): string {
  const next = (Number(String(assessmentYear).slice(-2)) + 1) % 100;
  return `${pan}_upload_${assessmentYear}-${String(next).padStart(2, '0')}${exportTimeText(now)}.json`;
}
