// The preview list ITR-4 registers: the 18 parts in order, each drawn by the
// form's preview screen (part C by its own table), which the page hands the part's id.
import { Injectable } from '@angular/core';
import type { PreviewEntry } from '../engine-api';
import { Itr4PreviewScreenComponent } from './itr4-preview-screen.component';
import { Itr4ChapterVIAPreviewComponent } from './itr4-chapter-via-preview.component';
import { ITR4_PREVIEW_PARTS } from './itr4-preview-parts';

@Injectable({ providedIn: 'root' })
export class ITR4PreviewService {
  /** A new list on every call. */
  getSchedules(): PreviewEntry[] {
    return ITR4_PREVIEW_PARTS.map(([ID, name]) => ({ ID, name, component: ID === 'Total_Deductions' ? Itr4ChapterVIAPreviewComponent : Itr4PreviewScreenComponent }));
  }
}
