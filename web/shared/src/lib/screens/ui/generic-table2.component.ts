import { Component, EventEmitter, Input, OnChanges, OnDestroy, OnInit, Output, SimpleChanges, inject } from '@angular/core';
import { TranslateService } from '@ngx-translate/core';
import { AllCommunityModule, GridApi, GridReadyEvent, Module } from 'ag-grid-community';
import { Subscription } from 'rxjs';
import { OrvaneUtilService } from '../../root/util.service';
import {
  DynamicTranslations,
  GenericColumn,
  GenericTableConfig,
  PAGE_SIZES,
  pagerState,
  showsPager,
  STYLED_TABLES,
  translateHeaders,
  translateRows,
} from '../generic-table';
import { screenText } from '../screen-texts';

// Every tabular list of the engine: validation errors, CSV errors, notices.
@Component({
  selector: 'app-generic-table2',
  standalone: false,
  template: `
    <!-- The grid runs on its legacy theme: its rows are laid out only under the theme's class (the page loads its style sheets). -->
    <div class="generic-table2 ag-theme-alpine" [class.engine-table]="styled">
      <ag-grid-angular
        [modules]="modules"
        [rowData]="rows"
        [columnDefs]="columns"
        [pagination]="!!config.pagination"
        [paginationPageSize]="pageSize"
        [paginationPageSizeSelector]="false"
        [suppressPaginationPanel]="!!config.suppressPaginationPanel"
        [paginationAutoPageSize]="!!config.paginationAutoPageSize"
        [animateRows]="!!config.animateRows"
        [domLayout]="config.domLayout ?? 'autoHeight'"
        [headerHeight]="config.gridOptions?.headerHeight"
        [rowHeight]="config.gridOptions?.rowHeight ?? 50"
        [ensureDomOrder]="config.gridOptions?.ensureDomOrder ?? true"
        [localeText]="localeText"
        (gridReady)="onGridReady($event)"
        (selectionChanged)="api && gridReference.emit(api)"
        (paginationChanged)="onPage()"
      ></ag-grid-angular>
      @if (pager) {
        <div class="engine-pager" role="navigation">
          <label>
            {{ 'common.labels.items_per_page' | screenText }}
            <select class="pager-size" [value]="pageSize" (change)="setPageSize($any($event.target).value)">
              @for (s of sizes; track s) {
                <option [value]="s">{{ s < 10 ? '0' + s : s }}</option>
              }
            </select>
          </label>
          <span class="pager-range">{{ 'common.labels.pager_range' | screenText: { firstPageNumber: state.first, lastpageNumber: state.last, totalPageNumber: state.total } }}</span>
          <button type="button" class="pager-first" aria-label="First page" [disabled]="state.page === 1" (click)="go(1)">«</button>
          <button type="button" class="pager-prev" aria-label="Previous page" [disabled]="state.page === 1" (click)="go(state.page - 1)">‹</button>
          <button type="button" class="pager-next" aria-label="Next page" [disabled]="state.page === state.pages" (click)="go(state.page + 1)">›</button>
          <button type="button" class="pager-last" aria-label="Last page" [disabled]="state.page === state.pages" (click)="go(state.pages)">»</button>
          <span class="pager-pages">{{ state.page }} {{ 'common.labels.pager_of' | screenText }} {{ state.pages }} {{ 'common.labels.pager_pages' | screenText }}</span>
        </div>
      }
    </div>
  `,
})
export class AppGenericTable2Component implements OnInit, OnChanges, OnDestroy {
  @Input() tableConfiguration!: GenericTableConfig;
  @Input() rowData: Record<string, unknown>[] = [];
  @Input() dynamicTranslatorArr: DynamicTranslations[] = [];
  @Input() columnDefNew: GenericColumn[] = [];
  @Input() columnPres = false;
  @Output() gridReference = new EventEmitter<GridApi>();
  @Output() submitButtonFlag = new EventEmitter<boolean>();

  readonly modules: Module[] = [AllCommunityModule];
  readonly sizes = PAGE_SIZES;
  private readonly translate = inject(TranslateService);
  private sub?: Subscription;
  private translated = false;
  api?: GridApi;
  rows: Record<string, unknown>[] = [];
  columns: GenericColumn[] = [];
  pageSize = 5;
  page = 1;

  get config(): GenericTableConfig {
    return this.tableConfiguration ?? { columnDefs: [] };
  }
  get styled(): boolean {
    return STYLED_TABLES.has(this.config.gridOptions?.tableName ?? '');
  }
  get pager(): boolean {
    return showsPager(this.config, this.rows.length);
  }
  get state() {
    return pagerState(this.rows.length, this.pageSize, this.page);
  }
  get localeText() {
    const k = this.config.gridOptions?.localeText?.noRowsToShow;
    return k ? { noRowsToShow: this.text(k) } : undefined;
  }

  private text = (key: string, params?: Record<string, unknown>) => {
    const t = this.translate.instant(key, params);
    return screenText(key, t);
  };

  ngOnInit(): void {
    this.pageSize = this.config.pageSize ?? 5;
    this.columns = this.columnPres && this.columnDefNew.length ? this.columnDefNew : this.config.columnDefs;
    this.rows = this.rowData ?? [];
    this.sub = OrvaneUtilService.detectLanguage.subscribe(() => this.translateAll());
  }

  ngOnChanges(ch: SimpleChanges): void {
    if (ch['rowData'] && this.translated) this.translateAll();
  }

  ngOnDestroy(): void {
    this.sub?.unsubscribe();
  }

  onGridReady(e: GridReadyEvent): void {
    this.api = e.api;
    this.translateAll();
    this.gridReference.emit(e.api);
  }

  translateAll(): void {
    const base = this.columnPres && this.columnDefNew.length ? this.columnDefNew : this.config.columnDefs;
    this.columns = translateHeaders(base, this.text);
    this.rows = translateRows(this.rowData ?? [], base, this.text, this.dynamicTranslatorArr);
    this.translated = true;
  }

  onPage(): void {
    if (this.api) this.page = this.api.paginationGetCurrentPage() + 1;
  }

  go(page: number): void {
    this.page = pagerState(this.rows.length, this.pageSize, page).page;
    this.api?.paginationGoToPage(this.page - 1);
  }

  setPageSize(v: string): void {
    this.pageSize = Number(v) || 5;
    this.page = 1;
    this.api?.setGridOption('paginationPageSize', this.pageSize);
    this.api?.paginationGoToPage(0);
  }
}
