// The preview list ITR-2 hands the engine: each part with the screen that draws it.
import { Injectable } from '@angular/core';
import type { PreviewEntry } from 'orvane-shared/lib/engine/types';
import { Itr2PreviewScreenComponent } from './itr2-preview-screen.component';
import { ITR2_PREVIEW_PARTS } from './itr2-preview-parts';

@Injectable({ providedIn: 'root' })
export class ITR2PreviewService {
  getSchedules(): PreviewEntry[] {
    return ITR2_PREVIEW_PARTS.map(([ID, name]) => ({ ID, name, component: Itr2PreviewScreenComponent }));
  }
}
