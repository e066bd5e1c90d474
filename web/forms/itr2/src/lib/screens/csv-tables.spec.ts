// Every CSV table of ITR-2 through its page's model: the template round trip and the refused files.
import { csvTablesSpecs } from 'orvane-shared/lib/screens/testing/csv-tables';
import { wholePassITR2 } from '../rules/engine-testing';
import { CSV_MAPS } from './csv-maps';

csvTablesSpecs({ formId: 'ITR2', pages: CSV_MAPS, recomputeRows: true, engine: () => wholePassITR2({ 'PartA_GEN1.FilingStatus.ResidentialStatus': 'RES' }) });
