// ITR-4's full sample return exports today's bytes, as imported and after the whole pass.
import { fixtureExportSuite } from 'orvane-shared/lib/form-kit/fixture-export-suite';
import { ITR4_FORM } from '../itr4-form';

fixtureExportSuite(ITR4_FORM);
