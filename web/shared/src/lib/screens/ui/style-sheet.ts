/** The grid's style sheet: bundled apart (angular.json, "inject": false), since the home page draws no grid. */
export const GRID_STYLES = 'grid-styles.css';
/** The forms' screens' own rules (grid rows, help panel, incomplete rows): bundled apart too, the home page has none of them. */
export const SCREEN_STYLES = 'screen-styles.css';

/**
 * Adds a style sheet that the first load leaves out, once. It goes before the
 * page's own sheets, where the build would have put it, so that they still
 * come later in the cascade.
 */
export function addStyleSheet(href: string, doc: Document = document): void {
  if (doc.head.querySelector(`link[rel="stylesheet"][href="${href}"]`)) return;
  const link = doc.createElement('link');
  link.rel = 'stylesheet';
  link.href = href;
  doc.head.insertBefore(link, doc.head.querySelector('link[rel="stylesheet"]'));
}
