// TaxReturnPreparer: the preparer who helped with the return, if any.
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';

export const TABLE_TaxReturnPreparer = `
TaxReturnPreparer | | o | | | | | | Tax Return Preparer
  IdentificationNoOfTRP | | s | | @TRP | | | | Identification No. of TRP
  NameOfTRP | | s | 1..125 | @TEXT | | | | Name of TRP
  ReImbFrmGov | | i | amt | | | | | Amount to be paid to TRP
`;

export const MESSAGES_TaxReturnPreparer: Record<string, FieldMessagesSpec> = {
  IdentificationNoOfTRP: { b: { 0: 'If "Name of TRP" is entered, this field becomes mandatory.' } },
  NameOfTRP: { b: { 0: 'If "Identification of TRP" is entered, this field becomes mandatory.' } },
  ReImbFrmGov: { b: { 0: 'If "Identification of TRP" is entered, this field becomes mandatory.' } },
};
