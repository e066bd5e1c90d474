// ScheduleSPI: income of specified persons clubbed.
export const TABLE_ScheduleSPI = `
ScheduleSPI |  | o |  |  |  |  | schedulespi | Schedule SPI
  SpecifiedPerson |  | a | 1..0 |  |  |  | schedulespi-specifiedperson | Specified Person
    AmtIncluded |  | i | samt |  |  |  |  | Amount Included
    AaadhaarOfSpecPerson |  | s |  | @TEXT |  |  |  | Aadhaar Of Specified Person
    HeadIncIncluded |  | s |  |  | @HEAD_INC_INCLUDED |  |  | Head Income Included
    PANofSpecPerson |  | s |  | @PAN |  |  |  | PAN of Specified Person
    ReltnShip |  | s |  | @TEXT |  |  |  | Relation ship
    SpecifiedPersonName |  | s |  | @TEXT |  |  |  | Specified Person Name
`;
