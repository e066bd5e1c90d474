// Page of the ITR-3 preview benchmark (e2e/bench/itr3-preview-rows.mjs opens
// it in the real window): the full return of the computation benchmark,
// registered as a draft, with 50,000 Schedule 112A rows; the preview page
// opens the Schedule 112A tab (time to the table drawn), then jumps to the
// middle of the table and to its end.
import { APP_INITIALIZER, enableProdMode, inject, NgModule } from '@angular/core';
import { BrowserModule, platformBrowser } from '@angular/platform-browser';
import { Router } from '@angular/router';
import { provideTranslateService, TranslatePipe } from '@ngx-translate/core';
import { ScreenDialogsService } from '../../shared/src/lib/screens/ui/screen-dialogs.service';
import { OrvaneFlowModule } from '../../shared/src/lib/flow/orvane-flow.module';
import { OrvanePortalModule } from '../../shared/src/lib/portal/orvane-portal.module';
import { PdfPreviewComponent } from '../../shared/src/lib/flow/pages/pdf-preview.component';
import { ORVANE_DATE_PROVIDERS } from '../../shared/src/lib/root/date-formats';
import { RootService } from '../../shared/src/lib/root/root.service';
import { JSONService } from '../../shared/src/lib/engine/services/json.service';
import { fullReturnEngine, S112 } from '../../forms/itr3/bench/full-return';
import { Itr3RegistrationService } from '../../forms/itr3/src/lib/registration/itr3-registration.service';
import { Itr3PreviewScreenComponent } from '../../forms/itr3/src/lib/preview/itr3-preview-screen.component';
import { benchResult, frame } from '../scroll-frames';

enableProdMode();

const ROWS = 50000;
const full = fullReturnEngine();
full.triggerAllFormulae();
RootService.rootServiceInitialisers = {
  routingAy: '26',
  assessmentYear: '2026',
  selectedITR: 'ITR3',
  modeOfDataImport: 'import_json',
  importedFormJsonStr: JSON.stringify(full.generateReturnDocument()),
} as never;
RootService.initialiseService = true;

// The computed scrips of the full return, repeated to ROWS rows with names of their own.
const register = () => {
  const registration = inject(Itr3RegistrationService);
  return () => {
    const refusal = registration.enter('select').refusal;
    if (refusal) throw new Error(refusal);
    const record = JSONService.engine.record;
    const computed = record.getJsonDataByKey(S112) as Record<string, unknown>[];
    const rows = Array.from({ length: ROWS }, (_, i) => ({ ...computed[i % computed.length], ISINCode: `INE${String(i).padStart(9, '0')}`, ShareUnitName: `Scrip ${i}` }));
    record.setJsonDataByKey(S112, rows);
  };
};

@NgModule({
  // the registration hands over the preview list, which names the preview screen; the form's tax payment page sits with the portal's
  declarations: [Itr3PreviewScreenComponent],
  imports: [BrowserModule, OrvaneFlowModule, OrvanePortalModule, TranslatePipe],
  providers: [
    provideTranslateService(),
    ...ORVANE_DATE_PROVIDERS,
    { provide: APP_INITIALIZER, useFactory: register, multi: true },
    { provide: Router, useValue: { navigate: () => Promise.resolve(true), navigateByUrl: () => Promise.resolve(true), url: '/' } },
    { provide: ScreenDialogsService, useValue: { toast: () => {}, loader: () => ({ close: () => {} }) } },
  ],
  bootstrap: [PdfPreviewComponent],
})
class BenchModule {}

const TABLE = `[data-part="Schedule112A"] table[data-id="${S112}"]`;

async function run() {
  // Every scroll below lands at once (the page's styles make them smooth otherwise).
  document.documentElement.style.scrollBehavior = 'auto';
  await platformBrowser().bootstrapModule(BenchModule);
  await frame();
  const tab = document.querySelector<HTMLElement>('.preview-tab[data-id="Schedule112A"]');
  if (!tab) throw new Error('no Schedule 112A tab');
  const t0 = performance.now();
  tab.click();
  // The first window, then the one the viewport asks for.
  await frame();
  await frame();
  await frame();
  const drawn = performance.now() - t0;
  const table = document.querySelector(TABLE);
  if (!table) throw new Error('no Schedule 112A table');
  const drawnRows = table.querySelectorAll('tr[data-row]').length;
  const lastSerial = () => [...table.querySelectorAll('tr[data-row] .preview-serial')].pop()?.textContent;
  const lastBefore = lastSerial();
  const stored = (JSONService.engine.record.getJsonDataByKey(S112) as unknown[]).length;
  // The table keeps the height of all its rows.
  const height = table.getBoundingClientRect().height;
  // Jumps to the middle and to the end: the frames that draw the rows there (a whole scroll draws 120 such windows).
  const jumps: number[] = [];
  for (const at of [0.5, 1]) {
    const t = performance.now();
    window.scrollTo(0, document.documentElement.scrollHeight * at);
    await frame();
    await frame();
    jumps.push(performance.now() - t);
  }
  benchResult({ rows: ROWS, stored, drawnRows, lastBefore, lastAfter: lastSerial(), height, drawn, jumps, worst: Math.max(...jumps) });
}

run().catch((e) => benchResult({ error: String(e) }));
