// Hands ITR-4 to the engine once per hand-over from the shell, from its form
// record; its tiles are confirmed in order and a refused return is never saved.
import { Injectable } from '@angular/core';
import { FormRegistration } from 'orvane-shared/lib/root/form-registration';
import { ITR4_FORM } from '../itr4-form';

@Injectable({ providedIn: 'root' })
export class Itr4RegistrationService extends FormRegistration {
  constructor() {
    super(ITR4_FORM);
  }

  /** Confirms a section's tile; the tiles after it ask to be confirmed again. */
  override confirmTile(routePath: string): void {
    for (const c of this.catalogue ?? []) {
      const tiles = c.child ?? [];
      const i = tiles.findIndex((t) => t.RoutePath === routePath);
      if (i < 0) continue;
      tiles[i].isConfirmed = true;
      for (const t of tiles.slice(i + 1)) t.isConfirmed = false;
    }
  }

  /** A draft is written only for a registered return: a refused one never overwrites what is kept. */
  override saveDraft(doc?: Parameters<FormRegistration['saveDraft']>[0]): Promise<boolean> {
    if (!this.root.initiatedMaps) return Promise.resolve(false);
    return super.saveDraft(doc);
  }
}
