// Field ids of Part A - P & L that the rules, reads and texts share.
export const PL = 'PARTA_PL';
export const CR = `${PL}.CreditsToPL`;
export const OI = `${CR}.OthIncome`;
export const DR = `${PL}.DebitsToPL`;
export const EMP = `${DR}.EmployeeComp`;
export const INS = `${DR}.Insurances`;
export const TAXES = `${DR}.RatesTaxesPays.ExciseCustomsVAT`;
export const BAD = `${DR}.BadDebtDtls`;
export const BAD_PAN = `${BAD}.BadDebtAmtDtls`;
export const BAD_NO_PAN = `${BAD}.OthersPANNotAvlblDtl`;
export const OTHER_INCOME = `${OI}.OtherIncDtls`;
export const OTHER_EXPENSES = `${DR}.OtherExpensesDtls`;
export const APPR = `${PL}.TaxProvAppr`;
export const NR_ROWS = `${PL}.NonResidentPLDetails`;
export const NR_TOTAL = `${PL}.NonResidentPL`;
export const NR_GROUP = `${PL}.PARTA_PL_Gr906`;

export const TRADING = {
  grossProfit: 'TradingAccount.GrossProfitFrmBusProf',
  intraday: 'TradingAccount.IncomeIntradayTrd',
  futures: 'TradingAccount.IncomeFutureTrd',
} as const;
export const RESIDENCE = 'PartA_GEN1.FilingStatus.ResidentialStatus';
export const STATUS = 'PartA_GEN1.PersonalInfo.Status';

/** Item 14 i to x, before the total of item 14xi. */
export const OTHER_INCOME_LINES = [
  'RentInc', 'Comissions', 'Dividends', 'InterestInc', 'ProfitOnSaleFixedAsset', 'ProfitOnInvChrSTT', 'ProfitOnOthInv', 'ProfitOnCurrFluct',
  'ProfitOnCnvInvntryToCapAsst', 'ProfitOnAgriIncome',
].map((f) => `${OI}.${f}`);
export const MISC_INCOME_LINES = ['LiabilityWrittenBack', 'AmtofInterest', 'AmtofRem'].map((f) => `${OI}.${f}`);
export const EMPLOYEE_LINES = [
  'SalsWages', 'Bonus', 'MedExpReimb', 'LeaveEncash', 'LeaveTravelBenft', 'ContToSuperAnnFund', 'ContToPF', 'ContToGratFund', 'ContToOthFund',
  'OthEmpBenftExpdr',
].map((f) => `${EMP}.${f}`);
export const INSURANCE_LINES = ['MedInsur', 'LifeInsur', 'KeyManInsur', 'OthInsur'].map((f) => `${INS}.${f}`);
export const TAX_LINES = [
  'UnionExciseDuty', 'ServiceTax', 'VATorSaleTax', 'Cess', 'CentralGoodServiceTax', 'StateGoodServiceTax', 'IntegratedGoodServiceTax',
  'UnionTerrGoodServiceTax', 'OthDutyTaxCess',
].map((f) => `${TAXES}.${f}`);
/** Items 30 to 32 and 51: two lines and their total. */
export const PAID_TO = [
  [`${DR}.CommissionExpdrDtls`, 'Total'], [`${DR}.RoyalityDtls`, 'Total'], [`${DR}.ProfessionalConstDtls`, 'Total'],
  [`${DR}.InterestExpdrtDtls`, 'InterestExpdr'],
] as const;

/** What item 50 deducts from the credits, in the order of the form. */
export const PBIDTA_DEBITS = [
  ...['Freight', 'ConsumptionOfStores', 'PowerFuel', 'RentExpdr', 'RepairsBldg', 'RepairMach'].map((f) => `${DR}.${f}`),
  `${EMP}.TotEmployeeComp`, `${INS}.TotInsurances`,
  ...['StaffWelfareExp', 'Entertainment', 'Hospitality', 'Conference', 'SalePromoExp', 'Advertisement'].map((f) => `${DR}.${f}`),
  ...PAID_TO.slice(0, 3).map(([g, t]) => `${g}.${t}`),
  ...['HotelBoardLodge', 'TravelExp', 'ForeignTravelExp', 'ConveyanceExp', 'TelephoneExp', 'GuestHouseExp', 'ClubExp', 'FestivalCelebExp',
    'Scholarship', 'Gift', 'Donation'].map((f) => `${DR}.${f}`),
  `${TAXES}.TotExciseCustomsVAT`, `${DR}.AuditFee`, `${DR}.OtherExpenses`, `${BAD}.BadDebt`, `${DR}.ProvForBadDoubtDebt`, `${DR}.OthProvisionsExpdr`,
];

/** The bad debtor's address in a row of item 47ii: its own field names. */
export const BAD_DEBTOR_NAMES = {
  ResidenceNo: 'FlatDoorBlockNumber',
  ResidenceName: 'PremisesBuildingName',
  RoadOrStreet: 'RoadStreetPostOffice',
  LocalityOrArea: 'AreaLocality',
  CityOrTownOrDistrict: 'TownCityDistrict',
} as const;
