// Export and import of the foreign, pass-through and disclosure schedules of a
// resident's return, and an imported country code outside its list.
import type { JsonObject } from 'orvane-shared/lib/engine/record';
import { FA_TABLES } from 'orvane-shared/lib/schedules/foreign';
import { english, registerITR2 } from '../rules/engine-testing';

const AU = '61';
const faRow = (cells: JsonObject): JsonObject => ({ CountryCodeExcludingIndia: AU, ZipCode: '2000', ...cells });
const FA_ROWS: Record<string, JsonObject> = {
  DetailsForiegnBank: faRow({ Bankname: 'Harbour Bank', AddressOfBank: 'George St', ForeignAccountNumber: '12345678', OwnerStatus: 'OWNER', AccOpenDate: '2019-04-01', PeakBalanceDuringYear: 90000, ClosingBalance: 80000, IntrstAccured: 1200 }),
  DtlsForeignCustodialAcc: faRow({ FinancialInstName: 'Custody Co', AccountNumber: 'C-1', PeakBalanceDuringPeriod: 5000, ClosingBalance: 4000 }),
  DtlsForeignEquityDebtInterest: faRow({ NameOfEntity: 'Mining Ltd', InitialValOfInvstmnt: 10000, ClosingBalance: 12000 }),
  DtlsForeignCashValueInsurance: faRow({ FinancialInstName: 'Life Co', ContractDate: '2020-01-15', CashValOrSurrenderVal: 3000 }),
  DetailsFinancialInterest: faRow({ NameOfEntity: 'Partnership', TotalInvestment: 7000, IncFromInt: 300, IncTaxSch: 'OS' }),
  DetailsImmovableProperty: faRow({ AddressOfProperty: 'Bondi', TotalInvestment: 500000, IncDrvProperty: 20000, IncTaxSch: 'HP' }),
  DetailsOthAssets: faRow({ NatureOfAsset: 'Painting', TotalInvestment: 4000 }),
  DetailsOfAccntsHvngSigningAuth: faRow({ NameOfInstitution: 'Club Bank', PeakBalanceOrInvestment: 1000, IncAccuredTaxFlag: 'Y', IncAccuredInAcc: 40, IncOfferedAmt: 40, IncOfferedSch: 'OS', IncOfferedSchNo: '1a' }),
  DetailsOfTrustOutIndiaTrustee: faRow({ NameOfTrust: 'Family Trust', IncDrvTaxFlag: 'N' }),
  DetailsOfOthSourcesIncOutsideIndia: faRow({ NameOfPerson: 'Publisher', IncDerived: 900, IncDrvTaxFlag: 'N' }),
};

const PART: JsonObject = {
  PartA_GEN1: { PersonalInfo: { Status: 'I' }, FilingStatus: { ResidentialStatus: 'RES', PortugeseCC5A: 'Y' } },
  ScheduleSPI: { SpecifiedPerson: [{ SpecifiedPersonName: 'Minor', ReltnShip: 'Son', AmtIncluded: 1500, HeadIncIncluded: 'OS' }] },
  ScheduleEI: { InterestInc: 100, TotalExemptInc: 100 },
  SchedulePTI: {
    SchedulePTIDtls: [{ InvstmntCvrdUs115UA115UB: 'A', BusinessName: 'Realty Trust', IncFromHP: { AmountOfInc: 1000, CurrYrLossShareByInvstFund: 300, NetIncomeLoss: 700, TDSAmount: 10 } }],
  },
  ScheduleFSI: {
    ScheduleFSIDtls: [
      {
        CountryCodeExcludingIndia: AU,
        TaxIdentificationNo: 'AU-TFN-1',
        IncFromSal: { IncFrmOutsideInd: 5000, TaxPaidOutsideInd: 1200, TaxPayableinInd: 900, TaxReliefinInd: 900, DTAAReliefUs90or90A: 'Art 15' },
        TotalCountryWise: { IncFrmOutsideInd: 5000, TaxPaidOutsideInd: 1200, TaxPayableinInd: 900, TaxReliefinInd: 900 },
      },
    ],
  },
  ScheduleTR1: {
    ScheduleTR: [{ CountryCodeExcludingIndia: AU, TaxIdentificationNo: 'AU-TFN-1', TaxPaidOutsideIndia: 1200, TaxReliefOutsideIndia: 900, ReliefClaimedUsSection: '90A' }],
    TotalTaxPaidOutsideIndia: 1200,
    TotalTaxReliefOutsideIndia: 900,
    TaxReliefOutsideIndiaDTAA: 900,
    TaxPaidOutsideIndFlg: 'YES',
    AmtTaxRefunded: 50,
    AssmtYrTaxRelief: '2024-25',
  },
  ScheduleFA: Object.fromEntries(FA_TABLES.map((t) => [t, [FA_ROWS[t]]])),
  Schedule5A2014: {
    NameOfSpouse: 'Spouse',
    PANOfSpouse: 'ABCPE1234F',
    HPHeadIncome: { IncRecvdUndHead: 1000, AmtApprndOfSpouse: 500, AmtTDSDeducted: 100, TDSApprndOfSpouse: 50 },
    TotalHeadIncome: { IncRecvdUndHead: 1000, AmtApprndOfSpouse: 500, AmtTDSDeducted: 100, TDSApprndOfSpouse: 50 },
  },
  ScheduleAL: {
    ImmovableDetails: [
      {
        Description: 'Flat',
        Amount: 5000000,
        AddressAL: { ResidenceNo: '1', ResidenceName: 'Tower', RoadOrStreet: 'Beach Rd', LocalityOrArea: 'Bondi', CityOrTownOrDistrict: 'Sydney', StateCode: '99', CountryCode: AU, ZipCode: '202600' },
      },
    ],
    MovableAsset: { DepositsInBank: 100000, CashInHand: 5000 },
    LiabilityInRelatAssets: 1000,
  },
};
const SCHEDULES = ['ScheduleFSI', 'ScheduleTR1', 'Schedule5A2014', 'ScheduleSPI', 'SchedulePTI', 'ScheduleEI', 'ScheduleFA', 'ScheduleAL'];

function leaves(v: unknown, path = '', out = new Map<string, unknown>()): Map<string, unknown> {
  if (Array.isArray(v)) v.forEach((x, i) => leaves(x, `${path}.${i}`, out));
  else if (v !== null && typeof v === 'object') for (const [k, x] of Object.entries(v)) leaves(x, path ? `${path}.${k}` : k, out);
  else out.set(path, v);
  return out;
}

const imported = (part: JsonObject) => {
  const engine = registerITR2('2026-07-15');
  expect(engine.importReturn(JSON.stringify({ ITR: { ITR2: part } }))).toBe('');
  // As the page does on loading a return.
  engine.triggerAllFormulae();
  return engine;
};
const exported = (engine: ReturnType<typeof registerITR2>) => (JSON.parse(engine.exportReturn()) as { ITR: { ITR2: JsonObject } }).ITR.ITR2;

describe('ITR-2 foreign and disclosure schedules through export and import', () => {
  it('keep every value of the eight schedules, the ten FA tables in their key order', () => {
    const out = exported(imported(PART));
    for (const s of SCHEDULES) {
      const got = leaves(out[s]);
      const lost = [...leaves(PART[s])].filter(([k, v]) => got.get(k) !== v);
      expect(lost, s).toEqual([]);
    }
    expect(Object.keys(out['ScheduleFA'] as JsonObject)).toEqual([...FA_TABLES]);
    expect(((out['ScheduleFA'] as JsonObject)['DetailsForiegnBank'] as JsonObject[])[0]['CountryName']).toBeTruthy();
    // A second round trip changes nothing.
    const again = exported(imported(out));
    for (const s of SCHEDULES) expect(again[s], s).toEqual(out[s]);
  });

  const fsiRow = (PART['ScheduleFSI'] as { ScheduleFSIDtls: JsonObject[] }).ScheduleFSIDtls[0];
  it.each<[string, string, string, JsonObject]>([
    ['ScheduleFA', 'DetailsForiegnBank', 'CountryCodeExcludingIndia', FA_ROWS['DetailsForiegnBank']],
    ['ScheduleFA', 'DetailsOfOthSourcesIncOutsideIndia', 'CountryCodeExcludingIndia', FA_ROWS['DetailsOfOthSourcesIncOutsideIndia']],
    ['ScheduleFSI', 'ScheduleFSIDtls', 'CountryCodeExcludingIndia', fsiRow],
    ['ScheduleEI', 'IncNotChrgblAsPerDTAA.IncNotChrgblAsPerDTAADtls', 'CountryCodeExcludingIndia', { ArticleOfDTAA: '12', NatureOfIncome: 'Royalty', HeadOfIncome: 'OS', TRCFlag: 'Y', AmountOfIncome: 400 }],
    ['ScheduleAL', 'ImmovableDetails', 'AddressAL.CountryCode', (PART['ScheduleAL'] as { ImmovableDetails: JsonObject[] }).ImmovableDetails[0]],
  ])('an imported %s.%s row with a country code outside its list shows the code message and keeps its other cells', (schedule, table, code, cells) => {
    const row = structuredClone(cells);
    const segs = code.split('.');
    const holder = segs.slice(0, -1).reduce<JsonObject>((o, k) => o[k] as JsonObject, row);
    holder[segs.at(-1)!] = '999';
    const nested = table.split('.').reduceRight<unknown>((inner, k) => ({ [k]: inner }), [row]) as JsonObject;
    const engine = imported({ ...PART, [schedule]: { ...(schedule === 'ScheduleFA' ? {} : (PART[schedule] as JsonObject)), ...nested } });
    const at = `${schedule}.${table}.0`;
    const kept = leaves(engine.record.getJsonDataByKey(at));
    for (const [k, v] of leaves(row)) if (k !== code && !k.endsWith('CountryName')) expect(kept.get(k), k).toBe(v);
    const errors = engine.validateJSON(english).filter((e) => e.id.startsWith(`${at}.`));
    // The shared "not one of the codes" message on the code, and nothing else on the row.
    expect(errors.map((e) => [e.id, e.err])).toEqual([[`${at}.${code}`, 'common.errors.basic.4']]);
  });
});
