import { Crumb } from 'orvane-shared/root';

export const FORM_SEGMENTS = ['fo-orvane-form1', 'fo-orvane-form2', 'fo-orvane-form3', 'fo-orvane-form4'];

// The engine's pages that belong to the open return: reached from its
// dashboard, so their path runs through it.
export const RETURN_PAGES = [
  'fo-pdf-preview',
  'fo-preview-submit-form',
  'fo-internal-validation',
  'fo-upload-level-validation',
  'fo-submit-level-validation',
  'fo-complete-verification',
  'fo-e-pay-later',
  'fo-e-verify-later',
];

// The form id ("ITR1".."ITR4") whose route segment the address holds, or "".
export function formOfUrl(url: string): string {
  const i = FORM_SEGMENTS.findIndex((s) => url.includes(s));
  return i < 0 ? '' : `ITR${i + 1}`;
}

/** The address without its query and fragment. */
export function pathOf(url: string): string {
  return url.split(/[?#]/)[0];
}

// The dashboard of a form's return in the routing year.
export function dashboardCrumb(routingAy: string, formId: string): Crumb | undefined {
  const n = /^ITR([1-4])$/.exec(formId)?.[1];
  if (!n) return undefined;
  return { label: 'common.headers.schedules_summary', url: `/foreturns-ay${routingAy}/fo-orvane-form${n}/fo-schedules-summary` };
}

// Where a page sits: its address, its own label (if its route names one), the
// pages above it within its form (outermost first) and, for a page of an open
// return, that return's dashboard.
export interface PagePlace {
  url: string;
  label?: string;
  ancestors: Crumb[];
  dashboard?: Crumb;
}

// The bar's crumbs and which of them is the page itself (-1: the page has no
// crumb of its own, so every crumb leads somewhere).
export interface CrumbPath {
  crumbs: Crumb[];
  here: number;
}

// The path to a page: Home, the return's dashboard, the pages above it, the
// page. Only the place decides it, never the pages visited before.
export function pathCrumbs(home: Crumb, place: PagePlace): CrumbPath {
  const url = pathOf(place.url);
  if (url === home.url) return { crumbs: [home], here: 0 };
  const crumbs: Crumb[] = [home];
  const add = (c: Crumb | undefined) => {
    if (c && c.url !== url && !crumbs.some((k) => k.url === c.url)) crumbs.push(c);
  };
  add(place.dashboard);
  place.ancestors.forEach(add);
  if (!place.label) return { crumbs, here: -1 };
  crumbs.push({ label: place.label, url });
  return { crumbs, here: crumbs.length - 1 };
}

// The crumbs of the pages above a route within its form: each leading part
// of the route's path that is itself a route with a label. configPath is the
// route's path ("section/page/:id"), segments the address parts it took.
export function ancestorCrumbs(
  base: string,
  configPath: string,
  segments: string[],
  labelOf: (path: string) => string | undefined,
): Crumb[] {
  const parts = configPath.split('/');
  const out: Crumb[] = [];
  for (let k = 1; k < parts.length && k <= segments.length; k++) {
    if (parts[k - 1].startsWith(':')) continue;
    const label = labelOf(parts.slice(0, k).join('/'));
    if (label) out.push({ label, url: `${base}/${segments.slice(0, k).join('/')}` });
  }
  return out;
}

// The engine's page stack when crumb i is clicked from a form page: cut after
// the entry of crumb i's address, so that Back from that page goes where its
// path says; unchanged from any other page or when the address is not in it.
export function engineStackAfterClick(stack: string[], trail: Crumb[], i: number): string[] {
  const last = trail[trail.length - 1];
  if (!last || !formOfUrl(last.url) || i <= 0 || i >= trail.length) return stack;
  const at = stack.indexOf(trail[i].url);
  return at < 0 ? stack : stack.slice(0, at + 1);
}
