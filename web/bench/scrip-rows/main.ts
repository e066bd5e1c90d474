// Page of the ITR-2 Schedule 112A benchmark (e2e/bench/scrip-rows.mjs opens it
// in the real window): the Schedule 112A screen of a registered return takes a
// 2,000-row CSV file through its own import (check, table replaced, what the
// rows feed recomputed, the page drawn again), then the page scrolls through
// the whole table a step a frame.
import { APP_INITIALIZER, ApplicationRef, enableProdMode, inject, NgModule } from '@angular/core';
import { BrowserModule, platformBrowser } from '@angular/platform-browser';
import { ActivatedRoute, convertToParamMap, Router } from '@angular/router';
import { provideTranslateService, TranslatePipe } from '@ngx-translate/core';
import { MatDatepickerModule } from '@angular/material/datepicker';
import { ScreenDialogsService } from '../../shared/src/lib/screens/ui/screen-dialogs.service';
import { OrvaneScreensModule } from '../../shared/src/lib/screens/ui/orvane-screens.module';
import { OrvaneFlowModule } from '../../shared/src/lib/flow/orvane-flow.module';
import { ORVANE_DATE_PROVIDERS } from '../../shared/src/lib/root/date-formats';
import { RootService } from '../../shared/src/lib/root/root.service';
import { csvTemplate } from '../../shared/src/lib/screens/csv-import';
import { JSONService } from '../../shared/src/lib/engine/services/json.service';
import { Itr2EditScreenComponent, SCREEN_DATA } from '../../forms/itr2/src/lib/screens/itr2-edit-screen.component';
import { ITR2_SCREENS } from '../../forms/itr2/src/lib/screens/itr2-screens';
import { Itr2PreviewScreenComponent } from '../../forms/itr2/src/lib/preview/itr2-preview-screen.component';
import { csvMapITR2$2 } from '../../forms/itr2/src/lib/screens/csv-maps';
import { Itr2RegistrationService } from '../../forms/itr2/src/lib/registration/itr2-registration.service';
import { scripFile } from '../../forms/itr2/bench/scrip-file';
import { benchResult, frame, scrollThrough } from '../scroll-frames';

enableProdMode();

const ROWS = 2000;
const TABLE = 'Schedule112A.Schedule112ADtls';
RootService.rootServiceInitialisers = {
  routingAy: '26',
  assessmentYear: '2026',
  selectedITR: 'ITR2',
  modeOfDataImport: 'import_json',
  importedFormJsonStr: JSON.stringify({ ITR: { ITR2: { PartA_GEN1: { FilingStatus: { ResidentialStatus: 'RES' } } } } }),
} as never;
RootService.initialiseService = true;

const register = () => {
  const registration = inject(Itr2RegistrationService);
  return () => registration.enter('select');
};

@NgModule({
  // the registration hands over the preview list, which names the preview screen
  declarations: [Itr2EditScreenComponent, Itr2PreviewScreenComponent],
  imports: [BrowserModule, OrvaneScreensModule, OrvaneFlowModule, TranslatePipe, MatDatepickerModule],
  providers: [
    provideTranslateService(),
    ...ORVANE_DATE_PROVIDERS,
    { provide: APP_INITIALIZER, useFactory: register, multi: true },
    { provide: Router, useValue: { navigate: () => Promise.resolve(true), navigateByUrl: () => Promise.resolve(true) } },
    { provide: ScreenDialogsService, useValue: { toast: () => {}, popup: () => Promise.resolve(undefined), confirmDelete: () => Promise.resolve(undefined), csvErrors: () => Promise.resolve(undefined) } },
    { provide: ActivatedRoute, useValue: { snapshot: { data: { [SCREEN_DATA]: ITR2_SCREENS.find((s) => s.fieldId === 'Schedule112A') }, paramMap: convertToParamMap({}) } } },
  ],
  bootstrap: [Itr2EditScreenComponent],
})
class BenchModule {}

async function run() {
  // Every scroll below lands at once (the page's styles make them smooth otherwise).
  document.documentElement.style.scrollBehavior = 'auto';
  const app = await platformBrowser().bootstrapModule(BenchModule);
  await frame();
  const screen = app.injector.get(ApplicationRef).components[0].instance as Itr2EditScreenComponent;
  const engine = JSONService.engine;
  const text = scripFile(csvTemplate(engine.fields, TABLE, csvMapITR2$2[TABLE]), ROWS);
  // Cell formulas run by the import and the page's recomputation: a count that holds however loaded the machine is.
  let formulaRuns = 0;
  for (const rule of engine.rules.values()) {
    const formula = rule.Formula;
    rule.Formula = (e) => {
      formulaRuns++;
      return formula(e);
    };
  }
  const t0 = performance.now();
  const imported = await screen.importCsv(TABLE, csvMapITR2$2[TABLE], text);
  const importMs = performance.now() - t0;
  await frame();
  await frame();
  const drawn = performance.now() - t0;
  const stored = (engine.record.getJsonDataByKey(TABLE) as unknown[] | undefined)?.length ?? 0;
  const drawnRows = document.querySelectorAll(`[data-table="${TABLE}"] .table-row`).length;
  const grandfathered = Number(engine.record.getJsonDataByKey(`${TABLE}.0.TotFairMktValueCapAst`) ?? 0);
  const scroll = await scrollThrough();
  benchResult({ rows: ROWS, imported, stored, drawnRows, grandfathered, importMs, drawn, formulaRuns, ...scroll });
}

run().catch((e) => benchResult({ error: String(e) }));
