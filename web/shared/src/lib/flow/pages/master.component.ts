import { Component, OnInit, inject } from '@angular/core';
import { Router } from '@angular/router';
import { RootService } from '../../root/root.service';
import { openOutside } from '../../bridge/open-outside';
import { ScreenDialogsService } from '../../screens/ui/screen-dialogs.service';
import { FormEngine } from '../../engine/engine';
import { getMapKey } from '../../engine/paths';
import { BasicResult, checkBasic } from '../../engine/messages';
import { onKeyDown } from '../../screens/key-filter';
import { plainAmountText } from '../../screens/shown-value';
import { engineRoute, flowEngine, formPageRoute } from '../flow-engine';
import {
  ALLOWANCE_LIST,
  ALLOWANCE_QUESTIONS,
  AllowanceEntry,
  DEDUCTIONS,
  DeductionQuestion,
  GeneralAnswers,
  OTHER_EXEMPTION_CODES,
  RegimeFlags,
  Section,
  YN,
  bindAllowances,
  deductionQuestions,
  deductionShown,
  deductionWrites,
  generalInfoId,
  generalInfoNote,
  generalInfoSave,
  generalInfoShown,
  nextSection,
  otherExemptionYes,
  rebuildAllowances,
  salaryShown,
  sectionElementId,
  sectionLabel,
  sectionsFor,
  visibleRows,
} from '../schedule-questions';
import { QuestionRef, questionRef } from '../schedule-question-refs';
import { answeredRegimes, returnRegimeIds } from '../../return-facts/regime';

const STATUS = 'PartA_GEN1.PersonalInfo.Status';
const BUSINESS_I = ['business_presumptive_business', 'business_presumptive_profession', 'business_goods_carriage', 'business_35ad'];
const BUSINESS_H = ['business_35ad', 'business_presumptive_business', 'business_goods_carriage'];
const CALCULATOR_PATH = '/qvz/foservices/#/TaxCalc/calculator';

interface Question {
  key: string;
  title: string;
  note?: string;
  ref?: QuestionRef;
}

// Yes/no questions of ITR-2 and ITR-3 that set the regime options and fill
// salary exemptions and deductions straight into the return.
@Component({
  selector: 'lib-master',
  standalone: false,
  template: `
    <div class="flow-page master">
      <h1 class="flow-heading">{{ 'common.master.heading' | translate }}</h1>
      <p>{{ 'common.master.intro' | translate }}</p>
      <ol class="master-progress">
        @for (s of sections; track s; let i = $index) {
          <li [class.active]="i === at">{{ label(s) | translate }}</li>
        }
      </ol>
      <p>{{ 'common.master.provide' | translate }}</p>
      <form [id]="elementId" (submit)="$event.preventDefault()">
        @for (q of questions(); track q.key) {
          <div class="master-question" [attr.data-q]="q.key">
            <p class="q-title">{{ q.title | translate }}@if (q.ref?.info; as info) {<lib-info-tip [key]="info" />}</p>
            @if (q.ref?.section; as sec) {
              <p class="q-refer" [id]="'master_refer_' + q.key">[{{ 'common.master.refer' | translate }}
                <a href="#" class="refer-section" (click)="openRef($event, sec.url)">{{ sec.desc }}</a>
                @if (q.ref?.rule; as rule) {
                  {{ 'common.master.read_with' | translate }} <a href="#" class="refer-rule" (click)="openRef($event, rule.url)">{{ rule.desc }}</a>
                }]</p>
            }
            <label><input type="radio" [name]="'q_' + q.key" value="Y" [checked]="answers[q.key] === 'Y'" [disabled]="locked(q)" (change)="answer(q.key, 'Y')"> {{ 'common.buttons.yes' | translate }}</label>
            <label><input type="radio" [name]="'q_' + q.key" value="N" [checked]="answers[q.key] === 'N'" [disabled]="locked(q)" (change)="answer(q.key, 'N')"> {{ 'common.buttons.no' | translate }}</label>
            @if (locked(q)) { <p class="q-note q-locked" id="master-regime-locked">{{ 'common.master.regime_locked_belated' | translate }}</p> }
            @if (noteOf(q); as n) { <p class="q-note">{{ n | translate }}</p> }
            @if (q.key === 'g4') {
              <p class="q-note">{{ 'common.master.calculator_note' | translate }} <a href="#" id="master-calculator-link" (click)="openCalculator($event)">{{ 'common.master.calculator_link' | translate }}</a></p>
            }
            @if (answers[q.key] === 'Y') {
              @if (q.key === 's2') {
                <label><input type="radio" name="q_s2_metro" value="1" [checked]="metro === '1'" (change)="metro = '1'"> {{ 'common.master.metro' | translate }}</label>
                <label><input type="radio" name="q_s2_metro" value="2" [checked]="metro === '2'" (change)="metro = '2'"> {{ 'common.master.non_metro' | translate }}</label>
              }
              @if (amountLabel(q.key); as al) {
                @if (q.key !== 's2' || metro) {
                  <label class="q-amount">{{ al | translate }} (₹)
                    <input type="text" class="amount" [attr.data-q]="q.key" [value]="amounts[q.key] ?? ''" (keydown)="filterKey($event, q.key)" (change)="amountChange($event, q.key, q.key)">
                  </label>
                  @if (amountErrors[q.key]; as e) { <div class="field-msg text-danger small" [id]="'master_err_' + q.key">{{ e.err[0] | translate: e.err[1] }}</div> }
                }
              }
              @if (rowsOf(q.key); as rows) {
                <table class="table q-rows">
                  <thead><tr><th>{{ (section === 'Deduction' ? 'common.master.other_deductions_table' : 'common.master.title_col') | translate }}</th><th>{{ 'common.master.amount_col' | translate }}</th></tr></thead>
                  <tbody>
                    @for (r of shownRows(q.key, rows); track r) {
                      <tr><td>{{ rowTitle(r) | translate }}</td><td><input type="text" class="amount" [attr.data-row]="r" [value]="rowAmounts[r] ?? ''" (keydown)="filterKey($event, r)" (change)="amountChange($event, r, q.key)">
                        @if (amountErrors[r]; as e) { <div class="field-msg text-danger small" [id]="'master_err_' + r">{{ e.err[0] | translate: e.err[1] }}</div> }</td></tr>
                    }
                  </tbody>
                </table>
                @if (section === 'Deduction' && rows.length > 5) {
                  <button type="button" class="btn btn-link show-more" (click)="showAll = !showAll">{{ (showAll ? 'common.master.show_less' : 'common.master.show_more') | translate }}</button>
                }
              }
            }
          </div>
        }
      </form>
      <div class="flow-buttons">
        <button type="button" class="btn btn-outline-primary" id="master_back" (click)="back()">{{ 'common.buttons.back' | translate }}</button>
        <button type="button" class="btn btn-outline-primary" id="master_skip" (click)="skip()">{{ 'common.master.skip' | translate }}</button>
        <button type="button" class="btn btn-primary" id="master_continue" (click)="continue()">{{ 'common.master.continue' | translate }}</button>
      </div>
    </div>
  `,
  // Each question apart from the next, its Yes and No apart from each other.
  styles: [
    `
      .master-question { margin-bottom: 1.25rem; }
      .master-question > label { display: inline-flex; align-items: center; gap: 0.4rem; margin-right: 1.75rem; cursor: pointer; }
      .q-refer { font-size: var(--body2-fontSize, 0.875rem); color: var(--secondary-text, #555); margin: -0.25rem 0 0.5rem; }
    `,
  ],
})
export class MasterComponent implements OnInit {
  private readonly root = inject(RootService);
  private readonly router = inject(Router);
  private readonly dialogs = inject(ScreenDialogsService);
  private eng!: FormEngine;
  formId = '';
  status = '';
  sections: Section[] = [];
  at = 0;
  answers: Record<string, YN | undefined> = {};
  amounts: Record<string, unknown> = {};
  rowAmounts: Record<string, unknown> = {};
  /** Amounts refused as typed, by their key, with the question they answer. */
  amountErrors: Record<string, { question: string; err: BasicResult }> = {};
  metro = '';
  showAll = false;
  calculatorUrl = '';

  get section(): Section {
    return this.sections[this.at];
  }

  get elementId(): string {
    return this.section ? sectionElementId(this.formId, this.section) : '';
  }

  ngOnInit(): void {
    this.eng = flowEngine(this.root);
    this.formId = this.eng.formId;
    this.status = String(this.eng.record.getJsonDataByKey(STATUS) ?? 'I');
    this.root.selectedStatus = this.status;
    this.sections = sectionsFor(this.formId, this.status);
    this.calculatorUrl = String(this.root.env?.foPortal ?? '') + CALCULATOR_PATH;
    this.fill();
  }

  /** The tax calculator opens in the user's browser; a refusal is shown as an error toast. */
  openCalculator(ev: Event): Promise<void> {
    return this.openRef(ev, this.calculatorUrl);
  }

  /** A reference of a question, like the calculator, opens in the user's browser. */
  async openRef(ev: Event, url: string): Promise<void> {
    ev.preventDefault();
    const refused = await openOutside(url);
    if (refused) this.dialogs.toast(refused, 'error');
  }

  label(s: Section): string {
    return sectionLabel(s);
  }

  private read = (id: string) => this.eng.record.getJsonDataByKey(id);
  private get regime(): RegimeFlags {
    return answeredRegimes(returnRegimeIds(this.formId), (id) => String(this.read(id) ?? ''));
  }
  private get allowances(): AllowanceEntry[] {
    const v = this.read(ALLOWANCE_LIST);
    return Array.isArray(v) ? (v as AllowanceEntry[]) : [];
  }
  private get deductions(): DeductionQuestion[] {
    return deductionShown(deductionQuestions(this.status), this.regime, (id) => this.eng.isAvailable(id));
  }

  private general(): GeneralAnswers {
    const a: GeneralAnswers = {};
    for (let q = 1; q <= 6; q++) a[q] = this.answers[`g${q}`];
    return a;
  }

  /** The questions of the current section as they stand on the page. */
  questions(): Question[] {
    const site = this.root.env?.taxInfoSite;
    return this.questionsOf(this.section).map((q) => ({ ...q, ref: questionRef(q.key, site) }));
  }

  private questionsOf(s: Section | undefined): Question[] {
    switch (s) {
      case 'GeneralInfo':
        return generalInfoShown(this.formId, this.section === 'GeneralInfo' ? this.general() : this.recordGeneral()).map((q) => ({ key: `g${q}`, title: `common.master.general_${q}` }));
      case 'SalaryExemption':
        return salaryShown(this.regime).map((q) => ({ key: `s${q}`, title: `common.master.salary_${q}` }));
      case 'Business':
        return (this.status === 'H' ? BUSINESS_H : BUSINESS_I).map((k) => ({ key: k, title: `common.master.${k}` }));
      case 'Deduction':
        return this.deductions.map((d) => ({ key: `d${d.q}`, title: `common.master.deduction_${d.q}` }));
      default:
        return [];
    }
  }

  private recordGeneral(): GeneralAnswers {
    const a: GeneralAnswers = {};
    for (let q = 1; q <= 6; q++) {
      const v = this.read(generalInfoId(this.formId, q));
      if (v === 'Y' || v === 'N') a[q] = v;
    }
    return a;
  }

  noteOf(q: Question): string {
    if (q.key.startsWith('g')) return generalInfoNote(Number(q.key.slice(1)), this.answers[q.key]);
    const d = this.deductionOf(q.key);
    if (d?.yesNote && this.answers[q.key] === 'Y') return `common.master.yes_${d.q}`;
    if (d?.q === 40 && this.answers[q.key] === 'Y') return 'common.master.note_40';
    return '';
  }

  private deductionOf(key: string): DeductionQuestion | undefined {
    return key.startsWith('d') ? deductionQuestions(this.status).find((d) => `d${d.q}` === key) : undefined;
  }

  amountLabel(key: string): string {
    if (key.startsWith('s') && key !== 's51') return 'common.master.exemption_amount';
    const d = this.deductionOf(key);
    return d?.amount ? `common.master.amount_${d.q}` : '';
  }

  rowsOf(key: string): string[] | undefined {
    if (key === 's51') return OTHER_EXEMPTION_CODES;
    return this.deductionOf(key)?.rows;
  }

  shownRows(key: string, rows: string[]): string[] {
    return key === 's51' ? rows : visibleRows(rows, this.showAll);
  }

  rowTitle(r: string): string {
    return r.startsWith('Section') || r.startsWith('AnyOth') ? `common.master.row_${r}` : `common.master.exempt_${r}`;
  }

  /**
   * ITR-2's regime question while the return's own rule fixes the answer (a belated return stays in the new
   * regime): a Yes there would be undone by the next recomputation, so the choice is shown but not offered.
   */
  locked(q: Question): boolean {
    if (this.formId !== 'ITR2' || q.key !== 'g4') return false;
    const id = generalInfoId(this.formId, 4);
    const rule = this.eng.rules.get(id);
    return !!rule && !rule.isEditable({ id, name: id, value: String(this.read(id) ?? '') });
  }

  answer(key: string, v: YN): void {
    this.answers[key] = v;
  }

  /** The field an amount of the page is stored in: a deduction's own member, else an allowance's amount. */
  private amountField(key: string): string {
    if (key.startsWith('Section') || key.startsWith('AnyOth')) return `${DEDUCTIONS}.${key}`;
    const member = this.deductionOf(key)?.amount;
    return member ? `${DEDUCTIONS}.${member}` : `${ALLOWANCE_LIST}.SalOthAmount`;
  }

  filterKey(ev: KeyboardEvent, key: string): void {
    const meta = this.eng.fields.get(getMapKey(this.amountField(key)));
    if (!meta) return;
    const el = ev.target as HTMLInputElement;
    const r = onKeyDown(meta, el.value ?? '', ev.key, false);
    if (r.replace !== undefined) el.value = r.replace;
    if (!r.accept) ev.preventDefault();
  }

  /**
   * An amount typed: kept as typed, and checked as its field checks it; one
   * that is no amount of the field (paise, a letter, beyond its bounds) shows
   * the field's message and holds the page until it is mended.
   */
  amountChange(ev: Event, key: string, question: string): void {
    const value = plainAmountText((ev.target as HTMLInputElement).value);
    if (key === question) this.amounts[key] = value;
    else this.rowAmounts[key] = value;
    const id = this.amountField(key);
    const meta = this.eng.fields.get(getMapKey(id));
    const err = meta && value !== '' ? checkBasic(this.eng.fields, { id, name: id, value }, meta.Pattern, meta.DataType, meta.Min, meta.Max) : undefined;
    if (err?.[0]) this.amountErrors[key] = { question, err };
    else delete this.amountErrors[key];
  }

  /** Whether an amount the section would store is refused (its question answered Yes). */
  private amountRefused(): boolean {
    return Object.values(this.amountErrors).some((e) => this.answers[e.question] === 'Y');
  }

  /** The section's answers and amounts from the record. */
  private fill(): void {
    this.answers = {};
    this.amounts = {};
    this.rowAmounts = {};
    this.amountErrors = {};
    this.metro = '';
    switch (this.section) {
      case 'GeneralInfo':
        for (const [q, v] of Object.entries(this.recordGeneral())) this.answers[`g${q}`] = v;
        break;
      case 'SalaryExemption': {
        const list = this.allowances;
        const shown = this.questionsOf('SalaryExemption').map((q) => Number(q.key.slice(1)));
        const codes = ALLOWANCE_QUESTIONS.filter((a) => shown.includes(a.q)).map((a) => a.code);
        for (const b of bindAllowances(list, codes)) {
          const q = ALLOWANCE_QUESTIONS.find((a) => a.code === b.code)!.q;
          this.answers[`s${q}`] = b.answer;
          if (b.amount !== '') this.amounts[`s${q}`] = b.amount;
        }
        this.answers['s51'] = otherExemptionYes(list.filter((e) => OTHER_EXEMPTION_CODES.includes(e.SalNatureDesc))) ? 'Y' : undefined;
        for (const e of list) if (OTHER_EXEMPTION_CODES.includes(e.SalNatureDesc)) this.rowAmounts[e.SalNatureDesc] = e.SalOthAmount;
        break;
      }
      case 'Deduction':
        for (const d of this.deductions) {
          if (d.amount) {
            const id = `${DEDUCTIONS}.${d.amount}`;
            const v = this.read(id);
            const mandatory = !!this.eng.rules.get(id)?.isMandatory({ id, name: id, value: String(v ?? '') });
            if (v !== undefined && v !== '') this.amounts[`d${d.q}`] = v;
            else if (mandatory) this.amounts[`d${d.q}`] = '0';
          }
          for (const r of d.rows ?? []) {
            const v = this.read(`${DEDUCTIONS}.${r}`);
            if (v !== undefined && v !== '') this.rowAmounts[r] = v;
          }
        }
        break;
    }
  }

  private save(): void {
    const rec = this.eng.record;
    switch (this.section) {
      case 'GeneralInfo': {
        const r = generalInfoSave(this.formId, this.general());
        for (const [id, v] of r.write) rec.setJsonDataByKey(id, v);
        for (const id of r.remove) rec.deleteJSONDataBykey(id);
        break;
      }
      case 'SalaryExemption': {
        const shown = this.questions().map((q) => Number(q.key.slice(1)));
        const asked = ALLOWANCE_QUESTIONS.filter((a) => shown.includes(a.q));
        const otherOn = shown.includes(51) && this.answers['s51'] === 'Y';
        const codes = [...asked.map((a) => a.code), ...(otherOn ? OTHER_EXEMPTION_CODES : [])];
        const collected = [
          ...asked.filter((a) => this.answers[`s${a.q}`] === 'Y').map((a) => ({ code: a.code, amount: this.amounts[`s${a.q}`] })),
          ...(otherOn ? OTHER_EXEMPTION_CODES.map((c) => ({ code: c, amount: this.rowAmounts[c] })) : []),
        ];
        rec.setJsonDataByKey(ALLOWANCE_LIST, rebuildAllowances(this.allowances, codes, collected));
        break;
      }
      case 'Deduction': {
        const writes = deductionWrites(
          this.deductions.map((q) => ({
            q,
            answer: this.answers[`d${q.q}`],
            amount: this.amounts[`d${q.q}`],
            rowAmounts: this.answers[`d${q.q}`] === 'Y' ? Object.fromEntries((q.rows ?? []).map((r) => [r, this.rowAmounts[r]])) : {},
          })),
        );
        for (const [id, v] of writes) this.eng.change(id, v);
        break;
      }
    }
  }

  private hasShown = (s: Section) => this.questionsOf(s).length > 0;

  continue(): void {
    if (this.amountRefused()) return;
    this.save();
    const next = nextSection(this.sections, this.at, 1, this.hasShown);
    if (next < 0) {
      this.toSummary();
      return;
    }
    this.at = next;
    this.showAll = false;
    this.fill();
  }

  back(): void {
    const prev = nextSection(this.sections, this.at, -1, this.hasShown);
    if (prev < 0) {
      void this.router.navigateByUrl(engineRoute(this.root, 'fo-proceed'));
      return;
    }
    this.at = prev;
    this.fill();
  }

  skip(): void {
    this.toSummary();
  }

  private toSummary(): void {
    void this.router.navigateByUrl(formPageRoute(this.root, 'fo-schedules-summary', this.formId));
  }
}
