// Verification: the declaration of the person verifying the return.
import type { FieldMessagesSpec } from 'orvane-shared/lib/form-kit/table-format';

export const TABLE_Verification = `
Verification | | o | | | | | | Verification
  Declaration | | o | | | | | | Declaration
    AssesseeVerName | | s | 1..125 | @TEXT | | | | Name of the person verifying
    FatherName | | s | 1..125 | @TEXT | | | | Son/ daughter of
    AssesseeVerPAN | | s | | @PAN | | | | PAN of the person verifying
  Capacity | | s | | | @CAPACITY | | | Capacity
  Place | | s | 1..50 | @TEXT | | | | Place
  Date_Dummy1 | NA_Dummy | s | | | | | | Date
`;

export const MESSAGES_Verification: Record<string, FieldMessagesSpec> = {
  'Declaration.AssesseeVerName': { b: { 0: 'Please enter the name of the person verifying the return' } },
  'Declaration.FatherName': { b: { 0: "Please enter the name of the father of the person verifying the return" } },
  'Declaration.AssesseeVerPAN': {
    b: {
      0: 'Please enter the PAN of the person verifying the return',
      3: 'Invalid PAN. PAN format should be First 5 alphabets, then 4 digits, then alphabet',
    },
    v: ['If date of birth is on or after 1 April  2008 then in verification, PAN cannot be same as mentioned in general information.'],
  },
  Capacity: {
    b: { 0: 'Selection of capacity is mandatory. Please select appropriate option from drop down' },
    v: [
      'Details of representative assessee is mandatory as the return is being filed by representative',
      'Please select capacity as "Representative" as Yes is selected in sl no. A22 of Part A General Information',
      'Since Date of Birth is on or after 01/04/2008 the return can not be verified through "Self", please verify the return through "Representative".',
    ],
  },
  Place: { b: { 0: 'Please enter the place of verification' } },
};
