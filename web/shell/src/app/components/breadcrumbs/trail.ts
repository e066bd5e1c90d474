import { Crumb } from 'orvane-shared';

export const FORM_SEGMENTS = ['fo-orvane-form1', 'fo-orvane-form2', 'fo-orvane-form3', 'fo-orvane-form4'];

// The form id ("ITR1".."ITR4") whose route segment the address holds, or "".
export function formOfUrl(url: string): string {
  const i = FORM_SEGMENTS.findIndex((s) => url.includes(s));
  return i < 0 ? '' : `ITR${i + 1}`;
}

// The trail after the page with this crumb has been shown.
export function addCrumb(trail: Crumb[], crumb: Crumb): Crumb[] {
  if (trail.length === 0) return [crumb];
  if (crumb.label === trail[0].label) return [trail[0]];
  if (trail.length === 1) return [...trail, crumb];
  const at = trail.findIndex((c) => c.url === crumb.url);
  if (at >= 0) return trail.slice(0, at + 1);
  return [...trail, crumb];
}

// The trail with the engine's crumbs in place of everything from the first form page on.
export function withEngineCrumbs(trail: Crumb[], engine: Crumb[]): Crumb[] {
  const cut = trail.findIndex((c) => formOfUrl(c.url) !== '');
  return [...(cut < 0 ? trail : trail.slice(0, cut)), ...engine];
}

// The trail when crumb i is clicked, before its page opens and adds it again.
export function beforeClick(trail: Crumb[], i: number): Crumb[] {
  return i === 0 ? trail.slice(0, 1) : trail.slice(0, i);
}
