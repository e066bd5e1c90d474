// The shared harness's live and recorded-reads checks over ITR-3's full sample return.
import { harnessSuite } from 'orvane-shared/lib/form-kit/harness-suite';
import { ITR3_FORM } from '../itr3-form';

harnessSuite(ITR3_FORM, { iteration: 1 });
