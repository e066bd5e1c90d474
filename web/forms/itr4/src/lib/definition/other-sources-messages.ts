// The texts of head B4, income from other sources.
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import { B4 } from '../rules/other-sources.ids';

const QUARTERLY = 'If the benefit of quarterly computation of interest u/s234C is sought, same may be claimed by making necessary modifications in ';

export const OTHER_SOURCES_MESSAGES: Record<string, FieldMessagesSpec> = {
  [B4.nature]: { b: { 0: 'Please select an option from the drop down.' }, v: ['', 'Drop down has already been selected'] },
  [B4.description]: { b: { 0: 'Please enter description in Nature of Income (Income from other Sources)' } },
  [B4.amount]: { b: { 0: 'Income from other Sources - Please enter Amount' }, w: [QUARTERLY + 'below Table.'] },
  [B4.rowDeduction]: {
    v: [
      'Deduction u/s 57(iia) cannot exceed lower of 1/3rd of Family pension or Rs. 15,000',
      'Deduction u/s 57(iia) cannot exceed lower of 1/3rd of Family pension or Rs. 25,000',
    ],
  },
  [B4.firstPeriod]: { b: { 0: 'Enter all mandatory fields of Income from other sources' }, w: [QUARTERLY + 'Below Table.'] },
  [B4.dividend]: { v: ["Total of this field should be equal to amount entered in 'Quarterly breakups of Dividend income'"] },
};
