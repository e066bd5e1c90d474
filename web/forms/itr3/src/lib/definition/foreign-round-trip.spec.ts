// A return with the foreign schedules filled goes out and comes back whole.
import { readFileSync } from 'node:fs';
import { LookupTables } from 'orvane-shared/lib/engine/lookups';
import type { JsonObject } from 'orvane-shared/lib/engine/record';
import { FA_TABLES } from 'orvane-shared/lib/schedules/foreign';
import { registerITR3 } from '../rules/engine-testing';

const head = { IncFrmOutsideInd: 50000, TaxPaidOutsideInd: 12000, TaxPayableinInd: 9000, TaxReliefinInd: 9000, DTAAReliefUs90or90A: 'Article 15' };
const none = { IncFrmOutsideInd: 0, TaxPaidOutsideInd: 0, TaxPayableinInd: 0, TaxReliefinInd: 0 };
const address = { ResidenceNo: '12', LocalityOrArea: 'MG Road', CityOrTownOrDistrict: 'Bengaluru', StateCode: '15', CountryCode: '91', PinCode: 560001 };
// Table FA rows in the order of their columns, the country's name as the lookup gives it.
const FA_ROWS: Record<string, JsonObject> = {
  DetailsForiegnBank: { CountryName: 'UNITED STATES OF AMERICA', CountryCodeExcludingIndia: '2', Bankname: 'First Bank', AddressOfBank: 'NY', ZipCode: '10001', ForeignAccountNumber: 'A1', OwnerStatus: 'OWNER', AccOpenDate: '2020-01-01', PeakBalanceDuringYear: -5000, ClosingBalance: 10, IntrstAccured: 1 },
  DtlsForeignCustodialAcc: { CountryName: 'UNITED STATES OF AMERICA', CountryCodeExcludingIndia: '2', FinancialInstName: 'C', FinancialInstAddress: 'A', ZipCode: 'XXXXXX', AccountNumber: '1', Status: 'BENIFICIARY', AccOpenDate: '2021-02-03', PeakBalanceDuringPeriod: 5, ClosingBalance: 5, NatureOfAmount: 'I', GrossAmtPaidCredited: 5 },
  DtlsForeignEquityDebtInterest: { CountryName: 'UNITED STATES OF AMERICA', CountryCodeExcludingIndia: '2', NameOfEntity: 'E', AddressOfEntity: 'A', ZipCode: 'XXXXXX', NatureOfEntity: 'Company', InterestAcquiringDate: '2019-05-06', InitialValOfInvstmnt: 100, PeakBalanceDuringPeriod: 100, ClosingBalance: -100, TotGrossAmtPaidCredited: 0, TotGrossProceeds: 0 },
  DtlsForeignCashValueInsurance: { CountryName: 'UNITED STATES OF AMERICA', CountryCodeExcludingIndia: '2', FinancialInstName: 'Ins', FinancialInstAddress: 'A', ZipCode: 'XXXXXX', ContractDate: '2018-01-01', CashValOrSurrenderVal: 50, TotGrossAmtPaidCredited: 5 },
  DetailsFinancialInterest: { CountryName: 'UNITED STATES OF AMERICA', CountryCodeExcludingIndia: '2', ZipCode: 'XXXXXX', NatureOfEntity: 'LLC', NameOfEntity: 'E', AddressOfEntity: 'A', NatureOfInt: 'DIRECT', DateHeld: '2017-01-01', TotalInvestment: 10, IncFromInt: -2, NatureOfInc: 'Dividend', IncTaxAmt: -2, IncTaxSch: 'OS', IncTaxSchNo: '1a' },
  DetailsImmovableProperty: { CountryName: 'UNITED STATES OF AMERICA', CountryCodeExcludingIndia: '2', ZipCode: 'XXXXXX', AddressOfProperty: 'A', Ownership: 'DIRECT', DateOfAcq: '2016-01-01', TotalInvestment: 10, IncDrvProperty: 1, NatureOfInc: 'Rent', IncTaxAmt: 1, IncTaxSch: 'HP', IncTaxSchNo: '1' },
  DetailsOthAssets: { CountryName: 'UNITED STATES OF AMERICA', CountryCodeExcludingIndia: '2', ZipCode: 'XXXXXX', NatureOfAsset: 'Art', Ownership: 'BENIFICIARY', DateOfAcq: '2015-01-01', TotalInvestment: 10, IncDrvAsset: 0, NatureOfInc: 'None', IncTaxAmt: 0, IncTaxSch: 'NI', IncTaxSchNo: '-' },
  DetailsOfAccntsHvngSigningAuth: { NameOfInstitution: 'I', AddressOfInstitution: 'A', CountryCodeExcludingIndia: '2', ZipCode: 'XXXXXX', NameMentionedInAccnt: 'N', CountryName: 'UNITED STATES OF AMERICA', InstitutionAccountNumber: '9', PeakBalanceOrInvestment: 9, IncAccuredTaxFlag: 'Y', IncAccuredInAcc: 3, IncOfferedAmt: 3, IncOfferedSch: 'OS', IncOfferedSchNo: '1a' },
  DetailsOfTrustOutIndiaTrustee: { CountryName: 'UNITED STATES OF AMERICA', CountryCodeExcludingIndia: '2', ZipCode: 'XXXXXX', NameOfTrust: 'T', AddressOfTrust: 'A', NameOfOtherTrustees: 'O', AddressOfOtherTrustees: 'A', NameOfSettlor: 'S', AddressOfSettlor: 'A', NameOfBeneficiaries: 'B', AddressOfBeneficiaries: 'A', DateHeld: '2014-01-01', IncDrvTaxFlag: 'Y', IncDrvFromTrust: 4, IncOfferedAmt: 4, IncOfferedSch: 'OS', IncOfferedSchNo: '2' },
  DetailsOfOthSourcesIncOutsideIndia: { CountryName: 'UNITED STATES OF AMERICA', CountryCodeExcludingIndia: '2', ZipCode: 'XXXXXX', NameOfPerson: 'P', AddressOfPerson: 'A', IncDerived: 7, NatureOfInc: 'Royalty', IncDrvTaxFlag: 'N' },
};

const RETURN = {
  ITR: {
    ITR3: {
      PartA_GEN1: { FilingStatus: { ResidentialStatus: 'RES' } },
      ScheduleAL: {
        ImmovableDetails: [{ Description: 'Flat', AddressAL: address, Amount: 9000000 }],
        MovableAsset: { JewelleryBullionEtc: 1, ArchCollDrawPaintSulpArt: 2, VehiclYachtsBoatsAircrafts: 3, DepositsInBank: 4, SharesAndSecurities: 5, InsurancePolicies: 6, LoansAndAdvancesGiven: 7, CashInHand: 8 },
        InterstAOPFlag: 'Y',
        InterestHeldInaAsset: [{ NameOfFirm: 'Rao and Sons', PanOfFirm: 'ABCFR1234K', AddressAL: address, AssesseInvestment: 500000 }],
        LiabilityInRelatAssets: 100,
      },
      ScheduleFA: Object.fromEntries(Object.entries(FA_ROWS).map(([t, row]) => [t, [row]])),
      ScheduleTR1: {
        ScheduleTR: [{ CountryCodeExcludingIndia: '2', CountryName: 'UNITED STATES OF AMERICA', TaxIdentificationNo: 'US1', TaxPaidOutsideIndia: 12000, TaxReliefOutsideIndia: 9000, ReliefClaimedUsSection: '90A' }],
        TotalTaxPaidOutsideIndia: 12000, TotalTaxReliefOutsideIndia: 9000, TaxReliefOutsideIndiaDTAA: 9000, TaxReliefOutsideIndiaNotDTAA: 0, TaxPaidOutsideIndFlg: 'YES', AmtTaxRefunded: 500, AssmtYrTaxRelief: '2024-25',
      },
      ScheduleFSI: {
        ScheduleFSIDtls: [{
          CountryCodeExcludingIndia: '2', CountryName: 'UNITED STATES OF AMERICA', TaxIdentificationNo: 'US1',
          IncFromSal: head, IncFromHP: none, IncFromBusiness: none, IncCapGain: none, IncOthSrc: none,
          TotalCountryWise: { IncFrmOutsideInd: 50000, TaxPaidOutsideInd: 12000, TaxPayableinInd: 9000, TaxReliefinInd: 9000 },
        }],
      },
    },
  },
};

const COUNTRIES = JSON.parse(readFileSync('shared/assets/lookups/countries.json', 'utf8')) as Record<string, string>;
const LOOKUPS = LookupTables.fromData({ pinToState: { byState: { '15': [560001] }, multi: [] }, countries: COUNTRIES, trDTAA: ['2'], ifsc: {} });

const exported = (text: string) => {
  const engine = registerITR3('2026-07-15', LOOKUPS);
  expect(engine.importReturn(text)).toBe('');
  engine.triggerAllFormulae();
  const out = JSON.parse(engine.exportReturn());
  delete out.ITR.ITR3.CreationInfo;
  return out;
};

describe('ITR-3 foreign schedules: export and import', () => {
  it('keeps every value, the loaded "90A", and writes the FA tables in the return order', () => {
    const out = exported(JSON.stringify(RETURN)).ITR.ITR3 as JsonObject;
    const fa = out['ScheduleFA'] as JsonObject;
    expect(Object.keys(fa)).toEqual([...FA_TABLES]);
    for (const [t, row] of Object.entries(FA_ROWS)) expect(fa[t], t).toEqual([row]);
    for (const k of ['ScheduleFSI', 'ScheduleTR1', 'ScheduleAL'] as const) expect(out[k], k).toEqual(RETURN.ITR.ITR3[k]);
    const mine = ['ScheduleFSI', 'ScheduleTR1', 'ScheduleFA', 'ScheduleAL'];
    expect(Object.keys(out).filter((k) => mine.includes(k))).toEqual(mine);
    expect(JSON.stringify(out)).not.toMatch(/_TE\d|_Gr\d/);
  });

  it('a second trip changes nothing', () => {
    const once = exported(JSON.stringify(RETURN));
    expect(exported(JSON.stringify(once))).toEqual(once);
  });

  it('writes the tables without rows empty: all but G are required members of the schedule', () => {
    const few = structuredClone(RETURN) as { ITR: { ITR3: { ScheduleFA: JsonObject } } };
    few.ITR.ITR3.ScheduleFA = { DetailsOfOthSourcesIncOutsideIndia: [FA_ROWS['DetailsOfOthSourcesIncOutsideIndia']] };
    const fa = (exported(JSON.stringify(few)).ITR.ITR3 as JsonObject)['ScheduleFA'] as JsonObject;
    expect(Object.keys(fa).sort()).toEqual([...FA_TABLES].sort());
    expect(FA_TABLES.filter((t) => t !== 'DetailsOfOthSourcesIncOutsideIndia').every((t) => (fa[t] as unknown[]).length === 0)).toBe(true);
  });

  it('drops the schedules of a non-resident when the return is prepared', () => {
    const nri = structuredClone(RETURN) as { ITR: { ITR3: JsonObject } };
    (nri.ITR.ITR3['PartA_GEN1'] as { FilingStatus: JsonObject }).FilingStatus['ResidentialStatus'] = 'NRI';
    const out = exported(JSON.stringify(nri)).ITR.ITR3 as JsonObject;
    expect([out['ScheduleFSI'], out['ScheduleTR1'], out['ScheduleFA']]).toEqual([undefined, undefined, undefined]);
    expect(out['ScheduleAL']).toBeDefined();
  });
});
