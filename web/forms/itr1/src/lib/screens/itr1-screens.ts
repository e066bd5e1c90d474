// The 52 ITR-1 edit screens, built once from the form tree.
import { jTreeITR1, staticMapITR1 } from '../definition/itr1-definition';
import { buildScreens, ScreenSpec } from './screen-table';

export const ITR1_SCREENS: ScreenSpec[] = buildScreens(jTreeITR1, staticMapITR1);
export const TAX_SUMMARY_ID = 'TaxSummaryDetails';
