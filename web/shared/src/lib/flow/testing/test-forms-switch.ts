// The fixture form replaces ITR-1's route only when the host was started for
// tests (it then defines this flag before the page's scripts run).
export function testFormsOn(): boolean {
  return (globalThis as { orvaneTestForms?: unknown }).orvaneTestForms === true;
}
