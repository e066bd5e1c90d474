#!/usr/bin/env node
// Writes preview/templates/template_ITR2.html from the layout table below.
// The members come from the record type (preview/internal/itr2_schema.cpp)
// and the coded members from the code table (preview/internal/itr2_enums.cpp),
// so every member of the return is printed with the right function; the layout
// table says which part prints which records, in the order of the printed
// form, with the wording of its items and the conditions of the form.
// Edit the layout here and run `node preview/tools/make-template-itr2.mjs`.
import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { amt, num, bare, en, yesNo, zero, cell, money, text, row, heading, table, page } from './template-kit.mjs';
import { labelOf } from './itr2-labels.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const out = join(here, '..', 'templates', 'template_ITR2.html');

// ---- the record type and the code table -----------------------------------
function readSchema() {
  // The form's own types and those it shares with other forms (shared::...).
  const src = ['itr2_schema.cpp', 'shared_record_types.cpp']
    .map((f) => readFileSync(join(here, '..', 'internal', f), 'utf8'))
    .join('\n');
  const types = new Map();
  for (const m of src.matchAll(/const RecordType (\w+)\{"\w+", \{\n([\s\S]*?)\n\}\};/g)) {
    const members = [...m[2].matchAll(/\{"(\w+)", Kind::(\w+)(?:, (?:&(?:shared::)?(\w+)|nullptr))?/g)].map((x) => ({
      name: x[1],
      kind: x[2],
      type: x[3],
    }));
    types.set(m[1], members);
  }
  const resolve = (typeName) =>
    types.get(typeName).map((m) => ({ ...m, members: m.type ? resolve(m.type) : undefined }));
  return resolve('kITR2');
}
const form = readSchema();
const enumSrc = readFileSync(join(here, '..', 'internal', 'itr2_enums.cpp'), 'utf8');
const codeTables = new Set(
  [...enumSrc.matchAll(/"((?:PartA_GEN1|PartB_TTI|Schedule\w*|Verification)(?:\.\w+)+)"/g)].map((m) => m[1]),
);
// Tables of the code table that the printed form does not look up: these
// members print as check boxes, or are not printed at all.
const notLookedUp = new Set([
  'PartA_GEN1.FilingStatus.CompDirectorPrvYrFlg',
  'PartA_GEN1.FilingStatus.FiiFpiFlag',
  'PartA_GEN1.FilingStatus.HeldUnlistedEqShrPrYrFlg',
  'PartA_GEN1.PersonalInfo.SecondaryAdd',
  'PartB_TTI.Refund.BankAccountDtls.AddtnlBankDetails.UseForRefund',
  'ScheduleAMTC.CurrAssYr',
  'ScheduleBFLA.EditAutopoulatedDetail',
  'ScheduleCGFor23.EditAutopoulatedDetail',
  'ScheduleCGFor23.LongTermCapGain23.Proviso112Applicable.Proviso112SectionCode',
  'ScheduleCGFor23.LongTermCapGain23.SaleofLandBuild.SaleofLandBuildDtls.ChargeableUS455A',
  'ScheduleCGFor23.ShortTermCapGainFor23.SaleofLandBuild.SaleofLandBuildDtls.ChargeableUS455A',
  'ScheduleCYLA.EditAutopoulatedDetail',
  'ScheduleFA.DetailsForiegnBank.OwnerStatus',
  'ScheduleFA.DtlsForeignCustodialAcc.Status',
  'ScheduleSI.EditAutopoulatedDetail',
  'ScheduleSI.SplCodeRateTax.SplRatePercent',
  'ScheduleVIA.UsrDeductUndChapVIA.PensionContribution80CCC.TypeofIdentifier',
]);

// ---- how each member prints -------------------------------------------------
const yesNoFlags = new Set([
  'PartA_GEN1.PersonalInfo.SecondaryAdd',
  'PartA_GEN1.FilingStatus.OptOutNewTaxRegime',
  'PartA_GEN1.FilingStatus.SeventhProvisio139',
  'PartA_GEN1.FilingStatus.IncrExpAggAmt2LkTrvFrgnCntryFlg',
  'PartA_GEN1.FilingStatus.IncrExpAggAmt1LkElctrctyPrYrFlg',
  'PartA_GEN1.FilingStatus.DepAmtAggAmtExcd1CrPrYrFlg',
  'PartA_GEN1.FilingStatus.Clauseiv7provisio139i',
  'PartA_GEN1.FilingStatus.CompDirectorPrvYrFlg',
  'PartA_GEN1.FilingStatus.HeldUnlistedEqShrPrYrFlg',
  'PartA_GEN1.FilingStatus.FiiFpiFlag',
  'ScheduleCGFor23.EditAutopoulatedDetail',
  'ScheduleCYLA.EditAutopoulatedDetail',
  'ScheduleBFLA.EditAutopoulatedDetail',
  'ScheduleSI.EditAutopoulatedDetail',
]);
// Numbers that are counts, codes or phone numbers: whole, ungrouped, empty for zero.
const wholeNumbers = new Set([
  'PartA_GEN1.PersonalInfo.Address.MobileNo',
  'PartA_GEN1.PersonalInfo.Address.MobileNoSec',
  'PartA_GEN1.PersonalInfo.Address.CountryCodeMobile',
  'PartA_GEN1.PersonalInfo.Address.CountryCodeMobileNoSec',
  'PartA_GEN1.PersonalInfo.Address.Phone.STDcode',
  'PartA_GEN1.FilingStatus.AssesseeRep.RepMobileNo',
  'PartA_GEN1.FilingStatus.AssesseeRep.CountryCodeRepMobileNo',
  'ScheduleHP.PropertyDetails.CoOwners.PercentShareProperty',
  'ScheduleIT.TaxPayment.SrlNoOfChaln',
  'ScheduleTCS.TCS.AmtCarriedFwd',
  'ScheduleTCS.TCS.TCSAmtCollOwnHand',
  'ScheduleOS.IncOthThanOwnRaceHorse.OthersGrossDtls.SourceAmount',
  'ScheduleOS.IncOthThanOwnRaceHorse.PTIOthersGrossDtls.SourceAmount',
  'ScheduleFA.DtlsForeignCashValueInsurance.TotGrossAmtPaidCredited',
  'ScheduleFA.DtlsForeignEquityDebtInterest.TotGrossAmtPaidCredited',
  'ScheduleFA.DtlsForeignEquityDebtInterest.TotGrossProceeds',
]);
const bareNumbers = new Set([
  'ScheduleS.Salaries.AddressDetail.PinCode',
  'ScheduleHP.PropertyDetails.AsseseeShareProperty',
]);
const treatyRates = new Set(['ApplicableRate', 'RateAsPerITAct', 'RateAsPerTreaty']);
const integerCoded = new Set([
  'PartA_GEN1.FilingStatus.ReturnFileSec',
  'ScheduleTDS2.TDSOthThanSalaryDtls.DeductedYr',
  'ScheduleTDS3.TDS3onOthThanSalDtls.DeductedYr',
  'ScheduleTCS.TCS.DeductedYr',
]);
// Texts printed as they stand: names, PAN and address lines of the taxpayer,
// the employer, the section codes of pass-through incomes, the verification.
const bareTexts = new Set([
  'PartA_GEN1.PersonalInfo.PAN',
  'PartA_GEN1.PersonalInfo.AssesseeName.FirstName',
  'PartA_GEN1.PersonalInfo.AssesseeName.MiddleName',
  'PartA_GEN1.PersonalInfo.AssesseeName.SurNameOrOrgName',
  'PartA_GEN1.PersonalInfo.Address.ResidenceNo',
  'PartA_GEN1.PersonalInfo.Address.ResidenceName',
  'PartA_GEN1.PersonalInfo.Address.RoadOrStreet',
  'PartA_GEN1.PersonalInfo.Address.LocalityOrArea',
  'PartA_GEN1.PersonalInfo.Address.CityOrTownOrDistrict',
  'PartA_GEN1.PersonalInfo.AlternateAddress.ResidenceNo',
  'PartA_GEN1.PersonalInfo.AlternateAddress.ResidenceName',
  'PartA_GEN1.PersonalInfo.AlternateAddress.RoadOrStreet',
  'PartA_GEN1.PersonalInfo.AlternateAddress.LocalityOrArea',
  'PartA_GEN1.PersonalInfo.AlternateAddress.CityOrTownOrDistrict',
  'ScheduleS.Salaries.NameOfEmployer',
  'ScheduleS.Salaries.TANofEmployer',
  'SchedulePTI.SchedulePTIDtls.BusinessName',
  'SchedulePTI.SchedulePTIDtls.BusinessPAN',
  'Verification.Declaration.AssesseeVerName',
  'Verification.Declaration.FatherName',
  'Verification.Declaration.AssesseeVerPAN',
  'Verification.Place',
]);
const isDate = (name) => /Date|^Dt|Dt$|DOB/.test(name) && !/Update|Dtls/.test(name);

// The printed value of a leaf member: its path (without list indices) decides.
function valueOf(path, m, expr) {
  const name = m.name;
  if (m.kind === 'Number') {
    if (integerCoded.has(path)) return en(path, expr);
    if (wholeNumbers.has(path) || (name === 'PinCode' && !bareNumbers.has(path))) return num(expr);
    if (bareNumbers.has(path)) return bare(expr);
    if (treatyRates.has(name)) return `{{printf "%.2f" ${expr}}}`;
    if (name === 'SplRatePercent') return `{{printDecimal ${expr}}}`;
    return amt(expr);
  }
  if (yesNoFlags.has(path)) return yesNo(expr);
  if (name === 'UseForRefund') return `<input type="checkbox" {{comp ${expr} "true"}}>`;
  if (path === 'PartA_GEN1.PersonalInfo.AadhaarCardNo') return `{{printMaskedAadharNo ${expr}}}`;
  if (path === 'Verification.Date') return `{{printDateOfFiling ${expr}}}`;
  if (path.startsWith('PartA_GEN1.PersonalInfo.AlternateAddress.') && (name === 'StateCode' || name === 'CountryCode'))
    return `${bare(expr)}-${en(path, expr)}`;
  if (codeTables.has(path) && !notLookedUp.has(path)) return en(path, expr);
  if (bareTexts.has(path)) return bare(expr);
  if (isDate(name)) return amt(expr);
  return num(expr);
}

// ---- walking the record type ------------------------------------------------
const printed = new Set(); // leaf paths the template prints
const sub = (expr, name) => (expr === '.' ? `.${name}` : `${expr}.${name}`);
const find = (members, name) => {
  const m = members.find((x) => x.name === name);
  if (!m) throw new Error(`no member ${name}`);
  return m;
};
function at(path) {
  let m = { members: form };
  for (const part of path.split('.')) m = find(m.members, part);
  return m;
}

let counter = 0;
const nextVar = () => `$n${++counter}`;

// Items: texts and codes as cells, four to a row (five columns each of the
// twenty); amounts as lines with the wording across the row and the amount
// at its end, as the form's computations are laid out.
function itemRows(items) {
  const rows = [];
  for (let i = 0; i < items.length; ) {
    if (items[i].line) {
      const { label, value } = items[i++];
      rows.push(row(text(label, 16), `<td colspan="4" class="integer"><b>${value}</b></td>`));
      continue;
    }
    const group = [];
    let cols = 0;
    while (i < items.length && !items[i].line && cols + items[i].span <= 20) {
      group.push(items[i]);
      cols += items[i].span;
      i++;
    }
    if (cols < 20) group[group.length - 1] = { ...group[group.length - 1], span: group[group.length - 1].span + 20 - cols };
    rows.push(row(...group.map((g) => cell(g.label, g.value, g.span, g.cls))));
  }
  return rows.join('');
}

function leafItem(path, m, expr) {
  printed.add(path);
  const value = valueOf(path, m, expr);
  const label = labelOf(path);
  if (yesNoFlags.has(path)) return { label, value, span: 10, cls: 'CheckBoxInput' };
  if (m.kind === 'Number' && value.startsWith('{{printAmount')) return { label, value, line: true };
  return { label, value, span: 5, cls: '' };
}

// The printed order of some records' members (the rest follow in the record's
// order): the form asks for the name before the address, a question before
// its amount.
const order = {
  'PartA_GEN1.PersonalInfo': ['AssesseeName', 'PAN', 'DOB', 'AadhaarCardNo', 'Status', 'Address', 'SecondaryAdd', 'AlternateAddress'],
  'PartA_GEN1.PersonalInfo.AssesseeName': ['FirstName', 'MiddleName', 'SurNameOrOrgName'],
  'PartA_GEN1.PersonalInfo.Address': [
    'ResidenceNo', 'ResidenceName', 'RoadOrStreet', 'LocalityOrArea', 'CityOrTownOrDistrict', 'StateCode', 'CountryCode',
    'PinCode', 'ZipCode', 'Phone', 'MobileNo', 'MobileNoSec', 'EmailAddress', 'EmailAddressSec',
  ],
  'PartA_GEN1.PersonalInfo.AlternateAddress': [
    'ResidenceNo', 'ResidenceName', 'RoadOrStreet', 'LocalityOrArea', 'CityOrTownOrDistrict', 'StateCode', 'CountryCode',
    'PinCode', 'ZipCode',
  ],
  'ScheduleS.Salaries': ['NameOfEmployer', 'NatureOfEmployment', 'TANofEmployer', 'AddressDetail', 'Salarys'],
  'ScheduleS.Salaries.Salarys': [
    'GrossSalary', 'Salary', 'NatureOfSalary', 'ValueOfPerquisites', 'NatureOfPerquisites', 'ProfitsinLieuOfSalary',
    'NatureOfProfitInLieuOfSalary', 'IncomeNotified89A', 'IncomeNotified89AType', 'IncomeNotifiedOther89A',
    'IncomeNotifiedPrYr89A',
  ],
  ScheduleS: [
    'Salaries', 'TotalGrossSalary', 'AllwncExtentExemptUs10', 'AllwncExemptUs10', 'Increliefus89A', 'NetSalary',
    'DeductionUS16', 'DeductionUnderSection16ia', 'EntertainmntalwncUs16ii', 'ProfessionalTaxUs16iii',
    'TotIncUnderHeadSalaries',
  ],
  'ScheduleHP.PropertyDetails': [
    'HPSNo', 'IfLetOut', 'PropertyOwner', 'PropertyOwnerOther', 'PropCoOwnedFlg', 'AsseseeShareProperty',
    'AddressDetailWithZipCode', 'CoOwners', 'TenantDetails', 'Rentdetails',
  ],
  'ScheduleHP.PropertyDetails.Rentdetails': [
    'AnnualLetableValue', 'RentNotRealized', 'LocalTaxes', 'TotalUnrealizedAndTax', 'BalanceALV', 'AnnualOfPropOwned',
    'ThirtyPercentOfBalance', 'IntOnBorwCap', 'Section24B', 'TotalDeduct', 'ArrearsUnrealizedRentRcvd', 'IncomeOfHP',
  ],
  PartB_TI: [
    'Salaries', 'IncomeFromHP', 'CapGain', 'IncFromOS', 'TotalTI', 'CurrentYearLoss', 'BalanceAfterSetoffLosses',
    'BroughtFwdLossesSetoff', 'GrossTotalIncome', 'IncChargeTaxSplRate111A112', 'DeductionsUnderScheduleVIA',
    'TotalIncome', 'IncChargeableTaxSplRates', 'NetAgricultureIncomeOrOtherIncomeForRate', 'AggregateIncome',
    'LossesOfCurrentYearCarriedFwd', 'DeemedIncomeUs115JC',
  ],
  'PartB_TI.CapGain': ['ShortTerm', 'LongTerm', 'ShortTermLongTermTotal', 'CapGains30Per115BBH', 'TotalCapGains'],
  'PartB_TI.CapGain.ShortTerm': ['ShortTerm20Per', 'ShortTerm30Per', 'ShortTermAppRate', 'ShortTermSplRateDTAA', 'TotalShortTerm'],
  'PartB_TI.CapGain.LongTerm': ['LongTerm12_5Per', 'LongTermSplRateDTAA', 'TotalLongTerm'],
  'PartB_TI.IncFromOS': ['OtherSrcThanOwnRaceHorse', 'IncChargblSplRate', 'FromOwnRaceHorse', 'TotIncFromOS'],
  'ScheduleS.Section10_13A': [
    'Placeofwork', 'DtlsSalUsSec171', 'ActlHRARecv', 'ActlRentPaid', 'ActlRentPaid10Per', 'Sal40Or50Per',
    'EligbleExmpAllwncUs13A',
  ],
  ScheduleHP: ['PropertyDetails', 'PassThroghIncome', 'TotalIncomeChargeableUnHP'],
  PartB_TTI: [
    'TaxPayDeemedTotIncUs115JC', 'Surcharge', 'HealthEduCess', 'TotalTaxPayablDeemedTotInc', 'ComputationOfTaxLiability',
    'TaxPaid', 'Refund',
  ],
  'PartB_TTI.ComputationOfTaxLiability': [
    'TaxPayableOnTI', 'Rebate87A', 'TaxPayableOnRebate', 'Surcharge25ofSIBeforeMarginal', 'Surcharge25ofSI',
    'SurchargeOnAboveCroreBeforeMarginal', 'SurchargeOnAboveCrore', 'TotalSurcharge', 'EducationCess',
    'GrossTaxLiability', 'GrossTaxPay', 'GrossTaxPayable', 'CreditUS115JD', 'TaxPayAfterCreditUs115JD', 'TaxRelief',
    'NetTaxLiability', 'IntrstPay', 'AggregateTaxInterestLiability',
  ],
  'PartB_TTI.ComputationOfTaxLiability.TaxPayableOnTI': [
    'TaxAtNormalRatesOnAggrInc', 'TaxAtSpecialRates', 'RebateOnAgriInc', 'TaxPayableOnTotInc',
  ],
  'PartB_TTI.ComputationOfTaxLiability.GrossTaxPay': ['TaxInc17', 'TaxDeferred17', 'TaxDeferredPayableCY'],
  'PartB_TTI.ComputationOfTaxLiability.IntrstPay': [
    'IntrstPayUs234A', 'IntrstPayUs234B', 'IntrstPayUs234C', 'LateFilingFee234F', 'FeeFurnish234I', 'TotalIntrstPay',
  ],
  'PartB_TTI.TaxPaid': ['TaxesPaid', 'BalTaxPayable'],
  'ScheduleCGFor23.ShortTermCapGainFor23': [
    'SaleofLandBuild', 'EquityMFonSTT', 'NRISecur115AD', 'NRITransacSec48Dtl', 'SaleOnOtherAssets', 'UnutilizedCg',
    'NRICgDTAA', 'CapitalLossBuyBackShares',
  ],
  'ScheduleCGFor23.LongTermCapGain23': [
    'SaleofLandBuild', 'Proviso112Applicable', 'SaleOfEquityShareUs112A', 'NRIProvisoSec48', 'NRIOnSec112and115',
    'NRISaleOfEquityShareUs112A', 'NRISaleofForeignAsset', 'SaleofAssetNA', 'SaleofAssetNADtls', 'UnutilizedCg',
    'NRICgDTAA', 'CapitalLossBuyBackShares',
  ],
  ScheduleCGFor23: ['ShortTermCapGainFor23', 'LongTermCapGain23', 'DeducClaimInfo', 'CurrYrLosses', 'AccruOrRecOfCG'],
  Schedule112A: ['Schedule112ADtls'],
  ScheduleAMTC: [
    'TaxSection115JC', 'TaxOthProvisions', 'AmtTaxCreditAvailable', 'ScheduleAMTCDtls', 'CurrAssYr',
    'CurrYrAmtCreditFwd', 'CurrYrCreditCarryFwd', 'TotAMTGross', 'TotSetOffEys', 'TotBalBF', 'TotAmtCreditUtilisedCY',
    'TotBalAMTCreditCF', 'TaxSection115JD', 'AmtLiabilityAvailable',
  ],
  'ScheduleAMTC.ScheduleAMTCDtls': [
    'AssYr', 'Gross', 'AmtCreditSetOfEy', 'AmtCreditBalBroughtFwd', 'AmtCreditUtilized', 'BalAmtCreditCarryFwd',
  ],
  ScheduleFA: [
    'DetailsForiegnBank', 'DtlsForeignCustodialAcc', 'DtlsForeignEquityDebtInterest', 'DtlsForeignCashValueInsurance',
    'DetailsFinancialInterest', 'DetailsImmovableProperty', 'DetailsOthAssets', 'DetailsOfAccntsHvngSigningAuth',
    'DetailsOfTrustOutIndiaTrustee', 'DetailsOfOthSourcesIncOutsideIndia',
  ],
  ScheduleTR1: [
    'ScheduleTR', 'TotalTaxPaidOutsideIndia', 'TotalTaxReliefOutsideIndia', 'TaxReliefOutsideIndiaDTAA',
    'TaxReliefOutsideIndiaNotDTAA', 'TaxPaidOutsideIndFlg', 'AmtTaxRefunded', 'AssmtYrTaxRelief',
  ],
  Schedule5A2014: [
    'NameOfSpouse', 'PANOfSpouse', 'AadhaarOfSpouse', 'HPHeadIncome', 'CapGainHeadIncome', 'OtherSourcesHeadIncome',
    'TotalHeadIncome',
  ],
  Schedule80G: [
    'Don100Percent', 'Don50PercentNoApprReqd', 'Don100PercentApprReqd', 'Don50PercentApprReqd', 'TotalDonationsUs80G',
  ],
  ScheduleAMT: ['TotalIncItemPartBTI', 'DeductionClaimUndrAnySec', 'AdjustedUnderSec115JC', 'TaxPayableUnderSec115JC'],
  ScheduleAL: ['ImmovableDetails', 'MovableAsset', 'LiabilityInRelatAssets'],
  'ScheduleAL.MovableAsset': [
    'DepositsInBank', 'SharesAndSecurities', 'InsurancePolicies', 'LoansAndAdvancesGiven', 'CashInHand',
    'JewelleryBullionEtc', 'ArchCollDrawPaintSulpArt', 'VehiclYachtsBoatsAircrafts',
  ],
  ScheduleEI: [
    'InterestInc', 'GrossAgriRecpt', 'ExpIncAgri', 'UnabAgriLossPrev8', 'NetAgriIncOrOthrIncRule7', 'ExcNetAgriInc',
    'Others', 'OthersInc', 'IncNotChrgblToTax', 'IncNotChrgblAsPerDTAA', 'PassThrIncNotChrgblTax', 'TotalExemptInc',
  ],
  Schedule115AD: ['Schedule115ADDtls'],
  'ScheduleOS.IncOthThanOwnRaceHorse': [
    'GrossIncChrgblTaxAtAppRate', 'DividendGross', 'DividendOthThan22e', 'Dividend22e', 'Dividend22f', 'InterestGross',
    'IntrstFrmSavingBank', 'IntrstFrmTermDeposit', 'IntrstFrmIncmTaxRefund', 'IntrstSec10XIFirstProviso',
    'IntrstSec10XISecondProviso', 'IntrstSec10XIIFirstProviso', 'IntrstSec10XIISecondProviso', 'IntrstFrmOthers',
    'RentFromMachPlantBldgs', 'Tot562x', 'Aggrtvaluewithoutcons562x', 'Immovpropwithoutcons562x',
    'Immovpropinadeqcons562x', 'Anyotherpropwithoutcons562x', 'Anyotherpropinadeqcons562x', 'AnyOtherIncome',
    'FamilyPension', 'SumRecdPrYrBusTRU562xii', 'SumRecdPrYrLifIns562xiii', 'IncomeNotified89AOS',
    'IncomeNotifiedOther89AOS', 'IncomeNotifiedPrYr89AOS', 'Increliefus89AOS', 'OthersGross', 'OthersGrossDtls',
    'PTIOthersGrossDtls', 'OthersInc', 'IncChargeableSpecialRates', 'LtryPzzlChrgblUs115BB', 'IncChrgblUs115BBJ',
    'IncChrgblUs115BBE', 'CashCreditsUs68', 'UnExplndInvstmntsUs69', 'UnExplndMoneyUs69A', 'UnDsclsdInvstmntsUs69B',
    'UnExplndExpndtrUs69C', 'AmtBrwdRepaidOnHundiUs69D', 'PassThrIncOSChrgblSplRate', 'NatofPassThrghIncome',
    'IncChargblSplRateOS', 'Deductions', 'AmtNotDeductibleUs58', 'ProfitChargTaxUs59', 'BalanceNoRaceHorse',
    'TaxAccumulatedBalRecPF',
  ],
  'PartB_TTI.TaxPaid.TaxesPaid': ['AdvanceTax', 'TDS', 'TCS', 'SelfAssessmentTax', 'TotalTaxesPaid'],
  'Schedule115AD.Schedule115ADDtls': [
    'ShareOnOrBefore', 'ISINCode', 'ShareUnitName', 'NumSharesUnits', 'SalePricePerShareUnit', 'TotSaleValue',
    'CostAcqWithoutIndx', 'AcquisitionCost', 'LTCGBeforelowerB1B2', 'FairMktValuePerShareunit', 'TotFairMktValueCapAst',
    'ExpExclCnctTransfer', 'TotalDeductions', 'Balance',
  ],
  'Schedule112A.Schedule112ADtls': [
    'ShareOnOrBefore', 'ISINCode', 'ShareUnitName', 'NumSharesUnits', 'SalePricePerShareUnit', 'TotSaleValue',
    'CostAcqWithoutIndx', 'AcquisitionCost', 'LTCGBeforelowerB1B2', 'FairMktValuePerShareunit', 'TotFairMktValueCapAst',
    'ExpExclCnctTransfer', 'TotalDeductions', 'Balance',
  ],
};
const ordered = (path, members, first = order[path]) => {
  if (!first) return members;
  const rank = (m) => (first.includes(m.name) ? first.indexOf(m.name) : first.length);
  return [...members].sort((a, b) => rank(a) - rank(b));
};

// A record: its leaves as items, then its records under a group heading and
// its lists as tables (or, for records with a printed order, all in that
// order). `hooks` replace the printing of given paths.
function recordBody(path, members, expr, opts = {}) {
  const { skip = new Set(), hooks = {} } = opts;
  const out = [];
  let items = [];
  const flush = () => {
    if (items.length) out.push(itemRows(items));
    items = [];
  };
  const isLeaf = (m) => m.kind === 'Number' || m.kind === 'Text';
  const list = order[path] || opts.order?.[path]
    ? ordered(path, members, order[path] || opts.order[path])
    : [
        ...members.filter((m) => m.kind === 'Text' || (hooks[`${path}.${m.name}`] && !isLeaf(m))),
        ...members.filter((m) => m.kind === 'Number'),
        ...members.filter((m) => !isLeaf(m) && !hooks[`${path}.${m.name}`]),
      ];
  for (let k = 0; k < list.length; k++) {
    const m = list[k];
    const p = `${path}.${m.name}`;
    if (skip.has(p)) continue;
    const e = sub(expr, m.name);
    // Three or more records of the same amounts in a row (the heads of a
    // set-off schedule, the date ranges of breakups) print as one grid.
    const run = [];
    const shape = (x) => amountsOf(x)?.map(([rel]) => rel).join();
    for (let r = k; r < list.length; r++) {
      const x = list[r];
      if (skip.has(`${path}.${x.name}`) || hooks[`${path}.${x.name}`] || !amountsOf(x) || shape(x) !== shape(m)) break;
      run.push(x);
    }
    if (run.length >= 3) {
      flush();
      out.push(`<tr><td colspan="20">${grid(path, run, expr)}</td></tr>`);
      k += run.length - 1;
      continue;
    }
    if (hooks[p]) {
      const h = hooks[p](e, m, p);
      if (h.item) items.push(h.item);
      else if (h.html) {
        flush();
        out.push(h.html);
      }
      continue;
    }
    if (isLeaf(m)) {
      items.push(leafItem(p, m, e));
      continue;
    }
    flush();
    if (m.kind === 'Record') {
      out.push(row(text(labelOf(p), 20, 'alignmentBorder')));
      out.push(recordBody(p, m.members, e, opts));
    } else {
      out.push(`<tr><td colspan="20"><p>${labelOf(p)}</p>${listTable(p, m.members, e, opts)}</td></tr>`);
    }
  }
  flush();
  return out.join('');
}

// The amounts of a record as [relative path, member] pairs when it holds
// nothing but amounts and at most one text such as a date of filing
// (directly, or in its one record); otherwise null.
function amountsOf(m) {
  if (m.kind !== 'Record') return null;
  const inner = m.members.length === 1 && m.members[0].kind === 'Record' ? m.members[0] : null;
  const leaves = (inner ?? m).members;
  const texts = leaves.filter((x) => x.kind === 'Text').length;
  if (!leaves.length || texts > 1 || !leaves.every((x) => x.kind === 'Number' || x.kind === 'Text')) return null;
  if (texts === leaves.length) return null;
  return leaves.map((x) => [inner ? `${inner.name}.${x.name}` : x.name, x]);
}

const dateRanges = ['Upto15Of6', 'Upto15Of9', 'Up16Of9To15Of12', 'Up16Of12To15Of3', 'Up16Of3To31Of3'];

// Records of amounts as a grid: one row per record, one column per amount name.
function grid(path, records, expr) {
  const names = [];
  for (const r of records) for (const [rel] of amountsOf(r)) if (!names.includes(rel)) names.push(rel);
  // Date ranges run in the order of the year.
  const rank = (n) => dateRanges.indexOf(n.slice(n.lastIndexOf('.') + 1));
  names.sort((a, b) => rank(a) - rank(b));
  const head = `<tr><th></th>${names.map((n) => `<th>${labelOf(`${path}.${n}`)}</th>`).join('')}</tr>`;
  const rows = records.map((r) => {
    const have = new Map(amountsOf(r));
    const cells = names.map((n) => {
      if (!have.has(n)) return '<td></td>';
      const p = `${path}.${r.name}.${n}`;
      printed.add(p);
      const value = valueOf(p, have.get(n), `${sub(expr, r.name)}.${n}`);
      return `<td class="${value.startsWith('{{printAmount') ? 'integer' : 'TableText'}">${value}</td>`;
    });
    return `<tr><td class="TableText">${labelOf(`${path}.${r.name}`)}</td>${cells.join('')}</tr>`;
  });
  return `<table class="GridTable">${zero(names.length + 1)}${head}${rows.join('')}</table>`;
}

// Columns of a list: the element's leaves and those of its records.
// Descriptions come before amounts, as in the form's tables.
function columns(path, members, expr) {
  const cols = [];
  const nested = [];
  const texts = members.filter((m) => m.kind === 'Text');
  const rest = members.filter((m) => m.kind !== 'Text');
  for (const m of order[path] ? ordered(path, members) : [...texts, ...rest]) {
    const p = `${path}.${m.name}`;
    const e = sub(expr, m.name);
    if (m.kind === 'Number' || m.kind === 'Text') cols.push({ path: p, m, expr: e, head: labelOf(p) });
    else if (m.kind === 'Record') {
      const inner = columns(p, m.members, e);
      cols.push(...inner.cols);
      nested.push(...inner.nested);
    } else nested.push({ path: p, m, expr: e });
  }
  return { cols, nested };
}

// A list as a table: a header row, then one row per element with its running
// number; lists inside an element follow its row. A list of many members is
// printed as one block of items per element instead, unless asked as a table:
// then it takes the wide-table style (small type, columns as wide as their
// longest word), so that it fits the page without breaking words.
function listTable(path, members, expr, opts = {}) {
  const { filter = '', rowsAsBlocks = false, asTable = false } = opts.listOpts?.[path] ?? {};
  const v = nextVar();
  const { cols, nested } = columns(path, members, '.');
  if (!asTable && (rowsAsBlocks || cols.length > 12)) {
    const body = recordBody(path, members, '.', opts);
    return (
      `<table class="ElementBlock">${zero(20)}{{${v} := 0}}{{range ${expr}}}{{${v} = incr ${v}}}` +
      `${row(text(`${labelOf(path)} {{${v}}}`, 20, 'alignmentBorder'))}${body}{{end}}</table>`
    );
  }
  for (const c of cols) printed.add(c.path);
  const total = 1 + cols.length;
  const head = `<tr><th>Sl. No.</th>${cols.map((c) => `<th>${c.head}</th>`).join('')}</tr>`;
  const cells = cols
    .map((c) => {
      const value = valueOf(c.path, c.m, c.expr);
      const cls = c.m.kind === 'Number' && value.startsWith('{{printAmount') ? 'integer' : 'TableText';
      return `<td class="${cls}">${value}</td>`;
    })
    .join('');
  const inner = nested
    .map((n) => `<tr><td></td><td colspan="${total - 1}"><p>${labelOf(n.path)}</p>${listTable(n.path, n.m.members, n.expr, opts)}</td></tr>`)
    .join('');
  const [open, close] = filter ? [`{{if ${filter}}}`, '{{end}}'] : ['', ''];
  return (
    `<table class="TableA ${cols.length > 12 ? 'WideTable' : 'WrapHeads'}">${zero(total)}${head}{{${v} := 0}}{{range ${expr}}}${open}{{${v} = incr ${v}}}` +
    `<tr><td>{{${v}}}</td>${cells}</tr>${inner}${close}{{end}}</table>`
  );
}

// A whole section (or the named members of one) as a part's body.
function section(path, opts = {}) {
  const m = at(path);
  const expr = `.${path}`;
  if (opts.only) {
    const keep = new Set(opts.only.map((n) => `${path}.${n}`));
    const skip = new Set(m.members.map((x) => `${path}.${x.name}`).filter((p) => !keep.has(p)));
    return recordBody(path, m.members, expr, {
      ...opts,
      skip: new Set([...skip, ...(opts.skip ?? [])]),
      order: { ...opts.order, [path]: opts.only },
    });
  }
  return recordBody(path, m.members, expr, opts);
}

// A part: its heading (one title, or a title and a subtitle) over its table.
const block = (title, cls, body) => {
  const titles = Array.isArray(title) ? title : [title];
  const head = heading(titles[0], cls) + titles.slice(1).map((t) => `<div class="heading ${cls}">${t}</div>`).join('');
  return `<div class="${cls}Block">${head}${table(body)}</div>`;
};
const ifItem = (label, value, span = 5, cls = '') => ({ label, value, span, cls });

// ---- the layout table: the parts of the printed form, in order --------------
const FS = 'PartA_GEN1.FilingStatus';
const PI = 'PartA_GEN1.PersonalInfo';
const mark = (...paths) => paths.forEach((p) => printed.add(p));

const secondaryMobile = (e) =>
  `{{if and (ne (printNumber ${e}.CountryCodeMobileNoSec) "") (ne (printNumber ${e}.MobileNoSec) "")}}+${num(`${e}.CountryCodeMobileNoSec`)} ${num(`${e}.MobileNoSec`)}{{end}}`;

const personalInfoHooks = {
  [`${PI}.Address.CountryCodeMobileNoSec`]: () => ({ item: null, html: '' }),
  [`${PI}.Address.MobileNoSec`]: (e) => {
    mark(`${PI}.Address.CountryCodeMobileNoSec`, `${PI}.Address.MobileNoSec`);
    return { item: ifItem('Mobile No. 2', secondaryMobile(`.${PI}.Address`)) };
  },
  [`${PI}.Address.CountryCodeMobile`]: () => ({ item: null, html: '' }),
  [`${PI}.Address.MobileNo`]: (e) => {
    mark(`${PI}.Address.CountryCodeMobile`, `${PI}.Address.MobileNo`);
    return { item: ifItem('Mobile No. 1', `+${num(`.${PI}.Address.CountryCodeMobile`)} ${num(e)}`) };
  },
};

// Section of filing: the filed-type check boxes. A section outside the normal
// ones (or none) counts as filed in response to a notice.
const filedUnder = () => {
  mark(`${FS}.ReturnFileSec`);
  const v = `.${FS}.ReturnFileSec`;
  return row(
    `<td colspan="10" class="CheckBoxInput"><p>(A-a) Filed u/s (Tick)[Please see instruction]{{$filed := "NOTICE"}}` +
      `{{$sec := printAmount ${v}}}{{if or (eq $sec "11") (eq $sec "12") (eq $sec "17") (eq $sec "20")}}{{$filed = "NORMAL"}}{{end}}<br>` +
      `<input type="checkbox" {{comp $filed "NORMAL"}}> (a1i) Filed u/s &nbsp; ` +
      `<input type="checkbox" {{comp $filed "NOTICE"}}> (a1ii) Filed in response to notice u/s</p></td>`,
    cell('Section', en(`${FS}.ReturnFileSec`, v), 10),
  );
};

const representativeHooks = {
  [`${FS}.AssesseeRep`]: (e) => {
    mark(...['RepName', 'RepEmailID', 'RepMobileNo', 'CountryCodeRepMobileNo'].map((n) => `${FS}.AssesseeRep.${n}`));
    return {
      html:
        row(text(labelOf(`${FS}.AssesseeRep`), 20, 'alignmentBorder')) +
        row(
          cell(labelOf(`${FS}.AssesseeRep.RepName`), bare(`${e}.RepName`), 7),
          cell(labelOf(`${FS}.AssesseeRep.RepEmailID`), num(`${e}.RepEmailID`), 7),
          cell(
            'Mobile No. of the Representative',
            `{{if and (ne (printNumber ${e}.CountryCodeRepMobileNo) "") (ne (printNumber ${e}.RepMobileNo) "")}}+${num(`${e}.CountryCodeRepMobileNo`)} ${num(`${e}.RepMobileNo`)}{{end}}`,
            6,
          ),
        ),
    };
  },
};

const clauseIvHook = {
  [`${FS}.Clauseiv7provisio139iDtls`]: (e, m, p) => ({
    html: `{{if eq .${FS}.Clauseiv7provisio139i "Y"}}<tr><td colspan="20">${listTable(p, m.members, e)}</td></tr>{{end}}`,
  }),
};

const parts = [];
const add = (title, cls, body) => parts.push(block(title, cls, body));
// Parts that print one whole section: [title, class, section, options].
const sections = (rows) => rows.forEach(([title, cls, path, opts]) => add(title, cls, section(path, opts)));

// 1 page header
mark('Form_ITR2.AssessmentYear');
parts.push(
  `<div class="FormHeader">${table(
    row(
      `<td colspan="4"><p class="FormDetails">FORM</p><p class="FormDetails">ITR-2</p></td>`,
      `<td colspan="12"><p class="FormDetails">INDIAN INCOME TAX RETURN</p><p class="FormDetails">[For Individuals and HUFs not having income from profits and gains of business or profession]</p><p class="FormDetails">(Please see Rule 12 of the Income-tax Rules, 1962) (Please refer instructions)</p></td>`,
      `<td colspan="4"><p class="FormDetails">Assessment Year</p><p class="FormDetails">{{.Form_ITR2.AssessmentYear}}-27</p></td>`,
    ),
  )}</div>`,
);

// 2 personal information and the first filing-status items
add(
  ['Part A-GENERAL', 'Personal Information'],
  'PartAGen',
  section(PI, { hooks: personalInfoHooks }) +
    row(text('Filing Status', 20, 'alignmentBorder')) +
    filedUnder() +
    section(FS, {
      only: [
        'ItrFilingDueDate', 'OptOutNewTaxRegime', 'ReceiptNo', 'OrigRetFiledDate', 'NoticeNo', 'NoticeDate',
        'SeventhProvisio139', 'DepAmtAggAmtExcd1CrPrYrFlg', 'AmtSeventhProvisio139i', 'IncrExpAggAmt2LkTrvFrgnCntryFlg',
        'AmtSeventhProvisio139ii', 'IncrExpAggAmt1LkElctrctyPrYrFlg', 'AmtSeventhProvisio139iii', 'Clauseiv7provisio139i',
        'Clauseiv7provisio139iDtls', 'ResidentialStatus', 'ConditionsResStatus',
      ],
      hooks: clauseIvHook,
    }),
);

// 3 the rest of the filing status
add(
  '(i) Please specify the jurisdiction(s) of residence during the previous year -',
  'PartAGen',
  section(FS, {
    only: [
      'JurisdictionResPrevYr', 'TotalPrStayIndiaPrevYr', 'TotalPrStayIndia4PrecYr', 'BenefitUs115HFlg', 'FiiFpiFlag',
      'SebiRegnNo', 'LEIDtls', 'PortugeseCC5A', 'AsseseeRepFlg', 'AssesseeRep', 'CompDirectorPrvYrFlg',
      'CompDirectorPrvYr', 'HeldUnlistedEqShrPrYrFlg', 'HeldUnlistedEqShrPrYr',
    ],
    hooks: representativeHooks,
  }),
);

// 4 salary: under the new regime the travel and house-rent allowances are left out.
const newRegime = `(eq $.PartA_GEN1.FilingStatus.OptOutNewTaxRegime "N")`;
add(
  'Schedule Salary - Details of Income from Salary',
  'ScheduleS',
  section('ScheduleS', {
    skip: new Set(['ScheduleS.Section10_13A']),
    listOpts: {
      'ScheduleS.AllwncExemptUs10.AllwncExemptUs10Dtls': {
        filter: `not (and ${newRegime} (or (eq .SalNatureDesc "10(5)") (eq .SalNatureDesc "10(13A)")))`,
      },
    },
  }),
);

// 5 house rent allowance: shown when an allowance u/s 10(13A) is claimed under the old regime.
parts.push(
  `{{$hra := false}}{{range .ScheduleS.AllwncExemptUs10.AllwncExemptUs10Dtls}}{{if eq .SalNatureDesc "10(13A)"}}{{$hra = true}}{{end}}{{end}}` +
    `{{if and $hra (not ${newRegime.replace('$.', '.')})}}` +
    block('Section 10(13A) House rent allowance(HRA)', 'ScheduleS', section('ScheduleS.Section10_13A')) +
    '{{end}}',
);

// 6 house property: the owner "Others" is named in its place.
const HP = 'ScheduleHP.PropertyDetails';
add(
  'Schedule HP - Details of Income from House Property (Please Refer Instructions)',
  'ScheduleHP',
  section('ScheduleHP', {
    listOpts: { [HP]: { rowsAsBlocks: true } },
    hooks: {
      [`${HP}.HPSNo`]: (e) => {
        mark(`${HP}.HPSNo`);
        return { html: `{{$hp := ${e}}}` };
      },
      [`${HP}.PropertyOwnerOther`]: () => ({ html: '' }),
      [`${HP}.PropertyOwner`]: (e) => {
        mark(`${HP}.PropertyOwner`, `${HP}.PropertyOwnerOther`);
        return {
          item: ifItem(
            'Owner of the property {{$hp}}',
            `{{if eq ${e} "OT"}}${num(`${e}Other`)}{{else}}${en(`${HP}.PropertyOwner`, e)}{{end}}`,
          ),
        };
      },
    },
  }),
);

sections([
  ['Schedule CG Capital Gains', 'ScheduleCG', 'ScheduleCGFor23'],
  ['Schedule VDA - Income from transfer of Virtual Digital Assets (Note: Details of every transaction are to be filled, wherein every ‘transfer’ is a transaction)', 'ScheduleVDA', 'ScheduleVDA'],
  ['Schedule 112A From sale of equity share in a company or unit of equity oriented fund or unit of a business trust on which STT is paid under section 112A', 'Schedule112A', 'Schedule112A', { listOpts: { 'Schedule112A.Schedule112ADtls': { asTable: true } } }],
  ['Schedule 115AD(1)(iii) proviso - For NON-RESIDENTS - From sale of equity share in a company or unit of equity oriented fund or unit of a business trust on which STT is paid under section 112A rws 115AD(1)(b)(iii) proviso', 'Schedule115AD', 'Schedule115AD', { listOpts: { 'Schedule115AD.Schedule115ADDtls': { asTable: true } } }],
]);
const OS89A = ['ScheduleOS.IncOthThanOwnRaceHorse.IncomeNotified89ATypeOS'];
const osLater = [
  'IncChargeable', 'TotOthSrcNoRaceHorse', 'NOT89A', 'IncFromOwnHorse', 'IncFrmLottery', 'IncFrmOnGames', 'DividendDTAA',
  'DividendIncUs115A1aA', 'DividendIncUs115A1ai', 'DividendIncUs115AC', 'DividendIncUs115ACA', 'DividendIncUs115AD1i',
  'DividendIncUs115BBDA', 'DividendIncUs115BBDAaiii',
];
sections([
  ['Schedule OS Income from Other Sources', 'ScheduleOS', 'ScheduleOS', { skip: new Set([...OS89A, ...osLater.map((n) => `ScheduleOS.${n}`)]) }],
]);
{
  const m = at(OS89A[0]);
  add(
    'Income from retirement benefit account maintained in a notified country u/s 89A',
    'ScheduleOS',
    `<tr><td colspan="20">${listTable(OS89A[0], m.members, `.${OS89A[0]}`)}</td></tr>` +
      section('ScheduleOS', { only: osLater }),
  );
}

sections([
  ['Schedule CYLA Details of Income after Set off of Current Year Losses', 'ScheduleCYLA', 'ScheduleCYLA'],
  ['Schedule BFLA Details of Income after Set off of Brought Forward Losses of earlier years', 'ScheduleBFLA', 'ScheduleBFLA'],
  ['Schedule CFL Details of Losses to be carried forward to future years', 'ScheduleCFL', 'ScheduleCFL'],
]);
// 16 Chapter VI-A: claimed and allowed side by side.
{
  const U = 'ScheduleVIA.UsrDeductUndChapVIA';
  const D = 'ScheduleVIA.DeductUndChapVIA';
  const uMembers = at(U).members;
  const ack = { Section80GG: 'Form10BAAckNum', Section80QQB: 'Form10CCDAckNum', Section80RRB: 'Form10CCEAckNum' };
  const ackLabel = { Form10BAAckNum: 'Form 10BA', Form10CCDAckNum: 'Form 10CCD', Form10CCEAckNum: 'Form 10CCE' };
  const rows = [
    `<tr><th colspan="12">Deduction</th><th colspan="4">System calculated / claimed</th><th colspan="4">Allowed</th></tr>`,
  ];
  for (const m of uMembers.filter((x) => x.kind === 'Number')) {
    const label = labelOf(`${U}.${m.name}`);
    mark(`${U}.${m.name}`, `${D}.${m.name}`);
    let labelCell = `<td colspan="12"><p>${label}</p></td>`;
    if (m.name === 'Section80DDB') {
      mark(`${U}.Section80DDBUsrType`, `${U}.NameOfSpecDisease80DDB`);
      labelCell =
        `{{if eq .${U}.Section80DDBUsrType ""}}<td colspan="12"><p>${label}</p></td>{{else}}` +
        `<td colspan="4"><p>${label}</p></td><td colspan="4"><p>${en(`${U}.Section80DDBUsrType`, `.${U}.Section80DDBUsrType`)}</p></td>` +
        `<td colspan="4"><p>${en(`${U}.NameOfSpecDisease80DDB`, `.${U}.NameOfSpecDisease80DDB`)}</p></td>{{end}}`;
    } else if (ack[m.name]) {
      const a = ack[m.name];
      mark(`${U}.${a}`);
      labelCell =
        `{{if ne (printNumber .${U}.${m.name}) ""}}<td colspan="12"><p>${label} (Acknowledgement number of ${ackLabel[a]}: ${num(`.${U}.${a}`)})</p></td>` +
        `{{else}}<td colspan="12"><p>${label}</p></td>{{end}}`;
    }
    rows.push(
      `<tr>${labelCell}<td colspan="4" class="integer"><b>${amt(`.${U}.${m.name}`)}</b></td>` +
        `<td colspan="4" class="integer"><b>${amt(`.${D}.${m.name}`)}</b></td></tr>`,
    );
  }
  add('Schedule VI-A Deductions under Chapter VI-A', 'ScheduleVIA', rows.join(''));
}

sections([
  ['Schedule 80G Details of donation entitled for deduction under section 80G', 'Schedule80G', 'Schedule80G'],
  ['Schedule 80GGA Details of donations for scientific research or rural development', 'Schedule80GGA', 'Schedule80GGA'],
  ['Schedule 80GGC Details of contribution made to political parties', 'Schedule80GGC', 'Schedule80GGC'],
  ['Schedule AMT - Computation of Alternate Minimum Tax payable under section 115JD', 'ScheduleAMT', 'ScheduleAMT'],
  ['Schedule AMTC - Computation of tax credit under section 115JC', 'ScheduleAMTC', 'ScheduleAMTC'],
  ['Schedule SPI - Income of specified persons (spouse, minor child etc.) included in income of the assessee as per section 64', 'ScheduleSPI', 'ScheduleSPI'],
  ['Schedule SI - INCOME CHARGEABLE TO TAX AT SPECIAL RATES (PLEASE SEE INSTRUCTIONS NO. 9 FOR RATE OF TAX)', 'ScheduleSI', 'ScheduleSI'],
  ['Schedule EI - Details of Exempt Income (Income not to be included in Total Income or not chargeable to tax)', 'ScheduleEI', 'ScheduleEI'],
  ['Schedule PTI - Pass Through Income details from business trust or investment fund as per section 115U, 115UA, 115UB', 'SchedulePTI', 'SchedulePTI'],
  ['Schedule FSI - Details of income from outside india and tax relief (Available in case of resident)', 'ScheduleFSI', 'ScheduleFSI'],
  ['Schedule TR - SUMMARY OF TAX RELIEF CLAIMED FOR TAXES PAID OUTSIDE INDIA (AVAILABLE ONLY IN CASE OF RESIDENT)', 'ScheduleTR', 'ScheduleTR1'],
  ['Schedule FA - Details of Foreign Assets and Income from any source outside India', 'ScheduleFA', 'ScheduleFA'],
  ['Schedule 5A - Information regarding apportionment of income between spouses governed by Portuguese Civil Code', 'Schedule5A', 'Schedule5A2014'],
  ['Schedule AL Assets and Liabilities at the end of the year (other than those included in Part A- BS) (applicable in a case where total income exceeds 1 Crore)', 'ScheduleAL', 'ScheduleAL'],
  ['Schedule : Tax deferred on ESOP', 'ScheduleESOP', 'ScheduleESOP'],
  ['Part B – TI Computation of total income', 'PartBTI', 'PartB_TI'],
]);
// 33 tax liability; item 19 (assets outside India) only for a resident.
mark('PartB_TTI.AssetOutIndiaFlag');
add(
  'PartB-TTI - Computation of tax liability on total income',
  'PartBTTI',
  section('PartB_TTI', { skip: new Set(['PartB_TTI.AssetOutIndiaFlag']) }) +
    `{{if eq .PartA_GEN1.FilingStatus.ResidentialStatus "RES"}}` +
    row(
      cell(
        '19 Do you at any time during the previous year,- (i) hold, as beneficial owner, beneficiary or otherwise, any asset (including financial interest in any entity) located outside India; or (ii) have signing authority in any account located outside India; or (iii) have income from any source outside India?',
        en('PartB_TTI.AssetOutIndiaFlag', '.PartB_TTI.AssetOutIndiaFlag'),
        20,
      ),
    ) +
    '{{end}}',
);

sections([
  ['TAX PAYMENTS', 'ScheduleIT', 'ScheduleIT'],
  ['SCHEDULE TDS1 - 20B Details of Tax Deducted at Source from SALARY [As per FORM 16 issued by Employer(s)]', 'ScheduleTDS1', 'ScheduleTDS1'],
  ['Schedule TDS2 - 20C(1) Details of Tax Deducted at Source (TDS) on Income [As per FORM 16A issued or Form 16B/ 16C/16E furnished by Deductor(s)]', 'ScheduleTDS2', 'ScheduleTDS2'],
  ['Schedule TDS3 - 16C(2) Details of Tax Deducted at Source (TDS) on Income [As per Form 16B/16C furnished by Deductor(s)]', 'ScheduleTDS3', 'ScheduleTDS3'],
  ['Schedule TCS - Details of Tax Collected at Source [As per form 27D issued by the Collector(s)]', 'ScheduleTCS', 'ScheduleTCS'],
  ['Section 80C - Deduction in respect of life insurance premia, deferred annuity, contributions to provident fund etc. under section 80C', 'Schedule80C', 'Schedule80C'],
]);
// 40, 41 pension contributions, and the PRAN table when one is claimed.
{
  const U = 'ScheduleVIA.UsrDeductUndChapVIA';
  const cc = at(`${U}.PensionContribution80CCC`);
  add(
    '80CCC - Payment in respect of Pension Fund',
    'Schedule80CCC',
    `<tr><td colspan="20">${listTable(`${U}.PensionContribution80CCC`, cc.members, `.${U}.PensionContribution80CCC`)}</td></tr>` +
      row(text('Total', 16), `<td colspan="4" class="integer"><b>${amt(`.${U}.Section80CCC`)}</b></td>`),
  );
  const pran = at(`${U}.PRANDtls`);
  parts.push(
    `<div class="Schedule80CCDBlock">${heading('80CCD(1) - CONTRIBUTION TO PENSION SCHEME OF CENTRAL GOVERNMENT', 'Schedule80CCD')}` +
      table(row(text('Amount', 16), `<td colspan="4" class="integer"><b>${amt(`.${U}.Section80CCDEmployeeOrSE`)}</b></td>`)) +
      heading('80CCD(1B) - Contribution to pension scheme of Central Government', 'Schedule80CCD') +
      table(
        row(text('Amount', 16), `<td colspan="4" class="integer"><b>${amt(`.${U}.Section80CCD1B`)}</b></td>`) +
          `{{if or (ne (printNumber .${U}.Section80CCDEmployeeOrSE) "") (ne (printNumber .${U}.Section80CCD1B) "")}}` +
          `<tr><td colspan="20"><p>${labelOf(`${U}.PRANDtls`)}</p>${listTable(`${U}.PRANDtls`, pran.members, `.${U}.PRANDtls`)}</td></tr>{{end}}`,
      ) +
      '</div>',
  );
}

sections([
  ['Schedule 80D', 'Schedule80D', 'Schedule80D'],
  ['Section 80E - Interest on loan taken for higher education', 'Schedule80E', 'Schedule80E'],
  ['Section 80EE - Interest on loan taken for residential house property', 'Schedule80EE', 'Schedule80EE'],
  ['Section 80EEA - Deduction in respect of interest on loan taken for certain house property', 'Schedule80EEA', 'Schedule80EEA'],
  ['Schedule 80EEB - Deduction in respect of interest Paid on purchase of electric vehicle', 'Schedule80EEB', 'Schedule80EEB'],
  ['Schedule 80U - Details of deduction in case of a person with disability', 'Schedule80U', 'Schedule80U'],
  ['Section 80DD - Details of deduction in respect of maintenance including medical treatment of a dependent who is a person with disability', 'Schedule80DD', 'Schedule80DD'],
]);
// 49 verification
mark(
  'Verification.Declaration.AssesseeVerName', 'Verification.Declaration.FatherName', 'Verification.Declaration.AssesseeVerPAN',
  'Verification.Capacity', 'Verification.Date', 'Verification.Place',
  'TaxReturnPreparer.IdentificationNoOfTRP', 'TaxReturnPreparer.NameOfTRP', 'TaxReturnPreparer.ReImbFrmGov',
);
add(
  'VERIFICATION',
  'Verification',
  [
    row(
      text(
        'I, <b>{{.Verification.Declaration.AssesseeVerName}}</b> son/ daughter of <b>{{.Verification.Declaration.FatherName}}</b> solemnly declare that to the best of my knowledge and belief, the information given in the return and the schedules thereto is correct and complete and is in accordance with the provisions of the Income-tax Act, 1961. I further declare that I am making this return in my capacity as <b>' +
          en('Verification.Capacity', '.Verification.Capacity') +
          '</b> and I am also competent to make this return and verify it. I am holding permanent account number <b>{{.Verification.Declaration.AssesseeVerPAN}}</b> (if allotted). I further declare that the critical assumptions specified in the agreement have been satisfied and all the terms and conditions of the agreement have been complied with (applicable in a case where return is furnished under section 92CD).',
        20,
      ),
    ),
    row(
      cell('Date', '{{printDateOfFiling .Verification.Date}}', 7),
      cell('Place', '{{.Verification.Place}}', 7),
      cell('Sign Here:', '', 6),
    ),
    row(text('If the return has been prepared by a Tax Return Preparer (TRP) give further details below:', 20, 'alignmentBorder')),
    row(
      cell('Identification No. of TRP', '{{.TaxReturnPreparer.IdentificationNoOfTRP}}', 5),
      cell('Name of TRP', '{{.TaxReturnPreparer.NameOfTRP}}', 5),
      cell('Counter Signature of TRP', '', 5),
      money('Amount to be reimbursed by the Government', amt('.TaxReturnPreparer.ReImbFrmGov'), 5),
    ),
    row(
      text(
        'Note: The date of submission of the return is the system date of the portal, shown in the acknowledgement. The date of verification is the date on which the return is e-verified on the portal, or the date on which the signed verification form is received at the processing centre.',
        20,
      ),
    ),
  ].join(''),
);

// ---- every member printed -------------------------------------------------------
const missing = [];
(function check(members, path) {
  for (const m of members) {
    const p = path ? `${path}.${m.name}` : m.name;
    if (p === 'CreationInfo' || (p.startsWith('Form_ITR2.') && p !== 'Form_ITR2.AssessmentYear')) continue;
    if (m.members) check(m.members, p);
    else if (!printed.has(p)) missing.push(p);
  }
})(form, '');
if (missing.length) {
  console.error(`not printed:\n  ${missing.join('\n  ')}`);
  process.exit(1);
}

const html = page(parts);
writeFileSync(out, html);
console.log(`wrote ${out} (${(html.match(/\{\{/g) || []).length} actions)`);
