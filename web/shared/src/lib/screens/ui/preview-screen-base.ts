import { AfterViewInit, Directive, ElementRef, OnInit, inject } from '@angular/core';
import { TranslateService } from '@ngx-translate/core';
import { FormEngine } from '../../engine/engine';
import { JSONService } from '../../engine/services/json.service';
import { getMapKey } from '../../engine/paths';
import { fillPreviewPart } from '../preview-fill';
import { getModifiedSlNo } from '../table-rows';

// The members every read-only preview part shares. A form's part extends this
// with its key (the part's preview-list id) and its template.
@Directive()
export abstract class PreviewScreenBase implements OnInit, AfterViewInit {
  abstract readonly partKey: string;
  protected engine: FormEngine = JSONService.engine;
  protected readonly host = inject<ElementRef<HTMLElement>>(ElementRef);
  protected readonly translate = inject(TranslateService);
  rootId = '';
  formId = '';

  ngOnInit(): void {
    this.rootId = this.formId = this.partKey;
  }

  ngAfterViewInit(): void {
    this.showData_pdf(this.partKey);
  }

  showData_pdf(partKey: string): boolean {
    const eng = this.engine;
    return fillPreviewPart(this.host.nativeElement, partKey, {
      fields: eng.fields,
      rules: eng.rules,
      read: (id) => eng.record.getRawDataByKey(id) ?? '',
      isMandatory: (id) => !!eng.rules.get(getMapKey(id))?.isMandatory({ id, name: id, value: '' }),
      formPrefix: eng.formId.toLowerCase(),
      translate: (k) => this.translate.instant(k),
    });
  }

  getEnum(id: string) {
    return this.engine.getEnum(id);
  }

  getData(key: string): unknown {
    return this.engine.record.getJsonDataByKey(key);
  }

  /** Asks the rule directly, so the engine's not-available set of the edit pages is left alone. */
  isElementAvailable(id: string): boolean {
    const rule = this.engine.rules.get(getMapKey(id));
    return !!rule && !!rule.isAvailable({ id, name: id, value: '' });
  }

  customSort(): number {
    return 0;
  }

  getModifiedSlNo(n: number, style: string): string {
    return getModifiedSlNo(n, style);
  }
}
