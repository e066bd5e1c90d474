// The shared harness's live and recorded-reads checks over ITR-2's full sample return.
import { harnessSuite } from 'orvane-shared/lib/form-kit/harness-suite';
import { ITR2_FORM } from '../itr2-form';

harnessSuite(ITR2_FORM);
