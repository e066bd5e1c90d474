// Verification capacities: the submitter code the portal's header carries,
// and the capacity code of a pre-fill document's label.

/** Capacity code to submitter code; the first row of a code wins. */
export const VerificationDropDownSrc: Array<[string, string]> = [
  ['S', 'SLF'], ['R', 'REP'], ['K', 'KRT'], ['A', 'ATS'], ['P', 'PRT'], ['MP', 'MNP'], ['DP', 'DEP'], ['PA', 'PRT'],
  ['PO', 'PRO'], ['ME', 'MEM'], ['LQ', 'LQD'], ['RP', 'RSP'], ['TR', 'TRS'], ['EX', 'EXC'], ['RA', 'RPA'], ['RE', 'REP'],
  ['AS', 'ATS'], ['OA', 'OFA'], ['MD', 'MND'], ['DR', 'DIR'], ['OL', 'OFL'], ['CE', 'CEO'], ['OT', 'OTH'], ['L', 'LGH'],
  ['M', 'MNG'], ['G', 'GRD'], ['O', 'OTH'],
];

/** Capacity label of the pre-fill document to its code. */
export const prefilledCapacity: Array<[string, string]> = [
  ['Self', 'S'], ['Karta', 'K'], ['Representative', 'R'], ['Partner', 'P'], ['Managing Director', 'MD'],
  ['Principal Officer', 'PO'], ['Authorised Signatory', 'A'], ['Director', 'DR'], ['Chief Executive Officer', 'CE'],
  ['Others', 'OT'], ['Representative assessee', 'RA'], ['Managing Partner', 'MP'],
  ['Official liquidator/Resolution Professional under NCLT', 'OL'], ['Designated partner', 'DP'], ['Member', 'ME'],
  ['Resolution professional', 'RP'], ['Trustee', 'TR'], ['Executor', 'EX'], ['Official Assigne', 'OA'],
  ['Liquidator', 'LQ'], ['Legal Heir', 'L'], ['Manager', 'M'], ['Guardian', 'G'], ['Other', 'O'],
];

export function getSubmittedByEnum(capacity: string): string {
  if (capacity === '') return '';
  return VerificationDropDownSrc.find(([c]) => c === capacity)?.[1] ?? '';
}

/** The code of a pre-fill capacity label; labels not in the table stay as they are. */
export function capacityCodeOf(label: string): string {
  return prefilledCapacity.find(([l]) => l === label)?.[1] ?? label;
}

export function validatePAN(text: string): boolean {
  return String(text).length === 10 && /^([A-Z]){5}([0-9]){4}([A-Z]){1}$/.test(String(text).toUpperCase());
}
