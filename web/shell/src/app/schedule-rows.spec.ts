// The schedule rows of the selection and summary pages of every form: the code
// on its badge reads against the badge (contrast from the theme's own colours,
// as the styles give them) and the tiles' texts say each thing once.
import { readFileSync } from 'node:fs';

const read = (path: string) => readFileSync(path, 'utf8');

/** The theme's colour variables ("--badge-bg" to "#0b4f9c"). */
function rootColours(): Map<string, string> {
  const out = new Map<string, string>();
  for (const m of read('shell/src/styles/_root-variables.scss').matchAll(/(--[\w-]+):\s*([^;]+);/g)) out.set(m[1], m[2].trim());
  return out;
}

/** The background and text colour a rule of `css` gives `selector`, as written. */
function ruleColours(css: string, selector: string): { background: string; color: string } {
  const at = css.indexOf(selector + ' {');
  if (at < 0) throw new Error(`no rule ${selector}`);
  const body = css.slice(at, css.indexOf('}', at));
  const prop = (name: string) => new RegExp(`(?:^|[;{\\s])${name}:\\s*([^;]+);`).exec(body)?.[1].trim() ?? '';
  return { background: prop('background'), color: prop('color') };
}

/**
 * The opacity a greyed row of `css` gives its code's badge: that of a rule naming the row itself or its badge
 * (".schedule-row.greyed", ".schedule-row.greyed .schedule-code"), 1 where none does.
 */
function greyedBadgeOpacity(css: string): number {
  for (const m of css.matchAll(/([^{}]+)\{([^}]*)\}/g)) {
    const selectors = m[1].replace(/\/\/[^\n]*/g, '').split(',').map((x) => x.trim());
    if (!selectors.some((x) => x === '.schedule-row.greyed' || x === '.schedule-row.greyed .schedule-code')) continue;
    const o = /(?:^|[;\s])opacity:\s*([\d.]+)/.exec(m[2]);
    if (o) return Number(o[1]);
  }
  return 1;
}

/** A colour seen through `opacity` over white (the lightest page behind it). */
const through = (c: [number, number, number], opacity: number) => c.map((x) => x * opacity + 255 * (1 - opacity)) as [number, number, number];

/** A colour as 0..255 channels over white: "#abc", "#aabbcc", "rgba(r,g,b,a)", "var(--x)". */
function rgb(value: string, vars: Map<string, string>): [number, number, number] {
  const v = /^var\((--[\w-]+)\)$/.exec(value);
  if (v) return rgb(vars.get(v[1]) ?? '', vars);
  if (/^#[0-9a-f]{3}$/i.test(value)) return [1, 2, 3].map((i) => parseInt(value[i] + value[i], 16)) as [number, number, number];
  if (/^#[0-9a-f]{6}$/i.test(value)) return [1, 3, 5].map((i) => parseInt(value.slice(i, i + 2), 16)) as [number, number, number];
  const m = /^rgba?\(([^)]+)\)$/.exec(value);
  if (m) {
    const [r, g, b, a = 1] = m[1].split(',').map(Number);
    return [r, g, b].map((c) => c * a + 255 * (1 - a)) as [number, number, number];
  }
  throw new Error(`no colour in "${value}"`);
}

/** The contrast ratio of two colours (1 to 21). */
export function contrast(a: [number, number, number], b: [number, number, number]): number {
  const lum = (c: [number, number, number]) => {
    const [r, g, bl] = c.map((x) => {
      const s = x / 255;
      return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
  };
  const [hi, lo] = [lum(a), lum(b)].sort((x, y) => y - x);
  return (hi + 0.05) / (lo + 0.05);
}

describe('schedule rows', () => {
  const vars = rootColours();

  it('measures contrast as the accessibility guidelines do', () => {
    expect(contrast([255, 255, 255], [0, 0, 0])).toBeCloseTo(21, 5);
    expect(contrast([255, 255, 255], [255, 255, 255])).toBe(1);
    expect(contrast(rgb('#767676', vars), rgb('#fff', vars))).toBeGreaterThan(4.5);
  });

  it.each([
    ['ITR-2 and ITR-3 selection and summary', read('shared/src/lib/flow/schedule-rows.scss'), '.schedule-code'],
    ['selection tabs', read('shared/src/lib/flow/schedule-rows.scss'), '.schedule-tab .badge'],
    ['ITR-1 summary', read('forms/itr1/src/lib/pages/schedules-summary-dashboard.component.ts'), '.symbol'],
    ['ITR-4 summary', read('forms/itr4/src/lib/pages/schedules-summary-dashboard.component.ts'), '.symbol'],
  ])('show the code of the %s pages at a contrast of at least 4.5:1', (_pages, css, selector) => {
    const { background, color } = ruleColours(css, selector);
    expect(contrast(rgb(background, vars), rgb(color, vars))).toBeGreaterThanOrEqual(4.5);
  });

  it('keep the code of a greyed ITR-2 and ITR-3 summary row at that contrast', () => {
    const css = read('shared/src/lib/flow/schedule-rows.scss');
    const { background, color } = ruleColours(css, '.schedule-code');
    const o = greyedBadgeOpacity(css);
    expect(contrast(through(rgb(background, vars), o), through(rgb(color, vars), o))).toBeGreaterThanOrEqual(4.5);
    // The measure sees a dimmed row: the three quarters a greyed row once had leave the code below 4.5:1.
    const dimmed = `${css}\n.schedule-row.greyed { opacity: 0.75; }`;
    expect(greyedBadgeOpacity(dimmed)).toBe(0.75);
    expect(contrast(through(rgb(background, vars), 0.75), through(rgb(color, vars), 0.75))).toBeLessThan(4.5);
  });

  it.each(['itr1', 'itr2', 'itr3', 'itr4'])('of %s say each word once in their titles and descriptions', (form) => {
    // Every text of the tiles: the quoted strings of more than one word.
    const texts = [...read(`forms/${form}/src/lib/pages/schedules-data.ts`).matchAll(/(["'])([^"'\n]* [^"'\n]*)\1/g)].map((m) => m[2]);
    expect(texts.length).toBeGreaterThan(0);
    // A word or a two-word phrase straight after itself ("Details of Details of").
    expect(texts.filter((t) => /\b(\w+(?: \w+)?) \1\b/i.test(t))).toEqual([]);
  });
});
