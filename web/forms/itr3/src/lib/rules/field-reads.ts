// The field table's AffectedIDs lists, filled from what the rules declare they
// read once every rule module is loaded. The rule map loads this, so the
// definition never imports its rules.
import { allReads } from 'orvane-shared/lib/form-kit/reads';
import { applyReads } from 'orvane-shared/lib/form-kit/field-records';
import { staticMapITR3 } from '../definition/itr3-definition';
import './reads-all';

applyReads(staticMapITR3, allReads('ITR3'));
