// Pre-fill copies carried from the last return and the statement: the spouse
// of Schedule 5A, assets and liabilities, GSTIN turnover (the statement's
// registrations after the last return's) and ESOP tax deferred.
import type { CopyLine } from 'orvane-shared/lib/form-kit/prefill-kit';

/** The plain copies into Schedules 5A, AL, GST and ESOP. */
export const ASSET_LINES: readonly CopyLine[] = [
  { to: 'Schedule5A2014', from: 'lastFiledITR.schedule5A2014', lower: ['NameOfSpouse', 'AadhaarOfSpouse'], named: { PANOfSpouse: 'panOfSpouse' } },
  {
    to: 'ScheduleAL.ImmovableDetails', from: 'lastFiledITR.scheduleAL.ImmovableDetails', rows: true,
    same: [
      'AddressAL.CityOrTownOrDistrict', 'AddressAL.ResidenceName', 'AddressAL.ResidenceNo', 'AddressAL.RoadOrStreet', 'AddressAL.CountryCode',
      'AddressAL.LocalityOrArea', 'AddressAL.PinCode', 'AddressAL.StateCode', 'AddressAL.ZipCode', 'Amount', 'Description',
    ],
  },
  {
    to: 'ScheduleAL.InterestHeldInaAsset', from: 'lastFiledITR.scheduleAL.InterestHeldInaAsset', rows: true,
    same: [
      'AddressAL.CountryCode', 'AddressAL.LocalityOrArea', 'AddressAL.PinCode', 'AddressAL.StateCode', 'AddressAL.ZipCode', 'AddressAL.CityOrTownOrDistrict',
      'AddressAL.ResidenceName', 'AddressAL.ResidenceNo', 'AddressAL.RoadOrStreet', 'NameOfFirm', 'PanOfFirm',
    ],
  },
  {
    to: 'ScheduleAL.MovableAsset', from: 'lastFiledITR.scheduleAL.MovableAsset',
    same: [
      'DepositsInBank', 'InsurancePolicies', 'JewelleryBullionEtc', 'LoansAndAdvancesGiven', 'SharesAndSecurities', 'VehiclYachtsBoatsAircrafts',
      'ArchCollDrawPaintSulpArt', 'CashInHand',
    ],
  },
  {
    to: 'ScheduleGST.TurnoverGrsRcptForGSTIN', from: 'lastFiledITR.turnoverGrsRcptForGSTIN', rows: true,
    lower: ['AmtTurnGrossRcptGSTIN'],
    named: { GSTINNo: 'gstinNo' },
  },
  { to: 'ScheduleGST.TurnoverGrsRcptForGSTIN', from: 'form26as.scheduleBP.TurnoverGrsRcptForGSTIN', rows: true, append: true, named: { GSTINNo: 'gstinNo' } },
  { to: 'ScheduleESOP.ScheduleESOP2122_Type', from: 'ScheduleESOP.ScheduleESOP2122_Type', same: ['TaxDeferredBFEarlierAY'] },
  { to: 'ScheduleESOP.ScheduleESOP2223_Type', from: 'ScheduleESOP.ScheduleESOP2223_Type', same: ['TaxDeferredBFEarlierAY'] },
  { to: 'ScheduleESOP.ScheduleESOP2425_Type', from: 'ScheduleESOP.ScheduleESOP2425_Type', same: ['TaxDeferredBFEarlierAY'] },
  { to: 'ScheduleESOP.ScheduleESOP2324_Type', from: 'ScheduleESOP.ScheduleESOP2324_Type', same: ['TaxDeferredBFEarlierAY'] },
  { to: 'ScheduleESOP.ScheduleESOP2526_Type', from: 'ScheduleESOP.ScheduleESOP2526_Type', same: ['TaxDeferredBFEarlierAY'] },
];
