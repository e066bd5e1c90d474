// Every CSV table of ITR-2 through its page's model: the template round trip and the refused files.
import { EditScreenModel } from 'orvane-shared/lib/screens/edit-screen';
import type { ToastData } from 'orvane-shared/lib/screens/dialogs';
import { csvTablesSpecs } from 'orvane-shared/lib/screens/testing/csv-tables';
import { wholePassITR2 } from '../rules/engine-testing';
import { CSV_MAPS } from './csv-maps';

csvTablesSpecs({
  formId: 'ITR2',
  pages: CSV_MAPS,
  recomputeRows: true,
  open: (page) => {
    const engine = wholePassITR2({ 'PartA_GEN1.FilingStatus.ResidentialStatus': 'RES' });
    const toasts: ToastData[] = [];
    const model = new EditScreenModel(engine, { title: `ITR2 ${page}`, pageKey: page, rootId: page, formId: page }, {
      toast: (t) => toasts.push(t), saveDraft: () => true, confirmTile: () => undefined, back: () => undefined,
    });
    model.init();
    return { engine, model, toasts };
  },
});
