// The shared harness's live and recorded-reads checks over ITR-4's full sample return.
import { harnessSuite } from 'orvane-shared/lib/form-kit/harness-suite';
import { ITR4_FORM } from '../itr4-form';

harnessSuite(ITR4_FORM);
