// ITR-3's full sample return exports today's bytes, as imported and after the whole pass.
import { fixtureExportSuite } from 'orvane-shared/lib/form-kit/fixture-export-suite';
import { ITR3_FORM } from '../itr3-form';

fixtureExportSuite(ITR3_FORM, { iteration: 1 });
