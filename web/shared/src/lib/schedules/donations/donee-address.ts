// The rows of a donee's address, as every donation schedule asks for it, at a tree depth.
export const pad = (depth: number) => '  '.repeat(depth);

export const address = (depth: number) => [
  `${pad(depth)}AddressDetail |  | o |  |  |  |  |  | Address of donee`,
  `${pad(depth + 1)}AddrDetail |  | s! | 1..200 | @TEXT |  |  |  | Address`,
  `${pad(depth + 1)}CityOrTownOrDistrict |  | s! | 1..50 | @TEXT |  |  |  | City or Town or District`,
  `${pad(depth + 1)}StateCode |  | s! |  |  | @STATE |  |  | State`,
  `${pad(depth + 1)}PinCode |  | i! | 100000..999999 | @PIN |  |  |  | Pin code`,
];

