// Every field a formula reads when it runs must list that formula's field in
// its AffectedIDs_Formula, or a change of it would leave the formula stale.
import { LookupTables } from 'orvane-shared/lib/engine/lookups';
import { undeclaredReads } from 'orvane-shared/lib/form-kit/engine-testing';
import { ITR3_FORM } from '../itr3-form';
import { APPROACH, PURPOSES } from './taxes-paid.rules';
import { FILLED_ACCOUNTS, FILLED_OTHER_INFORMATION } from '../definition/filled-accounts.fixture';
import { PL_RETURNS } from './accounts/pl-returns';

const FS = 'PartA_GEN1.FilingStatus.';
const PI = 'PartA_GEN1.PersonalInfo.';
const CG = 'ScheduleCGFor23.';
const LOOKUPS = LookupTables.fromData({ pinToState: { byState: { '09': [110001] }, multi: [] }, countries: {}, trDTAA: [], ifsc: {} });

// Returns that take the rules' branches: a business taxpayer on each 10-IEA path, a non-resident, and the tax tables filled.
const RETURNS: Array<Record<string, unknown>> = [
  {
    [`${PI}Status`]: 'I', [`${PI}Address.CountryCode`]: '91', [`${PI}Address.PinCode`]: 110001, [`${PI}SecondaryAdd`]: 'Y',
    [`${PI}Address.MobileNoSec`]: 9876543210, [`${FS}IncFrmBusOrProf`]: 'Y', [`${FS}Form10IEAEarlierAYOldRegime`]: 'Y',
    [`${FS}F10IEAEarlierAYNewRegime`]: 'N', [`${FS}F10IEACurrAYNewRegime`]: 'Y', [`${FS}ReturnFileSec`]: 13, [`${FS}SeventhProvisio139`]: 'N',
    [`${FS}ResidentialStatus`]: 'NRI', [`${FS}NriSEPinIndia`]: 'Y', [`${FS}JurisdictionResPrevYr.JurisdictionResPrevYrDtls.0.TIN`]: 'X',
    'ScheduleTDS2.TDSOthThanSalaryDtls.0.TDSCreditName': 'O', 'ScheduleTDS3.TDS3onOthThanSalDtls.0.TDSCreditName': 'S',
    'ScheduleTDS3.TDS3onOthThanSalDtls.0.DeductedYr': 2020, 'ScheduleTCS.TCS.0.TCSCreditOwner': '2', 'ScheduleIT.TaxPayment.0.Amt': 5,
    'ScheduleTPSA.DtlsTaxesPaid.0.Amount': 5, 'Verification.Capacity': 'S', 'PartA_GEN2.AuditInfo.LiableSec92Eflg': 'N',
    'PartA_GEN2.AuditInfo.AuditDetails.0.AuditedSection': '10A', 'PartA_GEN2.AuditInfo.AuditDetails.0.AuditFlag': 'Y',
  },
  {
    [`${PI}Status`]: 'H', [`${PI}Address.CountryCode`]: '2', [`${PI}AlternateAddress.CountryCode`]: '2', [`${FS}IncFrmBusOrProf`]: 'Y',
    [`${FS}Form10IEAEarlierAYOldRegime`]: 'N', [`${FS}F10IEACurrAYOldRegime`]: 'Y', [`${FS}ReturnFileSec`]: 21, [`${FS}ResidentialStatus`]: 'RES',
    [APPROACH]: 'M', [PURPOSES[4]]: 'true', 'ScheduleTDS2.TDSOthThanSalaryDtls.0.TDSCreditName': 'S',
    'ScheduleTDS2.TDSOthThanSalaryDtls.0.BroughtFwdTDSAmt': 5, 'ScheduleTCS.TCS.0.TCSCreditOwner': '1', 'ScheduleTCS.TCS.0.DeductedYr': 2020,
  },
  { [`${FS}IncFrmBusOrProf`]: 'N', [`${FS}OptOldRegimeCurrAY`]: 'Y', [`${FS}SeventhProvisio139`]: 'Y', [`${FS}DepAmtAggAmtExcd1CrPrYrFlg`]: 'Y' },
  // Capital gains: every item, list and table filled, table E edited.
  {
    [`${FS}ResidentialStatus`]: 'NRI', [`${FS}BenefitUs115HFlg`]: 'Y', [`${CG}EditAutopoulatedDetail`]: 'Y',
    [`${CG}ShortTermCapGainFor23.SaleofLandBuild.SaleofLandBuildDtls`]: [{ FullConsideration: 100, ExemptionOrDednUs54: { ExemptionOrDednUs54Dtls: [{ ExemptionSecCode: '54B', ExemptionAmount: 1 }] } }],
    [`${CG}LongTermCapGain23.SaleofLandBuild.SaleofLandBuildDtls`]: [{
      DateofPurchase: '2015-06-10', DateofSale: '2025-08-01', FullConsideration: 2000000, AquisitCost: 1000000,
      CostOfImprovements: { CostOfImprovementsDtls: [{ ImproveCost: 5, ImproveDate: '2016-17' }] },
      ExemptionOrDednUs54: { ExemptionOrDednUs54Dtls: [{ ExemptionSecCode: '54', ExemptionAmount: 1 }] },
    }],
    [`${CG}ShortTermCapGainFor23.EquityMFonSTT`]: [{ MFSectionCode: '1A', EquityMFonSTTDtls: { FullConsideration: 10 } }],
    [`${CG}ShortTermCapGainFor23.NRICgDTAA.NRIDTAADtls`]: [{ DTAAamt: 5, ItemNoincl: 'A3ie', TaxRescertifiedFlag: 'Y', CountryCodeExcludingIndia: '2' }],
    [`${CG}LongTermCapGain23.NRICgDTAA.NRIDTAADtls`]: [{ DTAAamt: 5, ItemNoincl: 'B1g', TaxRescertifiedFlag: 'Y' }],
    [`${CG}LongTermCapGain23.NRIOnSec112and115.NRIOnSec112and115Dtls`]: [{ SectionCode: '5ADiii', FullConsideration: 1 }],
    [`${CG}LongTermCapGain23.Proviso112Applicable`]: [{ Proviso112SectionCode: '22' }],
    [`${CG}ShortTermCapGainFor23.UnutilizedStcgFlag`]: 'Y', [`${CG}ShortTermCapGainFor23.UnutilizedCg.UnutilizedCgPrvYrDtls`]: [{ AmtUnutilized: 3 }],
    [`${CG}DeducClaimInfo.DeducClaimDtlsUs115F`]: [{ AmtDeducted: 7 }], [`${CG}LongTermCapGain23.NRISaleofForeignAsset.DednSpecAssetus115`]: 9,
    [`${CG}ShortTermCapGainFor23.CapitalLossBuyBackShares.CapitalLossBuyBackSharesDtls`]: [{ Rate: 'STL30', Amount: -4 }],
    'Schedule115AD.Schedule115ADDtls': [{ ShareOnOrBefore: 'BE', ISINCode: 'INE002A01018', NumSharesUnits: 2, SalePricePerShareUnit: 3 }],
    'ScheduleVDA.ScheduleVDADtls': [{ HeadUndIncTaxed: 'CG', ConsidReceived: 9 }],
  },
  // Depreciation and the business schedules: a ceasing block, the 45 % block, rows of UD, 10AA and IF.
  {
    [`${FS}OptOldRegimeCurrAY`]: 'Y', 'ScheduleDPM.PlantMachinery.Rate15.DepreciationDetail': { WDVFirstDay: 100, RealizationTotalPeriod: 50, AddlnDeprOnGT180DayAdditions: 3 },
    'ScheduleDPM.PlantMachinery.Rate45.DepreciationDetail': { WDVFirstDay: 100, CapGainUs50: 5 },
    'ScheduleDOA.Building.Rate40.DepreciationDetail': { WDVFirstDay: 100, AdditionsLessThan180Days: 9 }, 'ScheduleDOA.Land.DepreciationDetail.WDVFirstDay': 7,
    'ScheduleESR.DeductionUs35.Section35_CCC.DeductUs35': { AmtDebPL: 1, AmtUs35Allowable: 9 },
    'ITR3ScheduleUD.ScheduleUD': [{ AssYr: '2019-20', AmtBFUD: 9, AdjustAccTax115BACAmt: 1, AmtDeprSOCY: 2, AmtBFUAllow: 5, AmtAllowSOCY: 1 }],
    'Schedule10AA.DeductSEZ.DedUs10Detail.Undertaking.DedFromUndertakingWithAy': [{ AssmtYrUnit: '2010-11', DedUs10Sub: 5 }],
    'ScheduleIF.PartnerFirmDetails': [{ FirmName: 'F', ProfitShareAmt: 5, IntrstAmtDueOrRecv: 1 }],
  },
  { 'Schedule112A.Schedule112ADtls': [{ ShareOnOrBefore: 'AE', TotSaleValue: 5 }], [`${CG}ShortTermCapGainFor23.NRICgDTAA.NRIDTAADtls`]: [{ DTAAamt: 5, ItemNoincl: 'A4a' }] },
  // Donations and undertakings: a row in every table, a partner whose only business income is a firm's share.
  {
    [`${FS}IncFrmBusOrProf`]: 'N', [`${FS}OptOldRegimeCurrAY`]: 'Y', 'PartA_GEN2.NatOfBus.NatureOfBusiness': [{ Code: '00001' }],
    ...Object.fromEntries(['Don100Percent', 'Don50PercentNoApprReqd', 'Don100PercentApprReqd', 'Don50PercentApprReqd'].map((t) => [
      `Schedule80G.${t}.DoneeWithPan`, [{ DoneePAN: 'AAATR1234Q', DonationAmtOtherMode: 900, AddressDetail: { PinCode: 110001 } }]])),
    'Schedule80GGA.DonationDtlsSciRsrchRuralDev': [{ DonationAmtCash: 5, DonationAmtOtherMode: 9, AddressDetail: { PinCode: 110001 } }],
    'Schedule80GGC.Schedule80GGCDetails': [{ DonationAmtOtherMode: 9 }],
    'Schedule80RA.DonationDtlsRsrchAssctn': [{ EligibleDonationAmt: 9, AddressDetail: { PinCode: 110001 } }],
    'Schedule80_IC.DeductInNorthEast.Tripura_Und.Sch80DeductAmtDtls': [{ DeductAmountSec80: 5 }],
    'Schedule80_IB.DeductMinOilUs80_IB_9_Und.Sch80DeductAmtDtls': [{ DeductAmountSec80: 5 }],
  },
  { ...FILLED_ACCOUNTS, ...FILLED_OTHER_INFORMATION },
  // Part A - P & L: every list filled, a bad debtor by PIN, presumptive and no-books figures.
  ...PL_RETURNS,
  // Foreign income, relief and disclosures: FSI and TR rows, the taxable blocks of FA, AL's two lists.
  {
    [`${FS}ResidentialStatus`]: 'RES',
    'ScheduleFSI.ScheduleFSIDtls': [{ CountryCodeExcludingIndia: '2', TaxIdentificationNo: 'T', IncFromBusiness: { TaxPaidOutsideInd: 5, TaxPayableinInd: 3 } }],
    'ScheduleTR1.ScheduleTR': [{ CountryCodeExcludingIndia: '2', TaxIdentificationNo: 'T', TaxReliefOutsideIndia: 3, ReliefClaimedUsSection: '90A' }],
    'ScheduleFA.DetailsOfAccntsHvngSigningAuth': [{ CountryCodeExcludingIndia: '2', IncAccuredTaxFlag: 'Y' }],
    'ScheduleFA.DetailsOfOthSourcesIncOutsideIndia': [{ CountryCodeExcludingIndia: '2', IncDrvTaxFlag: 'Y' }],
    'ScheduleAL.ImmovableDetails': [{ Description: 'D', AddressAL: { PinCode: 110001 } }],
    'ScheduleAL.InterestHeldInaAsset': [{ NameOfFirm: 'F', AddressAL: { StateCode: '99', CountryCode: '2' } }],
  },
  // The deduction schedules: every 80D block, 80DD and 80U, the loan tables beside a 24(b) loan.
  {
    [`${FS}IncFrmBusOrProf`]: 'N', [`${FS}OptOldRegimeCurrAY`]: 'Y', [`${PI}Status`]: 'I', 'Schedule80C.Schedule80CDtls': [{ Amount: 5, IdentificationNo: 'A' }],
    ...Object.fromEntries(['Sec80DSelfFamHIDtls', 'Sec80DSelfFamSrCtznHIDtls', 'Sec80DParentsHIDtls', 'Sec80DParentsSrCtznHIDtls']
      .map((b) => [`Schedule80D.Sec80DSelfFamSrCtznHealth.${b}.Sch80DInsDtls`, [{ InsurerName: 'I', PolicyNo: 'P', HealthInsAmt: 5 }]])),
    'Schedule80DD.NatureOfDisability': '1', 'Schedule80U.NatureOfDisability': '2', 'Schedule80U.TypeOfDisability': '2',
    'Schedule80E.Schedule80EDtls': [{ Interest80E: 5 }], 'Schedule80EE.Schedule80EEDtls': [{ Interest80EE: 5 }], 'Schedule80EEB.Schedule80EEBDtls': [{ Interest80EEB: 5 }],
    'ScheduleHP.PropertyDetails': [{ Rentdetails: { IntOnBorwCap: 5, Section24B: { TotalInterestUs24B: 5, Section24BDtls: [{ InterestUs24B: 5 }] } } }],
  },
];

describe('ITR-3 formulas and their recorded reads', () => {
  it.each(RETURNS.map((r, i) => [i, r] as const))('return %i: every read lists the formula that made it', (_, inputs) => {
    expect(undeclaredReads(ITR3_FORM, inputs, { lookups: LOOKUPS, iteration: 1 })).toEqual([]);
  });
});
