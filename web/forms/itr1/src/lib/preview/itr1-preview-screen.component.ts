// Read-only layout of one part of ITR-1 for the preview page: the shared
// tree preview with ITR-1's tables and part names.
import { Component } from '@angular/core';
import { TREE_PREVIEW_SCREEN_TEMPLATE, TreePreviewScreenBase, type TreePreviewForm } from 'orvane-shared/lib/screens/ui/tree-preview-screen';
import { jTreeITR1, staticMapITR1 } from '../definition/itr1-definition';
import { PATTERNS } from '../definition/code-lists';
import { NOT_AMOUNTS } from '../definition/not-amounts';
import { previewPartName } from './itr1-preview-parts';

const ITR1_PREVIEW_FORM: TreePreviewForm = {
  formId: 'ITR1',
  tree: jTreeITR1,
  fields: staticMapITR1,
  datePattern: PATTERNS['DATE'],
  notAmounts: NOT_AMOUNTS,
  partName: previewPartName,
};

@Component({
  selector: 'app-itr1-preview-screen',
  standalone: false,
  template: TREE_PREVIEW_SCREEN_TEMPLATE,
})
export class Itr1PreviewScreenComponent extends TreePreviewScreenBase {
  protected readonly form = ITR1_PREVIEW_FORM;
}
