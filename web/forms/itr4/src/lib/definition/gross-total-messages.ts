// The text of the gross-total check (my wording: the form gives only its note).
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';
import { GTI } from '../rules/gross-total.ids';

export const GROSS_TOTAL_MESSAGES: Record<string, FieldMessagesSpec> = {
  [GTI.total]: {
    v: ["If filing section is selected as 139(8A) and A5 in part A Gen_139(8A) is 'No', then this field can't be less than or equal to '0'"],
  },
};
