import { Component, Input, OnInit, inject } from '@angular/core';
import { RootService } from '../root/root.service';
import { JSONService } from '../engine/services/json.service';
import { FLOW_TODAY } from './flow-nav';
import { SectionOption, SectionState, correctedSection, isNoticeSection, sectionOptionsOf, sectionStates } from './return-section';
import { returnDueDate } from '../return-facts/due-date';

// The section under which the return is filed, corrected by the date of filing.
@Component({
  selector: 'lib-return-file-sec',
  standalone: false,
  template: `
    <div class="return-file-sec" [id]="iname + '_group'">
      @for (g of groups; track g.notice) {
        <div class="section-group" [class.active]="noticeGroup === g.notice">
          <label class="form-switch">
            <input type="checkbox" role="switch" [id]="iname + (g.notice ? '_notice_switch' : '_filed_switch')"
                   [checked]="noticeGroup === g.notice" (change)="switchGroup($any($event.target).checked ? g.notice : !g.notice)" />
            {{ g.label | translate }}
          </label>
          @for (o of optionsOf(g.notice); track o.value) {
            <label class="section-option" [class.greyed]="state(o).greyed">
              <input type="radio" [name]="iname" [id]="iname + '_' + o.value" [value]="o.value" [disabled]="!state(o).enabled"
                     [checked]="selected === o.value" (change)="choose(o.value)" />
              <span class="section-label">{{ o.label | translate }}</span>
              <span class="section-desc">{{ o.desc | translate }}</span>
            </label>
          }
        </div>
      }
      <div class="error-msg" [id]="iname + '_err'"></div>
    </div>
  `,
  styles: [`.greyed { opacity: 0.5; }`],
})
export class ReturnFileSecComponent implements OnInit {
  @Input() iname = '';
  private readonly root = inject(RootService);
  private readonly json = inject(JSONService);
  private readonly today = inject(FLOW_TODAY);
  readonly groups = [
    { notice: false, label: 'common.labels.filed_us' },
    { notice: true, label: 'common.labels.filed_in_response_to_notice' },
  ];
  form = '';
  atEntry: unknown;
  selected: number | undefined;
  noticeGroup = false;
  private states = new Map<number, SectionState>();

  ngOnInit(): void {
    this.form = String(this.root.selectedITR ?? '');
    const date = this.today();
    this.atEntry = this.json.getRawDataByKey(this.iname);
    const fixed = correctedSection(this.form, this.atEntry, date, this.dueDate());
    if (fixed !== undefined) this.json.engine.change(this.iname, fixed);
    const now = Number(this.json.getRawDataByKey(this.iname));
    this.selected = Number.isFinite(now) && now > 0 ? now : undefined;
    this.noticeGroup = isNoticeSection(this.atEntry);
    this.refresh();
  }

  optionsOf(notice: boolean): SectionOption[] {
    return sectionOptionsOf(this.form).filter((o) => o.notice === notice);
  }

  state(o: SectionOption): SectionState {
    return this.states.get(o.value) ?? { enabled: false, greyed: true };
  }

  switchGroup(notice: boolean): void {
    this.noticeGroup = notice;
    this.selected = undefined;
    this.refresh();
  }

  choose(value: number): void {
    this.selected = value;
    this.json.engine.change(this.iname, value);
  }

  private refresh(): void {
    this.states = sectionStates(this.form, this.atEntry, this.today(), this.noticeGroup, this.dueDate());
  }

  /** The return's own due date (later for an audited business). */
  private dueDate(): string {
    return returnDueDate(this.form, (id) => this.json.getRawDataByKey(id));
  }
}
