// ITR-1's full sample return exports today's bytes, as imported and after the whole pass.
import { fixtureExportSuite } from 'orvane-shared/lib/form-kit/fixture-export-suite';
import { ITR1_FORM } from '../itr1-form';

fixtureExportSuite(ITR1_FORM);
