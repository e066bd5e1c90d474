// The Tax Paid page's approach is the page's own answer, not the return's: the draft keeps it, a restart shows it.
import { describeApproachKept } from 'orvane-shared/lib/screens/testing/approach-kept';
import { APPROACH, PURPOSES } from '../rules/taxes-paid.rules';
import { ITR3_MOUNT, RESIDENT_PART_A } from './itr3-screen-testing';

describeApproachKept(ITR3_MOUNT, { ITR: { ITR3: { PartA_GEN1: RESIDENT_PART_A } } }, 'ABCPR1234K', APPROACH, PURPOSES[0]);
