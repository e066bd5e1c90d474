import { Directive, inject } from '@angular/core';
import { Location } from '@angular/common';
import { ActivatedRoute } from '@angular/router';
import { RootService } from '../../root/root.service';
import { FormEngine } from '../../engine/engine';
import { JSONService } from '../../engine/services/json.service';
import { EditScreenBase } from '../../screens/ui/edit-screen-base';
import { ScreenDef } from '../../screens/edit-screen';
import { saveReturnDraft } from '../flow-engine';

const ENTRY_ID = /^[A-Za-z0-9_]+(\.[A-Za-z0-9_]+)*\.(AddtnlBankDetails|ForeignBankDetails)\.\d{1,3}$/;

// What the Indian and the foreign account page share: the entry from the
// route, the page cycle's save, and the way back.
@Directive()
export abstract class BankAccountPage extends EditScreenBase {
  protected readonly session = inject(RootService);
  private readonly location = inject(Location);
  protected readonly engine: FormEngine = JSONService.engine;
  /** The route's entry id, refused unless it names an entry of a bank list. */
  readonly entryId: string;
  readonly screenDef: ScreenDef;
  protected readonly hooks = {
    saveDraft: () => saveReturnDraft(this.session, this.engine),
    confirmTile: () => undefined,
    back: () => this.location.back(),
  };
  showSecret = false;

  constructor() {
    super();
    const id = String(inject(ActivatedRoute).snapshot.paramMap.get('id') ?? '');
    this.entryId = ENTRY_ID.test(id) ? id : '';
    this.screenDef = { title: 'Bank', pageKey: 'BankAccount', rootId: `${this.entryId}_add`, formId: this.engine.formId };
  }

  f(member: string): string {
    return `${this.entryId}.${member}`;
  }

  value(member: string): string {
    return String(this.engine.record.getJsonDataByKey(this.f(member)) ?? '');
  }

  save(): void {
    if (!this.entryId) return;
    this.saveData();
  }

  cancel(): void {
    this.location.back();
  }
}
