// The home page's lists of return and pre-fill drafts, built from the page's
// copy of the draft store. Pure: no UI, no host calls.

/**
 * What last wrote a draft, as its `_Info` companion tells: a return saved by the form or imported
 * from a file, a pre-fill document downloaded or imported; '' when the companion does not tell.
 */
export type LastEvent = 'saved' | 'imported' | 'downloaded' | '';

export interface ReturnEntry {
  name: string;
  pan: string;
  saved: string;
  lastEvent: LastEvent;
  itr: string;
  year: string;
  key: string;
  time: Date;
}

export interface PrefillEntry {
  name: string;
  pan: string;
  year: string;
  key: string;
  saved: string;
  lastEvent: LastEvent;
  time: Date;
}

export interface ListSources {
  decode: (b64: string) => string;
  panAndNameFromForm: (formId: string, doc: any) => [string, string];
  panAndNameFromPrefill: (doc: any) => [string, string];
}

const FORMS_OF: Record<string, string[]> = {
  '1-4': ['ITR1', 'ITR2', 'ITR3', 'ITR4'],
  '5': ['ITR5'],
  '6': ['ITR6'],
  '7': ['ITR7'],
  '1-7': ['ITR1', 'ITR2', 'ITR3', 'ITR4', 'ITR5', 'ITR6', 'ITR7'],
};

/** The forms the applicable-forms text admits. */
export function formsOf(itrString: string): string[] {
  return [...(FORMS_OF[itrString] ?? [])];
}

/** "2026" -> "2026-27" */
export function yearDisplay(ay: string): string {
  return `${ay}-${Number(ay.slice(-2)) + 1}`;
}

/** "2026" -> "2025" */
export function previousCalendarYear(ay: string): string {
  return `${ay.slice(0, 2)}${Number(ay.slice(-2)) - 1}`;
}

/** 5-Jan-2027 */
export function savedText(d: Date): string {
  const month = d.toLocaleString('en-US', { month: 'short' });
  return `${d.getDate()}-${month}-${d.getFullYear()}`;
}

function readInfo(drafts: Record<string, string>, key: string, decode: (b: string) => string): any {
  const info = drafts[key + '_Info'];
  if (info === undefined) return undefined;
  try {
    return JSON.parse(decode(info));
  } catch {
    return undefined;
  }
}

function infoTime(info: any, now: Date): Date {
  if (info === undefined || info === null) return now;
  const t = new Date(info?.time);
  return isNaN(t.getTime()) ? now : t;
}

/** The event of a draft of the given kind; one another kind of draft has counts as unknown. */
function infoEvent(info: any, kinds: LastEvent[]): LastEvent {
  const e = info?.event;
  return kinds.includes(e) && e !== '' ? e : '';
}

const LAST_EVENT_LABELS: Record<LastEvent, string> = {
  saved: 'common.labels.lastSaved',
  imported: 'common.labels.lastImported',
  downloaded: 'common.labels.lastDownloaded',
  '': 'common.labels.lastUpdated',
};

/** The label before a draft's date: "Last Saved : ", "Last Import : ", "Last Download : ", or "Last Updated : " when unknown. */
export const lastEventLabel = (e: LastEvent): string => LAST_EVENT_LABELS[e];

/** Segment after the ten-character PAN: "FORM", "PREFILL" or something else. */
const kindOf = (key: string) => key.split('_')[1];

export function buildDraftLists(
  drafts: Record<string, string>,
  itrString: string,
  ay: string,
  src: ListSources,
  now: Date = new Date(),
): { returns: ReturnEntry[]; prefills: PrefillEntry[] } {
  const forms = formsOf(itrString);
  const year = yearDisplay(ay);
  const returns: ReturnEntry[] = [];
  const prefills: PrefillEntry[] = [];
  for (const key of Object.keys(drafts)) {
    if (key.includes('_Info')) continue;
    const info = readInfo(drafts, key, src.decode);
    const time = infoTime(info, now);
    const saved = savedText(time);
    let doc: any;
    try {
      doc = JSON.parse(src.decode(drafts[key]));
    } catch {
      continue; // an unreadable draft is left in the store, unlisted
    }
    const kind = kindOf(key);
    if (kind === 'FORM') {
      const itr = key.substring(16, 20);
      if (!forms.includes(itr)) continue;
      const [pan, name] = src.panAndNameFromForm(itr, doc);
      returns.push({ name, pan, saved, lastEvent: infoEvent(info, ['saved', 'imported']), itr, year, key, time });
    } else if (kind === 'PREFILL') {
      const [pan, name] = src.panAndNameFromPrefill(doc);
      prefills.push({ name, pan, year, key, saved, lastEvent: infoEvent(info, ['downloaded', 'imported']), time });
    }
  }
  const newestFirst = (a: { time: Date }, b: { time: Date }) => b.time.getTime() - a.time.getTime();
  return { returns: returns.sort(newestFirst), prefills: prefills.sort(newestFirst) };
}

const has = (text: string, part: string) => text.toLowerCase().includes(part.toLowerCase());

/** Entries of the chosen year (and form, when given). */
export function filterEntries<T extends { year: string; itr?: string }>(list: T[], year: string, form?: string): T[] {
  return list.filter((e) => (form === undefined || has(e.itr ?? '', form)) && has(e.year, year));
}

/** How many entries hold the search text in one of the given fields; blanks only count 0. */
export function searchCount<T>(list: T[], text: string, fields: (keyof T)[]): number {
  if (!text.trim()) return 0;
  return list.filter((e) => fields.some((f) => has(String(e[f] ?? ''), text))).length;
}

/** Names of page-local notes that belong to a return draft: they hold its PAN and form id. */
export function notesOfDraft(names: string[], draftKey: string): string[] {
  const pan = draftKey.substring(0, 10);
  const itr = draftKey.substring(16, 20);
  return names.filter((n) => n.includes(pan) && n.includes(itr));
}

/** The route a draft's form opens at. */
export function formRoute(itr: string): string[] {
  const n = itr.slice(-1);
  return [`fo-orvane-form${n}`, itr === 'ITR1' || itr === 'ITR4' ? 'fo-schedules-summary' : 'fo-select-schedules'];
}
