// What Part A General's rules read: formulas (and the availability that
// removes a value) and the checks re-run when another field changes.
import { addressReads } from 'orvane-shared/lib/form-kit/address-rules';
import { declareReads, type SectionReads } from 'orvane-shared/lib/form-kit/reads';
import { FS, PI, PRIMARY_ADDRESS, SECONDARY_ADDRESS } from './part-a-gen1.texts';

const SEC = `${FS}ReturnFileSec`;
const STATUS = `${PI}Status`;
const RES = `${FS}ResidentialStatus`;
const SEVENTH = `${FS}SeventhProvisio139`;
const CL4 = `${FS}Clauseiv7provisio139iDtls`;
const SH = `${FS}HeldUnlistedEqShrPrYr.HeldUnlistedEqShrPrYrDtls.`;
const AD = `${PI}Address.`;

const formula: Record<string, string[]> = {
  [`${PI}AadhaarCardNo`]: [STATUS],
  [`${FS}OptOutNewTaxRegime`]: [SEC, `${AD}CountryCode`, `${AD}StateCode`],
  [SEVENTH]: [SEC],
  [`${FS}ReceiptNo`]: [SEC],
  [`${FS}OrigRetFiledDate`]: [SEC],
  [`${FS}NoticeNo`]: [SEC],
  [`${FS}NoticeDate`]: [SEC],
  [`${FS}DepAmtAggAmtExcd1CrPrYrFlg`]: [SEVENTH],
  [`${FS}IncrExpAggAmt2LkTrvFrgnCntryFlg`]: [SEVENTH],
  [`${FS}IncrExpAggAmt1LkElctrctyPrYrFlg`]: [SEVENTH],
  [`${FS}AmtSeventhProvisio139i`]: [SEVENTH, `${FS}DepAmtAggAmtExcd1CrPrYrFlg`],
  [`${FS}AmtSeventhProvisio139ii`]: [SEVENTH, `${FS}IncrExpAggAmt2LkTrvFrgnCntryFlg`],
  [`${FS}AmtSeventhProvisio139iii`]: [SEVENTH, `${FS}IncrExpAggAmt1LkElctrctyPrYrFlg`],
  [CL4]: [`${FS}Clauseiv7provisio139i`],
  [`${FS}ConditionsResStatus`]: [STATUS],
  [`${FS}JurisdictionResPrevYr.JurisdictionResPrevYrDtls`]: [RES],
  [`${FS}TotalPrStayIndiaPrevYr`]: [STATUS, RES],
  [`${FS}TotalPrStayIndia4PrecYr`]: [STATUS, RES],
  [`${FS}BenefitUs115HFlg`]: [STATUS, RES],
  [`${FS}PortugeseCC5A`]: [STATUS],
  [`${FS}SebiRegnNo`]: [`${FS}FiiFpiFlag`],
  [`${FS}AssesseeRep.RepName`]: [`${FS}AsseseeRepFlg`],
  [`${FS}AssesseeRep.RepEmailID`]: [`${FS}AsseseeRepFlg`],
  [`${FS}AssesseeRep.CountryCodeRepMobileNo`]: [`${FS}AsseseeRepFlg`],
  [`${FS}AssesseeRep.RepMobileNo`]: [`${FS}AsseseeRepFlg`],
  [`${FS}CompDirectorPrvYr.CompDirectorPrvYrDtls`]: [`${FS}CompDirectorPrvYrFlg`, STATUS],
  [`${FS}HeldUnlistedEqShrPrYr.HeldUnlistedEqShrPrYrDtls`]: [`${FS}HeldUnlistedEqShrPrYrFlg`],
};

const checks: Record<string, string[]> = {
  [`${PI}PAN`]: [STATUS],
  [`${PI}DOB`]: [STATUS],
  [`${AD}Phone.STDcode`]: [`${AD}Phone.PhoneNo`],
  [`${AD}Phone.PhoneNo`]: [`${AD}Phone.STDcode`],
  [`${AD}MobileNo`]: [`${AD}CountryCode`],
  [`${AD}MobileNoSec`]: [`${AD}CountryCode`],
  [`${AD}CountryCodeMobileNoSec`]: [`${AD}MobileNoSec`],
  [`${FS}AssesseeRep.RepMobileNo`]: [`${FS}AssesseeRep.CountryCodeRepMobileNo`],
  [`${FS}AmtSeventhProvisio139i`]: [SEVENTH],
  [`${FS}AmtSeventhProvisio139ii`]: [SEVENTH],
  [`${FS}AmtSeventhProvisio139iii`]: [SEVENTH],
  [`${FS}Clauseiv7provisio139i`]: [SEVENTH],
  [`${CL4}.Clauseiv7provisio139iAmount`]: [`${CL4}.Clauseiv7provisio139iNature`, `${PI}DOB`],
  [`${FS}ConditionsResStatus`]: [RES, STATUS],
  [`${FS}BenefitUs115HFlg`]: [RES, STATUS],
  [`${FS}CompDirectorPrvYrFlg`]: [STATUS],
  [`${FS}CompDirectorPrvYr.CompDirectorPrvYrDtls.DIN`]: [`${FS}CompDirectorPrvYr.CompDirectorPrvYrDtls.CompanyType`],
  [`${FS}CompDirectorPrvYr.CompDirectorPrvYrDtls.PAN`]: [`${FS}CompDirectorPrvYr.CompDirectorPrvYrDtls.CompanyType`],
  [`${SH}PAN`]: [`${SH}CompanyType`],
  [`${SH}IssuePricePerShare`]: [`${SH}PurchasePricePerShare`],
  [`${SH}PurchasePricePerShare`]: [`${SH}IssuePricePerShare`],
  [`${SH}ShrTrnfNumberOfShares`]: [`${SH}ShrTrnfSaleConsideration`],
  [`${SH}ShrTrnfSaleConsideration`]: [`${SH}ShrTrnfNumberOfShares`],
};
const ACQ = ['ShrAcqDurYrNumberOfShares', 'DateOfSubscrPurchase', 'FaceValuePerShare', 'IssuePricePerShare', 'PurchasePricePerShare'];
for (const c of ['ShrAcqDurYrNumberOfShares', 'FaceValuePerShare', 'DateOfSubscrPurchase', 'IssuePricePerShare', 'PurchasePricePerShare']) {
  checks[`${SH}${c}`] = [...new Set([...(checks[`${SH}${c}`] ?? []), ...ACQ.filter((o) => o !== c).map((o) => `${SH}${o}`)])];
}

const merged = (...all: SectionReads[]): SectionReads => {
  const out: SectionReads = { formula: {}, checks: {} };
  for (const r of all) {
    for (const k of ['formula', 'checks'] as const) {
      const dst = out[k] as Record<string, string[]>;
      for (const [id, src] of Object.entries(r[k])) dst[id] = [...new Set([...(dst[id] ?? []), ...src])];
    }
  }
  return out;
};

export const PART_A_GEN1_READS = declareReads(
  'ITR2',
  merged({ formula, checks }, addressReads(PRIMARY_ADDRESS), addressReads(SECONDARY_ADDRESS)),
);
