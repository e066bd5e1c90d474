// What the rules of section B1 read: the inverse gives the field table's
// AffectedIDs_Formula (recompute) and AffectedIDs (check again).
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { ID } from './personal-information.ids';
import { B1, VEHICLE, vehicleCell } from './business-income.ids';

const income = vehicleCell(VEHICLE.income);

declareReads('ITR4', {
  formula: {
    [B1.e1]: [B1.e1a, B1.e1b, B1.e1c],
    [B1.e2c]: [B1.e2a, B1.e2b],
    // A family's 44ADA block is hidden and its receipts count 0.
    [B1.e3]: [B1.e3a, B1.e3b, B1.e3c, ID.status],
    [B1.e5]: [B1.vehicles, income],
    [B1.e6]: [ID.status],
    [B1.e7]: [B1.vehicles, income, B1.e6, ID.status],
    [B1.e8]: [B1.e2a, B1.e2b, B1.e2c, B1.e4, B1.e7, B1.vehicles, income, B1.e6, ID.status],
  },
  checks: {
    [B1.e1]: [B1.e1a, B1.e1b, B1.e1c],
    [B1.e1b]: [B1.e2b],
    [B1.e1c]: [B1.e2a, B1.e2b],
    [B1.e2a]: [B1.e1a],
    [B1.e2b]: [B1.e1b, B1.e1c],
    [B1.e3]: [B1.e3a, B1.e3b, B1.e3c, B1.e4],
    [B1.e3a]: [B1.e3b, B1.e3c],
    [B1.e3b]: [B1.e3a, B1.e3c],
    [B1.e3c]: [B1.e3a, B1.e3b],
    [B1.e4]: [B1.e3, B1.e3a, B1.e3b, B1.e3c, B1.adaRows, ID.status],
    [income]: [vehicleCell(VEHICLE.tons), vehicleCell(VEHICLE.months)],
  },
});
