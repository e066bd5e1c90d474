import { afterEach, describe, expect, it } from 'vitest';
import { testFormsOn } from 'orvane-shared/testing-switch';
import { routes } from './app-routing-module';

const g = globalThis as { orvaneTestForms?: unknown };

afterEach(() => {
  delete g.orvaneTestForms;
});

describe('the fixture form route', () => {
  it.each([
    [undefined, false],
    ['1', false],
    ['true', false],
    [1, false],
    [{}, false],
    [true, true],
  ])('the switch %j opens it: %s', (flag, open) => {
    if (flag !== undefined) g.orvaneTestForms = flag;
    expect(testFormsOn()).toBe(open);
  });

  it('is guarded by the switch and comes before the real ITR-1, which has no guard', () => {
    const year = routes.find((r) => r.path === 'foreturns-ay26')!.children!;
    const form1 = year.filter((r) => r.path === 'fo-orvane-form1');
    expect(form1.length).toBe(2);
    expect(form1[0].canMatch).toEqual([testFormsOn]);
    expect(form1[1].canMatch).toBeUndefined();
    // Every other route of the year is reachable without the switch.
    expect(year.filter((r) => r.canMatch).length).toBe(1);
  });
});
