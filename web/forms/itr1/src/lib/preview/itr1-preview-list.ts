// The preview list ITR-1 registers: each part with the screen that draws it.
// The page creates the screen from its class and hands it the part's id.
import type { PreviewEntry } from '../engine-api';
import { Itr1PreviewScreenComponent } from './itr1-preview-screen.component';
import { ITR1_PREVIEW_PARTS } from './itr1-preview-parts';

export const ITR1_PREVIEW_LIST: PreviewEntry[] = ITR1_PREVIEW_PARTS.map(([ID, name]) => ({ ID, name, component: Itr1PreviewScreenComponent }));
