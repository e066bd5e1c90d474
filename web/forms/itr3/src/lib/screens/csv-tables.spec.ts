// Every CSV table of ITR-3 through its page's model: the template round trip and the refused files.
import { csvTablesSpecs } from 'orvane-shared/lib/screens/testing/csv-tables';
import { wholePassITR3 } from '../rules/engine-testing';
import { csvMapITR3, csvMapITR3$1, csvMapITR3$2, csvMapITR3$3 } from './itr3-screens';

csvTablesSpecs({
  formId: 'ITR3',
  pages: { TaxPaid: csvMapITR3, Schedule112A: csvMapITR3$3, Schedule115AD: csvMapITR3$2, ScheduleFA: csvMapITR3$1 },
  recomputeRows: true,
  engine: () => wholePassITR3({ 'PartA_GEN1.FilingStatus.ResidentialStatus': 'RES' }),
});
