// The texts of ITR-2's edit screens ("itr2.screens.*") and the summary notes
// of its tiles (each tile's description).
import { schedulesData } from '../pages/schedules-data';
import { tileNotes as notesOfTiles, type ScheduleCategory } from 'orvane-shared/lib/root/schedule-catalogue';
import { LIST_TEXTS, TREE_SCREEN_TEXTS } from 'orvane-shared/lib/screens/tree-screen-texts';

export const SCREEN_TEXTS: Record<string, string> = {
  ...LIST_TEXTS,
  add: TREE_SCREEN_TEXTS['add'],
  add_more: TREE_SCREEN_TEXTS['add_more'],
  select_option: 'Select',
  show_computation_for: 'Show Computation for {{element}} collapsed',
  show_computation_of: 'Show Computation of {{element}}',
  quarterly_breakup: 'Quarterly Breakup',
  calc_234a: 'Tax Payable * Delay in no. of months ({{months}}) * 1%',
  fill_10e: 'Fill Form 10E to Claim Relief',
  previous_response: 'Based on your previous response, please furnish following information OR',
  edit_response: 'Edit Response',
  calculator_text: 'To estimate your total tax and decide as to which tax regime is beneficial you may use',
  calculator_link: 'Income Tax Calculator',
  house_property: 'House Property {{n}}',
  csv_help: 'Help',
  csv_instructions: 'Download instructions',
  row_incomplete: 'Incomplete',
  prefill_skipped: TREE_SCREEN_TEXTS['prefill_skipped'],
  // Schedule CFL's Show Details is a panel: the page offers to open and close its panels.
  expand_all: TREE_SCREEN_TEXTS['expand_all'],
  collapse_all: TREE_SCREEN_TEXTS['collapse_all'],
  pay_now: 'Pay Now',
  pay_later: 'Pay Later',
  updated_return_not_supported:
    'Updated returns under section 139(8A) cannot be prepared in this utility. Please choose another section of filing in Part A - General, or file the updated return on the portal.',
};

/** The summary's note under each tile: the tile's description, keyed by its route. */
export const tileNotes = (): Record<string, string> => notesOfTiles(JSON.parse(schedulesData) as ScheduleCategory[]);
