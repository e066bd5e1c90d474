// Schedule BP's lines that are signed sums of other fields, as data: each
// entry is a line, what it adds and what it takes off. The rules and the
// declared reads are both made from this list.
import { DEEMED_SECTIONS } from '../../definition/sections/schedule-bp';

export const BP = 'ITR3ScheduleBP';
export const A = `${BP}.BusinessIncOthThanSpec`;
const PL = 'PARTA_PL';
const OI = 'PARTA_OI';
const INC = `${A}.IncRecCredPLOthHeadDtls`;
const EXP = `${A}.ExpDebToPLOthHeadDtls`;
const DEEMED = `${A}.DeemedProfitBusUs`;

export const L = {
  l1: `${A}.ProfBfrTaxPL`,
  l2a: `${A}.NetPLFromSpecBus`,
  l2b: `${A}.NetPLFromSpecifiedBus`,
  salary3a: `${INC}.Salary`,
  dividend3d: `${INC}.Dividend`,
  salary7a: `${EXP}.Salary`,
  l4a: `${A}.PLUs44sChapXIIG`,
  rows4b: `${A}.ProfitFrmActCvrd`,
  l4b: `${A}.TotalProfitFrmActCvrd`,
  dividendName5c: `${A}.IncCredPL.OtherExmptIncDtl.OperatingDividendName`,
  dividend5c: `${A}.IncCredPL.OtherExmptIncDtl.OperatingDividendAmt`,
  rows5c: `${A}.IncCredPL.OtherExmptIncDtl.OtherExmptIncDtls`,
  l5c: `${A}.IncCredPL.OthExempInc`,
  l5d: `${A}.IncCredPL.TotExempIncPL`,
  l12ii: `${A}.DepreciationAllowITAct32.DepreciationAllowUs32_1_i`,
  l24e: `${A}.AnyOthIncNotInclInOthers`,
  l28: `${A}.DebPLUs35ExcessAmt`,
  deemed: DEEMED,
  l35viii: `${DEEMED}.TotDeemedProfitBusUs`,
  l37g: `${A}.NetPLBusOthThanSpec7A7B7C`,
  l38: `${A}.BalIncDeemedFrmAgri`,
  l39: `${BP}.SpecBusinessInc.NetPLFrmSpecBus`,
  l42: `${BP}.SpecBusinessInc.AdjustedPLFrmSpecuBus`,
  l43: `${BP}.SpecifiedBusinessInc.NetPLFrmSpecifiedBus`,
  l47: `${BP}.SpecifiedBusinessInc.DeductionUs35AD`,
  l48: `${BP}.SpecifiedBusinessInc.PLFrmSpecifiedBus`,
  rows49: `${BP}.SpecifiedBusinessInc.DedUs35ADSubSec5Dtls`,
  clause49: `${BP}.SpecifiedBusinessInc.DedUs35ADSubSec5Dtls.DedUs35ADSubSec5`,
  D: `${BP}.IncChrgUnHdProftGain`,
  E: `${BP}.BusSetoffCurrYr`,
} as const;

/** The sources outside the schedule. */
export const SRC = {
  plDividends: `${PL}.CreditsToPL.OthIncome.Dividends`,
  specActivity: `${PL}.NetIncomeFrmSpecActivity`,
  intraday: 'TradingAccount.IncomeIntradayTrd',
  nonResidentRows: `${PL}.NonResidentPLDetails`,
  status: 'PartA_GEN1.PersonalInfo.Status',
  businessRows: 'PartA_GEN2.NatOfBus.NatureOfBusiness',
  exemptTotal: 'ScheduleEI.TotalExemptInc',
  incomeFromBusiness: 'PartA_GEN1.FilingStatus.IncFrmBusOrProf',
} as const;

export const RULE_ROWS_4B = ['ProfitFrmActCvrdUndrRule7', 'ProfitFrmActCvrdUndrRule7A', 'ProfitFrmActCvrdUndrRule7B1', 'ProfitFrmActCvrdUndrRule7B1A', 'ProfitFrmActCvrdUndrRule8'];
export const RULE_LINES_37 = ['ChrgblIncUndrRule7', 'DeemedChrgblIncUndrRule7A', 'DeemedChrgblIncUndrRule7B1', 'DeemedChrgblIncUndrRule7B1A', 'DeemedChrgblIncUndrRule8'].map((n) => `${A}.${n}`);

export interface SumLine {
  id: string;
  plus: readonly string[];
  minus?: readonly string[];
}

const a = (...names: string[]) => names.map((n) => `${A}.${n}`);
const inc = (...names: string[]) => names.map((n) => `${INC}.${n}`);
const exp = (...names: string[]) => names.map((n) => `${EXP}.${n}`);
const DEP32 = `${A}.DepreciationAllowITAct32`;

export const SUM_LINES: readonly SumLine[] = [
  { id: L.l1, plus: [`${PL}.DebitsToPL.PBT`, `${PL}.PersumptiveInc44AD.TotPersumptiveInc44AD`, `${PL}.PersumptiveInc44ADA.TotPersumptiveInc44ADA`,
    `${PL}.TotalPrsumptvIncUs44E`, `${PL}.NoBooksOfAccPL.TotBusinessProfession`, SRC.specActivity, `${PL}.NonResidentPL.NetProfit`] },
  { id: `${INC}.OtherSources`, plus: inc('Dividend', 'OtherThanDividend') },
  { id: `${INC}.P115BBH`, plus: ['ScheduleVDA.TotIncBusiness'] },
  ...DEEMED_SECTIONS.map((s) => ({ id: `${A}.ProfitLossInclRefrdSec.ProfitLossUs${s}`, plus: [`${DEEMED}.Section${s}`] })),
  { id: L.l4a, plus: DEEMED_SECTIONS.map((s) => `${A}.ProfitLossInclRefrdSec.ProfitLossUs${s}`) },
  { id: L.l4b, plus: RULE_ROWS_4B.map((r) => `${L.rows4b}.${r}`) },
  { id: L.l5d, plus: [`${A}.IncCredPL.FirmShareInc`, `${A}.IncCredPL.AOPBOISharInc`, L.l5c] },
  { id: `${A}.BalancePLOthThanSpecBus`, plus: [L.l1], minus: [L.l2a, L.l2b, ...inc('Salary', 'HouseProperty', 'CapitalGains', 'OtherSources', 'Us115BBF', 'Us115BBG', 'P115BBH'),
    L.l4a, L.l4b, L.l5d, `${A}.IncCredPLNotChargable`] },
  { id: `${A}.ExpDebToPLExemptIncDisAllwUs14A`, plus: [`${OI}.AmountOfExpDisAllwUs14A`] },
  { id: `${A}.TotExpDebPL`, plus: [...exp('Salary', 'HouseProperty', 'CapitalGains', 'OtherSources', 'Us115BBF', 'Us115BBG', 'P115BBH'),
    ...a('ExpDebToPLExemptInc', 'ExpDebToPLExemptIncDisAllwUs14A')] },
  { id: `${A}.AdjustedPLOthThanSpecBus`, plus: a('TotExpDebPL', 'BalancePLOthThanSpecBus') },
  { id: `${A}.DepreciationDebPLCosAct`, plus: [`${PL}.DebitsToPL.DepreciationAmort`, 'ManufacturingAccount.OpeningInventory.DeprctnOfFactoryMachinery'] },
  { id: `${DEP32}.DepreciationAllowUs32_1_ii`, plus: ['ScheduleDEP.SummaryFromDeprSch.TotalDepreciation'] },
  { id: `${DEP32}.TotDeprAllowITAct`, plus: [L.l12ii, `${DEP32}.DepreciationAllowUs32_1_ii`] },
  { id: `${A}.AdjustPLAfterDeprOthSpecInc`, plus: a('AdjustedPLOthThanSpecBus', 'DepreciationDebPLCosAct'), minus: [`${DEP32}.TotDeprAllowITAct`] },
  { id: `${A}.AmtDebPLDisallowUs36`, plus: [`${OI}.AmtDisallUs36.TotAmtDisallUs36`] },
  { id: `${A}.AmtDebPLDisallowUs37`, plus: [`${OI}.AmtDisallUs37.TotAmtDisallUs37`] },
  { id: `${A}.AmtDebPLDisallowUs40`, plus: [`${OI}.AmtDisallUs40.TotAmtDisallUs40`] },
  { id: `${A}.AmtDebPLDisallowUs40A`, plus: [`${OI}.AmtDisallUs40A.TotAmtDisallUs40A`] },
  { id: `${A}.AmtDebPLDisallowUs43B`, plus: [`${OI}.AmtDisall43B.AmtUs43B.TotAmtUs43b`] },
  { id: `${A}.InterestDisAllowUs23SMEAct`, plus: [`${OI}.InterestDisAllowUs23SMEAct`] },
  { id: `${A}.DeemIncUs3380HHD80IA`, plus: a('DeemIncUs32AD', 'DeemIncUs33AB', 'DeemIncUs33ABA', 'DeemIncUs35ABA', 'DeemIncUs35ABB', 'DeemIncUs40A3A', 'DeemIncUs72A', 'DeemIncUs80HHD', 'DeemIncUs80IA') },
  { id: `${A}.AnyOthIncNotInclInExpDisallowPL`, plus: a('AnyOthIncNotInclInSalary', 'AnyOthIncNotInclInBonus', 'AnyOthIncNotInclInCommission', 'AnyOthIncNotInclInInterest', 'AnyOthIncNotInclInOthers') },
  { id: `${A}.IncProfDecLossAccICDSAdj`, plus: [`${OI}.ProfDeviatDueAcctMeth`, `${OI}.MethodOfValClgStk.EffectOnPL`] },
  { id: `${A}.TotAfterAddToPLDeprOthSpecInc`, plus: a('AmtDebPLDisallowUs36', 'AmtDebPLDisallowUs37', 'AmtDebPLDisallowUs40', 'AmtDebPLDisallowUs40A', 'AmtDebPLDisallowUs43B',
    'InterestDisAllowUs23SMEAct', 'DeemIncUs41', 'DeemIncUs3380HHD80IA', 'DeemIncUs43CA', 'OthItemDisallowUs28To44DA', 'AnyOthIncNotInclInExpDisallowPL', 'IncProfDecLossAccICDSAdj') },
  { id: L.l28, plus: ['ScheduleESR.DeductionUs35.TotUs35.DeductUs35.ExcessAmtOverDebPL'] },
  { id: `${A}.AmtDisallUs40NowAllow`, plus: [`${OI}.AmtDisallUs40.AmtDisallUs40PyNowAll`] },
  { id: `${A}.AmtDisallUs43BNowAllow`, plus: [`${OI}.AmtDisallUs43BPyNowAll.AmtUs43B.TotAmtUs43b`] },
  { id: `${A}.DecProfIncLossAccICDSAdj`, plus: [`${OI}.DecProOrIncLossUs145_2`, `${OI}.MethodOfValClgStk.DecProOrIncLossUs145_A`] },
  { id: `${A}.TotDeductionAmts`, plus: a('DeductUs32_1_iii', 'DebPLUs35ExcessAmt', 'AmtDisallUs40NowAllow', 'AmtDisallUs43BNowAllow', 'AnyOthAmtAllDeduct', 'DecProfIncLossAccICDSAdj') },
  { id: `${A}.PLAftAdjDedBusOthThanSpec`, plus: a('AdjustPLAfterDeprOthSpecInc', 'TotAfterAddToPLDeprOthSpecInc'), minus: a('TotDeductionAmts') },
  { id: `${DEEMED}.Section44AD`, plus: [`${PL}.PersumptiveInc44AD.TotPersumptiveInc44AD`] },
  { id: `${DEEMED}.Section44ADA`, plus: [`${PL}.PersumptiveInc44ADA.TotPersumptiveInc44ADA`] },
  { id: `${DEEMED}.Section44AE`, plus: [`${PL}.TotalPrsumptvIncUs44E`] },
  { id: L.l35viii, plus: DEEMED_SECTIONS.map((s) => `${DEEMED}.Section${s}`) },
  { id: `${A}.NetPLAftAdjBusOthThanSpec`, plus: [`${A}.PLAftAdjDedBusOthThanSpec`, L.l35viii] },
  { id: `${A}.IncomeOtherThanRule`, plus: [`${A}.NetPLAftAdjBusOthThanSpec`] },
  { id: L.l37g, plus: [...RULE_LINES_37, `${A}.IncomeOtherThanRule`] },
  { id: L.l39, plus: [L.l2a] },
  { id: L.l42, plus: [L.l39, `${BP}.SpecBusinessInc.AdditionUs28to44DA`], minus: [`${BP}.SpecBusinessInc.DeductUs28to44DA`] },
  { id: L.l43, plus: [L.l2b] },
  { id: `${BP}.SpecifiedBusinessInc.ProfitLossSpecifiedBusiness`, plus: [L.l43, `${BP}.SpecifiedBusinessInc.AddSec28to44DA`], minus: [`${BP}.SpecifiedBusinessInc.DedSec28to44DAOTDedSec35AD`] },
  { id: L.l48, plus: [`${BP}.SpecifiedBusinessInc.ProfitLossSpecifiedBusiness`], minus: [L.l47] },
];

/** The value of a sum line over a number reader. */
export const sumOf = (line: SumLine, n: (id: string) => number) =>
  line.plus.reduce((s, id) => s + n(id), 0) - (line.minus ?? []).reduce((s, id) => s + n(id), 0);
