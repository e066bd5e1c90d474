import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { describe, expect, it } from 'vitest';
import { OrvaneScreensModule } from './orvane-screens.module';
import { GRID_STYLES, SCREEN_STYLES } from './style-sheet';

type Entry = string | { input: string; bundleName?: string; inject?: boolean };
const pageStyles = () =>
  JSON.parse(readFileSync(resolve(process.cwd(), 'angular.json'), 'utf8')).projects['orvane-web'].architect.build.options.styles as Entry[];

describe('the screens\' style sheets', () => {
  it('stay out of the first load: the screens\' tables are a bundle of their own, not injected', () => {
    const styles = pageStyles();
    const tables = 'shared/src/lib/screens/ui/screen-tables.scss';
    expect(styles).not.toContain(tables);
    expect(styles).toContainEqual({ input: tables, bundleName: SCREEN_STYLES.replace(/\.css$/, ''), inject: false });
  });

  it('come with the screens\' module, each once', () => {
    new OrvaneScreensModule();
    new OrvaneScreensModule();
    const links = [...document.head.querySelectorAll('link[rel="stylesheet"]')].map((l) => l.getAttribute('href'));
    expect(links.filter((h) => h === GRID_STYLES)).toHaveLength(1);
    expect(links.filter((h) => h === SCREEN_STYLES)).toHaveLength(1);
  });
});
