// Page of the 1,000-row benchmark (e2e/bench/screens-rows.mjs opens it in the
// real window): the time from starting the page module to the rows being
// drawn, then the longest frame while the page scrolls through the table.
// The grid draws its first screenful with the page and the rest a chunk per
// frame: both moments are timed, and the longest frame while the rest came in.
import { enableProdMode, NgModule } from '@angular/core';
import { BrowserModule, platformBrowser } from '@angular/platform-browser';
import { TranslateService } from '@ngx-translate/core';
import { ScreenDialogsService } from '../../shared/src/lib/screens/ui/screen-dialogs.service';
import { OrvaneScreensModule } from '../../shared/src/lib/screens/ui/orvane-screens.module';
import { allRendered, BenchGridComponent, rendered, ROWS } from './bench-grid.component';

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

const frame = () => new Promise<number>((r) => requestAnimationFrame(r));

async function run() {
  const t0 = performance.now();
  await platformBrowser().bootstrapModule(BenchModule);
  await rendered;
  const angular = performance.now() - t0;
  await frame();
  await frame();
  const first = performance.now() - t0;
  const firstRows = document.querySelectorAll('tr').length;
  // Frames while the remaining rows are drawn.
  let drawing = true;
  let worstDrawFrame = 0;
  void allRendered.then(() => (drawing = false));
  for (let last = performance.now(); drawing; ) {
    const now = await frame();
    worstDrawFrame = Math.max(worstDrawFrame, now - last);
    last = now;
  }
  await frame();
  await frame();
  const render = performance.now() - t0;
  const rows = document.querySelectorAll('tr').length;
  // Scroll through the whole table, a step per frame; note the longest frame.
  let worst = 0;
  let last = await frame();
  const step = Math.max(1, Math.ceil(document.documentElement.scrollHeight / 120));
  for (let y = 0; y < document.documentElement.scrollHeight; y += step) {
    window.scrollTo(0, y);
    const now = await frame();
    worst = Math.max(worst, now - last);
    last = now;
  }
  const out = document.createElement('pre');
  out.id = 'bench-result';
  out.textContent = JSON.stringify({ rows, firstRows, angular, first, render, worstDrawFrame, worstScrollFrame: worst });
  document.body.appendChild(out);
}

run().catch((e) => {
  const out = document.createElement('pre');
  out.id = 'bench-result';
  out.textContent = JSON.stringify({ error: String(e) });
  document.body.appendChild(out);
});
