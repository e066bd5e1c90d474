// The field table's AffectedIDs lists, filled from what the rules declare they
// read once every rule module is loaded. The rule map loads this, so the
// definition never imports its rules.
import { allReads } from 'orvane-shared/lib/form-kit/reads';
import { applyReads } from 'orvane-shared/lib/form-kit/field-records';
import { staticMapITR2 } from '../definition/itr2-definition';
import './reads-all';

applyReads(staticMapITR2, allReads('ITR2'));
