// Page of the ITR-3 Tax Paid benchmark (e2e/bench/tax-paid-rows.mjs opens it in
// the real window): the time from starting the page module, with a return of
// 1,000 TDS2 rows registered, to the Tax Paid screen drawn (the rows near the
// viewport, spacers holding the height of the rest), that time without the
// registration, and the time until a scroll to the end draws the last row.
import { APP_INITIALIZER, enableProdMode, inject, NgModule } from '@angular/core';
import { BrowserModule, platformBrowser } from '@angular/platform-browser';
import { ActivatedRoute, convertToParamMap, Router } from '@angular/router';
import { provideTranslateService, TranslatePipe } from '@ngx-translate/core';
import { MatDatepickerModule } from '@angular/material/datepicker';
import { ScreenDialogsService } from '../../shared/src/lib/screens/ui/screen-dialogs.service';
import { OrvaneScreensModule } from '../../shared/src/lib/screens/ui/orvane-screens.module';
import { OrvaneFlowModule } from '../../shared/src/lib/flow/orvane-flow.module';
import { ORVANE_DATE_PROVIDERS } from '../../shared/src/lib/root/date-formats';
import { RootService } from '../../shared/src/lib/root/root.service';
import { Itr3EditScreenComponent, SCREEN_DATA } from '../../forms/itr3/src/lib/screens/itr3-edit-screen.component';
import { ITR3_SCREENS } from '../../forms/itr3/src/lib/screens/itr3-screens';
import { Itr3RegistrationService } from '../../forms/itr3/src/lib/registration/itr3-registration.service';
import { Itr3PreviewScreenComponent } from '../../forms/itr3/src/lib/preview/itr3-preview-screen.component';

enableProdMode();

export const ROWS = 1000;
const TDS2 = 'ScheduleTDS2.TDSOthThanSalaryDtls';
const row = (i: number) => ({
  TDSCreditName: 'S',
  TANOfDeductor: 'DELA12345B',
  TDSSection: '94A',
  TaxDeductCreditDtls: { TaxDeductedOwnHands: 1000 + i, TaxClaimedOwnHands: 1000 + i },
  GrossAmount: 10000 + i,
  HeadOfIncome: 'OS',
  AmtCarriedFwd: 0,
});
RootService.rootServiceInitialisers = {
  routingAy: '26',
  assessmentYear: '2026',
  selectedITR: 'ITR3',
  modeOfDataImport: 'import_json',
  importedFormJsonStr: JSON.stringify({ ITR: { ITR3: { ScheduleTDS2: { TDSOthThanSalaryDtls: Array.from({ length: ROWS }, (_, i) => row(i)) } } } }),
} as never;
RootService.initialiseService = true;

// Registration (import, then every formula over the 1,000 rows) is timed apart from drawing.
let registrationMs = 0;
const register = () => {
  const registration = inject(Itr3RegistrationService);
  return () => {
    const r0 = performance.now();
    registration.enter('select');
    registrationMs = performance.now() - r0;
  };
};

@NgModule({
  // The registration names the preview screen, so the page declares it too.
  declarations: [Itr3EditScreenComponent, Itr3PreviewScreenComponent],
  imports: [BrowserModule, OrvaneScreensModule, OrvaneFlowModule, TranslatePipe, MatDatepickerModule],
  providers: [
    provideTranslateService(),
    ...ORVANE_DATE_PROVIDERS,
    { provide: APP_INITIALIZER, useFactory: register, multi: true },
    { provide: Router, useValue: { navigate: () => Promise.resolve(true), navigateByUrl: () => Promise.resolve(true) } },
    { provide: ScreenDialogsService, useValue: { toast: () => {}, popup: () => Promise.resolve(undefined), confirmDelete: () => Promise.resolve(undefined) } },
    { provide: ActivatedRoute, useValue: { snapshot: { data: { [SCREEN_DATA]: ITR3_SCREENS.find((s) => s.fieldId === 'TaxPaid') }, paramMap: convertToParamMap({}) } } },
  ],
  bootstrap: [Itr3EditScreenComponent],
})
class BenchModule {}

const frame = () => new Promise<number>((r) => requestAnimationFrame(r));

async function run() {
  const t0 = performance.now();
  await platformBrowser().bootstrapModule(BenchModule);
  const angular = performance.now() - t0;
  await frame();
  await frame();
  const render = performance.now() - t0;
  const table = document.querySelector(`[data-table="${TDS2}"]`)!;
  const drawnRows = table.querySelectorAll('.table-row').length;
  const tableHeight = table.getBoundingClientRect().height;
  // Scrolled to the end of the table (at once, not smoothly), it draws its last rows.
  const s0 = performance.now();
  const end = table.querySelector('[data-rows-below]')!.getBoundingClientRect().bottom;
  window.scrollTo({ top: window.scrollY + end - window.innerHeight, behavior: 'instant' });
  let lastRowDrawn = false;
  for (let i = 0; i < 60 && !lastRowDrawn; i++) {
    await frame();
    lastRowDrawn = !!table.querySelector(`[data-row="${ROWS - 1}"]`);
  }
  const scrollEnd = performance.now() - s0;
  const out = document.createElement('pre');
  out.id = 'bench-result';
  out.textContent = JSON.stringify({ rows: ROWS, drawnRows, tableHeight, lastRowDrawn, scrollEnd, angular, render, registration: registrationMs, draw: render - registrationMs });
  document.body.appendChild(out);
}

run().catch((e) => {
  const out = document.createElement('pre');
  out.id = 'bench-result';
  out.textContent = JSON.stringify({ error: String(e) });
  document.body.appendChild(out);
});
