// Read-only layout of one part of ITR-4 for the preview page: the shared
// tree preview with ITR-4's tables and part names.
import { Component } from '@angular/core';
import { TREE_PREVIEW_SCREEN_TEMPLATE, TreePreviewScreenBase, type TreePreviewForm } from 'orvane-shared/lib/screens/ui/tree-preview-screen';
import { jTreeITR4, staticMapITR4 } from '../definition/itr4-definition';
import { PATTERNS } from '../definition/code-lists';
import { previewPartName } from './itr4-preview-parts';

export const ITR4_PREVIEW_FORM: TreePreviewForm = {
  formId: 'ITR4',
  tree: jTreeITR4,
  fields: staticMapITR4,
  datePattern: PATTERNS['DATE'],
  partName: previewPartName,
};

@Component({
  selector: 'app-itr4-preview-screen',
  standalone: false,
  template: TREE_PREVIEW_SCREEN_TEMPLATE,
})
export class Itr4PreviewScreenComponent extends TreePreviewScreenBase {
  protected readonly form = ITR4_PREVIEW_FORM;
}
