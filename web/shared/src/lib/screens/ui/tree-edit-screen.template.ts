// The template of the shared edit screen: each form's component extending `TreeEditScreenBase`
// names it as its `template`, so no form points at a file of this folder.
export const TREE_EDIT_SCREEN_TEMPLATE = `<section class="form-screen container py-3" [attr.data-screen]="spec.fieldId" [attr.data-selector]="spec.selector">
  <h2 class="screen-title">{{ spec.breadcrumb | translate }}</h2>
  @if (fieldNote(spec.fieldId); as note) {
    <p class="screen-note text-muted" id="screen-note">{{ note }}</p>
  }
  <p class="mandatory-legend small mb-2"><span class="mandatory-star" aria-hidden="true">*</span> {{ 'common.labels.indicate_mandatory' | translate }}</p>
  @if (hasHelp) {
    <button type="button" id="open-help" class="btn btn-link px-0 mb-2" aria-controls="itr-ap-help" [attr.aria-expanded]="help.shown" (click)="openHelpDialog()">
      {{ sk('csv_help') | translate }}
    </button>
    <!-- The page's help: over the page while open, the page not scrolling beneath it. -->
    <div id="itr-ap-help" class="itr-ap-help card p-3" role="dialog" [attr.aria-label]="sk('csv_help') | translate" [class.shown]="help.shown" [hidden]="!help.shown">
      @if (optionalText('csv_help_title'); as title) {
        <h3 class="help-title h5">{{ title }}</h3>
      }
      @if (optionalText('csv_help_faqs'); as faqs) {
        <h4 class="help-section h6">{{ faqs }}</h4>
      }
      <ul class="help-links mb-3">
        @for (t of helpLinks(); track $index) {
          <li><a href="#" class="help-link" (click)="preventDefault($event); downloadFile()">{{ t }}</a></li>
        }
      </ul>
      <div class="d-flex gap-2">
        <button type="button" id="help-instructions" class="btn btn-outline-primary" (click)="downloadFile()">{{ sk('csv_instructions') | translate }}</button>
        <button type="button" id="close-help" class="btn btn-primary" (click)="closeHelpDialog()">{{ 'common.buttons.close' | translate }}</button>
      </div>
    </div>
  }
  <form [id]="screenDef.rootId" [attr.name]="screenDef.rootId" (submit)="preventDefault($event)" novalidate>
    @if (pageErrors.length) {
      <!-- A Confirm refused: every error of the page, each a link to its field. -->
      <div class="alert alert-danger page-errors" id="page-errors" role="alert" tabindex="-1">
        <p class="mb-1">{{ 'common.errors.page_errors' | translate: { count: pageErrors.length } }}</p>
        <ul class="mb-0">
          @for (e of pageErrors; track e.id) {
            <li class="page-error" [attr.data-error]="e.id"><a href="#" (click)="preventDefault($event); goToError(e.id)">{{ e.label }}</a>: {{ e.text }}</li>
          }
        </ul>
      </div>
    }
    @if (hasPageCheck()) {
      <!-- The page's own check: a named fieldset the save walk validates, and its message above the fields. -->
      <fieldset class="page-check" [attr.name]="screenDef.rootId" hidden></fieldset>
      <div class="field-msg text-danger small page-msg" [id]="screenDef.rootId + '_err'"></div>
    }
    @if (hasHeadingPanels()) {
      <div class="d-flex gap-2 mb-2 panel-all">
        <button type="button" id="expand-all" class="btn btn-link px-0" (click)="setPanels(true)">{{ sk('expand_all') | translate }}</button>
        <button type="button" id="collapse-all" class="btn btn-link px-0" (click)="setPanels(false)">{{ sk('collapse_all') | translate }}</button>
      </div>
    }
    @for (item of items; track item.id) {
      @if (placedAt('calculator', item.id)) {
        <ng-container *ngTemplateOutlet="calculatorHint" />
      }
      @if (placedAt('editResponse', item.id) && available(item.id)) {
        <ng-container *ngTemplateOutlet="editResponseBox" />
      }
      @if (bankPanelAt(item.id)) {
        <lib-bank-details-accordion [name]="form.bankPanel!.name" [root]="form.bankPanel!.root" [notes]="form.bankPanel!.notes ?? []"></lib-bank-details-accordion>
      }
      @if ((item.kind === 'columns' || available(item.id)) && !inBankPanel(item.id) && !enclosed(item.id) && !placedAt('calculator', item.id) && !inListTotal(item.id) && !inPrintedGrid(item.id)) {
        @if (panelOf(item.id); as panel) {
          <!-- A panel of the page: its header names it with its figure, and opens or closes what it holds. -->
          <button type="button" class="btn btn-outline-secondary heading-panel d-flex justify-content-between w-100 mb-2" [attr.data-panel]="item.id"
            [attr.aria-expanded]="!closedPanels[item.id]" (click)="togglePanel(item.id)">
            <span>{{ labelKey(item.id) | translate }}</span>
            <span class="d-flex gap-3">
              @if (panel.total) {
                <output class="panel-total amount" [attr.data-field]="panel.total" [attr.data-value]="value(panel.total)">₹ {{ amountText(panel.total) }}</output>
              }
              @if (panel.detailsToggle) {
                <span class="panel-details text-primary">{{ sk(closedPanels[item.id] ? 'show_details' : 'hide_details') | translate }}</span>
              }
            </span>
          </button>
        }
        @if (!closedPanels[item.id]) {
        @switch (item.kind) {
          @case ('heading') {
            @if (figureTable(item.id); as table) {
              <!-- A group laid out as the form prints it: a row per line, its figures under numbered columns. -->
              <div class="card figure-table mb-2 p-2" [class.figure-fields]="table.fields" [attr.data-figures]="item.id">
                @if (!panelOf(item.id)) {
                  <h4>{{ labelKey(item.id) | translate }}</h4>
                }
                <table class="table table-sm mb-1">
                  <thead>
                    @for (head of table.heads ?? []; track head.label) {
                      <tr class="figure-head" [attr.data-head]="head.label">
                        <th scope="row">{{ labelKey(head.label) | translate }}</th>
                        @for (h of headSpans(head.cells); track $index) {
                          <th scope="colgroup" [attr.colspan]="h.span">{{ labelKey(h.id) | translate }}</th>
                        }
                      </tr>
                    }
                    <tr>
                      <th scope="col">{{ table.corner ? (labelKey(table.corner) | translate) : table.cornerText ? (sk(table.cornerText) | translate) : '' }}</th>
                      @for (c of table.columns; track c; let n = $index) {
                        @if (table.labelledColumns) {
                          <th scope="col">{{ labelKey(c) | translate }}</th>
                        } @else {
                          <th scope="col">{{ sk(c) | translate }} ({{ n + 1 }})</th>
                        }
                      }
                    </tr>
                  </thead>
                  <tbody>
                    @for (row of table.rows; track row.label) {
                      <tr [attr.data-row]="row.label">
                        <th scope="row">{{ labelKey(row.label) | translate }}</th>
                        @for (cellId of row.cells; track $index) {
                          <td class="amount" [attr.data-cell]="cellId || null">
                            @if (table.fields && cellId && cellField(cellId); as f) {
                              @if (available(cellId)) {
                                <ng-container *ngTemplateOutlet="fieldBlock; context: { $implicit: f, inLine: true }" />
                              }
                            } @else if (cellId) {
                              <output [id]="id(cellId)" [attr.name]="id(cellId)" [attr.data-value]="value(cellId)">{{ shownText(id(cellId), value(cellId)) }}</output>
                            }
                          </td>
                        }
                      </tr>
                    }
                  </tbody>
                </table>
                @if (fieldNote(item.id); as note) {
                  <small class="field-note d-block text-muted">{{ note }}</small>
                }
                @for (n of table.notes ?? []; track n) {
                  @if (fieldNote(n); as note) {
                    <small class="field-note d-block text-muted" [id]="id(n) + '_note'">{{ note }}</small>
                  }
                }
              </div>
            } @else {
              @if (!panelOf(item.id)) {
                <h4 class="group-heading" [style.margin-left.rem]="item.depth">{{ labelKey(item.id) | translate }}</h4>
              }
              <!-- A panel's header names its group; the group's note stays with what the panel opens. -->
              @if (fieldNote(item.id); as note) {
                <small class="field-note group-note d-block text-muted mb-2" [id]="id(item.id) + '_note'" [style.margin-left.rem]="item.depth">{{ note }}</small>
              }
            }
          }
          @case ('field') {
            <ng-container *ngTemplateOutlet="fieldBlock; context: { $implicit: item, inLine: false }" />
          }
          @case ('columns') {
            <!-- The headings over the figures of a schedule's lines. -->
            <div class="line-columns row g-2 fw-semibold small border-bottom mb-1" [attr.data-columns]="item.id" [style.margin-left.rem]="item.depth" aria-hidden="true">
              <div class="col-md-6"></div>
              @for (c of $any(item).columns; track c) {
                <div class="col-md-3 text-end">{{ labelKey(c) | translate }}</div>
              }
            </div>
          }
          @case ('line') {
            <!-- A line of the schedule: its label, its figures side by side, and what goes with it beneath. -->
            <div class="schedule-line row g-2 align-items-start border-bottom mb-1" [attr.data-line]="item.id" [style.margin-left.rem]="item.depth">
              <div class="col-md-6 line-label">{{ labelKey(item.id) | translate }}</div>
              @for (cell of $any(item).cells; track $index) {
                <div class="col-md-3 line-cell" [attr.data-cell]="$index">
                  @if (cell && available(cell.id)) {
                    <ng-container *ngTemplateOutlet="fieldBlock; context: { $implicit: cell, inLine: true }" />
                  }
                </div>
              }
              @for (x of $any(item).extras; track x.id) {
                @if (available(x.id)) {
                  <div class="col-md-6 offset-md-6 line-extra">
                    <ng-container *ngTemplateOutlet="fieldBlock; context: { $implicit: x, inLine: false }" />
                  </div>
                }
              }
            </div>
          }
          @case ('page') {
            <div class="card sub-page mb-2 p-2" [attr.data-page]="item.id">
              <span>{{ labelKey(item.id) | translate }}</span>
              @if (fieldNote(item.id); as note) {
                <small class="field-note d-block text-muted">{{ note }}</small>
              }
              @if (card(item.id); as c) {
                <!-- The item's amounts on its card (not named, so the page's own outputs stay the only controls); Delete removes the item as a whole. -->
                @if (c.note) { <small class="card-note d-block text-muted">{{ labelKey(c.note) | translate }}</small> }
                @for (f of c.outputs; track f) {
                  @if (available(f)) {
                    <div class="card-amount d-flex justify-content-between"><span>{{ labelKey(f) | translate }}</span>
                      <output class="amount" [attr.data-field]="f" [attr.data-value]="value(f)">₹ {{ amountText(f) }}</output></div>
                  }
                }
                @if (c.values) {
                  <dl class="card-values row small mb-1">
                    @for (f of cardFields(item.id); track f) {
                      <dt class="col-sm-5 fw-normal text-muted">{{ labelKey(f) | translate }}</dt>
                      <dd class="col-sm-7 mb-0 card-value" [attr.data-field]="f" [attr.data-value]="value(f)" [attr.data-code]="value(f) === '' ? null : codeOf(f, value(f))">{{ cardText(f) }}</dd>
                    }
                  </dl>
                }
                @if (c.summary) {
                  <table class="table table-sm card-summary">
                    <tbody>
                      @for (f of c.summary; track f) {
                        <tr><td>{{ labelKey(f) | translate }}</td><td class="amount"><output [attr.data-field]="f" [attr.data-value]="value(f)">₹ {{ amountText(f) }}</output></td></tr>
                      }
                    </tbody>
                  </table>
                }
              }
              <button type="button" class="btn btn-link edit-page" [disabled]="!editable(item.id)" (click)="openPage($any(item))">{{ 'common.buttons.edit' | translate }}</button>
              @if (card(item.id)?.delete) {
                <button type="button" class="btn btn-link delete-page" (click)="deleteCard(item.id)">{{ 'common.buttons.delete' | translate }}</button>
              }
            </div>
          }
          @case ('rows') {
            @if (item.id === ids.houseProperties) {
              <!-- One card per house property; edit and delete act on the property as a whole. -->
              <div class="card row-table house-properties mb-2 p-2" [attr.data-table]="item.id">
                <h4>{{ labelKey(item.id) | translate }}</h4>
                @for (r of rows(item.id); track $index; let i = $index) {
                  <div class="card house-card p-2 mb-2" [attr.data-row]="i">
                    <h5 class="house-title">{{ sk('house_property') | translate: { n: i + 1 } }}</h5>
                    <div class="house-type small" [attr.data-code]="codeOf(item.id + '.IfLetOut', cell(item.id, i, 'IfLetOut'))">{{ cellText(item.id, i, 'IfLetOut') }}</div>
                    <div class="house-address small">{{ houseAddress(item.id, i) }}</div>
                    <div class="house-income">{{ labelKey(item.id + '.Rentdetails.IncomeOfHP') | translate }}: {{ cellText(item.id, i, 'Rentdetails.IncomeOfHP') || '₹ 0' }}</div>
                    <div class="d-flex gap-2">
                      <button type="button" class="btn btn-link edit-row" (click)="openRow($any(item), i)">{{ 'common.buttons.edit' | translate }}</button>
                      <button type="button" class="btn btn-link delete-row" (click)="deleteRow(item.id, i)">{{ 'common.buttons.delete' | translate }}</button>
                    </div>
                  </div>
                }
                @if (rows(item.id).length) {
                  <span class="add-more text-muted small d-block mb-1">{{ sk('add_more') | translate }}</span>
                }
                <button type="button" class="btn btn-outline-primary add-row" [id]="item.id + '_add_another'" [disabled]="isAddDisabled(item.id)" (click)="openRow($any(item), null)">
                  {{ sk('add') | translate }}
                </button>
              </div>
            } @else if (isPanel(item.id) && !shown[item.id]) {
              <button type="button" class="btn btn-outline-secondary panel-toggle mb-2" [attr.data-panel]="item.id" aria-expanded="false" (click)="toggle(item.id)">{{ labelKey(item.id) | translate }}</button>
            } @else {
            @if (isPanel(item.id)) {
              <button type="button" class="btn btn-outline-secondary panel-toggle mb-2" [attr.data-panel]="item.id" aria-expanded="true" (click)="toggle(item.id)">{{ labelKey(item.id) | translate }}</button>
            }
            <div class="card row-table mb-2 p-2" [attr.data-table]="item.id">
              <!-- A list its heading or panel already names, in the same words, is not titled again. -->
              @if (!titledAbove(item.id)) {
                <h4>{{ labelKey(item.id) | translate }}</h4>
              }
              @if (fieldNote(item.id); as note) {
                <small class="field-note d-block text-muted">{{ note }}</small>
              }
              <!-- A bulk table may hold thousands of rows: what every row shows alike is translated once. -->
              @let editText = 'common.buttons.edit' | translate;
              @let deleteText = 'common.buttons.delete' | translate;
              @let incompleteText = sk('row_incomplete') | translate;
              @let cols = listColumns($any(item));
              @let n = rows(item.id).length;
              @if (n) {
              <!-- The list as the form prints it: a serial number and every column of the row; a wide list scrolls inside its card. -->
              <div class="rows-scroll">
              <table class="table table-sm row-list mb-1" [attr.data-list]="item.id">
                @let heads = listHeadings(item.id, cols);
                <thead>
                  @if (heads.groups) {
                    <!-- What columns share stands once over them, so each column is headed by its own short name;
                         a column without a group is headed through both rows, so no cell of the headings is empty. -->
                    @let rows2 = headRows(heads.groups);
                    <tr class="list-groups">
                      <th scope="col" rowspan="2"><input type="checkbox" class="tick-all" name="selectAll" [attr.aria-label]="sk('select_all') | translate" [checked]="allTicked(item.id)" (change)="tickAll(item.id, $any($event.target).checked)" /></th>
                      <th scope="col" rowspan="2" class="sl-no">{{ sk('sl_no') | translate }}</th>
                      @for (g of rows2.top; track $index) {
                        @if (g.text) {
                          <th scope="colgroup" class="list-group-head" [attr.colspan]="g.span"><span class="list-head">{{ g.text }}</span></th>
                        } @else {
                          <th scope="col" rowspan="2" [class.text-end]="isAmount(item.id + '.' + cols[g.col])" [attr.data-col]="cols[g.col]"><span class="list-head">{{ heads.shorts[g.col] }}</span></th>
                        }
                      }
                      <th scope="col" rowspan="2"><span class="visually-hidden">{{ editText }}</span></th>
                    </tr>
                    <tr>
                      @for (k of rows2.under; track k) {
                        <th scope="col" [class.text-end]="isAmount(item.id + '.' + cols[k])" [attr.data-col]="cols[k]"><span class="list-head">{{ heads.shorts[k] }}</span></th>
                      }
                    </tr>
                  } @else {
                    <tr>
                      <th scope="col"><input type="checkbox" class="tick-all" name="selectAll" [attr.aria-label]="sk('select_all') | translate" [checked]="allTicked(item.id)" (change)="tickAll(item.id, $any($event.target).checked)" /></th>
                      <th scope="col" class="sl-no">{{ sk('sl_no') | translate }}</th>
                      @for (col of cols; track col; let k = $index) {
                        <th scope="col" [class.text-end]="isAmount(item.id + '.' + col)" [attr.data-col]="col"><span class="list-head">{{ heads.shorts[k] }}</span></th>
                      }
                      <th scope="col"><span class="visually-hidden">{{ editText }}</span></th>
                    </tr>
                  }
                </thead>
                <tbody>
                  <!-- A long table draws the rows near the viewport; the spacers hold the others' height. -->
                  <tr class="rows-space" [attr.data-rows-above]="item.id" [style.height.px]="rowSpace(item.id, 'above')"><td [attr.colspan]="cols.length + 3"></td></tr>
                  @for (r of shownRows(item.id); track r; let j = $index) {
                    @let i = rowIndex(item.id, j);
                    @let incomplete = rowIncomplete($any(item), i);
                    <tr class="table-row" [attr.data-row]="i" [class.incomplete]="incomplete">
                      <td><input type="checkbox" class="tick" [attr.aria-label]="'row ' + (i + 1)" [checked]="!!tickedRows[item.id]?.[i]" (change)="toggleTick(item.id, i, $any($event.target).checked)" /></td>
                      <td class="sl-no">{{ i + 1 }}</td>
                      @for (col of cols; track col) {
                        @let v = cell(item.id, i, col);
                        <td [class.text-end]="isAmount(item.id + '.' + col)"><span class="cell" [attr.data-id]="item.id + '.' + i + '.' + col" [attr.data-value]="v" [attr.data-code]="codeOf(item.id + '.' + col, v)">{{ cellShown(item.id, i, col, v) }}</span></td>
                      }
                      <td class="text-nowrap">
                        @if (incomplete) {
                          <span class="badge text-bg-warning row-incomplete">{{ incompleteText }}</span>
                        }
                        <button type="button" class="btn btn-link edit-row" (click)="openRow($any(item), i)">{{ editText }}</button>
                        <button type="button" class="btn btn-link delete-row" (click)="deleteRow(item.id, i)">{{ deleteText }}</button>
                      </td>
                    </tr>
                  }
                  <tr class="rows-space" [attr.data-rows-below]="item.id" [style.height.px]="rowSpace(item.id, 'below')"><td [attr.colspan]="cols.length + 3"></td></tr>
                </tbody>
                @if (rowTotals(item.id); as totals) {
                  <tfoot>
                    <tr class="list-total">
                      <th scope="row" colspan="2">{{ sk('total') | translate }}</th>
                      @for (col of cols; track col) {
                        <td class="text-end">
                          @if (totalUnder(totals, col); as t) {
                            <output class="amount" [id]="id(t)" [attr.name]="id(t)" [attr.data-field]="t" [attr.data-value]="value(t)">{{ shownText(id(t), value(t)) }}</output>
                          }
                        </td>
                      }
                      <td></td>
                    </tr>
                  </tfoot>
                }
              </table>
              </div>
              }
              <div class="d-flex gap-2">
                @if (rows(item.id).length) {
                  <span class="add-more text-muted small align-self-center">{{ sk('add_more') | translate }}</span>
                }
                <button type="button" class="btn btn-outline-primary add-row" [id]="item.id + '_add_another'" [disabled]="isAddDisabled(item.id)" (click)="openRow($any(item), null)">
                  {{ sk('add') | translate }}
                </button>
                @if (rows(item.id).length) {
                  <button type="button" class="btn btn-outline-danger delete-selected" (click)="deleteTickedRows(item.id)">{{ 'common.buttons.delete' | translate }}</button>
                }
                @if (csvColumns[item.id]) {
                  <!-- A bulk table: its rows come from a CSV file in the template's columns. -->
                  <label class="btn btn-outline-secondary csv-upload" [for]="item.id + '_csv'">{{ 'common.buttons.upload_csv' | translate }}</label>
                  <input type="file" class="d-none" accept=".csv,text/csv" [id]="item.id + '_csv'" (change)="uploadCsvFile($event)" />
                  <button type="button" class="btn btn-outline-secondary csv-template" [id]="item.id + '_csv_template'" (click)="downloadCSVTemplate(item.id)">
                    {{ 'common.buttons.download_csv' | translate }}
                  </button>
                }
              </div>
            </div>
            }
          }
          @case ('grid') {
            @if (item.id === ids.showCalculation) {
              <!-- The slab rows of the last tax computation, with their labels and amounts. -->
              <div class="show-calculation mb-2" [attr.data-calc]="item.id">
                @let taxLink = computationLink('tax', ids.slabTax);
                <a href="#" id="show-tax-calc" aria-controls="tax-calc-card" [attr.aria-label]="taxLink.label" [attr.aria-expanded]="taxLink.open"
                  (click)="preventDefault($event); toggle('tax')">{{ taxLink.text }}</a>
                @if (shown['tax']) {
                  <div class="card p-2" id="tax-calc-card">
                    @for (row of computation.slabs; track row.slab) {
                      <div class="d-flex justify-content-between"><span>{{ slabText('labels', row.slab) }}
                        <small class="d-block">{{ slabText('notes', row.slab) }}</small></span><span>₹ {{ grouped(row.value) }}</span></div>
                    }
                  </div>
                }
              </div>
            } @else if (printedGrid(item.id); as printed) {
              <!-- The table as the form prints it: the column headings once, a numbered line per row, then the lines under the rows. -->
              <div class="card grid-table printed-grid mb-2 p-2" [attr.data-grid]="item.id">
                <h4>{{ labelKey(item.id) | translate }}</h4>
                <table class="table table-sm mb-1">
                  <thead>
                    <tr>
                      <th scope="col">{{ sk('sl_no') | translate }}</th>
                      @for (col of $any(item).columns; track col) {
                        <th scope="col" class="form-label small">{{ labelKey(item.id + '.' + col) | translate }}</th>
                      }
                    </tr>
                  </thead>
                  <tbody>
                    @for (i of printedRows(item.id, printed); track i; let at = $index) {
                      <tr class="grid-row" [attr.data-row]="i">
                        <th scope="row">{{ lineNumber(at, printed) }}</th>
                        @for (col of $any(item).columns; track col) {
                          @let cellId = id(item.id) + '.' + i + '.' + col;
                          @let kind = cellKind(item.id, i, col);
                          <td>
                            @if (kind === 'shown') {
                              <output class="form-control-plaintext form-control-sm d-block grid-cell-shown" [class.amount]="isAmount(item.id + '.' + col)" [id]="cellId" [attr.name]="cellId"
                                [attr.data-value]="cell(item.id, i, col)" [attr.data-code]="codeOf(item.id + '.' + col, cell(item.id, i, col))">{{ cellShown(item.id, i, col, cell(item.id, i, col)) }}</output>
                            } @else {
                              <input class="form-control form-control-sm" [class.amount]="isAmount(item.id + '.' + col)" type="text" [id]="cellId" [attr.name]="cellId"
                                [attr.aria-label]="labelKey(item.id + '.' + col) | translate"
                                [value]="isAmount(item.id + '.' + col) ? grouped(cell(item.id, i, col)) : cell(item.id, i, col)" (focus)="isAmount(item.id + '.' + col) && amountFocus($event)"
                                (blur)="isAmount(item.id + '.' + col) && amountBlur($event)" (change)="checkChange($event)" (keydown)="onKeyDown($event)" />
                            }
                            <div class="field-msg text-danger small" [id]="cellId + '_err'"></div>
                          </td>
                        }
                      </tr>
                    }
                    @for (line of printed.after; track $index; let n = $index) {
                      <tr class="printed-line" [attr.data-line]="line.label ?? 'total'">
                        <th scope="row">{{ line.unnumbered ? '' : lineNumber(gridRows(item.id).length + n, printed) }}</th>
                        @for (col of $any(item).columns; track col; let first = $first) {
                          <td [class.amount]="!first" [class.text-end]="!first">
                            @if (first) {
                              <span class="line-label">{{ line.label ? (labelKey(line.label) | translate) : (sk('total') | translate) }}</span>
                            }
                            @if (line.cells[col]; as f) {
                              <output [class.amount]="!first" [id]="id(f)" [attr.name]="id(f)" [attr.data-value]="value(f)">{{ shownText(id(f), value(f)) }}</output>
                            }
                          </td>
                        }
                      </tr>
                    }
                  </tbody>
                </table>
              </div>
            } @else {
            <div class="card grid-table mb-2 p-2" [attr.data-grid]="item.id">
              <h4>{{ labelKey(item.id) | translate }}</h4>
              @for (i of gridRows(item.id); track i) {
                <div class="grid-row d-flex flex-wrap gap-2" [attr.data-row]="i">
                  @for (col of $any(item).columns; track col) {
                    <div>
                      <label class="form-label small" [attr.for]="id(item.id) + '.' + i + '.' + col">{{ labelKey(item.id + '.' + col) | translate }}</label>
                      @let cellId = id(item.id) + '.' + i + '.' + col;
                      @let kind = cellKind(item.id, i, col);
                      @if (kind === 'shown') {
                        <!-- A cell no one changes here: its code's text, a grouped amount, a date as DD/MM/YYYY. -->
                        <output class="form-control-plaintext form-control-sm d-block grid-cell-shown" [class.amount]="isAmount(item.id + '.' + col)" [id]="cellId" [attr.name]="cellId"
                          [attr.data-value]="cell(item.id, i, col)" [attr.data-code]="codeOf(item.id + '.' + col, cell(item.id, i, col))">{{ cellShown(item.id, i, col, cell(item.id, i, col)) }}</output>
                      } @else if (kind === 'codes') {
                        <select class="form-select form-select-sm" [id]="cellId" [attr.name]="cellId" (change)="checkChange($event)">
                          <option value="">{{ sk('select_option') | translate }}</option>
                          @for (c of cellCodes(item.id, i, col); track c) {
                            <option [value]="c" [selected]="cell(item.id, i, col) === '' + c">{{ codeLabel(item.id + '.' + col, c) }}</option>
                          }
                        </select>
                      } @else if (kind === 'date') {
                        <!-- Typed as DD/MM/YYYY (or DD-MM-YYYY, DD-MMM-YYYY); the hidden control holds YYYY-MM-DD. -->
                        <input class="form-control form-control-sm date-text typed-date" type="text" [id]="cellId + '_input'" [value]="shownDate(cell(item.id, i, col))"
                          [placeholder]="dateFormat" [attr.aria-label]="labelKey(item.id + '.' + col) | translate" (change)="typedDateChange($event)" />
                        <input type="hidden" [id]="cellId" [attr.name]="cellId" [value]="cell(item.id, i, col)" />
                      } @else {
                      <input class="form-control form-control-sm" [class.amount]="isAmount(item.id + '.' + col)" type="text" [id]="id(item.id) + '.' + i + '.' + col" [attr.name]="id(item.id) + '.' + i + '.' + col"
                        [value]="isAmount(item.id + '.' + col) ? grouped(cell(item.id, i, col)) : cell(item.id, i, col)" (focus)="isAmount(item.id + '.' + col) && amountFocus($event)"
                        (blur)="isAmount(item.id + '.' + col) && amountBlur($event)" (change)="checkChange($event)" (keydown)="onKeyDown($event)" />
                      }
                      <div class="field-msg text-danger small" [id]="id(item.id) + '.' + i + '.' + col + '_err'"></div>
                    </div>
                  }
                  @if (!fixedRows(item.id)) {
                    <button type="button" class="btn btn-link delete-grid-row" (click)="DeleteDetail(item.id, i)">{{ 'common.buttons.delete' | translate }}</button>
                  }
                </div>
              }
              @if (!fixedRows(item.id)) {
                @if (rows(item.id).length) {
                  <span class="add-more text-muted small d-block mb-1">{{ sk('add_more') | translate }}</span>
                }
                <button type="button" class="btn btn-outline-primary add-grid-row" [id]="item.id + '_add_another'" [disabled]="isAddDisabled(item.id)" (click)="AddDetail(item.id)">
                  {{ sk('add') | translate }}
                </button>
              }
            </div>
            }
          }
        }
        }
      }
    }
    @if (spec.fieldId === ids.personalInformation && !form.personalInformationPlaces) {
      <ng-container *ngTemplateOutlet="calculatorHint" />
      <ng-container *ngTemplateOutlet="editResponseBox" />
    }
    <ng-template #calculatorHint>
      <p class="regime-help">{{ sk('calculator_text') | translate }}
        <a href="#" id="tax-calculator-link" (click)="preventDefault($event); openPortal('calculator')">{{ sk('calculator_link') | translate }}</a></p>
    </ng-template>
    <ng-template #editResponseBox>
      <div class="alert alert-info" id="edit-response-box">{{ sk('previous_response') | translate }}
        <a href="#" id="edit-response" (click)="preventDefault($event); editResponse()">{{ sk('edit_response') | translate }}</a></div>
    </ng-template>
    @if (spec.fieldId === ids.taxLiability) {
      <div class="computation">
        <a href="#" id="form-10e-link" (click)="preventDefault($event); openPortal('login')">{{ sk('fill_10e') | translate }}</a>
      </div>
    }
    @if (bankPanelAtEnd) {
      <lib-bank-details-accordion [name]="form.bankPanel!.name" [root]="form.bankPanel!.root" [notes]="form.bankPanel!.notes ?? []"></lib-bank-details-accordion>
    }
    @if (taxDue; as due) {
      <p class="tax-due h5 mt-3" id="tax-due" role="status">{{ due.key | translate: { amount: due.amount } }}</p>
    }
    @if (paymentOffered) {
      <div class="payment-buttons d-flex gap-2 mt-3">
        <button type="button" id="pay-now" class="btn btn-outline-primary" (click)="payNow()">{{ 'common.buttons.pay_now' | translate }}</button>
        <button type="button" id="pay-later" class="btn btn-outline-primary" (click)="payLater()">{{ sk('pay_later') | translate }}</button>
      </div>
    }
    <div class="screen-buttons d-flex gap-2 mt-3">
      <button type="button" id="screen-back" class="btn btn-outline-primary" (click)="goUp()">{{ 'common.buttons.back' | translate }}</button>
      <button type="button" id="screen-confirm" class="btn btn-primary" (click)="save()">{{ 'common.buttons.confirm' | translate }}</button>
    </div>
  </form>
  <!-- The working of an interest line, beside that line: its link shows or hides it. -->
  <ng-template #interestWorking let-fieldId>
    @let c = computation;
    <div class="computation interest-working mb-2" [attr.data-working]="fieldId">
      @if (fieldId === ids.int234A && c.int234A; as a) {
        @let linkA = computationLink('234A', ids.int234A);
        <a href="#" id="show-234a" aria-controls="calc-234a" [attr.aria-label]="linkA.label" [attr.aria-expanded]="linkA.open" (click)="preventDefault($event); toggle('234A')">{{ linkA.text }}</a>
        @if (shown['234A']) {
          <p id="calc-234a">{{ sk('calc_234a') | translate: { months: a.months } }} <span>₹ {{ grouped(a.amount) }}</span></p>
        }
      }
      @if (fieldId === ids.int234B && c.int234B; as b) {
        @let linkB = computationLink('234B', ids.int234B);
        <a href="#" id="show-234b" aria-controls="calc-234b" [attr.aria-label]="linkB.label" [attr.aria-expanded]="linkB.open" (click)="preventDefault($event); toggle('234B')">{{ linkB.text }}</a>
        @if (shown['234B']) {
          <table class="table table-sm" id="calc-234b">
            <thead><tr>@for (h of ['sl_no', 'balance_tax_payable', 'number_of_months', 'interest_per_month', 'interest_payable']; track h) {<th>{{ sk(h) | translate }}</th>}</tr></thead>
            <tbody>
              @for (r of b; track $index) {
                <tr><td>{{ $index + 1 }}</td><td>{{ grouped(r.BalTaxPayable) }}</td><td>{{ r.NumberOfMonths }}</td><td>{{ grouped(r.InterestPayablePerMonth) }}</td><td>{{ grouped(r.InterestPayable) }}</td></tr>
              }
            </tbody>
          </table>
        }
      }
      @if (fieldId === ids.int234C && c.int234C; as q) {
        @let linkC = computationLink('234C', ids.int234C);
        <a href="#" id="show-234c" aria-controls="calc-234c" [attr.aria-label]="linkC.label" [attr.aria-expanded]="linkC.open" (click)="preventDefault($event); toggle('234C')">{{ linkC.text }}</a>
        @if (shown['234C']) {
          <table class="table table-sm" id="calc-234c">
            <caption>{{ sk('quarterly_breakup') | translate }}</caption>
            <thead><tr><th></th>@for (h of ['total_amount_payable', 'amount_actually_paid', 'shortfall', 'rate_of_interest', 'interest']; track h) {<th>{{ sk(h) | translate }}</th>}</tr></thead>
            <tbody>
              @for (x of q; track x.label) {
                <tr><td>{{ x.label | translate }}</td><td>{{ grouped(x.row.AmountPayable) }}</td><td>{{ grouped(x.row.AmtPaid) }}</td><td>{{ grouped(shortfallShown(x.row.Shortfall)) }}</td><td>{{ x.row.RateOfInterest }} %</td><td>{{ grouped(x.row.Interest) }}</td></tr>
              }
            </tbody>
          </table>
        }
      }
    </div>
  </ng-template>
  <!-- A field as the page draws it; in a schedule's line its label is read out but not shown, the line's label and headings naming it. -->
  <ng-template #fieldBlock let-item let-inLine="inLine">
    @if (isNote(item.id)) {
      <!-- A notice of the form, not a value: its text, or a link that opens its note. -->
      <div class="form-group mb-2 field-notice" [style.margin-left.rem]="item.depth">
        @if (noteText(item.id); as note) {
          <a href="#" class="know-more" [id]="id(item.id) + '_link'" [attr.aria-expanded]="!!shown[item.id]" (click)="preventDefault($event); toggle(item.id)">{{ labelKey(item.id) | translate }}</a>
          @if (shown[item.id]) { <p class="small know-more-text">{{ note }}</p> }
        } @else {
          <p class="small text-muted mb-0">{{ labelKey(item.id) | translate }}</p>
        }
      </div>
    } @else if (item.id === ids.returnSection) {
      <!-- The section of filing is chosen through the engine's own widget (dates decide what is open). -->
      <div class="form-group mb-2 return-section" [style.margin-left.rem]="item.depth">
        <!-- The widget's two switches name the choice ("Filed u/s" among them): the field's own caption is for screen readers only. -->
        <label class="form-label visually-hidden">{{ labelKey(item.id) | translate }}</label>
        <lib-return-file-sec [iname]="id(item.id)"></lib-return-file-sec>
      </div>
    } @else {
    <div class="form-group mb-2" [style.margin-left.rem]="item.depth">
      <label class="form-label" [class.visually-hidden]="inLine" [attr.for]="id(item.id)">{{ fieldLabel(item.id) }}</label>
      @if (!inLine && mandatory(item.id)) {
        <span class="mandatory-star" aria-hidden="true"> *</span>
      }
      @if (fieldNote(item.id); as note) {
        @if (form.noteTooltips) {
          <!-- The note as an info icon beside the label: its text shows to the right while the icon is pointed at or focused. -->
          <span class="info-tip" tabindex="0" role="button" [attr.aria-label]="(labelKey(item.id) | translate) + ' ' + ('common.labels.info_icon' | translate) + note"
            [attr.aria-describedby]="id(item.id) + '_note'">ⓘ<span class="info-tip-text" role="tooltip" [id]="id(item.id) + '_note'">{{ note }}</span></span>
        } @else {
          <small class="field-note d-block text-muted" [id]="id(item.id) + '_note'">{{ note }}</small>
        }
      }
      @if (!editable(item.id)) {
        <output class="form-control-plaintext d-block" [class.amount]="isAmount(item.id)" [id]="id(item.id)" [attr.name]="id(item.id)" [attr.data-value]="value(item.id)" [attr.data-code]="codeOf(item.id, value(item.id))">{{ shownText(id(item.id), value(item.id)) }}@if (isPercent(item.id) && value(item.id) !== '') { %}</output>
        @if (lockedNote(item.id); as ln) {
          <small class="locked-note d-block text-muted" [id]="id(item.id) + '_locked_note'">{{ ln }}</small>
        }
      } @else if ($any(item).date) {
        <!-- A date is picked or typed (DD/MM/YYYY, DD-MM-YYYY or DD-MMM-YYYY); the hidden control holds YYYY-MM-DD. -->
        <div class="input-group date-field">
          <input class="form-control date-text" type="text" [id]="id(item.id) + '_input'" [matDatepicker]="picker" [value]="value(item.id)"
            [placeholder]="dateFormat" (dateChange)="pickDate($event.value, id(item.id))" (change)="checkDateChange($event)" />
          <mat-datepicker-toggle [for]="picker"></mat-datepicker-toggle>
          <mat-datepicker #picker></mat-datepicker>
        </div>
        <input type="hidden" [id]="id(item.id)" [attr.name]="id(item.id)" [value]="value(item.id)" (change)="checkChange($event)" />
      } @else if (item.codes) {
        <select class="form-select" [id]="id(item.id)" [attr.name]="id(item.id)" [attr.aria-label]="dropdownLabel(item.id) || null" (change)="checkChange($event)">
          <option value="">{{ sk('select_option') | translate }}</option>
          @for (c of codes(item.id); track c) {
            <option [value]="c" [selected]="value(item.id) === '' + c">{{ codeLabel(item.id, c) }}</option>
          }
        </select>
      } @else {
        @if (isAmount(item.id)) {
          <div class="input-group amount-field">
            <span class="input-group-text">₹</span>
            <input class="form-control amount" type="text" inputmode="decimal" [id]="id(item.id)" [attr.name]="id(item.id)" [value]="grouped(value(item.id))"
              (focus)="amountFocus($event)" (blur)="amountBlur($event)" (change)="checkChange($event)" (keydown)="onKeyDown($event)" />
          </div>
        } @else if (isPercent(item.id)) {
          <div class="input-group percent-field">
            <input class="form-control figure" type="text" inputmode="decimal" [id]="id(item.id)" [attr.name]="id(item.id)" [value]="value(item.id)"
              (change)="checkChange($event)" (keydown)="onKeyDown($event)" />
            <span class="input-group-text">%</span>
          </div>
        } @else {
          <input class="form-control" type="text" [id]="id(item.id)" [attr.name]="id(item.id)" [value]="value(item.id)"
            (change)="checkChange($event)" (keydown)="onKeyDown($event)" />
        }
      }
      @if (radioNote(item.id); as rn) {
        <small class="radio-note d-block" [id]="id(item.id) + '_option_note'">{{ rn }}</small>
      }
      @if (scheduleLink(item.id); as link) {
        <a href="#" class="view-schedule small" [attr.data-route]="link.route" (click)="preventDefault($event); openSchedule(link)">{{ sk('view_schedule') | translate: { scheduleName: (labelKey(link.schedule) | translate) } }}</a>
      }
      @if (form.portalLoginLink?.field === item.id) {
        <a href="#" class="portal-link small d-block" [id]="id(item.id) + '_portal'" (click)="preventDefault($event); openPortal('login')">{{ sk(form.portalLoginLink!.textKey) | translate }}</a>
      }
      <div class="field-msg text-danger small" [id]="id(item.id) + '_err'"></div>
    </div>
    @if (spec.fieldId === ids.taxLiability && isInterestLine(item.id)) {
      <ng-container *ngTemplateOutlet="interestWorking; context: { $implicit: item.id }" />
    }
    }
  </ng-template>
</section>
`;
