// ScheduleSPI: income of specified persons (spouse, minor child etc.) included in the taxpayer's income.
export const SCHEDULE_SPI_ROWS = `
ScheduleSPI |  | o |  |  |  |  | schedulespi | Schedule SPI - Income of specified persons (spouse, minor child etc.) includable in income of the assessee as per section 64
  SpecifiedPerson |  | a | 1..0 |  |  |  | schedulespi-specifiedperson | Specified persons
    SpecifiedPersonName |  | s! | 1..125 | @TEXT |  |  |  | Name of person
    PANofSpecPerson |  | s | 0..10 | @PAN |  |  |  | PAN of person (optional)
    AaadhaarOfSpecPerson |  | s | 0..12 | [0-9]{12} |  |  |  | Aadhaar Number of person (optional)
    ReltnShip |  | s! | 1..50 | @TEXT |  |  |  | Relationship
    AmtIncluded |  | i! | samt |  |  |  |  | Amount (Rs)
    HeadIncIncluded |  | s! |  |  | SA=Salary;HP=House Property;BP=Business/Profession;CG=Capital Gain;OS=Other sources;EI=Exempt Income |  |  | Head of Income in which included
`;
