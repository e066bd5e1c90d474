// The shared harness's live and recorded-reads checks over ITR-1's full sample return.
import { harnessSuite } from 'orvane-shared/lib/form-kit/harness-suite';
import { ITR1_FORM } from '../itr1-form';

harnessSuite(ITR1_FORM);
