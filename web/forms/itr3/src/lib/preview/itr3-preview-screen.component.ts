// Read-only layout of one ITR-3 schedule for the preview page: the shared
// tree preview with ITR-3's tables and section titles.
import { Component } from '@angular/core';
import { CFL_SCREEN_ONLY } from 'orvane-shared/lib/form-kit/set-off/cfl-details';
import { TREE_PREVIEW_SCREEN_TEMPLATE, TreePreviewScreenBase, type TreePreviewForm } from 'orvane-shared/lib/screens/ui/tree-preview-screen';
import { jTreeITR3, staticMapITR3 } from '../definition/itr3-definition';
import { PATTERNS } from '../definition/code-lists';
import { previewPartName } from './itr3-preview-parts';
import { csvMapITR3, csvMapITR3$1, csvMapITR3$2, csvMapITR3$3 } from '../screens/itr3-screens';

const ITR3_PREVIEW_FORM: TreePreviewForm = {
  formId: 'ITR3',
  tree: jTreeITR3,
  fields: staticMapITR3,
  datePattern: PATTERNS['DATE'],
  partName: previewPartName,
  // The CSV columns of a table follow its printed form.
  columnOrder: { ...csvMapITR3, ...csvMapITR3$3, ...csvMapITR3$2, ...csvMapITR3$1 },
  screenOnly: CFL_SCREEN_ONLY,
};

@Component({
  selector: 'app-itr3-preview-screen',
  standalone: false,
  template: TREE_PREVIEW_SCREEN_TEMPLATE,
})
export class Itr3PreviewScreenComponent extends TreePreviewScreenBase {
  protected readonly form = ITR3_PREVIEW_FORM;
}
