// ITR-2's full sample return exports today's bytes, as imported and after the whole pass.
import { fixtureExportSuite } from 'orvane-shared/lib/form-kit/fixture-export-suite';
import { ITR2_FORM } from '../itr2-form';

fixtureExportSuite(ITR2_FORM);
