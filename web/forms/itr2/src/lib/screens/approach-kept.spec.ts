// The Tax Paid page's approach is the page's own answer, not the return's: the draft keeps it, a restart shows it.
import { describeApproachKept } from 'orvane-shared/lib/screens/testing/approach-kept';
import { APPROACH, BOXES } from '../rules/taxes-paid.rules';
import { ITR2_MOUNT, RESIDENT_RETURN } from './itr2-screen-testing';

describeApproachKept(ITR2_MOUNT, RESIDENT_RETURN, 'ABCPR1234K', APPROACH, BOXES[0]);
