import { Crumb } from 'orvane-shared/root';

export const FORM_SEGMENTS = ['fo-orvane-form1', 'fo-orvane-form2', 'fo-orvane-form3', 'fo-orvane-form4'];

// The form id ("ITR1".."ITR4") whose route segment the address holds, or "".
export function formOfUrl(url: string): string {
  const i = FORM_SEGMENTS.findIndex((s) => url.includes(s));
  return i < 0 ? '' : `ITR${i + 1}`;
}

/** The address without its query and fragment. */
export function pathOf(url: string): string {
  return url.split(/[?#]/)[0];
}

// The trail is the way the filer came: each page with a label adds its crumb,
// and coming back to a page already in the trail drops what lay after it.
export function addCrumb(trail: Crumb[], crumb: Crumb): Crumb[] {
  if (trail.length === 0) return [crumb];
  if (crumb.label === trail[0].label) return [trail[0]];
  if (trail.length === 1) return [...trail, crumb];
  const at = trail.findIndex((c) => c.url === crumb.url);
  if (at >= 0) return trail.slice(0, at + 1);
  return [...trail, crumb];
}

// The engine's own crumbs (a page opened from the validation table) replace
// everything from the trail's first form page on.
export function withEngineCrumbs(trail: Crumb[], engine: Crumb[]): Crumb[] {
  const cut = trail.findIndex((c) => formOfUrl(c.url) !== '');
  return [...(cut < 0 ? trail : trail.slice(0, cut)), ...engine];
}

// The trail once crumb i is clicked, before its page adds it again: Home
// alone, or the crumbs before it.
export function trailBeforeClick(trail: Crumb[], i: number): Crumb[] {
  return i <= 0 ? trail.slice(0, 1) : trail.slice(0, i);
}

// The engine's page stack when crumb i is clicked from a form page: cut after
// the entry of crumb i's address, so that Back from that page goes where the
// trail says; unchanged from any other page or when the address is not in it.
export function engineStackAfterClick(stack: string[], trail: Crumb[], i: number): string[] {
  const last = trail[trail.length - 1];
  if (!last || !formOfUrl(last.url) || i <= 0 || i >= trail.length) return stack;
  const at = stack.indexOf(trail[i].url);
  return at < 0 ? stack : stack.slice(0, at + 1);
}
