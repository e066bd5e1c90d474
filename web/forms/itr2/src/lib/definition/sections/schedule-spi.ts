// Schedule SPI: income of specified persons clubbed.
// ITR-2's own columns of each row (JSON key, type, range, pattern, code list,
// page); the order, item numbers and labels are the shared rows'.
import { inSharedWording } from 'orvane-shared/lib/form-kit/shared-rows';
import { SCHEDULE_SPI_ROWS } from 'orvane-shared/lib/schedules/pass-through/schedule-spi/rows';

const OWN_COLUMNS = `
ScheduleSPI |  | o |  |  |  |  | schedulespi | Schedule SPI
  SpecifiedPerson |  | a | 1..0 |  |  |  | schedulespi-specifiedperson |
    AmtIncluded |  | i | samt |  |  |  |  |
    AaadhaarOfSpecPerson |  | s |  | @TEXT |  |  |  |
    HeadIncIncluded |  | s |  |  | @HEAD_INC_INCLUDED |  |  |
    PANofSpecPerson |  | s |  | @PAN |  |  |  |
    ReltnShip |  | s |  | @TEXT |  |  |  |
    SpecifiedPersonName |  | s |  | @TEXT |  |  |  |
`

export const TABLE_ScheduleSPI = inSharedWording(SCHEDULE_SPI_ROWS, OWN_COLUMNS);
