// The preview list ITR-3 registers: the 59 schedules in print order, each
// drawn by the form's preview screen, which the page hands the schedule's id.
import { Injectable } from '@angular/core';
import type { PreviewEntry } from 'orvane-shared/lib/engine/types';
import { Itr3PreviewScreenComponent } from './itr3-preview-screen.component';
import { ITR3_PREVIEW_PARTS } from './itr3-preview-parts';

@Injectable({ providedIn: 'root' })
export class ITR3PreviewService {
  /** A new list on every call. */
  getSchedules(): PreviewEntry[] {
    return ITR3_PREVIEW_PARTS.map(([ID, name]) => ({ ID, name, component: Itr3PreviewScreenComponent }));
  }
}
