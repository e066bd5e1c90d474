import { Component, OnInit, inject } from '@angular/core';
import { MatDialog } from '@angular/material/dialog';
import { Router } from '@angular/router';
import { firstValueFrom } from 'rxjs';
import { HostApp, HostBridgeService, RootService, base64ToText, OrvaneLiveService } from 'orvane-shared/root';
import { ConfirmDeleteData, ConfirmDeleteDialogComponent } from './confirm-delete-dialog.component';
import { CommonFunctionService } from 'orvane-shared/lib/engine/services/common-function.service';
import { panAndNameFromFormJson, panAndNameFromPrefillJson } from 'orvane-shared/lib/root/session-record';
import { startupMark } from '../../startup-marks';
import {
  PrefillEntry,
  ReturnEntry,
  buildDraftLists,
  filterEntries,
  formRoute,
  formsOf,
  lastEventLabel,
  notesOfDraft,
  previousCalendarYear,
  searchCount,
  yearDisplay,
} from './draft-lists';

const SELECT_YEAR = 'Select Year';
const SELECT_FORM = 'Select Form';

interface TabFilter {
  year: string;
  form: string;
  pressed: boolean;
  valid: boolean;
}

const freshFilter = (): TabFilter => ({ year: SELECT_YEAR, form: SELECT_FORM, pressed: false, valid: false });

// Where every session starts: a new filing, the return drafts and the pre-fill drafts.
@Component({
  selector: 'lib-file-itr-returns-home',
  standalone: false,
  templateUrl: './file-itr-returns-home.component.html',
  host: { '[@.disabled]': 'true' },
})
export class FileItrReturnsHomeComponent implements OnInit {
  private readonly router = inject(Router);
  private readonly common = inject(CommonFunctionService);
  private readonly dialog = inject(MatDialog);
  readonly live = inject(OrvaneLiveService);

  /** Where an unreadable draft store was kept at this start; shown until closed. */
  static storeNotice = '';
  private static storeNoticeAsked = false;
  get storeNotice(): string {
    return FileItrReturnsHomeComponent.storeNotice;
  }

  ay = '';
  currentYear = '';
  prevYear = '';
  years: string[] = [];
  forms: string[] = [];

  returnsAll: ReturnEntry[] = [];
  prefillsAll: PrefillEntry[] = [];
  returnsShown: ReturnEntry[] = [];
  prefillsShown: PrefillEntry[] = [];

  returnFilter = freshFilter();
  prefillFilter = freshFilter();
  returnSearch = '';
  prefillSearch = '';
  returnSearchCount = 0;
  prefillSearchCount = 0;

  ngOnInit(): void {
    startupMark('home page created');
    this.ay = this.common.rootServiceVars.assessmentYear || '2026';
    this.currentYear = yearDisplay(this.ay);
    this.prevYear = previousCalendarYear(this.ay);
    this.years = [SELECT_YEAR, this.currentYear];
    this.forms = [SELECT_FORM, ...formsOf(this.live.itrString)];
    // Every visit starts a fresh session.
    this.common.initialise();
    this.buildLists();
    void this.askStoreNotice();
  }

  // The host answers once per start; outside the window there is nothing to ask.
  private async askStoreNotice(): Promise<void> {
    if (FileItrReturnsHomeComponent.storeNoticeAsked) return;
    FileItrReturnsHomeComponent.storeNoticeAsked = true;
    FileItrReturnsHomeComponent.storeNotice = await HostApp.TakeDraftStoreNotice().then((p) => String(p ?? ''), () => '');
  }

  closeStoreNotice(): void {
    FileItrReturnsHomeComponent.storeNotice = '';
  }

  /** Delete from a card: only after the user says Yes. */
  async askDelete(entry: ReturnEntry | PrefillEntry, isReturn: boolean): Promise<void> {
    const data: ConfirmDeleteData = { itr: isReturn ? (entry as ReturnEntry).itr : '', pan: entry.pan, year: entry.year };
    const ref = this.dialog.open(ConfirmDeleteDialogComponent, { data, width: '28rem' });
    if ((await firstValueFrom(ref.afterClosed())) === true) await this.deleteDraft(entry.key, isReturn);
  }

  /** "Last Saved : ", "Last Import : " or "Last Download : ", by what last wrote the draft. */
  readonly lastEventLabel = lastEventLabel;

  formLabel(form: string): string {
    return form === SELECT_FORM ? form : form.replace(/^ITR/, 'ITR ');
  }

  buildLists(): void {
    const lists = buildDraftLists(HostBridgeService.drafts, this.live.itrString, this.ay, {
      decode: base64ToText,
      panAndNameFromForm: panAndNameFromFormJson,
      panAndNameFromPrefill: panAndNameFromPrefillJson,
    });
    this.returnsAll = lists.returns;
    this.prefillsAll = lists.prefills;
    this.returnsShown = lists.returns;
    this.prefillsShown = lists.prefills;
    this.onReturnSearch();
    this.onPrefillSearch();
  }

  fileReturn(): void {
    this.common.rootServiceVars.filingTypeCd = 'O';
    this.router.navigate(['foreturns-ay' + this.common.rootServiceVars.routingAy, 'fo-add-prefilled-data']);
  }

  editDraft(entry: ReturnEntry): void {
    const vars = this.common.rootServiceVars as any;
    let selection: unknown[] = [];
    let kept: unknown;
    const info = HostBridgeService.drafts[entry.key + '_Info'];
    if (info !== undefined) {
      try {
        const parsed = JSON.parse(base64ToText(info));
        selection = parsed?.scheduleSelection ?? [];
        kept = parsed?.kept;
      } catch {
        selection = [];
      }
    }
    vars.importedFormJsonStr = base64ToText(HostBridgeService.drafts[entry.key]);
    // The claims the draft kept aside while the new regime was chosen.
    vars.importedKeptValues = kept;
    if (selection.length) vars[`selectedSchedulesDataITR${entry.itr.slice(-1)}`] = selection;
    Object.assign(vars, {
      selectedITR: entry.itr,
      panInput: entry.pan,
      usingSavedDraft: true,
      selectionResumed: selection.length > 0,
      modeOfDataImport: 'import_json',
      filingTypeCd: 'R',
    });
    this.handOver();
    this.router.navigate(['foreturns-ay' + vars.routingAy, ...formRoute(entry.itr)]);
  }

  filePrefill(entry: PrefillEntry): void {
    const vars = this.common.rootServiceVars;
    Object.assign(vars, {
      importedPrefillStr: base64ToText(HostBridgeService.drafts[entry.key]),
      panInput: entry.pan,
      usingSavedDraft: true,
      modeOfDataImport: 'import_prefill',
      filingTypeCd: 'R',
    });
    this.handOver();
    this.router.navigate(['foreturns-ay' + vars.routingAy, 'fo-orvane-shared', 'fo-select-status']);
  }

  private handOver(): void {
    RootService.rootServiceInitialisers = this.common.rootServiceVars;
    RootService.initialiseService = true;
  }

  async deleteDraft(key: string, isReturn: boolean): Promise<void> {
    try {
      await this.common.cleardraft(key);
    } catch {
      return; // the error toast is shown; lists and store stay as they were
    }
    this.common.showToastMsg('common.labels.successfully_deleted', 'success');
    this.buildLists();
    if (isReturn) {
      const names = Array.from({ length: localStorage.length }, (_, i) => localStorage.key(i) ?? '');
      for (const name of notesOfDraft(names, key)) localStorage.removeItem(name);
    }
  }

  applyFilter(onReturns: boolean): void {
    const f = onReturns ? this.returnFilter : this.prefillFilter;
    f.pressed = true;
    f.valid = f.year !== SELECT_YEAR && (!onReturns || f.form !== SELECT_FORM);
    if (!f.valid) return;
    if (onReturns) this.returnsShown = filterEntries(this.returnsAll, f.year, f.form);
    else this.prefillsShown = filterEntries(this.prefillsAll, f.year);
  }

  closeFilter(onReturns: boolean): void {
    if (onReturns) {
      this.returnFilter = freshFilter();
      this.returnsShown = this.returnsAll;
    } else {
      this.prefillFilter = freshFilter();
      this.prefillsShown = this.prefillsAll;
    }
  }

  yearMissing(f: TabFilter): boolean {
    return f.pressed && f.year === SELECT_YEAR;
  }

  formMissing(f: TabFilter): boolean {
    return f.pressed && f.form === SELECT_FORM;
  }

  onReturnSearch(): void {
    this.returnSearchCount = searchCount(this.returnsAll, this.returnSearch, ['itr', 'pan', 'name']);
  }

  onPrefillSearch(): void {
    this.prefillSearchCount = searchCount(this.prefillsAll, this.prefillSearch, ['pan', 'name']);
  }
}
