// Page of the 1,000-row benchmark (e2e/bench/screens-rows.mjs opens it in the
// real window): the time from starting the page module to the table in place
// (the rows near the viewport drawn, the spacers giving it the height of all
// its rows), the longest frame while the page scrolls through the table, a
// step a frame, and the time Save takes over the 1,000 rows.
import { enableProdMode, NgModule } from '@angular/core';
import { BrowserModule, platformBrowser } from '@angular/platform-browser';
import { TranslateService } from '@ngx-translate/core';
import { ScreenDialogsService } from '../../shared/src/lib/screens/ui/screen-dialogs.service';
import { OrvaneScreensModule } from '../../shared/src/lib/screens/ui/orvane-screens.module';
import { benchScreen, BenchGridComponent, rendered, ROWS, windowRendered } from './bench-grid.component';
import { TABLE } from '../../shared/src/lib/screens/screens-fixture';
import { benchResult, frame, scrollThrough } from '../scroll-frames';

enableProdMode();

@NgModule({
  declarations: [BenchGridComponent],
  imports: [BrowserModule, OrvaneScreensModule],
  providers: [
    { provide: ScreenDialogsService, useValue: { toast: () => {}, confirmDelete: () => Promise.resolve(undefined) } },
    { provide: TranslateService, useValue: { instant: (k: string) => k } },
  ],
  bootstrap: [BenchGridComponent],
})
class BenchModule {}

async function run() {
  // Every scroll below lands at once (the page's styles make them smooth otherwise).
  document.documentElement.style.scrollBehavior = 'auto';
  const t0 = performance.now();
  await platformBrowser().bootstrapModule(BenchModule);
  await rendered;
  const angular = performance.now() - t0;
  await windowRendered;
  await frame();
  await frame();
  const render = performance.now() - t0;
  const drawnRows = document.querySelectorAll('tr.grid-row').length;
  const tableHeight = document.querySelector('table')!.getBoundingClientRect().height;
  // Scroll through the whole table, a step per frame; note the longest frame.
  const { worst, frames, medianFrame, slowFrames } = await scrollThrough();
  // A jump to the middle (the scrollbar dragged): the longest of the frames until the rows there are drawn.
  window.scrollTo(0, 0);
  for (let k = 0; k < 3; k++) await frame();
  let jump = 0;
  let before = await frame();
  window.scrollTo(0, document.documentElement.scrollHeight / 2);
  for (let k = 0; k < 3; k++) {
    const now = await frame();
    jump = Math.max(jump, now - before);
    before = now;
  }
  const middleDrawn = !!document.querySelector(`[name="${TABLE}.${ROWS / 2}.Name"]`);
  // At the very bottom the last row is drawn.
  window.scrollTo(0, document.documentElement.scrollHeight);
  for (let k = 0; k < 3; k++) await frame();
  const lastRowDrawn = !!document.querySelector(`[name="${TABLE}.${ROWS - 1}.Name"]`);
  window.scrollTo(0, 0);
  await frame();
  await frame();
  // Save reads every row (the drawn ones from the page, the others from what they hold) and writes the record.
  const screen = benchScreen!;
  const s0 = performance.now();
  const saved = screen.saveData();
  const save = performance.now() - s0;
  const stored = (screen.getData(TABLE) as unknown[]).length;
  benchResult({ rows: ROWS, drawnRows, tableHeight, angular, render, worstScrollFrame: worst, frames, medianFrame, slowFrames, lastRowDrawn, jump, middleDrawn, saved, save, stored });
}

run().catch((e) => benchResult({ error: String(e) }));
